#include "MessageBoxCatcher.h"
#include "settings/DownloadOptionsPage.h"
#include "settings/LanguageSetting.h"
#include "settings/TConfig.h"
#include "support/ShotCheck.h"

#include <QAccessible>
#include <QCheckBox>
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
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "support/ShotCheck.h"

Q_DECLARE_METATYPE(ClipvaneSettings)
Q_DECLARE_METATYPE(SiteAccess)
Q_DECLARE_METATYPE(DownloadSettings)
Q_DECLARE_METATYPE(DownloadOptions)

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

// The download options as a user sets them on the page.
void showOnPage(TConfig &c, const DownloadSettings &s, bool watchClipboard)
{
    auto *page = c.findChild<DownloadOptionsPage *>();
    const DownloadOptions &o = s.options;
    page->Subtitles->setCurrentIndex(int(o.subtitles));
    page->SubtitleLanguages->setText(o.subtitleLanguages);
    page->AutoSubtitles->setChecked(o.autoSubtitles);
    page->SponsorBlock->setCurrentIndex(int(o.sponsorBlock));
    const auto &categories = DownloadSettingsStore::sponsorCategories();
    for (int i = 0; i < categories.size(); ++i)
        page->SponsorCategories.at(i)->setChecked(o.sponsorCategories.contains(categories.at(i).engineName));
    page->EmbedChapters->setChecked(o.embedChapters);
    page->SplitChapters->setChecked(o.splitChapters);
    page->RateLimit->setText(o.rateLimit);
    page->Proxy->setText(s.proxy);
    page->Archive->setChecked(s.archive);
    c.findChild<QCheckBox *>("WatchClipboard")->setChecked(watchClipboard);
}

DownloadSettings someDownloadSettings()
{
    DownloadSettings s;
    s.options.subtitles = DownloadOptions::Subtitles::Embed;
    s.options.subtitleLanguages = QStringLiteral("en,de");
    s.options.sponsorBlock = DownloadOptions::SponsorBlock::Remove;
    s.options.sponsorCategories = QStringList{"sponsor", "intro"};
    s.options.rateLimit = QStringLiteral("2M");
    s.proxy = QStringLiteral("socks5://127.0.0.1:9050");
    s.archive = true;
    return s;
}

// Stands in for the main window's controls.
struct FakeMain {
    ClipvaneSettings controls;
    ClipvaneSettings operator()() const { return controls; }
};
// The object names of count controls the Tab key reaches from the focused
// one, each of which must have a name for screen readers (an unnamed one
// ends the walk).
QStringList tabChain(int count)
{
    QStringList seen;
    for (int i = 0; i < count; ++i) {
        QWidget *focused = QApplication::focusWidget();
        if (!focused)
            break;
        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(focused);
        if (!told || told->text(QAccessible::Name).isEmpty())
            return seen << focused->objectName() + QStringLiteral(" (no name)");
        seen << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return seen;
}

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
    void downloadOptionsStartOff();
    void languageSavedAndReadBack_data();
    void languageSavedAndReadBack();
    void languageOddStoreValues_data();
    void languageOddStoreValues();
    void downloadOptionsSavedAndReadBack_data();
    void downloadOptionsSavedAndReadBack();
    void downloadOptionsOddStoreValues_data();
    void downloadOptionsOddStoreValues();
    void badInputToldWhereTyped_data();
    void badInputToldWhereTyped();
    void badInputNeverSavedByOtherSaves();
    void sponsorBlockWithoutCategoryRefused();
    void justTheMusic_data();
    void justTheMusic();
    void downloadOptionsKeyboardReach_data();
    void downloadOptionsKeyboardReach();
    void keyLettersUniqueInTheWindow();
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
    const QStringList end{"PauseSeconds", "AtOnce", "WatchClipboard", "Language", "Button3"};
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
    QCOMPARE(tabChain(int(chain.size())), chain);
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

void TestTConfig::languageSavedAndReadBack_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the system's") << "" << "System default";
    // Each in its own words, whatever language the program speaks.
    QTest::newRow("Spanish") << "es" << "Espa\u00f1ol";
    QTest::newRow("German") << "de" << "Deutsch";
    QTest::newRow("French") << "fr" << "Fran\u00e7ais";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << "Portugu\u00eas (Brasil)";
    QTest::newRow("Italian") << "it" << "Italiano";
    QTest::newRow("Russian") << "ru" << "\u0420\u0443\u0441\u0441\u043a\u0438\u0439";
    QTest::newRow("Polish") << "pl" << "Polski";
    QTest::newRow("Turkish") << "tr" << "T\u00fcrk\u00e7e";
    QTest::newRow("Simplified Chinese") << "zh_CN" << "\u7b80\u4f53\u4e2d\u6587";
    QTest::newRow("Japanese") << "ja" << "\u65e5\u672c\u8a9e";
}

