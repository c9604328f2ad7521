#pragma once
// The download windows of the maker's two companion programs: one design,
// two instances (TFgravotte for the DJ mixing program, Tftamsel for the DJ
// training program). Created hidden at start-up (createCompanionWindows in
// Launchers.h) and shown modally by the launchers.
//
// A click on the window's download button fetches the installer into a
// private temporary folder, showing the progress; the installer is opened
// only when the download succeeded and its SHA-256 digest is the expected
// one. Closing the window stops a running download and opens nothing.
#include "companions/InstallerDownload.h"

#include <QDialog>
#include <QLocale>
#include <QPointer>
#include <QRect>

class ClickArea;
class DragPicture;
class GradientBar;
class QLabel;
class TjoyButton;

enum class Companion { Gravotte = 0, Tamsel = 1 };

// The shown words are their English sources, translated where they are shown.
struct CompanionInstance {
    QString registryKey;     // under the organisation "VYK" of the user's settings
    QString executable;      // joined to the "InstallPath" value
    QString argument;        // given to the program when it is started; may be empty
    QString installerFile;   // file name of the downloaded installer
    QString installerPath;   // path on the download host
    const char *startStatus; // status text when the download starts
    QString progressWord;    // first word of the progress text
    QString artwork;         // resource of the window's picture
    QString heading;         // the program's name, the window's heading
    const char *subtitle;    // what the program is, under the heading
    const char *words;       // all the window says, for a screen reader
    QRect downloadArea;      // the download button's place on the picture
    QString barName;         // object name of the progress bar
};
const CompanionInstance &companionInstance(Companion which);
QByteArray expectedInstallerSha256(Companion which);
QUrl installerUrl(Companion which);

// "Download 1,500 kb from 51,200 kb": kilobytes to the nearest whole number
// with the locale's thousands separators, in a sentence that the first word
// begins and that is translated whole.
QString progressText(const QString &firstWord, quint64 received, quint64 total,
                     const QLocale &locale = QLocale());

class TCompanionDownloadWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int WindowWidth = 680;
    static constexpr int WindowHeight = 320;

    TCompanionDownloadWindow(Companion which, QWidget *parent = nullptr);

    Companion companion() const { return which; }
    // Shows the window modally, centred on the screen of mainWindow's monitor.
    int showModalFor(QWidget *mainWindow);
    bool downloading() const { return download.running(); }
    QString statusText() const;
    // Where the last download was written (removed again unless it was opened).
    QString downloadFilePath() const { return download.filePath(); }

    // Starts fetching direccionURL into the private folder under the name
    // ficheroLocal; the window opens the file and closes when it is done.
    bool descargarURL(const QString &direccionURL, const QString &ficheroLocal);

    void done(int result) override;

signals:
    // Tells how the last download ended, once the window has acted on it.
    void downloadEnded(InstallerDownload::Outcome outcome);

public slots:
    void JvTransparentButton8Click();
    void bcloseClick();
    void URL_OnDownloadProgress(quint64 received, quint64 total);

private:
    void downloadFinished(InstallerDownload::Outcome outcome, const QString &filePath);

    Companion which;
    DragPicture *Image1 = nullptr;
    ClickArea *JvTransparentButton8 = nullptr;
    QLabel *lInfoDescarga = nullptr;
    GradientBar *bar = nullptr;
    TjoyButton *bclose = nullptr;
    InstallerDownload download;
    QString currentUrl;
};

class TFgravotte : public TCompanionDownloadWindow {
    Q_OBJECT
public:
    explicit TFgravotte(QWidget *parent = nullptr)
        : TCompanionDownloadWindow(Companion::Gravotte, parent)
    {
    }
};

class Tftamsel : public TCompanionDownloadWindow {
    Q_OBJECT
public:
    explicit Tftamsel(QWidget *parent = nullptr)
        : TCompanionDownloadWindow(Companion::Tamsel, parent)
    {
    }
};

// Cleared by themselves when the windows go (with their owner, the main window).
extern QPointer<TFgravotte> Fgravotte;
extern QPointer<Tftamsel> ftamsel;
