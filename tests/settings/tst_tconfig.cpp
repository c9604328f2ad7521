#include "MessageBoxCatcher.h"
#include "settings/TConfig.h"
#include "support/ShotCheck.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "support/ShotCheck.h"

Q_DECLARE_METATYPE(ClipvaneSettings)
Q_DECLARE_METATYPE(SiteAccess)

namespace {
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Stands in for the main window's controls.
struct FakeMain {
    ClipvaneSettings controls;
    ClipvaneSettings operator()() const { return controls; }
};
} // namespace

class TestTConfig : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowLooks();
    void loadEmitsValues();
    void loadWithoutFileUsesDefaults();
    void saveWritesControlsAndFolder();
    void twoSavesAreIdentical();
    void nonAsciiFolderSurvivesSave();
    void failedSaveKeepsOldFileAndFolder();
    void pickerAddsSeparatorAndDoesNotSave_data();
    void pickerAddsSeparatorAndDoesNotSave();
    void pickerCancelChangesNothing();
    void changeFolderSavesAndUpdatesTogether();
    void changeFolderRefusesLineBreak();
    void siteAccessStartsWithoutCookies();
    void siteAccessSavedAndReadBack_data();
    void siteAccessSavedAndReadBack();
    void siteAccessOddStoreValues_data();
    void siteAccessOddStoreValues();
    void siteAccessKeyboardReach_data();
    void siteAccessKeyboardReach();
    void showCookiesForFocusesTheCookieChoice();
    void atOnceSavedAndReadBack_data();
    void atOnceSavedAndReadBack();
    void atOnceOddStoreValues_data();
    void atOnceOddStoreValues();
    void screenshot();

private:
    QTemporaryDir *dir = nullptr;
    QString cfg() const { return dir->filePath("cfg.txt"); }
    QSettings store() const
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, "VYK", "VYK Clipvane");
    }
};

void TestTConfig::init()
{
    dir = new QTemporaryDir;
    setSettingsFolderOverride(dir->path());
    // The user's settings store, in this test's folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir->filePath("store"));
}

void TestTConfig::cleanup()
{
    TConfig::setFolderPicker({});
    setSettingsFolderOverride(QString());
    delete dir;
    dir = nullptr;
}

void TestTConfig::windowLooks()
{
    TConfig c;
    QCOMPARE(c.windowTitle(), QStringLiteral("Config"));
    QVERIFY(c.windowFlags() & Qt::WindowStaysOnTopHint);
    auto *edit = c.findChild<QLineEdit *>("Edit1");
    QVERIFY(edit && edit->isReadOnly());
    QCOMPARE(edit->width(), 552);
    QCOMPARE(c.findChild<QPushButton *>("Button1")->text(), QStringLiteral("..."));
    QCOMPARE(c.findChild<QPushButton *>("Button3")->text(), QStringLiteral("Save"));
    auto *label = c.findChild<QLabel *>("Label14");
    QCOMPARE(label->text(), QStringLiteral("Download Folder"));
    QVERIFY(label->font().bold());
}

void TestTConfig::loadEmitsValues()
{
    writeAll(cfg(), "/data/dl\r\nY\r\nY\r\n2\r\n3\r\n1\r\n0\r\n");
    TConfig c;
    QSignalSpy spy(&c, &TConfig::settingsLoaded);
    const ClipvaneSettings s = c.loadcfg();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<ClipvaneSettings>(), s);
    QCOMPARE(s.pathdownload, QStringLiteral("/data/dl/"));
    QVERIFY(s.autoupdate && s.normalize);
    QCOMPARE(s.audioEntry, 2);
    QCOMPARE(s.videoHeightEntry, 3);
    QCOMPARE(s.videoFormatEntry, 1);
    QCOMPARE(s.results, 20);
    QCOMPARE(c.downloadfolder(), QStringLiteral("/data/dl/"));
}

void TestTConfig::loadWithoutFileUsesDefaults()
{
    TConfig c;
    const ClipvaneSettings s = c.loadcfg();
    QCOMPARE(s.pathdownload, defaultDownloadFolder());
    QVERIFY(s.pathdownload.endsWith(QDir::separator()));
    // Normalising is recommended, and on at a first start.
    QVERIFY(!s.autoupdate && s.normalize);
    QCOMPARE(s.results, 20);
    QVERIFY(!QFile::exists(cfg())); // loading never writes
}

