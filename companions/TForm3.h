#pragma once
// The help window: links to the two PDF documents installed beside the
// program and to the maker's channel on the video site, over a picture, and
// a word on how to help translate the program.
//
// The main window's help button calls showHelp(this): a new window is made
// for each opening and destroyed when it closes; while one is visible a
// second opening does nothing. Any code may end the window with the custom
// events CM_CLOSE (result Accepted) and CM_CLOSE2 (result Rejected).
#include <QDialog>
#include <QEvent>

class ClickArea;
class DragPicture;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    static constexpr QEvent::Type CM_CLOSE = QEvent::Type(QEvent::User + 1);
    static constexpr QEvent::Type CM_CLOSE2 = QEvent::Type(QEvent::User + 2);
    static constexpr int WindowWidth = 680;
    static constexpr int WindowHeight = 320;

    explicit TForm3(QWidget *parent = nullptr);

    // The documents in the program's folder, where a copy of the user's own
    // is looked for first.
    static QString quickStartPath();
    static QString manualPath();
    static QUrl channelUrl();
    // The folder of the documents that come with an installed copy.
    static QString shippedDocumentFolder();
    // The document's file to open: the user's copy, else the shipped one;
    // empty when there is neither.
    static QString findDocument(const QString &fileName);

public slots:
    void JvTransparentButton1Click();
    void JvTransparentButton3Click();
    void JvTransparentButton5Click();
    void JvTransparentButton8Click();

protected:
    bool event(QEvent *e) override;

private:
    // Opens the document, or says so: cannotOpen with its path for %1 when
    // nothing opens it, notInstalled with its name and the two folders
    // looked in for %1..%3 when there is none.
    void openDocument(const QString &fileName, const QString &cannotOpen,
                      const QString &notInstalled);
    // A note that leaves the help window usable; name: its object name.
    void tell(const QString &name, const QString &text);

private:
    DragPicture *Image1 = nullptr;
    DragPicture *Image2 = nullptr;
    ClickArea *JvTransparentButton1 = nullptr;
    ClickArea *JvTransparentButton3 = nullptr;
    ClickArea *JvTransparentButton5 = nullptr;
    ClickArea *JvTransparentButton8 = nullptr;
};

// The help window while it is shown, else null.
extern TForm3 *Form3;

// Opens the help window modally unless one is visible; returns its result
// (-1 when none was opened).
int showHelp(QWidget *parent);
