#include "companions/TForm3.h"
#include "engine/SiteAddress.h"
#include "platform/KnownFolders.h"
#include "updates/NetworkSettings.h"

#include <QAbstractButton>
#include <QFile>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QtTest>

#include "support/ShotCheck.h"
#include <algorithm>

namespace {
// Runs f from inside the help window's modal loop, once it is visible.
template <typename F>
void whileShown(F f)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, f] {
        if (!Form3 || !Form3->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        f(Form3);
    });
    timer->start(10);
}

QAbstractButton *area(TForm3 *w, const char *name) { return w->findChild<QAbstractButton *>(name); }
} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowLooks();
    void closeEvents_data();
    void closeEvents();
    void closeArea();
    void secondOpeningWhileVisibleDoesNothing();
    void eachOpeningIsANewWindow();
    void links();
    void nothingToOpenWith_data();
    void nothingToOpenWith();
    void documentPlaces_data();
    void documentPlaces();
    void dragByEitherPicture_data();
    void dragByEitherPicture();
    void screenshot();

private:
    QList<QUrl> opened;
};

void TestHelpWindow::init()
{
    opened.clear();
    setShellOpener([this](const QUrl &u) {
        opened << u;
        return true;
    });
}

void TestHelpWindow::cleanup()
{
    setShellOpener({});
    QFile::remove(TForm3::quickStartPath());
    QFile::remove(TForm3::manualPath());
}

void TestHelpWindow::windowLooks()
{
    TForm3 w;
    QCOMPARE(w.size(), QSize(680, 320));
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(w.findChild<QLabel *>("Image1")->geometry(), QRect(0, 0, 679, 321));
    QCOMPARE(w.findChild<QLabel *>("Image2")->geometry(), QRect(1, 0, 679, 321));
    QCOMPARE(area(&w, "JvTransparentButton1")->geometry(), QRect(282, 99, 82, 22));
    QCOMPARE(area(&w, "JvTransparentButton3")->geometry(), QRect(282, 130, 82, 23));
    QCOMPARE(area(&w, "JvTransparentButton5")->geometry(), QRect(283, 160, 82, 22));
    QCOMPARE(area(&w, "JvTransparentButton8")->geometry(), QRect(531, 225, 83, 23));
    QCOMPARE(area(&w, "JvTransparentButton5")->cursor().shape(), Qt::PointingHandCursor);
}

void TestHelpWindow::closeEvents_data()
{
    QTest::addColumn<int>("eventType");
    QTest::addColumn<int>("result");
    QTest::newRow("CM_CLOSE gives OK") << int(TForm3::CM_CLOSE) << int(QDialog::Accepted);
    QTest::newRow("CM_CLOSE2 gives Cancel") << int(TForm3::CM_CLOSE2) << int(QDialog::Rejected);
}

void TestHelpWindow::closeEvents()
{
    QFETCH(int, eventType);
    QFETCH(int, result);
    QPointer<TForm3> seen;
    whileShown([&](TForm3 *w) {
        seen = w;
        QCoreApplication::postEvent(w, new QEvent(QEvent::Type(eventType)));
    });
    QCOMPARE(showHelp(nullptr), result);
    QVERIFY(Form3 == nullptr);
    QVERIFY(seen.isNull()); // destroyed after it closed
}

void TestHelpWindow::closeArea()
{
    whileShown([](TForm3 *w) { QTest::mouseClick(area(w, "JvTransparentButton8"), Qt::LeftButton); });
    QCOMPARE(showHelp(nullptr), int(QDialog::Rejected));
}

void TestHelpWindow::secondOpeningWhileVisibleDoesNothing()
{
    int nested = 0;
    int windows = 0;
    whileShown([&](TForm3 *w) {
        const auto tops = QApplication::topLevelWidgets();
        windows = int(std::count_if(tops.begin(), tops.end(),
                                    [](QWidget *t) { return qobject_cast<TForm3 *>(t) && t->isVisible(); }));
        nested = showHelp(nullptr);
        QCoreApplication::postEvent(w, new QEvent(TForm3::CM_CLOSE2));
    });
    QCOMPARE(showHelp(nullptr), int(QDialog::Rejected));
    QCOMPARE(nested, -1);
    QCOMPARE(windows, 1);
}

void TestHelpWindow::eachOpeningIsANewWindow()
{
    QPointer<TForm3> first;
    whileShown([&](TForm3 *w) {
        first = w;
        w->JvTransparentButton8Click();
    });
    showHelp(nullptr);
    QVERIFY(first.isNull());
    bool secondShown = false;
    whileShown([&](TForm3 *w) {
        secondShown = w->isVisible();
        w->JvTransparentButton8Click();
    });
    showHelp(nullptr);
    QVERIFY(secondShown);
}

void TestHelpWindow::links()
{
    QVERIFY(TForm3::quickStartPath().startsWith(GetUserProfile()));
    QVERIFY(TForm3::manualPath().endsWith(QStringLiteral("Clipvane_Manual.pdf")));
    QVERIFY(TForm3::quickStartPath().endsWith(QStringLiteral("Clipvane_QuickStart.pdf")));

    TForm3 w;
    w.show();

    for (const QString &p : {TForm3::quickStartPath(), TForm3::manualPath()}) {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    area(&w, "JvTransparentButton1")->click();
    area(&w, "JvTransparentButton3")->click();
    area(&w, "JvTransparentButton5")->click();
    QCOMPARE(opened, (QList<QUrl>{QUrl::fromLocalFile(TForm3::quickStartPath()),
                                  QUrl::fromLocalFile(TForm3::manualPath()),
                                  QUrl(SiteAddress::site() + "/gravottevyk")}));
    QVERIFY(w.isVisible());
}

// No browser or document viewer: the click says that nothing could open it,
// and the help window stays usable.
void TestHelpWindow::nothingToOpenWith_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("says");
    QTest::newRow("the maker's channel")
        << "JvTransparentButton5" << "Nothing could open the maker's channel: no web browser was found.";
    QTest::newRow("the manual")
        << "JvTransparentButton3" << "Nothing could open the manual: no program for PDF documents was found.";
}

