// Download-run lines: progress, stages and the extracted file's name, as
// tables of real engine lines (tests/fixtures/transcripts) and hostile ones.
#include "engine/ListingParser.h"
#include "engine/ProgressParser.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QTest>

// Feeds lines the engine prints during a download run to parseProgressLine and checks the fields
// of the ProgressLine that comes back. Each _data slot fills the table that the slot of the same
// name runs through, one call per row, so the column names and types must agree between the two.
// The lines and transcript slots pass their text through RemExcessSpaces first, while eta and
// partsAndArchive hand over the line as it stands. The transcript slot reads whole recorded runs
// and compares the order in which percentages and stage codes appear.
class TestProgressParser : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void transcript_data();
    void transcript();
    void partsAndArchive_data();
    void partsAndArchive();
    void eta_data();
    void eta();
};

void TestProgressParser::eta_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("seconds");
    QTest::newRow("minutes and seconds") << "[download]  45.3% of 1.00MiB at 256.00KiB/s ETA 00:02" << 2;
    // Hours may have one digit: 2:03:04 is 2 * 3600 + 3 * 60 + 4 = 7384 seconds.
    QTest::newRow("hours") << "[download]   1.0% of 1.00GiB at 100.00KiB/s ETA 2:03:04" << 7384;
    // -1 means that no time is known, which keeps it apart from a true 0 seconds left.
    QTest::newRow("unknown") << "[download]   0.2% of 462.71KiB at  Unknown B/s ETA Unknown" << -1;
    // The time counts only when it ends the line; the same 00:05 with a fragment count behind it
    // gives -1.
    QTest::newRow("fragments after it") << "[download]  10.0% of ~1.00MiB at 1.00MiB/s ETA 00:05 (frag 1/9)" << -1;
    QTest::newRow("no percentage") << "[download] Destination: ETA 00:01" << -1;
    // A seconds field above 59 makes the whole time invalid; it is not carried over into 61
    // seconds.
    QTest::newRow("seconds past 59") << "[download]  5.0% of 1.00MiB at 1.00KiB/s ETA 00:61" << -1;
    // 99999 hours are 359996400 seconds, which an int can still hold, so what refuses this row is
    // a limit on the hours and not an overflow.
    QTest::newRow("too many hours") << "[download]  5.0% of 1.00MiB at 1B/s ETA 99999:00:00" << -1;
}

void TestProgressParser::eta()
{
    QFETCH(QString, line);
    QTEST(parseProgressLine(line).etaSeconds, "seconds");
}

void TestProgressParser::partsAndArchive_data()
{
    // Rows that name no chapter file expect chapter 0 and an empty part, the values that stand for
    // "none".
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("part");
    QTest::addColumn<bool>("inArchive");
    // The number is read as decimal with its leading zeros dropped, so 001 gives 1, while the path
    // keeps its own 001.
    QTest::newRow("chapter part")
        << "[SplitChapters] Chapter 001; Destination: /m/Album - 001 First.mp3" << 1 << "/m/Album - 001 First.mp3" << false;
    // The path starts after the first "; Destination: " and runs to the end of the line, so a
    // second separator stays part of the name.
    QTest::newRow("chapter 120, a name with the separator")
        << "[SplitChapters] Chapter 120; Destination: /m/a; Destination: b.mp3" << 120 << "/m/a; Destination: b.mp3" << false;
    QTest::newRow("splitting starts") << "[SplitChapters] Splitting video by chapters; 3 chapters found" << 0 << "" << false;
    QTest::newRow("no number") << "[SplitChapters] Chapter x; Destination: /m/a.mp3" << 0 << "" << false;
    QTest::newRow("in the archive")
        << "[download] Clip has already been recorded in the archive" << 0 << "" << true;
    QTest::newRow("in the archive, older engines") << "[download] Clip has already been recorded in archive" << 0 << "" << true;
    // The archive sentence must end the line; here " x.mp4" follows it, so it is only part of a
    // file name.
    QTest::newRow("the words in a file name")
        << "[download] Destination: /m/Clip has already been recorded in the archive x.mp4" << 0 << "" << false;
    QTest::newRow("the words after another marker")
        << "[info] Clip has already been recorded in the archive" << 0 << "" << false;
}

