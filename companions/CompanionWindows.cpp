/*
 * Builds and runs one download dialog design for two companion programs, with the differences
 * between them held in two constant tables. A click on the download area shows the status label
 * and bar, then passes the installer address, file name and expected digest to the
 * InstallerDownload member. Its progress signal updates the label and bar, and its finished signal
 * ends in downloadFinished, which either opens the file and closes the window or closes it and
 * shows an error. The companion given to the constructor selects the table entry, digest and
 * address throughout, so these must stay in step. Closing the window goes through done, which
 * aborts the transfer first.
 */
#include "companions/CompanionWindows.h"

#include "controls/AlertCaption.h"
#include "companions/WindowParts.h"
#include "controls/ButtonFaces.h"
#include "controls/GradientBar.h"
#include "controls/TjoyButton.h"
#include "platform/ScreenDpi.h"
#include "updates/NetworkSettings.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>
#include <cmath>
#include <limits>

QPointer<TFgravotte> Fgravotte;
QPointer<Tftamsel> ftamsel;

namespace {
// The values are matched to the fields of CompanionInstance by position, so a field added or moved
// there must be added or moved in both tables. Texts wrapped in QT_TRANSLATE_NOOP are only marked
// here and stay lookup keys until tr() is called in the window, whose class name is the
// translation context. The progress word carries its own trailing space.
const CompanionInstance GravotteInstance{
    QStringLiteral("VYKGravotte"),
    QStringLiteral("VYK_Gravotte.exe"),
    QString(),
    QStringLiteral("Gravotte_3.0_Setup.exe"),
    QStringLiteral("/descargas/VYK_GRAVOTTE/Gravotte_3.0_Setup.exe"),
    //: The status as the installer's download starts ("Downloading Gravotte").
    QT_TRANSLATE_NOOP("TCompanionDownloadWindow", "Descargando Gravotte"),
    QStringLiteral("Download "),
    QStringLiteral(":/images/sc_gravotte.png"),
    QStringLiteral("VYK Gravotte 3.0"),
    QT_TRANSLATE_NOOP("TCompanionDownloadWindow", "DJ mixing program"),
    QT_TRANSLATE_NOOP("TCompanionDownloadWindow",
                      "DJ mixing program. Not installed on this computer yet. "
                      "Download the installer and start it from here."),
    QRect(470, 262, 176, 23),
    QStringLiteral("bp"),
};

const CompanionInstance TamselInstance{
    QStringLiteral("VYKTamsel"),
    QStringLiteral("VYK_TAMSEL.exe"),
    QStringLiteral("VYKTAMSELINGRAVOTTE"),
    QStringLiteral("VYK_Tamsel_Setup.exe"),
    QStringLiteral("/descargas/VYK_TAMSEL/VYK_Tamsel_Setup.exe"),
    //: The status as the installer's download starts ("Downloading VYK Tamsel").
    QT_TRANSLATE_NOOP("TCompanionDownloadWindow", "Descargando VYK Tamsel"),
    QStringLiteral("Downloading "),
    QStringLiteral(":/images/sc_tamsel.png"),
    QStringLiteral("VYK Tamsel"),
    QT_TRANSLATE_NOOP("TCompanionDownloadWindow", "DJ training program"),
    QT_TRANSLATE_NOOP("TCompanionDownloadWindow",
                      "DJ training program. Not installed on this computer yet. "
                      "Download the installer and start it from here."),
    QRect(472, 262, 174, 23),
    QStringLiteral("BP"),
};

// The progress sentences, whole for the translators; the instance's first
// word picks one.
const char *const ProgressSentences[] = {
    QT_TRANSLATE_NOOP("TCompanionDownloadWindow", "Download %1 kb from %2 kb"),
    QT_TRANSLATE_NOOP("TCompanionDownloadWindow", "Downloading %1 kb from %2 kb"),
};

// Adding 0.5 and taking the floor does the rounding: 1535 bytes are 1.499 kb and give 1, while
// 1536 bytes are 1.5 kb and give 2. Below 512 bytes the result is 0.
QString kilobytes(quint64 bytes, const QLocale &locale)
{
    // Rounded to the nearest whole kilobyte, halves away from zero.
    const double kb = double(bytes) / 1024.0;
    return locale.toString(qulonglong(std::floor(kb + 0.5)));
}
} // namespace

// Any value other than Gravotte gets the Tamsel entry; expectedInstallerSha256 chooses the same
// way, so a third companion needs a case in both.
const CompanionInstance &companionInstance(Companion which)
{
    return which == Companion::Gravotte ? GravotteInstance : TamselInstance;
}

QByteArray expectedInstallerSha256(Companion which)
{
    return which == Companion::Gravotte ? networkSettings().gravotteInstallerSha256
                                        : networkSettings().tamselInstallerSha256;
}

