#include "MessageBoxCatcher.h"
#include "settings/TConfig.h"
#include "support/ShotCheck.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "support/ShotCheck.h"

Q_DECLARE_METATYPE(ClipvaneSettings)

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
    void screenshot();

private:
    QTemporaryDir *dir = nullptr;
    QString cfg() const { return dir->filePath("cfg.txt"); }
};

void TestTConfig::init()
{
    dir = new QTemporaryDir;
    setSettingsFolderOverride(dir->path());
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

void TestTConfig::screenshot()
{
    writeAll(cfg(), QStringLiteral("/home/u/M\u00fasica/Clipvane/\r\n").toUtf8());
    QWidget main;
    main.resize(1024, 821);
    main.move(100, 60);
    main.show();
    TConfig c;
    c.loadcfg();
    QImage shot;
    int offCentre = -1;
    QTimer::singleShot(300, &c, [&] {
        shot = c.screen()->grabWindow(0).toImage();
        offCentre = qAbs(c.frameGeometry().center().x() - main.frameGeometry().center().x());
        c.reject();
    });
    c.showModalFor(&main);
    // Checked once the dialog is closed, so that a failure cannot leave it open.
    QVERIFY(shot.save(QDir(QCoreApplication::applicationDirPath()).filePath("tconfig-shot.png")));
    // Centred on the main window, and drawn.
    QVERIFY2(offCentre >= 0 && offCentre <= 2, qPrintable(QString::number(offCentre)));
    QVERIFY(ShotCheck::colours(shot, c.frameGeometry()) >= ShotCheck::Drawn);
}

QTEST_MAIN(TestTConfig)
#include "tst_tconfig.moc"