// The language goes into the settings store, never into cfg.txt, and comes
// back at the next load; the window says when it takes effect.
void TestTConfig::languageSavedAndReadBack()
{
    QFETCH(QString, code);
    QFETCH(QString, shown);
    const QByteArray lines("/data/dl/\r\nY\r\nN\r\n1\r\n2\r\n1\r\n25\r\n");
    writeAll(cfg(), lines);
    {
        TConfig c;
        c.loadcfg();
        auto *box = c.findChild<QComboBox *>("Language");
        QVERIFY(box);
        QCOMPARE(box->count(), 11);
        QCOMPARE(box->currentText(), QStringLiteral("System default"));
        QVERIFY(c.findChild<QLabel *>("LanguageNote")->text().contains("next time"));
        // The other way from where it is, so that a save of the old value shows.
        box->setCurrentIndex(box->count() - 1);
        box->setCurrentText(shown);
        QCOMPARE(box->currentText(), shown);
        QCOMPARE(c.language(), code);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        c.findChild<QPushButton *>("Button3")->click();
        QVERIFY(!c.isVisible());
    }
    QCOMPARE(readAll(cfg()), lines);
    QCOMPARE(store().value("Interface/language").toString(), code);

    TConfig again;
    again.loadcfg();
    QCOMPARE(again.language(), code);
    QCOMPARE(again.findChild<QComboBox *>("Language")->currentText(), shown);
}

void TestTConfig::languageOddStoreValues_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a language without a catalogue") << QVariant("nl") << "";
    QTest::newRow("English, the source") << QVariant("en") << "";
    QTest::newRow("a name instead of a code") << QVariant("Deutsch") << "";
    QTest::newRow("the system's form of a code") << QVariant("pt-BR") << "";
    QTest::newRow("a code in capitals") << QVariant("DE") << "";
    QTest::newRow("a list") << QVariant(QStringList{"de", "fr"}) << "";
    QTest::newRow("a number") << QVariant(3) << "";
    QTest::newRow("blanks round a code") << QVariant(" ja ") << "ja";
}

// A store edited by hand reads as the system's language unless it names
// one of the window's; the next save writes what the window shows.
void TestTConfig::languageOddStoreValues()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);
    store().setValue("Interface/language", stored);
    // As the start reads it before any window is made.
    QCOMPARE(LanguageSetting::read(store()), expected);
    TConfig c;
    c.loadcfg();
    QCOMPARE(c.language(), expected);
    QVERIFY(c.savecfg());
    QCOMPARE(store().value("Interface/language").toString(), expected);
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

// Nothing of the options is on before the user chooses it; loading hands on
// the defaults and writes nothing.
void TestTConfig::downloadOptionsStartOff()
{
    TConfig c;
    QSignalSpy options(&c, &TConfig::downloadOptionsChanged);
    QSignalSpy network(&c, &TConfig::networkChanged);
    QSignalSpy clipboard(&c, &TConfig::clipboardWatchingChanged);
    c.loadcfg();
    QCOMPARE(c.downloadSettings(), DownloadSettings());
    QCOMPARE(options.count(), 1);
    QCOMPARE(options.at(0).at(0).value<DownloadOptions>(), DownloadOptions());
    QCOMPARE(network.count(), 1);
    QCOMPARE(network.at(0), (QVariantList{QString(), QString()}));
    QCOMPARE(clipboard.count(), 1);
    QCOMPARE(clipboard.at(0).at(0).toBool(), false);
    QVERIFY(!c.findChild<QCheckBox *>("WatchClipboard")->isChecked());
    QVERIFY(store().allKeys().isEmpty());
}