void TestTConfig::saveWritesControlsAndFolder()
{
    writeAll(cfg(), "/old/\r\n");
    TConfig c;
    c.loadcfg();
    FakeMain main;
    main.controls.pathdownload = QStringLiteral("/ignored/"); // the folder is the window's own
    main.controls.autoupdate = true;
    main.controls.audioEntry = 5;
    main.controls.videoHeightEntry = 6;
    main.controls.videoFormatEntry = 2;
    main.controls.results = 45;
    c.setSettingsProvider(main);
    QSignalSpy changed(&c, &TConfig::pathdownloadChanged);
    QVERIFY(c.savecfg());
    QCOMPARE(readAll(cfg()), QByteArray("/old/\r\nY\r\nN\r\n5\r\n6\r\n2\r\n45\r\n"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("/old/"));
}

void TestTConfig::twoSavesAreIdentical()
{
    writeAll(cfg(), "/data/dl/\nY\nN\n1\n2\n1\n25\n");
    TConfig c;
    const ClipvaneSettings loaded = c.loadcfg();
    c.setSettingsProvider([loaded] { return loaded; });
    QVERIFY(c.savecfg());
    const QByteArray first = readAll(cfg());
    QVERIFY(c.savecfg());
    QCOMPARE(readAll(cfg()), first);
    QCOMPARE(first, QByteArray("/data/dl/\r\nY\r\nN\r\n1\r\n2\r\n1\r\n25\r\n"));
}

void TestTConfig::nonAsciiFolderSurvivesSave()
{
    const QString folder = QStringLiteral("/home/u/M\u00fasica/\u30c0\u30a6\u30f3\u30ed\u30fc\u30c9/");
    TConfig c;
    c.loadcfg();
    QVERIFY(c.setDownloadFolder(folder));
    QVERIFY(c.savecfg());
    QVERIFY(readAll(cfg()).startsWith(folder.toUtf8() + "\r\n"));
    TConfig again;
    QCOMPARE(again.loadcfg().pathdownload, folder);
}

void TestTConfig::failedSaveKeepsOldFileAndFolder()
{
    const QByteArray old("/old/\r\nY\r\nY\r\n1\r\n1\r\n1\r\n25\r\n");
    writeAll(cfg(), old);
    TConfig c;
    c.loadcfg();
    QVERIFY(QDir(dir->path()).mkdir(QLatin1String(CfgFile::TempFileName)));
    QVERIFY(c.setDownloadFolder(QStringLiteral("/new")));

    QSignalSpy changed(&c, &TConfig::pathdownloadChanged);
    QSignalSpy failed(&c, &TConfig::saveFailed);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    MessageBoxCatcher boxes;
    c.findChild<QPushButton *>("Button3")->click();

    QCOMPARE(readAll(cfg()), old);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.at(0), failed.at(0).at(0).toString());
    QVERIFY(boxes.texts.at(0).contains(QStringLiteral("cfg.txt")));
    QCOMPARE(boxes.icons.at(0), QMessageBox::Critical);
    QVERIFY(c.isVisible()); // "Save" keeps the window open after a failure
    QCOMPARE(c.downloadfolder(), QStringLiteral("/new/"));
}

void TestTConfig::pickerAddsSeparatorAndDoesNotSave_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("shown");
    QTest::newRow("folder") << "/media/songs" << "/media/songs/";
    QTest::newRow("root keeps its one separator") << "/" << "/";
    QTest::newRow("already ends in separator") << "/media/songs/" << "/media/songs/";
}

void TestTConfig::pickerAddsSeparatorAndDoesNotSave()
{
    QFETCH(QString, picked);
    QFETCH(QString, shown);
    TConfig c;
    c.loadcfg();
    TConfig::setFolderPicker([picked](QWidget *, const QString &) { return picked; });
    QSignalSpy changed(&c, &TConfig::pathdownloadChanged);
    c.findChild<QPushButton *>("Button1")->click();
    QCOMPARE(c.downloadfolder(), shown);
    QCOMPARE(c.findChild<QLineEdit *>("Edit1")->text(), shown);
    QVERIFY(!QFile::exists(cfg()));
    QCOMPARE(changed.count(), 0);
}