void TestProgressParser::partsAndArchive()
{
    QFETCH(QString, line);
    const ProgressLine p = parseProgressLine(line);
    QTEST(p.chapterNumber, "chapter");
    QTEST(p.chapterPart, "part");
    QTEST(p.inArchive, "inArchive");
}

void TestProgressParser::lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("hasPercent");
    QTest::addColumn<int>("percent");
    // 0 means the line starts no stage. Percentages have their own column, so a download line also
    // expects 0 here.
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("destination");
    // True for a line that opens with a bracketed marker other than ExtractAudio, and for the
    // "Deleting original file" line. Errors, empty lines and text before the marker leave it
    // false.
    QTest::addColumn<bool>("endsExtraction");
    QTest::addColumn<bool>("already");

    QTest::newRow("two blanks 45.3") << "[download]  45.3% of 1MiB" << true << 45 << 0 << "" << true << false;
    QTest::newRow("marker in capitals") << "[DOWNLOAD] 12.0%" << true << 12 << 0 << "" << true << false;
    QTest::newRow("100.0") << "[download] 100.0% of 111.40KiB" << true << 100 << 0 << "" << true << false;
    // A percentage needs its decimal point: "100%" in the closing summary sets neither hasPercent
    // nor percent, while "100.0%" does.
    QTest::newRow("whole 100 no point") << "[download] 100% of 111.40KiB in 00:00:00" << false << 0 << 0 << "" << true << false;
    QTest::newRow("over 100 clamped") << "[download] 103.7% of ~1MiB" << true << 100 << 0 << "" << true << false;
    // Twenty nines do not fit in 64 bits, so the clamp to 100 must hold even where a plain integer
    // conversion would fail.
    QTest::newRow("very large clamped") << "[download] 99999999999999999999.0%" << true << 100 << 0 << "" << true << false;
    QTest::newRow("leading zeros") << "[download] 0000000000000000007.5%" << true << 7 << 0 << "" << true << false;
    // 0.9 gives 0, so the fraction is cut and not rounded. hasPercent is still true, which tells
    // this 0 from a line without a percentage.
    QTest::newRow("leading blanks") << "   [download]   0.9% of x" << true << 0 << 0 << "" << true << false;
    QTest::newRow("destination path with . and %")
        << "[download] Destination: /home/u/50.5% off.mp4" << false << 0 << 0 << "" << true << false;
    QTest::newRow("title quoting the marker")
        << "[info] Writing [download] 45.3% to x" << false << 0 << 0 << "" << true << false;
    QTest::newRow("marker not at start") << "x [download] 45.3%" << false << 0 << 0 << "" << false << false;
    QTest::newRow("percent without digits") << "[download] .5%" << false << 0 << 0 << "" << true << false;
    QTest::newRow("no blank after marker") << "[download]45.3%" << false << 0 << 0 << "" << true << false;
    QTest::newRow("cut-off percentage") << "[download]  45.3" << false << 0 << 0 << "" << true << false;
    // Unicode counts these as decimal digits and QChar::isDigit accepts them; the parser must take
    // ASCII digits only.
    QTest::newRow("arabic digits") << QString::fromUtf8("[download] \xD9\xA4\xD9\xA5.3%") << false << 0 << 0 << "" << true << false;
    QTest::newRow("already downloaded")
        << "[download] /m/Song.mp3 has already been downloaded" << false << 0 << 0 << "" << true << true;
    QTest::newRow("already downloaded, the engine's short form")
        << "[download] The file has already been downloaded" << false << 0 << 0 << "" << true << true;
    QTest::newRow("a title holding the sentence")
        << "[download] Destination: /m/x has already been downloaded.webm" << false << 0 << 0 << "" << true << false;
    QTest::newRow("the sentence and more")
        << "[download] /m/x has already been downloaded and more" << false << 0 << 0 << "" << true << false;
    QTest::newRow("the sentence outside a download line")
        << "[info] x has already been downloaded" << false << 0 << 0 << "" << true << false;
    // The path is taken whole, blanks and "50.5%" included, and that text does not set hasPercent.
    QTest::newRow("extract audio destination")
        << "[ExtractAudio] Destination: /m/A 50.5% b.mp3" << false << 0 << 200 << "/m/A 50.5% b.mp3" << false << false;
    QTest::newRow("extract audio other") << "[extractaudio] Not converting audio x" << false << 0 << 200 << "" << false << false;
    QTest::newRow("metadata") << "[Metadata] Adding metadata to \"x.mp3\"" << false << 0 << 300 << "" << true << false;
    QTest::newRow("thumbnails") << "[ThumbnailsConvertor] Converting thumbnail" << false << 0 << 400 << "" << true << false;
    QTest::newRow("stage quoted in a title") << "[info] Writing [Metadata] x" << false << 0 << 0 << "" << true << false;
    QTest::newRow("deleting original") << "Deleting original file /m/x.mp4 (pass -k to keep)" << false << 0 << 0 << "" << true << false;
    QTest::newRow("engine error") << "ERROR: Postprocessing: audio conversion failed" << false << 0 << 0 << "" << false << false;
    QTest::newRow("empty") << "" << false << 0 << 0 << "" << false << false;
}

