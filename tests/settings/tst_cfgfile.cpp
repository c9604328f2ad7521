#include "settings/CfgFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

Q_DECLARE_METATYPE(ClipvaneSettings)

namespace {
const QString Music = QStringLiteral("/home/u/Music/");

QByteArray lines(const QStringList &l, const char *eol = "\r\n")
{
    QByteArray out;
    for (const QString &s : l)
        out += s.toUtf8() + eol;
    return out;
}

ClipvaneSettings make(const QString &folder, bool upd, bool norm, int a, int h, int f, int r)
{
    ClipvaneSettings s;
    s.pathdownload = folder;
    s.autoupdate = upd;
    s.normalize = norm;
    s.audioEntry = a;
    s.videoHeightEntry = h;
    s.videoFormatEntry = f;
    s.results = r;
    return s;
}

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
} // namespace

class TestCfgFile : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void numberLine_data();
    void numberLine();
    void serializeExample();
    void roundTrip_data();
    void roundTrip();
    void lineBreakInFolder();
    void missingFileReadsDefaults();
    void strangeFileReadsWhatItCan_data();
    void strangeFileReadsWhatItCan();
    void replaceRefusesFolderInItsPlace();
    void replaceKeepsOldFileWhenTempIsDirectory();
    void replaceWritesAndLeavesNoTemp();
    void settingsFolderChoice();
};

void TestCfgFile::parse_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ClipvaneSettings>("expected");

    QTest::newRow("empty file") << QByteArray() << make(Music, false, false, 0, 0, 0, 20);
    QTest::newRow("only the first line")
        << lines({"/data/dl/"}) << make("/data/dl/", false, false, 0, 0, 0, 20);
    QTest::newRow("example") << lines({"/data/dl/", "Y", "N", "0", "2", "1", "25"})
                             << make("/data/dl/", true, false, 0, 2, 1, 25);
    QTest::newRow("LF only") << lines({"/data/dl/", "N", "Y", "3", "4", "2", "50"}, "\n")
                             << make("/data/dl/", false, true, 3, 4, 2, 50);
    QTest::newRow("no break after the last line")
        << QByteArray("/data/dl/\r\nY\r\nY\r\n1\r\n1\r\n1\r\n7")
        << make("/data/dl/", true, true, 1, 1, 1, 7);
    QTest::newRow("byte order mark is not part of the folder")
        << QByteArray("\xEF\xBB\xBF/data/dl/\r\n") << make("/data/dl/", false, false, 0, 0, 0, 20);
    QTest::newRow("lower-case y is off") << lines({"/d/", "y", "y"}) << make("/d/", false, false, 0, 0, 0, 20);
    QTest::newRow("Yes is off") << lines({"/d/", "Yes", "Yes"}) << make("/d/", false, false, 0, 0, 0, 20);
    QTest::newRow("Y with a blank is off") << lines({"/d/", "Y ", " Y"}) << make("/d/", false, false, 0, 0, 0, 20);

    QTest::newRow("results 0") << lines({"/d/", "N", "N", "0", "0", "0", "0"}) << make("/d/", false, false, 0, 0, 0, 20);
    QTest::newRow("results empty") << lines({"/d/", "N", "N", "0", "0", "0", ""}) << make("/d/", false, false, 0, 0, 0, 20);
    QTest::newRow("results 3") << lines({"/d/", "N", "N", "0", "0", "0", "3"}) << make("/d/", false, false, 0, 0, 0, 3);
    QTest::newRow("results 5") << lines({"/d/", "N", "N", "0", "0", "0", "5"}) << make("/d/", false, false, 0, 0, 0, 5);
    QTest::newRow("results 30") << lines({"/d/", "N", "N", "0", "0", "0", "30"}) << make("/d/", false, false, 0, 0, 0, 30);
    QTest::newRow("results 100") << lines({"/d/", "N", "N", "0", "0", "0", "100"}) << make("/d/", false, false, 0, 0, 0, 100);
    QTest::newRow("results 500") << lines({"/d/", "N", "N", "0", "0", "0", "500"}) << make("/d/", false, false, 0, 0, 0, 500);
    QTest::newRow("results not a number") << lines({"/d/", "N", "N", "0", "0", "0", "many"}) << make("/d/", false, false, 0, 0, 0, 20);
    QTest::newRow("no selection saved as -1")
        << lines({"/d/", "N", "N", "-1", "-1", "-1", "20"}) << make("/d/", false, false, 0, 0, 0, 20);

    QTest::newRow("empty first line gives the music folder")
        << lines({"", "Y"}) << make(Music, true, false, 0, 0, 0, 20);
    QTest::newRow("relative first line gives the music folder")
        << lines({"Downloads/"}) << make(Music, false, false, 0, 0, 0, 20);
    QTest::newRow("missing separator is added")
        << lines({"/data/dl"}) << make("/data/dl/", false, false, 0, 0, 0, 20);
    QTest::newRow("non-ASCII folder")
        << lines({QStringLiteral("/home/u/M\u00fasica/\u65e5\u672c/")})
        << make(QStringLiteral("/home/u/M\u00fasica/\u65e5\u672c/"), false, false, 0, 0, 0, 20);
}