void TestTConfig::pickerCancelChangesNothing()
{
    writeAll(cfg(), "/keep/\r\n");
    TConfig c;
    c.loadcfg();
    TConfig::setFolderPicker([](QWidget *, const QString &) { return QString(); });
    c.findChild<QPushButton *>("Button1")->click();
    QCOMPARE(c.downloadfolder(), QStringLiteral("/keep/"));
    QVERIFY(!c.changeFolder(nullptr));
    QCOMPARE(readAll(cfg()), QByteArray("/keep/\r\n"));
}

void TestTConfig::changeFolderSavesAndUpdatesTogether()
{
    writeAll(cfg(), "/keep/\r\nY\r\n");
    TConfig c;
    c.loadcfg();
    TConfig::setFolderPicker([](QWidget *, const QString &) { return QStringLiteral("/media/new"); });
    QSignalSpy changed(&c, &TConfig::pathdownloadChanged);
    QVERIFY(c.changeFolder(nullptr));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("/media/new/"));
    QCOMPARE(readAll(cfg()), QByteArray("/media/new/\r\nY\r\nN\r\n0\r\n0\r\n0\r\n20\r\n"));
}

void TestTConfig::changeFolderRefusesLineBreak()
{
    writeAll(cfg(), "/keep/\r\n");
    TConfig c;
    c.loadcfg();
    TConfig::setFolderPicker([](QWidget *, const QString &) { return QStringLiteral("/media/two\nlines"); });
    QSignalSpy changed(&c, &TConfig::pathdownloadChanged);
    MessageBoxCatcher boxes;
    QVERIFY(!c.changeFolder(nullptr));
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.captions.at(0), QStringLiteral("Warning"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(c.downloadfolder(), QStringLiteral("/keep/"));
    QCOMPARE(readAll(cfg()), QByteArray("/keep/\r\n"));

    // The "..." button refuses it the same way.
    c.findChild<QPushButton *>("Button1")->click();
    QCOMPARE(boxes.texts.size(), 2);
    QCOMPARE(c.downloadfolder(), QStringLiteral("/keep/"));
}

void TestTConfig::siteAccessStartsWithoutCookies()
{
    writeAll(cfg(), "/data/dl/\r\n");
    TConfig c;
    QSignalSpy changed(&c, &TConfig::siteAccessChanged);
    c.loadcfg();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<SiteAccess>(), c.siteAccess());
    const SiteAccess a = c.siteAccess();
    QCOMPARE(a.cookies, SiteAccess::Cookies::None);
    QCOMPARE(a.pauseSeconds, 0);
    QCOMPARE(c.findChild<QSpinBox *>("PauseSeconds")->text(), QStringLiteral("None"));
    for (const char *field : {"CookieBrowser", "CookieProfile", "CookieFile", "CookieFileButton"})
        QVERIFY2(!c.findChild<QWidget *>(field)->isEnabled(), field);
    // The risk is told once, where the cookies are chosen.
    int told = 0;
    for (const QLabel *label : c.findChildren<QLabel *>())
        told += label->text().contains(QStringLiteral("may ban an account whose cookies are used"));
    QCOMPARE(told, 1);
    QVERIFY(c.findChild<QLabel *>("CookieRisk")->text().contains(QStringLiteral("private window")));
    // Loading never writes the store.
    QVERIFY(store().allKeys().isEmpty());
}

