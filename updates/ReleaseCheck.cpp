/*
 * Runs the release check from probe to answer. runReleaseCheckOnce() supplies the addresses to
 * descargarAct(), which starts a thread that probes, downloads and reads the file, then asks the
 * question back on the owner's thread. An empty list of lines stands for every outcome without a
 * question, be it a failed probe, an unusable file or our own version.
 */
#include "updates/ReleaseCheck.h"

#include "controls/AlertCaption.h"
#include "settings/CfgFile.h"
#include "updates/BlockingRequest.h"
#include "updates/NetworkSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QThread>

namespace {
const QString QuestionBreak = QStringLiteral("\n\r");
} // namespace

bool CheckInternetConnection()
{
    const RequestOutcome r = runBlockingRequest(connectivityUrl(), true, -1);
    // A 204 or a 302 passes and a 404 does not. A captive portal can pass too, which is why the
    // file's content is tested later.
    return r.finished && r.status > 0 && r.status < 400;
}

bool DownloadToFile(const QString &address, const QString &fileName, qint64 maxBytes)
{
    const RequestOutcome r = runBlockingRequest(QUrl(address), false, maxBytes);
    if (!r.finished || r.status != 200)
        return false;
    // Written beside the target and renamed over it once whole, so a reader
    // never sees half a file.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(r.body);
    // commit() also fails if the write before it failed, so this one result covers both and the
    // old file stays.
    return file.commit();
}

QStringList readReleaseLines(const QByteArray &bytes)
{
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    if (const auto fromBom = QStringConverter::encodingForData(bytes))
        encoding = *fromBom;
    // The default flag drops a leading byte order mark; kept, it would be the first character and
    // fail the digit test in looksLikeReleaseFile().
    QStringDecoder decode(encoding, QStringConverter::Flag::Default);
    QString text = decode(bytes);

    QStringList lines;
    QString current;
    // "1.1", CR LF, CR LF, "New" gives "1.1", "" and "New". Blank lines are kept because the
    // position counts: the second line is the date.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(current);
            current.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

bool looksLikeReleaseFile(const QStringList &lines)
{
    // The emptiness tests come first so that at(0) is in range. isDigit() accepts digits of other
    // scripts, hence the limit to ASCII.
    return lines.size() >= 2 && !lines.at(0).isEmpty() && lines.at(0).at(0).isDigit()
        && lines.at(0).at(0).unicode() < 128;
}

QString buildQuestion(const QStringList &lines)
{
    //: The new release: %1 its version, %2 its date, as the release file gives them.
    QString q = QCoreApplication::translate("ReleaseCheck", "Version %1       Date: %2")
                    .arg(lines.value(0), lines.value(1))
        + QuestionBreak;
    for (qsizetype i = 2; i < lines.size(); ++i)
        q += lines.at(i) + QuestionBreak;
    q += QuestionBreak;
    q += QCoreApplication::translate("ReleaseCheck", "Do you want to download ? ");
    return q;
}

QString questionForDisplay(const QString &question)
{
    QString shown = question;
    // readReleaseLines() splits at both CR and LF, so its lines hold neither and the breaks
    // replaced are those buildQuestion() added.
    shown.replace(QuestionBreak, QStringLiteral("\n"));
    return shown;
}

QStringList fetchReleaseLines(const QString &OrigFile, const QString &DestFile)
{
    if (!CheckInternetConnection())
        return {};
    // DownloadToFile() leaves the target alone on failure and its result is not used below, so an
    // old copy would pass for a fresh reply. With it removed, a failed download shows as a file
    // that does not open.
    if (QFile::exists(DestFile))
        QFile::remove(DestFile);
    DownloadToFile(OrigFile, DestFile, ReleaseInfo::MaxFileBytes);

    QFile file(DestFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = readReleaseLines(file.read(ReleaseInfo::MaxFileBytes));
    file.close();
    // Any difference in the text counts, with no ordering: a file naming "0.9.0" also leads to the
    // question.
    if (!looksLikeReleaseFile(lines) || lines.at(0) == QLatin1String(ReleaseInfo::Version))
        return {};
    return lines;
}

bool askAboutRelease(const QStringList &lines, QWidget *parent)
{
    QMessageBox box(QMessageBox::Information, AlertCaption::Information,
                    questionForDisplay(buildQuestion(lines)), QMessageBox::Yes | QMessageBox::No,
                    parent);
    // Release notes come from the network: shown as text, never as markup.
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

namespace {
// The probe and the fetch, away from the user-interface thread. Going
// before its end (the program closes) ends the waits of its requests.
class ReleaseFetch : public QThread {
public:
    ReleaseFetch(const QString &OrigFile, const QString &DestFile, QObject *owner)
        : QThread(owner), origFile(OrigFile), destFile(DestFile)
    {
    }
    ~ReleaseFetch() override
    {
        // Waiting is required: destroying a running QThread aborts the program, and run() still
        // uses the members.
        quit();
        wait();
    }
    // Written by run() and read after finished(), so it needs no lock.
    QStringList lines;

protected:
    void run() override { lines = fetchReleaseLines(origFile, destFile); }

private:
    const QString origFile;
    const QString destFile;
};
} // namespace

bool descargarAct(bool &checkeada, const QString &OrigFile, const QString &DestFile,
                  QWidget *parent, std::function<void(bool)> answered)
{
    if (checkeada)
        return false;
    // Set before anything can fail, so a failed check is not repeated this run.
    checkeada = true;
    QObject *owner = parent ? static_cast<QObject *>(parent) : QCoreApplication::instance();
    auto *fetch = new ReleaseFetch(OrigFile, DestFile, owner);
    // With owner as context the lambda runs on the owner's thread, where a message box is allowed,
    // and is dropped if the owner goes first, so parent is not used after its end.
    QObject::connect(fetch, &QThread::finished, owner, [fetch, parent, answered] {
        const QStringList lines = fetch->lines;
        fetch->deleteLater();
        const bool yes = !lines.isEmpty() && askAboutRelease(lines, parent);
        if (answered)
            answered(yes);
    });
    fetch->start();
    return true;
}

QString releaseFileLocalPath()
{
    return settingsFolder() + QLatin1String(ReleaseInfo::FileName);
}

bool runReleaseCheckOnce(bool &checkeada, QWidget *parent, std::function<void(bool)> opened)
{
    // The file's address is fixed now, the page's address when Yes is answered.
    return descargarAct(checkeada, releaseFileUrl().toString(), releaseFileLocalPath(), parent,
                 [opened](bool yes) {
                     if (yes)
                         shellOpen(downloadPageUrl());
                     if (opened)
                         opened(yes);
                 });
}