QUrl installerUrl(Companion which)
{
    // The path starts with a slash and is appended as plain text, so the configured host has to
    // bring its scheme and no trailing slash.
    return QUrl(networkSettings().downloadHost + companionInstance(which).installerPath);
}

QString progressText(const QString &firstWord, quint64 received, quint64 total,
                     const QLocale &locale)
{
    // The joined text must equal an entry of ProgressSentences to the letter, including the space
    // that ends the first word. With any other first word the sentence is still filled in, but
    // stays untranslated.
    QString sentence = firstWord + QStringLiteral("%1 kb from %2 kb");
    for (const char *source : ProgressSentences)
        if (sentence == QLatin1String(source))
            sentence = TCompanionDownloadWindow::tr(source);
    // With 1536000 bytes of 52428800 received, an English locale gives "1,500 kb from 51,200 kb"
    // after the first word.
    return sentence.arg(kilobytes(received, locale), kilobytes(total, locale));
}

TCompanionDownloadWindow::TCompanionDownloadWindow(Companion which, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , which(which)
{
    const CompanionInstance &inst = companionInstance(which);
    setObjectName(which == Companion::Gravotte ? QStringLiteral("Fgravotte")
                                               : QStringLiteral("ftamsel"));
    setWindowTitle(which == Companion::Gravotte ? QStringLiteral("VYK Gravotte")
                                                : QStringLiteral("VYK Tamsel"));
    setFixedSize(WindowWidth, WindowHeight);
    // The picture is one pixel narrower than the window.
    QPalette dark = palette();
    // The window's own background fills the column at the right edge that the picture leaves open,
    // so it is painted black.
    dark.setColor(QPalette::Window, Qt::black);
    setPalette(dark);
    setAutoFillBackground(true);

    Image1 = new DragPicture(inst.artwork, this, inst.heading, tr(inst.words));
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 679, 321);

    // The artwork's words, drawn in its look over it.
    const QColor noteColour(0xd8, 0xd8, 0xd8);
    auto *heading = pictureWords(this, inst.heading, {34, true, Qt::white}, {36, 78}, 604);
    heading->setObjectName(QStringLiteral("heading"));
    auto *subtitle = pictureWords(this, tr(inst.subtitle), {15, false, QColor(0xe8, 0xe8, 0xe8)},
                                  {38, 108}, 602);
    subtitle->setObjectName(QStringLiteral("subtitle"));
    auto *notInstalled = pictureWords(this, tr("Not installed on this computer yet."),
                                      {12, false, noteColour}, {38, 150}, 602);
    notInstalled->setObjectName(QStringLiteral("notInstalled"));
    // The second line keeps its distance below the first however many lines
    // that one took.
    const int lineGap = 20 - notInstalled->fontMetrics().lineSpacing();
    // The y value is the larger of 170 and a position computed from the first label. With a line
    // spacing of 15 and an ascent of 12, lineGap is 5: a first label ending at 153 gives 153 + 5 +
    // 12 = 170, and one a line taller gives 185.
    auto *startFromHere = pictureWords(this, tr("Download the installer and start it from here."),
                                       {12, false, noteColour},
                                       {38, qMax(170, notInstalled->geometry().bottom() + 1 + lineGap
                                                          + notInstalled->fontMetrics().ascent())},
                                       602);
    startFromHere->setObjectName(QStringLiteral("startFromHere"));

    //: The download button's caption, in capitals where the language has them.
    JvTransparentButton8 = new ClickArea(inst.downloadArea, this, tr("DOWNLOAD"),
                                         {QColor(0x2b, 0x2b, 0x2b), QColor(0x10, 0x10, 0x10), 4, 12},
                                         Qt::AlignRight);
    JvTransparentButton8->setObjectName(QStringLiteral("JvTransparentButton8"));
    JvTransparentButton8->setAccessibleName(tr("Download"));

    lInfoDescarga = new QLabel(this);
    lInfoDescarga->setObjectName(QStringLiteral("lInfoDescarga"));
    lInfoDescarga->setGeometry(306, 220, 340, 18);
    lInfoDescarga->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    lInfoDescarga->setFont(font);
    lInfoDescarga->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    lInfoDescarga->setAttribute(Qt::WA_TranslucentBackground);
    lInfoDescarga->hide();

    bar = new GradientBar(this, GradientBar::Look::Thin);
    // The two instances name the bar "bp" and "BP"; object name lookups are case-sensitive.
    bar->setObjectName(inst.barName);
    bar->setGeometry(542, 244, 104, 9);
    bar->setAccessibleName(tr("Installer download"));
    bar->hide();

    bclose = new TjoyButton(this);
    bclose->setObjectName(QStringLiteral("bclose"));
    bclose->SetGraphic(ButtonFaces::strip(QSize(19, 19), QString(), ButtonFaces::Kind::Close,
                                          devicePixelRatioF()));
    bclose->move(WindowWidth - 19 - 8, 8);
    bclose->setAccessibleName(tr("Close"));
    bclose->setCursor(Qt::PointingHandCursor);

    connect(JvTransparentButton8, &QAbstractButton::clicked, this,
            &TCompanionDownloadWindow::JvTransparentButton8Click);
    connect(bclose, &TjoyButton::clicked, this, &TCompanionDownloadWindow::bcloseClick);
    connect(&download, &InstallerDownload::progress, this,
            &TCompanionDownloadWindow::URL_OnDownloadProgress);
    connect(&download, &InstallerDownload::finished, this,
            &TCompanionDownloadWindow::downloadFinished);

    applyDpiRule(this);
}

