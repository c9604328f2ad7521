/*
 * Builds and runs the help dialog: a fixed-size picture with labels and buttons laid over it at
 * pixel positions. showHelp() creates a form, publishes it in Form3, and blocks in exec() until a
 * button, a key or a custom event calls done(). The document buttons go through openDocument(),
 * which searches two folders with findDocument() and reports failure with tell(); the channel
 * button opens a web address directly. Children stack in the order of their creation, so the
 * pictures must come first, then the words and buttons.
 */
#include "companions/TForm3.h"

#include "controls/AlertCaption.h"
#include "companions/WindowParts.h"
#include "engine/SiteAddress.h"
#include "platform/KnownFolders.h"
#include "platform/ScreenDpi.h"
#include "updates/NetworkSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

// Set and cleared by showHelp() alone in this file; the constructor does not touch it.
TForm3 *Form3 = nullptr;

namespace {
const QString Artwork = QStringLiteral(":/images/sc_help.png");
const QString QuickStartFile = QStringLiteral("Clipvane_QuickStart.pdf");
const QString ManualFile = QStringLiteral("Clipvane_Manual.pdf");
const QString ChannelPath = QStringLiteral("/gravottevyk");

// From the program's folder of an installed copy to its documents.
const QString ShippedDocuments = QStringLiteral("../share/doc/clipvane");
} // namespace

TForm3::TForm3(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("VYK Clipvane Help"));
    // showHelp() centres the form before it is shown, so its size must be settled here.
    setFixedSize(WindowWidth, WindowHeight);

    Image1 = new DragPicture(Artwork, this, QStringLiteral("VYK Clipvane"),
                             tr("Help and documents: the quick-start guide, the user "
                                "manual, and videos and news on the maker's channel."));
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 679, 321);
    // The same picture again, one pixel to the right and on top. Image1 covers columns 0 to 678
    // and this one 1 to 679, so together they fill the 680-pixel width. It gets no heading or
    // words, so a screen reader finds the description on Image1 only.
    Image2 = new DragPicture(Artwork, this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(1, 0, 679, 321);

    // The window's words, drawn in the artwork's look over it. A row's words
    // wrap before its button.
    pictureWords(this, QStringLiteral("VYK Clipvane"), {28, true, Qt::white}, {36, 62}, 604)
        ->setObjectName(QStringLiteral("heading"));
    pictureWords(this, tr("Help and documents"), {14, false, QColor(0xcf, 0xcf, 0xcf)}, {38, 86}, 602)
        ->setObjectName(QStringLiteral("subtitle"));
    // Rows start at x = 38 and are 236 wide, so they end at 274, eight pixels short of the buttons
    // at 282.
    const PictureFont rowFont{12, false, QColor(0xbd, 0xbd, 0xbd)};
    pictureWords(this, tr("Quick-start guide"), rowFont, {38, 115}, 236)
        ->setObjectName(QStringLiteral("quickStartRow"));
    pictureWords(this, tr("User manual"), rowFont, {38, 146}, 236)->setObjectName(QStringLiteral("manualRow"));
    pictureWords(this, tr("Videos and news"), rowFont, {38, 176}, 236)->setObjectName(QStringLiteral("channelRow"));
    // Ends at 38 + 462 = 500, which leaves 31 pixels before the CLOSE button at 531.
    pictureWords(this,
                 tr("Clipvane speaks your language through translations in Qt Linguist's .ts files; "
                    "to improve one, open it in Qt Linguist and send it to us."),
                 rowFont, {38, 222}, 462)
        ->setObjectName(QStringLiteral("translating"));

    // The buttons' captions are in capitals, the rest of the words not.
    const ButtonFace link{QColor(0x3d, 0x6f, 0xb6), QColor(0x9d, 0xbb, 0xe6), 3, 11};
    // Growth is left at its default, so a longer translated caption extends to the right, away
    // from the row's words.
    JvTransparentButton1 = new ClickArea(QRect(282, 99, 82, 22), this,
                                         //: Opens a PDF document.
                                         tr("OPEN PDF"), link);
    JvTransparentButton1->setObjectName(QStringLiteral("JvTransparentButton1"));
    JvTransparentButton3 = new ClickArea(QRect(282, 130, 82, 23), this, tr("OPEN PDF"), link);
    JvTransparentButton3->setObjectName(QStringLiteral("JvTransparentButton3"));
    JvTransparentButton5 = new ClickArea(QRect(283, 160, 82, 22), this,
                                         //: Opens the maker's channel on the video site.
                                         tr("CHANNEL"), link);
    JvTransparentButton5->setObjectName(QStringLiteral("JvTransparentButton5"));
    // Grows both ways: a caption needing 93 pixels instead of 83 moves the left edge from 531 to
    // 526, still clear of the text that ends at 500.
    JvTransparentButton8 = new ClickArea(QRect(531, 225, 83, 23), this,
                                         //: Closes the help window.
                                         tr("CLOSE"),
                                         {QColor(0x5a, 0x5a, 0x5a), QColor(0xa0, 0xa0, 0xa0), 3, 11},
                                         Qt::AlignHCenter);
    JvTransparentButton8->setObjectName(QStringLiteral("JvTransparentButton8"));

    // Two buttons share the caption "OPEN PDF", so the accessible names are what tells them apart
    // for a screen reader.
    JvTransparentButton1->setAccessibleName(tr("Quick start guide"));
    JvTransparentButton3->setAccessibleName(tr("Manual"));
    JvTransparentButton5->setAccessibleName(tr("The maker's channel"));
    JvTransparentButton8->setAccessibleName(tr("Close"));

    connect(JvTransparentButton1, &QAbstractButton::clicked, this, &TForm3::JvTransparentButton1Click);
    connect(JvTransparentButton3, &QAbstractButton::clicked, this, &TForm3::JvTransparentButton3Click);
    connect(JvTransparentButton5, &QAbstractButton::clicked, this, &TForm3::JvTransparentButton5Click);
    connect(JvTransparentButton8, &QAbstractButton::clicked, this, &TForm3::JvTransparentButton8Click);

    applyDpiRule(this);
}