void TestTConfig::siteAccessSavedAndReadBack_data()
{
    QTest::addColumn<int>("source"); // the list's entry
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("pause");
    QTest::addColumn<SiteAccess>("expected");
    const auto access = [](SiteAccess::Cookies c, const QString &browser, const QString &profile,
                           const QString &file, int pause) {
        SiteAccess a;
        a.cookies = c;
        a.browser = browser;
        a.profile = profile;
        a.cookieFile = file;
        a.pauseSeconds = pause;
        return a;
    };
    QTest::newRow("none") << 0 << "Firefox" << "" << "" << 0
                          << access(SiteAccess::Cookies::None, "firefox", "", "", 0);
    QTest::newRow("Firefox, default profile, pause 30 s")
        << 1 << "Firefox" << "" << "" << 30 << access(SiteAccess::Cookies::Browser, "firefox", "", "", 30);
    QTest::newRow("Vivaldi, named profile") << 1 << "Vivaldi" << "  Work  " << "" << 0
                                            << access(SiteAccess::Cookies::Browser, "vivaldi", "Work", "", 0);
    QTest::newRow("Edge, profile folder with blanks")
        << 1 << "Edge" << "/home/u/.config/microsoft-edge/Profile 1" << "" << 0
        << access(SiteAccess::Cookies::Browser, "edge", "/home/u/.config/microsoft-edge/Profile 1", "", 0);
    QTest::newRow("cookies.txt file, non-ASCII folder, longest pause")
        << 2 << "Firefox" << "" << "/home/u/M\u00fasica/cookies.txt" << 600
        << access(SiteAccess::Cookies::File, "firefox", "", "/home/u/M\u00fasica/cookies.txt", 600);
    QTest::newRow("file kept while another choice is made")
        << 0 << "Chromium" << "Default" << "/home/u/cookies.txt" << 0
        << access(SiteAccess::Cookies::None, "chromium", "Default", "/home/u/cookies.txt", 0);
}

void TestTConfig::siteAccessSavedAndReadBack()
{
    QFETCH(int, source);
    QFETCH(QString, browser);
    QFETCH(QString, profile);
    QFETCH(QString, file);
    QFETCH(int, pause);
    QFETCH(SiteAccess, expected);
    writeAll(cfg(), "/data/dl/\r\nY\r\nN\r\n1\r\n2\r\n1\r\n25\r\n");
    {
        TConfig c;
        c.loadcfg();
        auto *sources = c.findChild<QComboBox *>("CookieSource");
        auto *browsers = c.findChild<QComboBox *>("CookieBrowser");
        // The fields of another choice keep what was typed, so they can be
        // set before the choice too.
        sources->setCurrentIndex(1);
        browsers->setCurrentIndex(browsers->findText(browser));
        QVERIFY(browsers->currentIndex() >= 0);
        c.findChild<QLineEdit *>("CookieProfile")->setText(profile);
        sources->setCurrentIndex(2);
        c.findChild<QLineEdit *>("CookieFile")->setText(file);
        sources->setCurrentIndex(source);
        c.findChild<QSpinBox *>("PauseSeconds")->setValue(pause);
        QSignalSpy changed(&c, &TConfig::siteAccessChanged);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        c.findChild<QPushButton *>("Button3")->click();
        QVERIFY(!c.isVisible());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<SiteAccess>(), expected);
    }
    // Not in cfg.txt: its seven lines stay as they were.
    QCOMPARE(readAll(cfg()), QByteArray("/data/dl/\r\nY\r\nN\r\n1\r\n2\r\n1\r\n25\r\n"));
    QCOMPARE(store().value("SiteAccess/pauseSeconds").toInt(), pause);

    TConfig again;
    QSignalSpy loaded(&again, &TConfig::siteAccessChanged);
    again.loadcfg();
    QCOMPARE(again.siteAccess(), expected);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.at(0).at(0).value<SiteAccess>(), expected);
    QCOMPARE(again.findChild<QComboBox *>("CookieSource")->currentIndex(), source);
}

// A store edited by hand, or by a later version: nothing unknown is handed on.
void TestTConfig::siteAccessOddStoreValues_data()
{
    QTest::addColumn<QString>("cookies");
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QVariant>("pause");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("engineBrowser");
    QTest::addColumn<int>("expectedPause");
    QTest::newRow("browser not offered") << "browser" << "netscape" << QVariant(5) << 0 << "firefox" << 5;
    QTest::newRow("browser in capitals") << "browser" << "Chrome" << QVariant(0) << 0 << "firefox" << 0;
    QTest::newRow("unknown choice") << "keyring" << "brave" << QVariant(0) << 0 << "brave" << 0;
    QTest::newRow("pause past the longest") << "none" << "" << QVariant(99999) << 0 << "firefox" << 600;
    QTest::newRow("pause below zero") << "file" << "opera" << QVariant(-3) << 2 << "opera" << 0;
    QTest::newRow("pause not a number") << "browser" << "opera" << QVariant("soon") << 1 << "opera" << 0;
}