// The result is Accepted once a verified installer has been passed to shellOpen, and Rejected
// after the close button or a failed download.
int TCompanionDownloadWindow::showModalFor(QWidget *mainWindow)
{
    centreOnScreenOf(this, mainWindow);
    return exec();
}

QString TCompanionDownloadWindow::statusText() const { return lInfoDescarga->text(); }

void TCompanionDownloadWindow::JvTransparentButton8Click()
{
    // The window keeps running events while it downloads; a second click must
    // not start the same download again.
    if (download.running())
        return;
    const CompanionInstance &inst = companionInstance(which);
    lInfoDescarga->show();
    bar->show();
    // The range stays empty until the first progress signal brings a total.
    bar->setRange(0, 0);
    lInfoDescarga->setText(tr(inst.startStatus));
    lInfoDescarga->setToolTip(tr(inst.startStatus));
    // Paints the status at once, before the download is started, instead of waiting for the next
    // paint event.
    lInfoDescarga->repaint();
    descargarURL(installerUrl(which).toString(), inst.installerFile);
}

// A download that cannot start is reported through downloadFinished as well, so the caller gets
// the message box and the downloadEnded signal besides the false result. The address is stored
// first because that message quotes it.
bool TCompanionDownloadWindow::descargarURL(const QString &direccionURL, const QString &ficheroLocal)
{
    currentUrl = direccionURL;
    if (download.start(QUrl(direccionURL), ficheroLocal, expectedInstallerSha256(which)))
        return true;
    downloadFinished(InstallerDownload::Outcome::Failed, QString());
    return false;
}

void TCompanionDownloadWindow::URL_OnDownloadProgress(quint64 received, quint64 total)
{
    lInfoDescarga->setText(progressText(companionInstance(which).progressWord, received, total));
    lInfoDescarga->repaint();
    // Both numbers are capped at the largest qint64, since a bigger unsigned value would turn
    // negative in the conversion.
    bar->setRange(0, qint64(qMin<quint64>(total, quint64(std::numeric_limits<qint64>::max()))));
    bar->setPosition(qint64(qMin<quint64>(received, quint64(std::numeric_limits<qint64>::max()))));
}

void TCompanionDownloadWindow::bcloseClick() { done(QDialog::Rejected); }

void TCompanionDownloadWindow::done(int result)
{
    // However the window closes, a running download stops and opens nothing.
    download.abort();
    QDialog::done(result);
}

void TCompanionDownloadWindow::downloadFinished(InstallerDownload::Outcome outcome,
                                                const QString &filePath)
{
    using Outcome = InstallerDownload::Outcome;
    // An aborted download leaves the window as it is and shows no message; listeners are still
    // told.
    if (outcome == Outcome::Aborted) {
        emit downloadEnded(outcome);
        return;
    }
    if (outcome == Outcome::Verified) {
        shellOpen(QUrl::fromLocalFile(filePath));
        // Calls the base class directly, as the download has already ended and the override's
        // abort is not needed.
        QDialog::done(QDialog::Accepted);
        emit downloadEnded(outcome);
        return;
    }
    // The window closes before the message appears, so the box belongs to the parent widget rather
    // than to the hidden dialog.
    QDialog::done(QDialog::Rejected);
    QString message = tr("Error downloading URL: %1").arg(currentUrl);
    if (outcome == Outcome::DigestMismatch)
        message += QLatin1Char('\n') + tr("The file is not the expected installer; it was removed.");
    QMessageBox box(QMessageBox::Critical, AlertCaption::Error, message,
                    QMessageBox::Ok, parentWidget());
    // Keeps an address containing markup characters from being rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // Since exec blocks, listeners hear of a failure only after the user has dismissed the box.
    emit downloadEnded(outcome);
}