void TestHelpWindow::nothingToOpenWith()
{
    QFETCH(QString, area);
    QFETCH(QString, says);
    QFile manual(TForm3::manualPath());
    QVERIFY(manual.open(QIODevice::WriteOnly) && manual.write("%PDF-1.4\n") > 0);
    manual.close();
    setShellOpener([this](const QUrl &u) {
        opened << u;
        return false;
    });
    TForm3 w;
    w.show();
    ::area(&w, qPrintable(area))->click();
    QFile::remove(TForm3::manualPath());
    QCOMPARE(opened.size(), 1);
    auto *box = w.findChild<QMessageBox *>(QStringLiteral("nothingOpened"));
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("VYK Clipvane"));
    QVERIFY2(box->text().startsWith(says), qPrintable(box->text()));
    box->accept();
    QVERIFY(w.isVisible());
}

void TestHelpWindow::documentPlaces_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("usersCopy");
    QTest::addColumn<bool>("shipped");

    for (const auto &[name, file] : {std::pair{"JvTransparentButton1", "Clipvane_QuickStart.pdf"},
                                     std::pair{"JvTransparentButton3", "Clipvane_Manual.pdf"}}) {
        const QString tag = QString::fromLatin1(file);
        QTest::newRow(qPrintable(tag + ", neither")) << name << file << false << false;
        QTest::newRow(qPrintable(tag + ", shipped only")) << name << file << false << true;
        QTest::newRow(qPrintable(tag + ", user's copy only")) << name << file << true << false;
        QTest::newRow(qPrintable(tag + ", both")) << name << file << true << true;
    }
}

void TestHelpWindow::documentPlaces()
{
    QFETCH(QString, area);
    QFETCH(QString, file);
    QFETCH(bool, usersCopy);
    QFETCH(bool, shipped);

    const QString users = GetUserProfile() + file;
    const QString shippedPath = TForm3::shippedDocumentFolder() + file;
    QVERIFY(QDir().mkpath(TForm3::shippedDocumentFolder()));
    for (const auto &[path, present] : {std::pair{users, usersCopy}, std::pair{shippedPath, shipped}}) {
        QFile::remove(path);
        QFile f(path);
        if (present)
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("%PDF-1.4\n") > 0);
    }

    TForm3 w;
    w.show();
    ::area(&w, qPrintable(area))->click();
    QFile::remove(users);
    QFile::remove(shippedPath);

    auto *box = w.findChild<QMessageBox *>(QStringLiteral("documentMissing"));
    if (!usersCopy && !shipped) {
        // Says so, and where it looked; the help window stays usable.
        QVERIFY(opened.isEmpty());
        QVERIFY(box && box->isVisible());
        QVERIFY(box->text().contains(file));
        QVERIFY(box->text().contains(QDir::toNativeSeparators(TForm3::shippedDocumentFolder())));
        QVERIFY(!box->isModal() || box->windowModality() != Qt::ApplicationModal);
        box->accept();
    } else {
        QVERIFY(!box);
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(usersCopy ? users : shippedPath)});
    }
    QVERIFY(w.isVisible());
}

void TestHelpWindow::dragByEitherPicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("Image1, left button") << "Image1" << Qt::LeftButton;
    QTest::newRow("Image2, right button") << "Image2" << Qt::RightButton;
}

void TestHelpWindow::dragByEitherPicture()
{
    QFETCH(QString, picture);
    QFETCH(Qt::MouseButton, button);
    TForm3 w;
    w.move(200, 150);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QPoint before = w.pos();
    auto *pic = w.findChild<QLabel *>(picture);
    // Image2 lies over Image1 but for its first column.
    pic->raise();
    QTest::mousePress(pic, button, {}, QPoint(40, 260));
    QTest::mouseMove(pic, QPoint(100, 290));
    QTest::mouseRelease(pic, button, {}, QPoint(100, 290));
    // Without a window manager the window is moved by hand; with one, the
    // manager moves it and nothing is left to check here.
    if (w.pos() == before && w.windowHandle()->startSystemMove())
        QSKIP("a window manager moves the window");
    QCOMPARE(w.pos() - before, QPoint(60, 30));
}

void TestHelpWindow::screenshot()
{
    QWidget main;
    main.resize(1024, 821);
    main.show();
    QImage shot;
    int offCentre = -1;
    whileShown([&](TForm3 *w) {
        QTest::qWait(150);
        offCentre = qAbs(w->frameGeometry().center().x() - main.screen()->availableGeometry().center().x());
        shot = w->grab().toImage();
        main.screen()->grabWindow(0).save(QCoreApplication::applicationDirPath() + "/screen-help-shot.png");
        w->JvTransparentButton8Click();
    });
    showHelp(&main);
    // Checked once the window is closed, so that a failure cannot leave it open.
    QVERIFY(shot.save(QCoreApplication::applicationDirPath() + "/help-shot.png"));
    // Centred on the screen of the main window, and drawn.
    QVERIFY2(offCentre >= 0 && offCentre <= 1, qPrintable(QString::number(offCentre)));
    QVERIFY(ShotCheck::colours(shot) >= ShotCheck::Drawn);
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