// Plain concatenation: the folder must already end in a separator, here and in findDocument().
QString TForm3::quickStartPath() { return GetUserProfile() + QuickStartFile; }
QString TForm3::manualPath() { return GetUserProfile() + ManualFile; }
// ChannelPath brings its own leading slash, so the site address is joined without one.
QUrl TForm3::channelUrl() { return QUrl(SiteAddress::site() + ChannelPath); }

QString TForm3::shippedDocumentFolder()
{
    // cleanPath() folds the "..": a program folder of "/opt/clipvane/bin/" gives
    // "/opt/clipvane/share/doc/clipvane". It also drops a trailing slash, so the separator is
    // added back for callers that append a file name.
    return QDir::cleanPath(QDir(GetUserProfile()).absoluteFilePath(ShippedDocuments))
         + QDir::separator();
}

QString TForm3::findDocument(const QString &fileName)
{
    // The order decides: a file in the program's folder hides the shipped one of the same name.
    for (const QString &folder : {GetUserProfile(), shippedDocumentFolder()}) {
        const QString path = folder + fileName;
        // A directory with the document's name does not count, and the search goes on to the next
        // folder.
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

void TForm3::openDocument(const QString &fileName, const QString &cannotOpen,
                          const QString &notInstalled)
{
    const QString path = findDocument(fileName);
    if (!path.isEmpty()) {
        // fromLocalFile keeps "#" or "%" in the path part of the name.
        if (!shellOpen(QUrl::fromLocalFile(path)))
            tell(QStringLiteral("nothingOpened"), cannotOpen.arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The three values go in with one arg() call, so a "%2" inside a file or folder name is not
    // taken for a placeholder, as it could be with chained calls.
    tell(QStringLiteral("documentMissing"),
         notInstalled.arg(fileName, QDir::toNativeSeparators(GetUserProfile()),
                          QDir::toNativeSeparators(shippedDocumentFolder())));
}

void TForm3::tell(const QString &name, const QString &text)
{
    // Not modal: the help window stays usable behind it.
    auto *box = new QMessageBox(QMessageBox::Information, AlertCaption::Information, text,
                                QMessageBox::Ok, this);
    box->setObjectName(name);
    // The box deletes itself when closed; if the help window is destroyed first, the box goes with
    // it as its child.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TForm3::JvTransparentButton1Click()
{
    // The first text takes one value, the full path; the second takes three: file name, program
    // folder, shipped folder. Translations must keep those placeholders.
    openDocument(QuickStartFile,
                 tr("Nothing could open the quick-start guide: no program for PDF documents "
                    "was found.\n\n%1"),
                 tr("The quick-start guide is not installed.\n\n\"%1\" was looked for in:\n%2\n%3"));
}

void TForm3::JvTransparentButton3Click()
{
    openDocument(ManualFile,
                 tr("Nothing could open the manual: no program for PDF documents was found.\n\n%1"),
                 tr("The manual is not installed.\n\n\"%1\" was looked for in:\n%2\n%3"));
}
void TForm3::JvTransparentButton5Click()
{
    if (!shellOpen(channelUrl()))
        tell(QStringLiteral("nothingOpened"),
             tr("Nothing could open the maker's channel: no web browser was found.\n\n%1")
                 .arg(channelUrl().toString()));
}
void TForm3::JvTransparentButton8Click() { done(QDialog::Rejected); }

bool TForm3::event(QEvent *e)
{
    // Either event ends exec(), and showHelp() then returns the code: 1 for CM_CLOSE, 0 for
    // CM_CLOSE2, the same 0 as the CLOSE button. Returning true stops the event from reaching
    // QDialog.
    if (e->type() == CM_CLOSE) {
        done(QDialog::Accepted);
        return true;
    }
    if (e->type() == CM_CLOSE2) {
        done(QDialog::Rejected);
        return true;
    }
    return QDialog::event(e);
}

int showHelp(QWidget *parent)
{
    // exec() below keeps handling events, so this function can be entered again while a help
    // window is open.
    if (Form3 && Form3->isVisible())
        return -1;
    auto *form = new TForm3(parent);
    Form3 = form;
    centreOnScreenOf(form, parent);
    const int result = form->exec();
    // Another call during exec() may have put its own form here, for instance while this one was
    // hidden; that pointer must survive.
    if (Form3 == form)
        Form3 = nullptr;
    // The form is on the heap and has a parent, so without this each opening would leave a closed
    // form behind until the parent dies.
    delete form;
    return result;
}
