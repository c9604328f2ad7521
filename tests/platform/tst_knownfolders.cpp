/*
 * Checks the path helpers and the choice of the music folder, mostly as tables of inputs and
 * expected results. The folder choice is tested twice: through musicFolderFrom, which is handed
 * the reported folder and the home folder, and through GetMusicProfile, which finds the desktop's
 * setting by way of the environment.
 */
#include <QtTest>

#include "platform/KnownFolders.h"

class tst_knownfolders : public QObject {
    Q_OBJECT
private slots:
    void removeBackslash_data();
    void removeBackslash();
    void userProfile();
    void musicFolderFrom_data();
    void musicFolderFrom();
    void musicProfileFromDesktop();
};

void tst_knownfolders::removeBackslash_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("nothing doubled") << "/opt/app/" << "/opt/app/";
    QTest::newRow("doubled inside") << "/opt//app//" << "/opt/app/";
    QTest::newRow("leading pair kept") << "//server//share/" << "//server/share/";
    // Each pair becomes one separator in a single pass, and the result is not searched again.
    // Three are a pair and one left over, which makes two; four are two pairs, which also makes
    // two.
    QTest::newRow("three become two") << "/a///b" << "/a//b";
    QTest::newRow("four become two") << "/a////b" << "/a//b";
    // The first two characters are exempt, which is also what keeps a leading "//". Here they are
    // "a/", so the second separator has no partner.
    QTest::newRow("pair straddling the second character") << "a//b" << "a//b";
    QTest::newRow("short") << "/" << "/";
    QTest::newRow("empty") << "" << "";
}

void tst_knownfolders::removeBackslash()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(RemoveBackslash(in), out);
}

void tst_knownfolders::userProfile()
{
    const QString dir = GetUserProfile();
    QVERIFY(dir.endsWith('/'));
    // Skips the first two characters, where a double separator may stay.
    QVERIFY(!dir.mid(2).contains("//"));
    QCOMPARE(QDir(dir).canonicalPath(), QDir(QCoreApplication::applicationDirPath()).canonicalPath());
}

void tst_knownfolders::musicFolderFrom_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<bool>("homeHasMusic");
    QTest::addColumn<QString>("expected"); // "~" stands for the test's home folder

    QTest::newRow("reported folder") << "/data/tunes" << false << "/data/tunes";
    QTest::newRow("trailing separator cut") << "/data/tunes//" << false << "/data/tunes";
    QTest::newRow("doubled separators collapsed") << "/data//tunes" << false << "/data/tunes";
    QTest::newRow("none known, Music exists") << "" << true << "~/Music";
    QTest::newRow("none known, no Music") << "" << false << "~";
}

void tst_knownfolders::musicFolderFrom()
{
    QFETCH(QString, reported);
    QFETCH(bool, homeHasMusic);
    QFETCH(QString, expected);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    if (homeHasMusic)
        QVERIFY(QDir(home.path()).mkdir("Music"));
    expected.replace("~", home.path());
    // The home folder is passed in, so the outcome does not depend on whether the real one has a
    // Music folder.
    QCOMPARE(KnownFolders::musicFolderFrom(reported, home.path()), expected);
}

void tst_knownfolders::musicProfileFromDesktop()
{
    // The desktop's own setting (XDG user dirs) is what the user sees as
    // their music folder.
    QTemporaryDir config;
    QVERIFY(config.isValid());
    QFile dirs(config.filePath("user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_MUSIC_DIR=\"" + config.filePath("My Tunes/").toUtf8() + "\"\n");
    dirs.close();
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const QString music = GetMusicProfile();
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the changed variable to later tests.
    qputenv("XDG_CONFIG_HOME", old);
    QCOMPARE(music, config.filePath("My Tunes"));
}

QTEST_GUILESS_MAIN(tst_knownfolders)
#include "tst_knownfolders.moc"
