#pragma once
// The maker's hosts, the paths on them, the request time-out and the
// digests of the companion installers, in one place. Hosts carry their
// scheme and no trailing "/". Each value can be changed in the user's
// settings store (organisation "VYK", group "Network", keys named as the
// fields); tests point them at a server of their own on 127.0.0.1 there or
// through networkSettings().
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

struct NetworkSettings {
    // Serves the release-information file, over plain HTTP.
    QString webHost = QStringLiteral("http://www.vykstudio.com");
    // Serves the download page and the companion installers.
    QString downloadHost = QStringLiteral("https://www.vykstudio.com");
    // Answers the connectivity probe, over plain HTTP.
    QString connectivityHost = QStringLiteral("http://connectivitycheck.gstatic.com");
    // The folders that hold the latest release assets of the engine (yt-dlp,
    // with its SHA2-256SUMS list) and of its JavaScript runtime (Deno, with a
    // ".sha256sum" beside each archive); asset names are appended.
    QString engineReleaseUrl = QStringLiteral("https://github.com/yt-dlp/yt-dlp/releases/latest/download");
    QString jsRuntimeReleaseUrl = QStringLiteral("https://github.com/denoland/deno/releases/latest/download");
    // The SponsorBlock server the engine asks for a video's segments.
    QString sponsorBlockApi = QStringLiteral("https://sponsor.ajay.app");
    // No byte for this long ends a request, so a network that never answers
    // cannot hold the start-up.
    int requestTimeoutMs = 5000;
    // SHA-256 (hexadecimal) of the companion installers that are published
    // on the download host; an installer is opened only when its digest is
    // the one given here, and an empty value matches nothing. To be set to
    // the published installers' digests with each release of them.
    QByteArray gravotteInstallerSha256;
    QByteArray tamselInstallerSha256;
};

NetworkSettings &networkSettings();

namespace ReleaseInfo {
inline constexpr char Version[] = "1.0.0";
inline constexpr char FileName[] = "verclip.txt";
inline constexpr char FilePath[] = "/updates/verclip.txt";
inline constexpr char DownloadPagePath[] = "/clipvane/";
inline constexpr char ConnectivityPath[] = "/generate_204";
// A release file is a few lines; anything larger is not one.
inline constexpr qint64 MaxFileBytes = 64 * 1024;
}

QUrl releaseFileUrl();
QUrl downloadPageUrl();
QUrl connectivityUrl();

// Hands an address or a local file to the desktop (browser, PDF reader,
// installer). Replaceable, so tests see what would be opened without opening
// anything; an empty function restores the desktop's.
using ShellOpener = std::function<bool(const QUrl &)>;
bool shellOpen(const QUrl &url);
void setShellOpener(ShellOpener opener);