void TestTConfig::downloadOptionsSavedAndReadBack_data()
{
    QTest::addColumn<DownloadSettings>("settings");
    QTest::addColumn<bool>("watchClipboard");
    QTest::newRow("nothing chosen") << DownloadSettings() << false;
    QTest::newRow("subtitles, SponsorBlock, speed, proxy, archive, clipboard") << someDownloadSettings() << true;
    DownloadSettings beside;
    beside.options.subtitles = DownloadOptions::Subtitles::Beside;
    beside.options.subtitleLanguages = QStringLiteral("en.*,-live_chat");
    beside.options.autoSubtitles = true;
    beside.options.embedChapters = true;
    beside.options.splitChapters = true;
    beside.options.rateLimit = QStringLiteral("1.5M");
    beside.proxy = QStringLiteral("http://proxy.example:3128");
    QTest::newRow("subtitles beside, auto-generated, chapters") << beside << false;
    DownloadSettings marked;
    marked.options.sponsorBlock = DownloadOptions::SponsorBlock::Mark;
    marked.options.sponsorCategories.clear();
    for (const auto &c : DownloadSettingsStore::sponsorCategories())
        marked.options.sponsorCategories << c.engineName;
    marked.options.subtitleLanguages.clear();
    QTest::newRow("every category marked, no language") << marked << true;
    DownloadSettings music;
    music.options.sponsorBlock = DownloadOptions::SponsorBlock::Remove;
    music.options.sponsorCategories = QStringList{"music_offtopic"};
    music.options.splitChapters = true;
    QTest::newRow("just the music, one file per chapter") << music << false;
}

// Each choice goes into the settings store (never cfg.txt), is handed on
// when saved and again at the next load, the archive with its file.
void TestTConfig::downloadOptionsSavedAndReadBack()
{
    QFETCH(DownloadSettings, settings);
    QFETCH(bool, watchClipboard);
    const QByteArray lines("/data/dl/\r\nY\r\nN\r\n1\r\n2\r\n1\r\n25\r\n");
    writeAll(cfg(), lines);
    DownloadOptions handedOn = settings.options;
    handedOn.archiveFile = settings.archive ? settingsFolder() + "archive.txt" : QString();
    const auto checkSignals = [&](const QSignalSpy &options, const QSignalSpy &network, const QSignalSpy &clipboard) {
        QCOMPARE(options.count(), 1);
        QCOMPARE(options.at(0).at(0).value<DownloadOptions>(), handedOn);
        QCOMPARE(network.count(), 1);
        QCOMPARE(network.at(0), (QVariantList{settings.proxy, settings.options.rateLimit}));
        QCOMPARE(clipboard.count(), 1);
        QCOMPARE(clipboard.at(0).at(0).toBool(), watchClipboard);
    };
    {
        TConfig c;
        c.loadcfg();
        // The other way first, so that a save of what was there shows.
        showOnPage(c, someDownloadSettings(), !watchClipboard);
        showOnPage(c, settings, watchClipboard);
        QSignalSpy options(&c, &TConfig::downloadOptionsChanged);
        QSignalSpy network(&c, &TConfig::networkChanged);
        QSignalSpy clipboard(&c, &TConfig::clipboardWatchingChanged);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        c.findChild<QPushButton *>("Button3")->click();
        QVERIFY(!c.isVisible());
        checkSignals(options, network, clipboard);
    }
    QCOMPARE(readAll(cfg()), lines);
    QVERIFY(store().childGroups().contains("DownloadOptions"));

    TConfig again;
    QSignalSpy options(&again, &TConfig::downloadOptionsChanged);
    QSignalSpy network(&again, &TConfig::networkChanged);
    QSignalSpy clipboard(&again, &TConfig::clipboardWatchingChanged);
    again.loadcfg();
    QCOMPARE(again.downloadSettings(), settings);
    checkSignals(options, network, clipboard);
}