void TestCfgFile::parse()
{
    QFETCH(QByteArray, file);
    QFETCH(ClipvaneSettings, expected);
    const ClipvaneSettings got = parseCfg(file, Music);
    QCOMPARE(got.pathdownload, expected.pathdownload);
    QCOMPARE(got.autoupdate, expected.autoupdate);
    QCOMPARE(got.normalize, expected.normalize);
    QCOMPARE(got.audioEntry, expected.audioEntry);
    QCOMPARE(got.videoHeightEntry, expected.videoHeightEntry);
    QCOMPARE(got.videoFormatEntry, expected.videoFormatEntry);
    QCOMPARE(got.results, expected.results);
}

void TestCfgFile::numberLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("digit") << "4" << 4;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("minus one") << "-1" << 9;
    QTest::newRow("plus sign") << "+2" << 9;
    QTest::newRow("blank before") << " 2" << 9;
    QTest::newRow("CR left over") << "2\r" << 9;
    QTest::newRow("too large for int") << "99999999999" << 9;
    QTest::newRow("letters") << "two" << 9;
}

void TestCfgFile::numberLine()
{
    QFETCH(QString, line);
    QFETCH(int, expected);
    QCOMPARE(readNumberLine(line, 9), expected);
}

void TestCfgFile::serializeExample()
{
    QCOMPARE(serializeCfg(make("/data/dl/", true, false, 0, 2, 1, 25)),
             QByteArray("/data/dl/\r\nY\r\nN\r\n0\r\n2\r\n1\r\n25\r\n"));
    // A list with no selection is written as it stands and read back as the first entry.
    QCOMPARE(serializeCfg(make("/d/", false, true, -1, 6, 2, 100)),
             QByteArray("/d/\r\nN\r\nY\r\n-1\r\n6\r\n2\r\n100\r\n"));
}

void TestCfgFile::roundTrip_data()
{
    QTest::addColumn<ClipvaneSettings>("values");
    QTest::newRow("plain") << make("/data/dl/", true, true, 5, 6, 2, 100);
    QTest::newRow("non-ASCII folder")
        << make(QStringLiteral("/home/\u00e9l\u00e8ve/Musique/\u00dcbung \u20ac/"), false, true, 1, 2, 0, 5);
    QTest::newRow("blanks at the ends of the folder")
        << make(QStringLiteral("/data/ dl /"), false, false, 0, 0, 0, 20);
}

void TestCfgFile::roundTrip()
{
    QFETCH(ClipvaneSettings, values);
    const QByteArray bytes = serializeCfg(values);
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(parseCfg(bytes, Music), values);
    QCOMPARE(serializeCfg(parseCfg(bytes, Music)), bytes);
}

void TestCfgFile::lineBreakInFolder()
{
    QVERIFY(folderFitsCfg(QStringLiteral("/data/dl/")));
    QVERIFY(!folderFitsCfg(QStringLiteral("/data/a\nb/")));
    QVERIFY(!folderFitsCfg(QStringLiteral("/data/a\rb/")));
}

void TestCfgFile::missingFileReadsDefaults()
{
    QTemporaryDir dir;
    // Normalising is on at a first start, as the switch's caption recommends.
    const ClipvaneSettings s = readCfgFile(dir.filePath("cfg.txt"), Music);
    QCOMPARE(s, make(Music, false, true, 0, 0, 0, 20));
    // A folder where the file should be cannot be read either.
    QVERIFY(QDir(dir.path()).mkdir("cfg.txt"));
    QCOMPARE(readCfgFile(dir.filePath("cfg.txt"), Music), make(Music, false, true, 0, 0, 0, 20));
}