void TestTConfig::siteAccessOddStoreValues()
{
    QFETCH(QString, cookies);
    QFETCH(QString, browser);
    QFETCH(QVariant, pause);
    QFETCH(int, source);
    QFETCH(QString, engineBrowser);
    QFETCH(int, expectedPause);
    {
        QSettings s = store();
        s.setValue("SiteAccess/cookies", cookies);
        s.setValue("SiteAccess/browser", browser);
        s.setValue("SiteAccess/pauseSeconds", pause);
    }
    TConfig c;
    c.loadcfg();
    const SiteAccess a = c.siteAccess();
    QCOMPARE(c.findChild<QComboBox *>("CookieSource")->currentIndex(), source);
    QCOMPARE(a.browser, engineBrowser);
    QCOMPARE(a.pauseSeconds, expectedPause);
}

// Tab reaches the fields of the chosen source only, in the order they are
// seen; each field's label letter goes to it; each has a name to be read out.
void TestTConfig::siteAccessKeyboardReach_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("chain");
    QTest::addColumn<QList<QPair<int, QString>>>("letters");
    const QStringList start{"Edit1", "Button1", "CookieSource"};
    const QStringList end{"PauseSeconds", "AtOnce", "WatchClipboard", "Button3"};
    QTest::newRow("no cookies") << 0 << start + end
                                << QList<QPair<int, QString>>{{Qt::Key_C, "CookieSource"},
                                                              {Qt::Key_A, "PauseSeconds"},
                                                              {Qt::Key_O, "AtOnce"},
                                                              {Qt::Key_W, "WatchClipboard"}};
    QTest::newRow("a browser's") << 1 << start + QStringList{"CookieBrowser", "CookieProfile"} + end
                                 << QList<QPair<int, QString>>{{Qt::Key_B, "CookieBrowser"}, {Qt::Key_P, "CookieProfile"}};
    QTest::newRow("a cookies.txt file") << 2 << start + QStringList{"CookieFile", "CookieFileButton"} + end
                                        << QList<QPair<int, QString>>{{Qt::Key_F, "CookieFile"}};
}

void TestTConfig::siteAccessKeyboardReach()
{
    QFETCH(int, source);
    QFETCH(QStringList, chain);
    using Letters = QList<QPair<int, QString>>;
    QFETCH(Letters, letters);
    TConfig c;
    c.loadcfg();
    c.findChild<QComboBox *>("CookieSource")->setCurrentIndex(source);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&c));
    c.findChild<QWidget *>("Edit1")->setFocus(Qt::TabFocusReason);
    QStringList seen;
    for (int i = 0; i < chain.size(); ++i) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        seen << focused->objectName();
        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(focused);
        QVERIFY2(told && !told->text(QAccessible::Name).isEmpty(), qPrintable(focused->objectName()));
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(seen, chain);
    for (const auto &letter : letters) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(letter.first), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), letter.second);
    }
}

void TestTConfig::showCookiesForFocusesTheCookieChoice()
{
    QWidget main;
    main.resize(1024, 821);
    main.show();
    TConfig c;
    c.loadcfg();
    QString focused;
    bool shown = false;
    QTimer::singleShot(300, &c, [&] {
        shown = c.isVisible();
        focused = c.focusWidget() ? c.focusWidget()->objectName() : QString();
        c.reject();
    });
    c.showCookiesFor(&main);
    QVERIFY(shown);
    QCOMPARE(focused, QStringLiteral("CookieSource"));
}

void TestTConfig::atOnceSavedAndReadBack_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one after another") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
    QTest::newRow("the most") << 4;
}