void TestProgressParser::lines()
{
    QFETCH(QString, line);
    const ProgressLine p = parseProgressLine(RemExcessSpaces(line));
    QTEST(p.hasPercent, "hasPercent");
    QTEST(p.percent, "percent");
    QTEST(p.stageCode, "stage");
    QTEST(p.extractDestination, "destination");
    QTEST(p.endsExtraction, "endsExtraction");
    QTEST(p.alreadyDownloaded, "already");
}

void TestProgressParser::transcript_data()
{
    QTest::addColumn<QString>("file");
    // Percentages and stage codes share one list without clashing, since percentages stop at 100
    // and the stage codes here start at 200.
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("destination");
    QTest::newRow("mp3") << "download-mp3-128k.out"
                         << QList<int>{0, 2, 6, 13, 27, 56, 100, 200, 300, 400}
                         << QString::fromUtf8("/home/user/Music/Terror Tales \xE2\x82\xAC@ part 2.mp3");
    QTest::newRow("wav") << "download-wav.out" << QList<int>{0, 2, 6, 13, 27, 56, 100, 200}
                         << "/home/user/Music/Og Clip Title.wav";
}

// The transcript cut at CR and LF, as the console shows each state.
void TestProgressParser::transcript()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, codes);
    QFETCH(QString, destination);
    QFile f(TestPaths::transcript(file));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString all = QString::fromUtf8(f.readAll());
    QList<int> got;
    QString dest;
    // A CR LF pair yields an empty piece between the two characters; it parses to no percentage,
    // stage or destination and so adds nothing.
    for (const QString &piece : all.split(QRegularExpression(QStringLiteral("[\r\n]")))) {
        const ProgressLine p = parseProgressLine(RemExcessSpaces(piece));
        if (p.hasPercent)
            got << p.percent;
        if (p.stageCode)
            got << p.stageCode;
        // Lines without a destination must not wipe one found earlier, so only a filled value
        // replaces it.
        if (!p.extractDestination.isEmpty())
            dest = p.extractDestination;
    }
    // Progress values may repeat; compare what changes.
    QList<int> changes;
    // Only neighbouring repeats are dropped: 6, 6, 13, 6 would become 6, 13, 6, so a fall back to
    // an earlier value still fails the comparison.
    for (int c : got)
        if (changes.isEmpty() || changes.last() != c)
            changes << c;
    QCOMPARE(changes, codes);
    QCOMPARE(dest, destination);
}

QTEST_GUILESS_MAIN(TestProgressParser)
#include "tst_progressparser.moc"