// A store edited by hand: each value the window would refuse, or does not
// know, reads as its default and is never handed on.
void TestTConfig::downloadOptionsOddStoreValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<DownloadSettings>("expected");
    const DownloadSettings none;
    const auto with = [](const std::function<void(DownloadSettings &)> &change) {
        DownloadSettings s;
        change(s);
        return s;
    };
    QTest::newRow("speed not a speed") << "rateLimit" << QVariant("fast") << none;
    QTest::newRow("speed below nothing") << "rateLimit" << QVariant("-2M") << none;
    QTest::newRow("speed with an option after it") << "rateLimit" << QVariant("2M --exec rm") << none;
    QTest::newRow("speed in lower case") << "rateLimit" << QVariant("500k")
                                         << with([](DownloadSettings &s) { s.options.rateLimit = "500k"; });
    QTest::newRow("proxy with a password") << "proxy" << QVariant("http://me:secret@proxy.example:3128") << none;
    QTest::newRow("proxy of an unknown scheme") << "proxy" << QVariant("ftp://proxy.example:21") << none;
    QTest::newRow("proxy without a port") << "proxy" << QVariant("socks5://127.0.0.1") << none;
    QTest::newRow("proxy written with commas round it")
        << "proxy" << QVariant(QStringList{"http://a:1", "http://b:2"}) << none;
    QTest::newRow("languages with a semicolon") << "subtitleLanguages" << QVariant("en;de") << none;
    QTest::newRow("languages as a list") << "subtitleLanguages" << QVariant(QStringList{"en", "de"})
                                         << with([](DownloadSettings &s) { s.options.subtitleLanguages = "en,de"; });
    QTest::newRow("subtitles of an unknown kind") << "subtitles" << QVariant("sideways") << none;
    QTest::newRow("subtitles in capitals") << "subtitles" << QVariant("EMBED")
                                           << with([](DownloadSettings &s) {
                                                  s.options.subtitles = DownloadOptions::Subtitles::Embed;
                                              });
    QTest::newRow("SponsorBlock of an unknown kind") << "sponsorBlock" << QVariant("skip") << none;
    QTest::newRow("categories unknown, mixed and twice")
        << "sponsorCategories" << QVariant("intro, nonsense,sponsor,intro")
        << with([](DownloadSettings &s) { s.options.sponsorCategories = QStringList{"sponsor", "intro"}; });
    QTest::newRow("a switch that says yes") << "archive" << QVariant("yes") << none;
    QTest::newRow("a switch as a number") << "embedChapters" << QVariant(7) << none;
}

void TestTConfig::downloadOptionsOddStoreValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(DownloadSettings, expected);
    store().setValue("DownloadOptions/" + key, stored);
    TConfig c;
    QSignalSpy options(&c, &TConfig::downloadOptionsChanged);
    QSignalSpy network(&c, &TConfig::networkChanged);
    c.loadcfg();
    QCOMPARE(c.downloadSettings(), expected);
    QCOMPARE(options.at(0).at(0).value<DownloadOptions>(), expected.options);
    QCOMPARE(network.at(0), (QVariantList{expected.proxy, expected.options.rateLimit}));
}