void TestCfgFile::strangeFileReadsWhatItCan_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ClipvaneSettings>("expected");
    const ClipvaneSettings defaults = make(Music, false, false, 0, 0, 0, 20);
    const QByteArray good = lines({"/data/dl/", "Y", "Y", "3", "2", "1", "50"});
    const ClipvaneSettings goodSettings = make("/data/dl/", true, true, 3, 2, 1, 50);
    QByteArray binary;
    for (int i = 0; i < 64 * 1024; ++i)
        binary += char(i % 256);
    QTest::newRow("empty") << QByteArray() << defaults;
    QTest::newRow("binary") << binary << defaults;
    QTest::newRow("NUL bytes only") << QByteArray(4096, '\0') << defaults;
    QTest::newRow("invalid UTF-8 in the numbers") << QByteArray("/d/\r\nY\r\nN\r\n\xFF\r\n\xC3\r\n2\r\n\xE2\x82\r\n")
                                                  << make("/d/", true, false, 0, 0, 2, 20);
    QTest::newRow("50 MB of empty lines after the settings") << good + QByteArray(50 * 1024 * 1024, '\n')
                                                             << goodSettings;
    QTest::newRow("50 MB on the first line") << QByteArray(50 * 1024 * 1024, 'x') << defaults;
    QTest::newRow("50 MB of empty lines") << QByteArray(50 * 1024 * 1024, '\n') << defaults;
}

// Whatever the file holds, reading it gives the settings it can and defaults
// for the rest, and leaves the file as it was.
void TestCfgFile::strangeFileReadsWhatItCan()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ClipvaneSettings, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("cfg.txt");
    writeAll(path, bytes);
    QCOMPARE(readCfgFile(path, Music), expected);
    QCOMPARE(QFileInfo(path).size(), bytes.size());
}

// A folder named cfg.txt is not replaced by a save: the save fails and says
// which file it could not write.
void TestCfgFile::replaceRefusesFolderInItsPlace()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cfg.txt");
    QVERIFY(QDir(dir.path()).mkdir("cfg.txt"));
    writeAll(dir.filePath("cfg.txt/kept"), "x");
    QString error;
    QVERIFY(!writeFileReplacing(path, serializeCfg(make("/new/", false, false, 0, 0, 0, 20)), &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(readAll(dir.filePath("cfg.txt/kept")), QByteArray("x"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"cfg.txt"});
}

void TestCfgFile::replaceKeepsOldFileWhenTempIsDirectory()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cfg.txt");
    const QByteArray old = serializeCfg(make("/old/", true, true, 1, 1, 1, 25));
    writeAll(path, old);
    // Not even root can open a directory as a file for writing.
    QVERIFY(QDir(dir.path()).mkdir(QLatin1String(CfgFile::TempFileName)));

    QString error;
    QVERIFY(!writeFileReplacing(path, serializeCfg(make("/new/", false, false, 0, 0, 0, 20)), &error));
    QVERIFY(error.contains(QDir::toNativeSeparators(path)));
    QCOMPARE(readAll(path), old);
}

void TestCfgFile::replaceWritesAndLeavesNoTemp()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cfg.txt");
    writeAll(path, "old contents that are longer than the new ones\r\n");
    QString error;
    QVERIFY(writeFileReplacing(path, "new\r\n", &error));
    QCOMPARE(readAll(path), QByteArray("new\r\n"));
    QVERIFY(!QFile::exists(path + ".tmp"));
    // A folder not there yet (the user's configuration folder on a first run) is made.
    const QString nested = dir.filePath("a/b/cfg.txt");
    QVERIFY(writeFileReplacing(nested, "x\r\n", &error));
    QCOMPARE(readAll(nested), QByteArray("x\r\n"));
}

void TestCfgFile::settingsFolderChoice()
{
    QTemporaryDir program;
    const QString user = QStringLiteral("/home/u/.config/VYK/VYK Clipvane/");
    QCOMPARE(chooseSettingsFolder(program.path(), user), program.path() + "/");
    QCOMPARE(chooseSettingsFolder(program.path() + "/missing", user), user);
    QCOMPARE(chooseSettingsFolder(QString(), user), user);
    if (::geteuid() != 0) {
        QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::ExeOwner);
        QCOMPARE(chooseSettingsFolder(program.path(), user), user);
        QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    setSettingsFolderOverride(program.path());
    QCOMPARE(cfgFilePath(), program.path() + "/cfg.txt");
    setSettingsFolderOverride(QString());
}

QTEST_GUILESS_MAIN(TestCfgFile)
#include "tst_cfgfile.moc"
