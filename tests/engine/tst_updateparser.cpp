// The self-update lines: status word and version, as a table of real engine
// lines and of the forms the engine has printed over the years.
#include "engine/EngineWords.h"
#include "engine/UpdateParser.h"

#include <QFile>
#include <QTest>

// Checks how parseUpdateLine turns one line of the engine's self-update output into a status and a
// version, and how versionNumberIn finds the number inside a text. A recognised line gives a fixed
// status from EngineWords and sets the version; for other lines the status is the line itself and
// the version passed in comes back unchanged. Where a recognised line holds no usable number, a
// cut of 11 characters stands in for it, and the tables pin where each cut is taken.
class TestUpdateParser : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void versionNumber_data();
    void versionNumber();
};

void TestUpdateParser::lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("estado");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("versionSet");
    const QString old = QStringLiteral("OLD");
    // The version known before the line is read; rows with versionSet false expect it back
    // untouched.
    QTest::addColumn<QString>("before");

    QTest::newRow("current version, today's form")
        << "Current version: stable@2023.03.04 from yt-dlp/yt-dlp" << EngineWords::CheckingVersion
        << "2023.03.04" << true << old;
    // With two versions in one line, the one after "Current version: " is taken, although the
    // available one comes first.
    QTest::newRow("available and current")
        << "Available version: stable@2024.12.13, Current version: stable@2023.03.04"
        << EngineWords::CheckingVersion << "2023.03.04" << true << old;
    QTest::newRow("current version, 10 chars and more: cut keeps one more")
        << "Current version: 2021.12.01xyz" << EngineWords::CheckingVersion << "2021.12.01" << true
        << old;
    // Without a dotted number the 11 characters after the label are kept, here a to k.
    QTest::newRow("current version without a number: the cut")
        << "Current version: abcdefghijKLMN" << EngineWords::CheckingVersion << "abcdefghijK"
        << true << old;
    // Only 10 characters follow the label, fewer than the cut asks for, so all of them are kept.
    QTest::newRow("current version ends the line")
        << "Current version: abcdefghij" << EngineWords::CheckingVersion << "abcdefghij" << true
        << old;
    QTest::newRow("current version in lower case is no match")
        << "current version: 2023.03.04" << "current version: 2023.03.04" << old << false << old;
    QTest::newRow("up to date, today's form")
        << "yt-dlp is up to date (stable@2024.12.13 from yt-dlp/yt-dlp)" << EngineWords::IsUpdated
        << "2024.12.13" << true << old;
    // This phrase matches in either case, unlike "Current version", which must be written exactly
    // so.
    QTest::newRow("up to date in capitals")
        << "YT-DLP IS UP TO DATE (2023.03.04)" << EngineWords::IsUpdated << "2023.03.04" << true
        << old;
    // The cut is taken from the start of the line here, so the version is a piece of the sentence
    // itself.
    QTest::newRow("up to date without a number: first 11")
        << "yt-dlp is up to date" << EngineWords::IsUpdated << "yt-dlp is u" << true << old;
    QTest::newRow("updated, today's form")
        << "Updated yt-dlp to stable@2024.12.13 from yt-dlp/yt-dlp" << EngineWords::HasBeenUpdated
        << "2024.12.13" << true << old;
    QTest::newRow("updated, old form") << "Updated yt-dlp to 2023.03.04" << EngineWords::HasBeenUpdated
                                       << "2023.03.04" << true << old;
    // The cut is taken from the end here: "latest-build" has 12 characters, so its first letter is
    // lost.
    QTest::newRow("updated in capitals, no number: last 11")
        << "UPDATED YT-DLP TO latest-build" << EngineWords::HasBeenUpdated << "atest-build" << true
        << old;
    QTest::newRow("updating") << "Updating to stable@2024.12.13 ..." << "Updating to stable@2024.12.13 ..."
                              << old << false << old;
    QTest::newRow("waiting") << "waiting for file handle" << "waiting for file handle" << old
                             << false << old;
    QTest::newRow("error line") << "ERROR: Unable to obtain version info; Please try again later"
                                << "ERROR: Unable to obtain version info; Please try again later"
                                << old << false << old;
    QTest::newRow("empty line") << "" << "" << old << false << old;
    // Once an @ is there, only a number directly behind it counts. The later 2023.1.1 is not
    // picked out, and the last 11 characters are kept instead.
    QTest::newRow("@ without a number after it, cut")
        << "Updated yt-dlp to nightly@x 2023.1.1" << EngineWords::HasBeenUpdated << "@x 2023.1.1"
        << true << old;
}

void TestUpdateParser::lines()
{
    QFETCH(QString, line);
    QFETCH(QString, before);
    const UpdateLine u = parseUpdateLine(line, before);
    QTEST(u.estado, "estado");
    QTEST(u.versiondl, "version");
    QTEST(u.versionSet, "versionSet");
}

void TestUpdateParser::versionNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("version");
    // The number behind the @ wins over the earlier 1.2, and a fourth group of digits is kept.
    QTest::newRow("after @") << "x 1.2 stable@2024.12.13.123 y" << "2024.12.13.123";
    QTest::newRow("first dotted run") << "to version 2023.03.04 now" << "2023.03.04";
    // A version needs at least one dot; an empty result is what tells the caller that none was
    // found.
    QTest::newRow("bare number is no version") << "build 2024 done" << "";
    QTest::newRow("nothing after @") << "stable@" << "";
}

void TestUpdateParser::versionNumber()
{
    QFETCH(QString, text);
    QTEST(versionNumberIn(text), "version");
}

QTEST_GUILESS_MAIN(TestUpdateParser)
#include "tst_updateparser.moc"