// SponsorBlock with categories the user did not tick stays off: a store
// that names none, or none the window knows.
void TestTConfig::sponsorBlockWithoutCategoryRefused()
{
    {
        QSettings s = store();
        s.setValue("DownloadOptions/sponsorBlock", "mark");
        s.setValue("DownloadOptions/sponsorCategories", "nonsense");
    }
    TConfig c;
    c.loadcfg();
    QCOMPARE(c.downloadSettings().options.sponsorBlock, DownloadOptions::SponsorBlock::Off);

    // Typed so: told under the categories, and Save refuses.
    auto *page = c.findChild<DownloadOptionsPage *>();
    page->SponsorBlock->setCurrentIndex(int(DownloadOptions::SponsorBlock::Mark));
    for (QCheckBox *box : std::as_const(page->SponsorCategories))
        box->setChecked(false);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&c));
    QSignalSpy options(&c, &TConfig::downloadOptionsChanged);
    c.findChild<QPushButton *>("Button3")->click();
    QVERIFY(c.isVisible());
    QCOMPARE(options.count(), 0);
    auto *message = c.findChild<QLabel *>("SponsorCategoriesProblem");
    QVERIFY(message->isVisible());
    QVERIFY(message->text().contains("Tick at least one"));
    QCOMPARE(QApplication::focusWidget(), page->SponsorBlock);
    // Ticking one takes the message away and lets Save through.
    page->SponsorCategories.at(3)->setChecked(true);
    QVERIFY(!message->isVisible());
    c.findChild<QPushButton *>("Button3")->click();
    QVERIFY(!c.isVisible());
    QCOMPARE(options.count(), 1);
    QCOMPARE(options.at(0).at(0).value<DownloadOptions>().sponsorCategories, QStringList{"intro"});
}

void TestTConfig::badInputToldWhereTyped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("says"); // part of the message
    QTest::newRow("speed, a word") << "RateLimit" << "fast" << "2M" << "\"fast\" is not a speed";
    QTest::newRow("speed, a unit not known") << "RateLimit" << "2T" << "2G" << "is not a speed";
    QTest::newRow("speed, an option") << "RateLimit" << "--exec=x" << "" << "is not a speed";
    QTest::newRow("proxy, no scheme") << "Proxy" << "127.0.0.1:9050" << "socks5://127.0.0.1:9050"
                                      << "is not a proxy address";
    QTest::newRow("proxy, a password") << "Proxy" << "http://me:pw@proxy.example:3128"
                                       << "http://proxy.example:3128" << "password";
    QTest::newRow("languages, a semicolon") << "SubtitleLanguages" << "en;de" << "en,de"
                                            << "is not a list of languages";
    QTest::newRow("languages, an empty entry") << "SubtitleLanguages" << "en,,de" << "all"
                                               << "is not a list of languages";
}

// A value typed wrong is told under its field when the keyboard leaves it,
// the field is marked and described so, and Save refuses (the window stays,
// the page and the field come to the front, nothing is stored or handed
// on) until it is put right.
void TestTConfig::badInputToldWhereTyped()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, fixed);
    QFETCH(QString, says);
    TConfig c;
    c.loadcfg();
    auto *page = c.findChild<DownloadOptionsPage *>();
    page->Subtitles->setCurrentIndex(int(DownloadOptions::Subtitles::Beside));
    auto *pages = c.findChild<QTabWidget *>("ConfigPages");
    pages->setCurrentWidget(page);
    auto *edit = c.findChild<QLineEdit *>(field);
    auto *message = c.findChild<QLabel *>(field + "Problem");
    QVERIFY(edit && message);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&c));

    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, typed);
    QVERIFY(!message->isVisible()); // not while it is being typed
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(says), qPrintable(message->text()));
    QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description), message->text());
    QVERIFY(edit->actions().size() == 1 && edit->actions().first()->isVisible());

    pages->setCurrentIndex(0);
    QSignalSpy options(&c, &TConfig::downloadOptionsChanged);
    QSignalSpy network(&c, &TConfig::networkChanged);
    c.findChild<QPushButton *>("Button3")->click();
    QVERIFY(c.isVisible());
    QCOMPARE(pages->currentWidget(), page);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(options.count() + network.count(), 0);
    QVERIFY(store().allKeys().isEmpty());

    // Put right, the message goes at once, and Save saves.
    edit->setText(fixed);
    QVERIFY(!message->isVisible());
    QVERIFY(!edit->actions().first()->isVisible());
    c.findChild<QPushButton *>("Button3")->click();
    QVERIFY(!c.isVisible());
    QCOMPARE(options.count(), 1);
    QCOMPARE(network.count(), 1);
    QCOMPARE(store().value("DownloadOptions/" + (field == "SubtitleLanguages" ? QStringLiteral("subtitleLanguages")
                                                 : field == "RateLimit"       ? QStringLiteral("rateLimit")
                                                                              : QStringLiteral("proxy")))
                 .toString(),
             fixed);
}

