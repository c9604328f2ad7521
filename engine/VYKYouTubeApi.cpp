#include "engine/VYKYouTubeApi.h"

// Placeholder bodies: the driver is being written.
QString ytexe = QStringLiteral("yt-dlp");
bool cancelado = false;
VYKYouTubeApi *FVYKYouTubeApi = nullptr;

VYKYouTubeApi::VYKYouTubeApi(QObject *owner) : QObject(owner) { FVYKYouTubeApi = this; }
VYKYouTubeApi::~VYKYouTubeApi() { if (FVYKYouTubeApi == this) FVYKYouTubeApi = nullptr; }
void VYKYouTubeApi::DoMyYoutubeEvent(int d, int p, const QString &e, const QString &t, const QString &v)
{ if (MyYoutubeEvent) MyYoutubeEvent(d, p, e, t, v); }
void VYKYouTubeApi::DoMyYoutubeSingleEvent(int d, int p, const QString &e, const QString &t, const QString &v)
{ if (MyYoutubeSingleEvent) MyYoutubeSingleEvent(d, p, e, t, v); }
void VYKYouTubeApi::DoMyYoutubeSearch(const VYKYTitem &i, bool fin) { if (MyYoutubeSearch) MyYoutubeSearch(i, fin); }
ListVYKYTitem VYKYouTubeApi::search(const QString &, int) { return {}; }
int VYKYouTubeApi::searchSingle(const QString &, bool) { return 0; }
int VYKYouTubeApi::searchSinglePL(const QString &, bool, bool) { return 0; }
QString VYKYouTubeApi::checkurl(const QString &) { return {}; }
int VYKYouTubeApi::downloadall() { return 0; }
void VYKYouTubeApi::downloadNext() {}
int VYKYouTubeApi::downloadsingle(const QString &) { return 0; }
QString VYKYouTubeApi::updateversion(bool) { return {}; }
int VYKYouTubeApi::cancelar() { return 3; }
int VYKYouTubeApi::ClearAll() { DownloadList.clear(); downloaded = 0; return 0; }
int VYKYouTubeApi::ClearDownloaded() { return 0; }
void VYKYouTubeApi::YoutubedlProcessRead(QObject *, const QString &, bool, bool) {}
void VYKYouTubeApi::YoutubedlProcessTerminate(QObject *, int) {}
bool VYKYouTubeApi::busy() const { return running; }
int KillTask(const QString &) { return 0; }
