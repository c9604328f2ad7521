#pragma once
// The once-per-run check for a newer release of the program.
//
// The main window keeps `checkeada` (false when it is created) and, at the
// end of each status pass, starts the check when `checkeada` is false. The
// check returns at once: the network probe and the fetch of the release file
// run on a thread of their own, each request ending within the time-out of
// networkSettings(), so a network that never answers holds nothing up. When
// the file names another version, "New Update Available" is asked then, on
// the window's thread; on Yes the download page opens.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// HEAD over plain HTTP to the connectivity host: true when it answers with a
// status below 400.
bool CheckInternetConnection();

// Fetches address into fileName. The file is written, whole, only when the
// reply is HTTP 200 and at most maxBytes long; otherwise it is left as it was
// and the result is false.
bool DownloadToFile(const QString &address, const QString &fileName,
                    qint64 maxBytes = 64 * 1024);

// The release file's lines: CR LF, LF or CR breaks, a break after the last
// line adds none; UTF-8 unless a UTF-16 byte order mark says otherwise.
QStringList readReleaseLines(const QByteArray &bytes);

// A release file's first line starts with a digit; a captive portal's page
// or an error page does not.
bool looksLikeReleaseFile(const QStringList &lines);

// The question as the user sees it; every line break is LF followed by CR.
QString buildQuestion(const QStringList &lines);

// The question text as a message box shows it: each LF CR one line break.
QString questionForDisplay(const QString &question);

// The probe, the fetch into DestFile and its reading, on any thread: the
// release file's lines when it names a release other than ours, else none.
QStringList fetchReleaseLines(const QString &OrigFile, const QString &DestFile);

// The question "New Update Available" on the lines; true for Yes.
bool askAboutRelease(const QStringList &lines, QWidget *parent);

// Starts the check unless checkeada is set (which it sets at once) and
// returns whether it did. answered(true) follows exactly when the user
// answered Yes, and answered(false) when the check ended otherwise; neither
// when parent went first (a null parent: the application owns the check).
bool descargarAct(bool &checkeada, const QString &OrigFile, const QString &DestFile,
                  QWidget *parent, std::function<void(bool)> answered);

// Where the local copy of the release file is kept (beside cfg.txt).
QString releaseFileLocalPath();

// The check as the status pass runs it, with the maker's addresses: on Yes
// the download page opens, then opened(yes) follows.
bool runReleaseCheckOnce(bool &checkeada, QWidget *parent,
                         std::function<void(bool)> opened = {});
