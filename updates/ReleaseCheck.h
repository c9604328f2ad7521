#pragma once
// The once-per-run check for a newer release of the program.
//
// The main window keeps `checkeada` (false when it is created) and, at the
// end of each status pass, calls runReleaseCheckOnce(checkeada, this). The
// first call probes the network, fetches the release file and, when it names
// another version, asks "New Update Available"; on Yes it opens the download
// page. Every later call returns at once. The waits run a local event loop
// that lets no user input in, and every request ends within the time-out of
// networkSettings().
#include <QString>
#include <QStringList>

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

// Steps of the check; true exactly when the user answered Yes.
bool descargarAct(bool &checkeada, const QString &OrigFile, const QString &DestFile,
                  QWidget *parent);

// Where the local copy of the release file is kept (beside cfg.txt).
QString releaseFileLocalPath();

// The check as the status pass runs it: true when the download page was
// opened.
bool runReleaseCheckOnce(bool &checkeada, QWidget *parent);