// "Downloads at once" goes into the settings store beside the site access,
// is handed on when saved and again at the next load; cfg.txt never has it.
void TestTConfig::atOnceSavedAndReadBack()
{
    QFETCH(int, count);
    const QByteArray lines("/data/dl/\r\nY\r\nN\r\n1\r\n2\r\n1\r\n25\r\n");
    writeAll(cfg(), lines);
    {
        TConfig c;
        c.loadcfg();
        auto *atOnce = c.findChild<QSpinBox *>("AtOnce");
        QVERIFY(atOnce);
        QCOMPARE(atOnce->minimum(), 1);
        QCOMPARE(atOnce->maximum(), 4);
        // The other way from where it was, so that a save of the old value shows.
        atOnce->setValue(count == 1 ? 4 : 1);
        atOnce->setValue(count);
        QSignalSpy changed(&c, &TConfig::downloadsAtOnceChanged);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        c.findChild<QPushButton *>("Button3")->click();
        QVERIFY(!c.isVisible());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), count);
    }
    QCOMPARE(readAll(cfg()), lines);
    QCOMPARE(store().value("Downloads/atOnce").toInt(), count);

    TConfig again;
    QSignalSpy loaded(&again, &TConfig::downloadsAtOnceChanged);
    again.loadcfg();
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.at(0).at(0).toInt(), count);
    QCOMPARE(again.findChild<QSpinBox *>("AtOnce")->value(), count);
}

// A store edited by hand, or written by a later version that allows more:
// a number out of range goes to the nearest allowed one, anything else to
// the default of two.
void TestTConfig::atOnceOddStoreValues_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
    QTest::addColumn<int>("expected");
    QTest::newRow("nothing stored") << QVariant() << 2;
    QTest::newRow("none at once") << QVariant(0) << 1;
    QTest::newRow("below zero") << QVariant(-3) << 1;
    QTest::newRow("one past the most") << QVariant(5) << 4;
    QTest::newRow("far past the most") << QVariant(99999) << 4;
    QTest::newRow("a number as text") << QVariant("3") << 3;
    QTest::newRow("not a number") << QVariant("many") << 2;
    QTest::newRow("empty") << QVariant("") << 2;
}

void TestTConfig::atOnceOddStoreValues()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    if (stored.isValid())
        store().setValue("Downloads/atOnce", stored);
    TConfig c;
    QSignalSpy loaded(&c, &TConfig::downloadsAtOnceChanged);
    c.loadcfg();
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.at(0).at(0).toInt(), expected);
    QCOMPARE(c.findChild<QSpinBox *>("AtOnce")->value(), expected);
    // Loading never writes the store.
    QCOMPARE(store().value("Downloads/atOnce"), stored);
}

void TestTConfig::screenshot()
{
    writeAll(cfg(), QStringLiteral("/home/u/M\u00fasica/Clipvane/\r\n").toUtf8());
    QWidget main;
    main.resize(1024, 821);
    main.move(100, 60);
    main.show();
    TConfig c;
    c.loadcfg();
    auto *pages = c.findChild<QTabWidget *>("ConfigPages");
    QVERIFY(pages);
    QList<QImage> shots;
    QList<QSize> sizes;
    int offCentre = -1;
    QTimer::singleShot(300, &c, [&] {
        offCentre = qAbs(c.frameGeometry().center().x() - main.frameGeometry().center().x());
        // Each page as it is seen, one with a value typed wrong.
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            if (page == 1) {
                c.findChild<QLineEdit *>("RateLimit")->setText("fast");
                c.findChild<QPushButton *>("Button3")->click();
            }
            QTest::qWait(100);
            shots << c.screen()->grabWindow(0).toImage();
            sizes << c.frameGeometry().size();
        }
        c.reject();
    });
    c.showModalFor(&main);
    // Checked once the dialog is closed, so that a failure cannot leave it open.
    QCOMPARE(shots.size(), 2);
    QVERIFY(shots.at(0).save(QDir(QCoreApplication::applicationDirPath()).filePath("tconfig-shot.png")));
    QVERIFY(shots.at(1).save(QDir(QCoreApplication::applicationDirPath()).filePath("tconfig-options-shot.png")));
    // Centred on the main window, and drawn.
    QVERIFY2(offCentre >= 0 && offCentre <= 2, qPrintable(QString::number(offCentre)));
    QVERIFY(ShotCheck::colours(shots.at(0), c.frameGeometry()) >= ShotCheck::Drawn);
    // Whole on a laptop's 1366 x 768 screen, with room for a panel, whichever
    // page shows and with a message under a field.
    for (const QSize &size : std::as_const(sizes))
        QVERIFY2(size.width() <= 1366 && size.height() <= 768 - 48,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
}

QTEST_MAIN(TestTConfig)
#include "tst_tconfig.moc"