// The saves that are not "Save" (the folder's "Change", the main window's
// close) store everything else and keep the value saved before in place of
// one typed wrong.
void TestTConfig::badInputNeverSavedByOtherSaves()
{
    TConfig c;
    c.loadcfg();
    showOnPage(c, someDownloadSettings(), false);
    QVERIFY(c.savecfg());
    auto *page = c.findChild<DownloadOptionsPage *>();
    page->RateLimit->setText("fast");
    page->Proxy->setText("http://me:pw@proxy.example:3128");
    page->SubtitleLanguages->setText("en;de");
    page->Archive->setChecked(false);
    QSignalSpy options(&c, &TConfig::downloadOptionsChanged);
    QSignalSpy network(&c, &TConfig::networkChanged);
    QVERIFY(c.savecfg());
    DownloadSettings expected = someDownloadSettings();
    expected.archive = false;
    QCOMPARE(c.downloadSettings(), expected);
    QCOMPARE(options.at(0).at(0).value<DownloadOptions>(), expected.options);
    QCOMPARE(network.at(0), (QVariantList{expected.proxy, expected.options.rateLimit}));
    TConfig again;
    again.loadcfg();
    QCOMPARE(again.downloadSettings(), expected);
}

void TestTConfig::justTheMusic_data()
{
    QTest::addColumn<int>("mode");          // SponsorBlock before
    QTest::addColumn<QStringList>("ticked"); // categories before
    QTest::addColumn<bool>("shown");        // Just the music shows ticked
    QTest::addColumn<int>("modeAfter");     // after a click on it
    QTest::addColumn<QStringList>("tickedAfter");
    const int off = int(DownloadOptions::SponsorBlock::Off);
    const int mark = int(DownloadOptions::SponsorBlock::Mark);
    const int remove = int(DownloadOptions::SponsorBlock::Remove);
    QTest::newRow("off: the click turns removing on") << off << QStringList{"sponsor"} << false << remove
                                                      << QStringList{"sponsor", "music_offtopic"};
    QTest::newRow("marking: the click removes instead") << mark << QStringList{"intro"} << false << remove
                                                        << QStringList{"intro", "music_offtopic"};
    QTest::newRow("marking the non-music sections is not removing them")
        << mark << QStringList{"music_offtopic"} << false << remove << QStringList{"music_offtopic"};
    QTest::newRow("removed with others: the click keeps the others")
        << remove << QStringList{"sponsor", "music_offtopic"} << true << remove << QStringList{"sponsor"};
    QTest::newRow("removed alone: the click turns SponsorBlock off")
        << remove << QStringList{"music_offtopic"} << true << off << QStringList{};
}

// "Just the music" is Remove with the non-music sections, shown ticked
// whichever way that was chosen.
void TestTConfig::justTheMusic()
{
    QFETCH(int, mode);
    QFETCH(QStringList, ticked);
    QFETCH(bool, shown);
    QFETCH(int, modeAfter);
    QFETCH(QStringList, tickedAfter);
    TConfig c;
    c.loadcfg();
    DownloadSettings s;
    s.options.sponsorBlock = DownloadOptions::SponsorBlock(mode);
    s.options.sponsorCategories = ticked;
    showOnPage(c, s, false);
    auto *page = c.findChild<DownloadOptionsPage *>();
    QCOMPARE(page->JustTheMusic->isChecked(), shown);
    page->JustTheMusic->click();
    QCOMPARE(page->JustTheMusic->isChecked(), !shown);
    QCOMPARE(page->SponsorBlock->currentIndex(), modeAfter);
    QStringList after;
    const auto &categories = DownloadSettingsStore::sponsorCategories();
    for (int i = 0; i < categories.size(); ++i)
        if (page->SponsorCategories.at(i)->isChecked())
            after << categories.at(i).engineName;
    QCOMPARE(after, tickedAfter);
}

// On the page of download options Tab reaches what the choices use, in the
// order they are seen, then Save; each control has a name to be read out
// and its key letter goes to it.
void TestTConfig::downloadOptionsKeyboardReach_data()
{
    QTest::addColumn<int>("subtitles");
    QTest::addColumn<int>("sponsorBlock");
    QTest::addColumn<QStringList>("chain");
    const QStringList end{"JustTheMusic", "EmbedChapters", "SplitChapters", "RateLimit", "Proxy", "Archive", "Button3"};
    QStringList categories;
    for (const auto &c : DownloadSettingsStore::sponsorCategories())
        categories << "Sponsor_" + c.engineName;
    QTest::newRow("all off") << 0 << 0 << QStringList{"Subtitles", "SponsorBlock"} + end;
    QTest::newRow("subtitles and SponsorBlock on")
        << 2 << 1 << QStringList{"Subtitles", "SubtitleLanguages", "AutoSubtitles", "SponsorBlock"} + categories + end;
}

void TestTConfig::downloadOptionsKeyboardReach()
{
    QFETCH(int, subtitles);
    QFETCH(int, sponsorBlock);
    QFETCH(QStringList, chain);
    TConfig c;
    c.loadcfg();
    auto *page = c.findChild<DownloadOptionsPage *>();
    page->Subtitles->setCurrentIndex(subtitles);
    page->SponsorBlock->setCurrentIndex(sponsorBlock);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&c));
    // From the first field of the first page, Ctrl+Tab brings the second.
    c.findChild<QWidget *>("Edit1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    auto *pages = c.findChild<QTabWidget *>("ConfigPages");
    QCOMPARE(pages->currentWidget(), page);
    pages->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pages->tabBar(), Qt::Key_Tab);
    QCOMPARE(tabChain(int(chain.size())), chain);
    // Each key letter of the page reaches its control.
    const QList<QPair<int, QString>> letters{
        {Qt::Key_S, "Subtitles"}, {Qt::Key_K, "SponsorBlock"}, {Qt::Key_J, "JustTheMusic"},
        {Qt::Key_H, "EmbedChapters"}, {Qt::Key_L, "SplitChapters"}, {Qt::Key_D, "RateLimit"},
        {Qt::Key_Y, "Proxy"}, {Qt::Key_X, "Archive"}};
    for (const auto &letter : letters) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(letter.first), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), letter.second);
    }
}

namespace {
// The key letter of a caption ("Spee&d limit": D), or 0.
QChar keyLetter(const QString &caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toUpper();
        ++i;
    }
    return {};
}
} // namespace

// A key letter leads to one control only, on whichever page it is.
void TestTConfig::keyLettersUniqueInTheWindow()
{
    TConfig c;
    QMap<QChar, QStringList> owners;
    for (const QLabel *label : c.findChildren<QLabel *>())
        if (const QChar k = keyLetter(label->text()); !k.isNull())
            owners[k] << label->text();
    for (const QAbstractButton *button : c.findChildren<QAbstractButton *>())
        if (const QChar k = keyLetter(button->text()); !k.isNull())
            owners[k] << button->text();
    QStringList twice;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1)
            twice << it.value().join(" / ");
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join("; ")));
    // Every control of the download options page has one, through its
    // label or its own caption.
    auto *page = c.findChild<DownloadOptionsPage *>();
    QStringList without;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        bool lettered = false;
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            lettered = !keyLetter(button->text()).isNull();
        for (const QLabel *label : page->findChildren<QLabel *>())
            lettered = lettered || (label->buddy() == w && !keyLetter(label->text()).isNull());
        if (!lettered)
            without << w->objectName();
    }
    QVERIFY2(without.isEmpty(), qPrintable(without.join(", ")));
    QVERIFY(!keyLetter(c.findChild<QCheckBox *>("WatchClipboard")->text()).isNull());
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
