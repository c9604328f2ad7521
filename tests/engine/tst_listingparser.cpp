// The listing line and the unit's text routines, as tables of real engine
// lines (tests/fixtures/transcripts) and hostile ones.
#include "engine/EngineWords.h"
#include "engine/ListingParser.h"
#include "engine/SiteAddress.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QLocale>
#include <QTest>

namespace {
const QString E = EngineWords::Separator;

// Gives the non-empty lines of a recorded engine output. A file that can't be opened gives an
// empty list, which the callers' size checks turn into a failure instead of a silently empty
// table.
QStringList readTranscript(const QString &name)
{
    QFile f(TestPaths::transcript(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Skipping empty parts keeps the line break at the end of the file from counting as one more
    // line. Only the line feed splits, and the file isn't opened in text mode, so a carriage
    // return would stay in the line.
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
} // namespace

// Qt Test runs each private slot, and one with a matching _data slot once per row of that table.
// Two tests change state of the whole process: secondToTimeSIgnoresLocale replaces the default
// locale and sets it back at its end, and siteAddress sets an environment variable and ends by
// unsetting it.
class TestListingParser : public QObject {
    Q_OBJECT
private slots:
    void xpos_data();
    void xpos();
    void xpos2_data();
    void xpos2();
    void remExcessSpaces_data();
    void remExcessSpaces();
    void secondToTimeS_data();
    void secondToTimeS();
    void secondToTimeSIgnoresLocale();
    void durations_data();
    void durations();
    void lines_data();
    void lines();
    void pageField_data();
    void pageField();
    void quotedFields_data();
    void quotedFields();
    void transcriptLines_data();
    void transcriptLines();
    void siteAddress();
};

// Positions count from 1, so 0 is free to mean "not found": "error" in "Terror Tales" gives 2. An
// empty needle also gives 0, unlike QString::indexOf, which finds it at the start.
void TestListingParser::xpos_data()
{
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pos");
    QTest::newRow("found at start") << "error" << "error: x" << 1;
    QTest::newRow("case of a-z ignored") << "error" << "ERROR: x" << 1;
    QTest::newRow("inside a word") << "error" << "Terror Tales" << 2;
    QTest::newRow("absent") << "error" << "warning" << 0;
    QTest::newRow("empty needle") << "" << "abc" << 0;
    QTest::newRow("needle longer") << "abcd" << "abc" << 0;
    QTest::newRow("non a-z exact: Ä vs ä") << QString::fromUtf8("ä") << QString::fromUtf8("xÄ") << 0;
    QTest::newRow("non a-z exact: same") << QString::fromUtf8("Ä") << QString::fromUtf8("xÄ") << 2;
    QTest::newRow("dotless i is not i") << "i" << QString::fromUtf8("\xC4\xB0") << 0;
}

void TestListingParser::xpos()
{
    QFETCH(QString, sub);
    QFETCH(QString, text);
    QFETCH(int, pos);
    QCOMPARE(XPos(sub, text), pos);
}

void TestListingParser::xpos2_data()
{
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pos");
    QTest::newRow("exact") << "https://" << "x https://a" << 3;
    QTest::newRow("case matters") << "https://" << "HTTPS://a" << 0;
    QTest::newRow("empty") << "" << "abc" << 0;
}

void TestListingParser::xpos2()
{
    QFETCH(QString, sub);
    QFETCH(QString, text);
    QFETCH(int, pos);
    QCOMPARE(XPos2(sub, text), pos);
}

// Despite the name, runs of blanks inside the text must survive. What changes is line ends and the
// tail: a CR or LF becomes a blank unless one already stands before it, and trailing blanks are
// cut until a single character is left.
void TestListingParser::remExcessSpaces_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("runs of blanks stay") << "[download]  45.3%" << "[download]  45.3%";
    QTest::newRow("CR becomes blank") << "a\rb" << "a b";
    // The blank already there takes in both the CR and the LF, so "a \r\nb" comes out with one
    // blank, not three.
    QTest::newRow("CR after blank dropped") << "a \r\nb" << "a b";
    QTest::newRow("CRLF becomes one blank") << "a\r\nb" << "a b";
    QTest::newRow("trailing blanks go") << "abc   " << "abc";
    // The trimming stops at one character, so a text of nothing but blanks gives " " and not an
    // empty string. A caller testing for an empty result must reckon with this.
    QTest::newRow("only blanks keep one") << "   " << " ";
    QTest::newRow("only line feed keeps one") << "\n" << " ";
}

void TestListingParser::remExcessSpaces()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(RemExcessSpaces(in), out);
}

// Hours have no leading zero, minutes and seconds have two digits, and whole days are dropped.
void TestListingParser::secondToTimeS_data()
{
    QTest::addColumn<uint>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0u << "0:00:00";
    QTest::newRow("213") << 213u << "0:03:33";
    QTest::newRow("one hour") << 3600u << "1:00:00";
    QTest::newRow("just under a day") << 86399u << "23:59:59";
    // 90061 is 86400 + 3661; the day goes and 3661 seconds are left, which is 1:01:01.
    QTest::newRow("wraps at a day") << 90061u << "1:01:01";
    // The top of the unsigned 32-bit range: 4294967295 mod 86400 is 23295, which is 6 hours, 28
    // minutes and 15 seconds. Arithmetic in signed 32-bit numbers would get this wrong.
    QTest::newRow("largest") << 4294967295u << "6:28:15";
}

void TestListingParser::secondToTimeS()
{
    QFETCH(uint, seconds);
    QFETCH(QString, text);
    QCOMPARE(SecondToTimeS(seconds), text);
}

// Some of these locales write numbers with their own digits, which must not reach the duration.
// 3723 is 3600 + 2 * 60 + 3, and both the routine itself and the whole listing line must give it
// in ASCII digits.
void TestListingParser::secondToTimeSIgnoresLocale()
{
    const QLocale old;
    for (const char *name : {"en_US", "ar_EG", "fa_IR", "hi_IN", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        QCOMPARE(SecondToTimeS(3723), QStringLiteral("1:02:03"));
        QCOMPARE(parseListingLine(QStringLiteral("3723") + E + "t" + E + "u" + E + "id").item.duration,
                 QStringLiteral("1:02:03"));
    }
    QLocale::setDefault(old);
}

void TestListingParser::durations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("duration");
    QTest::newRow("whole seconds") << "213" << true << "0:03:33";
    QTest::newRow("engine float") << "90.0" << true << "0:01:30";
    QTest::newRow("fraction dropped") << "90.9" << true << "0:01:30";
    QTest::newRow("NA is empty") << "NA" << true << "";
    QTest::newRow("empty is empty") << "" << true << "";
    // Thirty digits fit no 64-bit integer, yet the text must be accepted and wrap at a day like
    // smaller values. The remainder 55890 is 15:31:30.
    QTest::newRow("huge wraps") << "123456789012345678901234567890" << true
                                << SecondToTimeS(quint32(
                                       // 123456789012345678901234567890 mod 86400
                                       55890));
    QTest::newRow("word") << "abc" << false << "";
    QTest::newRow("negative") << "-5" << false << "";
    QTest::newRow("clock text") << "1:23" << false << "";
    // These are U+0661 and U+0662, which QChar::isDigit accepts as digits. Only ASCII digits may
    // count here.
    QTest::newRow("arabic digits") << QString::fromUtf8("\xD9\xA1\xD9\xA2") << false << "";
}

void TestListingParser::durations()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, duration);
    // Filled beforehand so that the comparison shows the routine writes its output in every case:
    // a refused text must leave it empty, not untouched.
    QString got = QStringLiteral("junk");
    QCOMPARE(durationFromEngine(text, &got), valid);
    QCOMPARE(got, duration);
}

// Lines with bare fields. A line is an entry once it has three separators; a bad duration is
// reported apart in durationValid and doesn't take that away.
void TestListingParser::lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("entry");
    QTest::addColumn<bool>("durationValid");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("videoId");

    QTest::newRow("plain") << "213" + E + "Song" + E + "Band" + E + "abc_-123XY" << true << true
                           << "0:03:33" << "Song" << "Band" << "abc_-123XY";
    QTest::newRow("title holds the separator")
        << "90.0" + E + "Terror Tales " + E + " part 2" + E + "Lab Uploader" + E + "ld" << true
        << true << "0:01:30" << "Terror Tales " + E + " part 2" << "Lab Uploader" << "ld";
    // The title can only be found by elimination: the first separator ends the duration, the last
    // one starts the id and the one before it starts the author. What lies between, here a, b and
    // c with their two separators, is the title.
    QTest::newRow("title holds two separators")
        << "5" + E + "a" + E + "b" + E + "c" + E + "up" + E + "id" << true << true << "0:00:05"
        << "a" + E + "b" + E + "c" << "up" << "id";
    QTest::newRow("NA duration, still an entry")
        << "NA" + E + "clip" + E + "NA" + E + "clip" << true << true << "" << "clip" << "NA"
        << "clip";
    // The blanks around the 7 don't spoil the duration, but the texts are handed on untrimmed.
    QTest::newRow("blanks stay in the fields")
        << " 7 " + E + " t " + E + " u " + E + " id " << true << true << "0:00:07" << " t "
        << " u " << " id ";
    QTest::newRow("bad duration") << "abc" + E + "t" + E + "u" + E + "id" << true << false << ""
                                  << "t" << "u" << "id";
    QTest::newRow("empty fields") << E + E + E << true << true << "" << "" << "" << "";
    // Without a separator the first three characters are dropped and the rest lands in videoId, so
    // "WARNING: x" leaves "NING: x". The id therefore means nothing unless isEntry is true. The
    // duration is empty, which counts as valid.
    QTest::newRow("no separator: id is line minus three")
        << "WARNING: x" << false << true << "" << "" << "" << "NING: x";
    // Duration and title are still read from the front, but author and id stay empty, and one
    // separator too few means no entry.
    QTest::newRow("two separators") << "5" + E + "t" + E + "u" << false << true << "0:00:05"
                                    << "t" << "" << "";
    QTest::newRow("empty line") << "" << false << true << "" << "" << "" << "";
    QTest::newRow("lone euro sign is no separator")
        << QString::fromUtf8("5\xE2\x82\xAC t\xE2\x82\xAC u") << false << true << "" << "" << ""
        << QString::fromUtf8("t\xE2\x82\xAC u");
}

void TestListingParser::lines()
{
    QFETCH(QString, line);
    const ListingLine l = parseListingLine(line);
    QTEST(l.isEntry, "entry");
    QTEST(l.durationValid, "durationValid");
    QTEST(l.item.duration, "duration");
    QTEST(l.item.title, "title");
    QTEST(l.item.author, "author");
    QTEST(l.item.videoId, "videoId");
    QCOMPARE(l.item.percentaje, 0);
    QVERIFY(!l.item.Downloaded);
}

// The page address closes the line; the other fields are still read from
// both ends around a title that holds the separator.
void TestListingParser::pageField_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("videoId");
    QTest::addColumn<QString>("page");
    const QString ld = QStringLiteral("http://127.0.0.1:8765/ld.html");
    QTest::newRow("plain") << "90.0" + E + "Song" + E + "Band" + E + "ld" + E + ld << "Song" << "Band"
                           << "ld" << ld;
    QTest::newRow("title holds the separator")
        << "90.0" + E + "Terror Tales " + E + " part 2" + E + "Lab Uploader" + E + "ld" + E + ld
        << "Terror Tales " + E + " part 2" << "Lab Uploader" << "ld" << ld;
    QTest::newRow("title holds the separator and an address")
        << "5" + E + "a" + E + "https://x" + E + "up" + E + "id" + E + "https://site/v"
        << "a" + E + "https://x" << "up" << "id" << "https://site/v";
    QTest::newRow("no page: the older line") << "5" + E + "a" + E + "b" + E + "up" + E + "id"
                                             << "a" + E + "b" << "up" << "id" << "";
    // A last field that is no address isn't taken as the page, so the line is read as one without
    // a page. Everything shifts by one: NA becomes the id, "id" the author, and "up" joins the
    // title.
    QTest::newRow("page NA") << "5" + E + "t" + E + "up" + E + "id" + E + "NA" << "t" + E + "up"
                             << "id" << "NA" << "";
    // With three separators the last field must be the id, even if it looks like an address. The
    // page needs a fourth separator.
    QTest::newRow("an address with only three separators is the id")
        << "5" + E + "t" + E + "up" + E + "https://x" << "t" << "up" << "https://x" << "";
}

void TestListingParser::pageField()
{
    QFETCH(QString, line);
    const ListingLine l = parseListingLine(line);
    QVERIFY(l.isEntry);
    QCOMPARE(l.item.duration.isEmpty(), false);
    QTEST(l.item.title, "title");
    QTEST(l.item.author, "author");
    QTEST(l.item.videoId, "videoId");
    QTEST(l.item.webpage, "page");
}

// The engine's own line: bare duration, then four JSON-quoted texts, each
// read whole whatever it holds (and a text the engine leaves bare is read as
// it stands).
void TestListingParser::quotedFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("durationValid");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("videoId");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("unavailable");
    // Joins the fields in the engine's order without quoting them, so each row decides which texts
    // carry quotes and which stand bare.
    const auto line = [](const QString &duration, const QString &title, const QString &author,
                         const QString &id, const QString &page) {
        return duration + E + title + E + author + E + id + E + page;
    };
    const QString feed = QStringLiteral("http://127.0.0.1:8765/a1.mp3");
    const QString watch = QStringLiteral("https://www.youtube.com/watch?v=abc");

    QTest::newRow("plain") << line("213", "\"Song\"", "\"Band\"", "\"abc\"", '"' + watch + '"')
                           << true << "0:03:33" << "Song" << "Band" << "abc" << watch << false;
    QTest::newRow("float duration") << line("3723.5", "\"t\"", "\"u\"", "\"abc\"", '"' + watch + '"')
                                    << true << "1:02:03" << "t" << "u" << "abc" << watch << false;
    QTest::newRow("no duration (a live): shown empty, not 0:00")
        << line("NA", "\"Live now\"", "\"u\"", "\"abc\"", '"' + watch + '"') << true << ""
        << "Live now" << "u" << "abc" << watch << false;
    // Zero is a known length and must stay apart from NA, which gives an empty duration.
    QTest::newRow("duration of zero stays 0:00:00")
        << line("0", "\"t\"", "\"u\"", "\"abc\"", '"' + watch + '"') << true << "0:00:00" << "t"
        << "u" << "abc" << watch << false;
    QTest::newRow("bad duration") << line("1:00", "\"t\"", "\"u\"", "\"abc\"", '"' + watch + '"')
                                  << false << "" << "t" << "u" << "abc" << watch << false;
    // Neither id nor uploader is needed for an entry. The page is then the only thing that tells
    // where the video is.
    QTest::newRow("no id, no uploader: a feed's entry")
        << line("213.0", "\"Plain one\"", "\"\"", "\"\"", '"' + feed + '"') << true << "0:03:33"
        << "Plain one" << "" << "" << feed << false;
    QTest::newRow("texts the engine leaves bare when unknown")
        << line("NA", "\"t\"", "", "", '"' + feed + '"') << true << "" << "t" << "" << "" << feed
        << false;
    // The escape is part of the JSON text, so the raw line shows no separator inside the title; it
    // appears only once the title is decoded.
    QTest::newRow("title holds the separator, escaped")
        << line("5", "\"a \\u20ac@ b\"", "\"u\"", "\"i\"", '"' + feed + '"') << true << "0:00:05"
        << "a " + E + " b" << "u" << "i" << feed << false;
    // The second separator stands right before the closing quote. Splitting at each separator
    // would cut the title, so the quotes must decide where it ends.
    QTest::newRow("title holds the separator as it stands")
        << line("5", "\"a " + E + " b " + E + "\"", "\"u\"", "\"i\"", '"' + feed + '"') << true
        << "0:00:05" << "a " + E + " b " + E << "u" << "i" << feed << false;
    QTest::newRow("title holds a slash, a colon and quotes")
        << line("5", "\"AC/DC: \\\"Live\\\" \\\\ 1991\"", "\"u\"", "\"i\"", '"' + feed + '"') << true
        << "0:00:05" << "AC/DC: \"Live\" \\ 1991" << "u" << "i" << feed << false;
    QTest::newRow("title holds a line break and a tab")
        << line("5", "\"Line\\nbreak\\there\"", "\"u\"", "\"i\"", '"' + feed + '"') << true
        << "0:00:05" << "Line\nbreak\there" << "u" << "i" << feed << false;
    // The expected uploader is written as two literals because d is a hex digit: in one literal,
    // \x89d would be read as a single escape.
    QTest::newRow("letters beyond ASCII, escaped or not")
        << line("5", QString::fromUtf8("\"\\u00fcn\\u00ef \xE6\x97\xA5\""), "\"\\u00c9dith\"", "\"i\"",
                '"' + feed + '"')
        << true << "0:00:05" << QString::fromUtf8("\xC3\xBCn\xC3\xAF \xE6\x97\xA5")
        << QString::fromUtf8("\xC3\x89" "dith") << "i" << feed << false;
    // Counting from the end, as for bare fields, would give the first half of this name to the
    // title. Only the quotes show where the uploader begins.
    QTest::newRow("uploader holds the separator")
        << line("5", "\"t\"", "\"x " + E + " y\"", "\"i\"", '"' + feed + '"') << true << "0:00:05"
        << "t" << "x " + E + " y" << "i" << feed << false;
    QTest::newRow("the word error in a title is no error")
        << line("5", "\"Terror ERROR\"", "\"u\"", "\"i\"", '"' + feed + '"') << true << "0:00:05"
        << "Terror ERROR" << "u" << "i" << feed << false;
    QTest::newRow("private entry") << line("NA", "\"[Private video]\"", "\"\"", "\"p1\"", '"' + watch + '"')
                                   << true << "" << "[Private video]" << "" << "p1" << watch << true;
    QTest::newRow("deleted entry") << line("NA", "\"[Deleted video]\"", "\"\"", "\"d1\"", '"' + watch + '"')
                                   << true << "" << "[Deleted video]" << "" << "d1" << watch << true;
    // Beginning with the marker's words isn't enough: this entry has a longer title, a duration
    // and an uploader, and must not be flagged unavailable.
    QTest::newRow("a title that only names a private video is offered")
        << line("5", "\"[Private video] cover\"", "\"u\"", "\"i\"", '"' + watch + '"') << true
        << "0:00:05" << "[Private video] cover" << "u" << "i" << watch << false;
    // Unlike the bare line ending in NA, nothing shifts here: the quoted fields have fixed places,
    // so the id stays "i" and only the page is emptied.
    QTest::newRow("a page that is no address is dropped")
        << line("5", "\"t\"", "\"u\"", "\"i\"", "\"NA\"") << true << "0:00:05" << "t" << "u" << "i"
        << "" << false;
}

void TestListingParser::quotedFields()
{
    QFETCH(QString, line);
    const ListingLine l = parseListingLine(line);
    QVERIFY(l.isEntry);
    QTEST(l.durationValid, "durationValid");
    QTEST(l.item.duration, "duration");
    QTEST(l.item.title, "title");
    QTEST(l.item.author, "author");
    QTEST(l.item.videoId, "videoId");
    QTEST(l.item.webpage, "page");
    QTEST(l.unavailable, "unavailable");
}

void TestListingParser::transcriptLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("videoId");
    QTest::addColumn<QString>("duration");

    const QStringList ld = readTranscript(QStringLiteral("listing-single-jsonld.out"));
    // The check comes before the at() calls, since reading past the end of a QStringList is not
    // allowed. It also catches a transcript that couldn't be read.
    QCOMPARE(ld.size(), 2);
    QTest::newRow("jsonld warning") << ld.at(0) << false << "" << "" << "";
    QTest::newRow("jsonld entry") << ld.at(1) << true << "Terror Tales " + E + " part 2" << "ld"
                                  << "0:01:30";
    const QStringList direct = readTranscript(QStringLiteral("listing-single-direct.out"));
    QCOMPARE(direct.size(), 1);
    QTest::newRow("direct media") << direct.at(0) << true << "clip" << "clip" << "";
    const QStringList pl = readTranscript(QStringLiteral("listing-playlist-page.out"));
    QCOMPARE(pl.size(), 3);
    QTest::newRow("playlist 1") << pl.at(1) << true << "Two clips (1)" << "index-1" << "";
    QTest::newRow("playlist 2") << pl.at(2) << true << "Two clips (2)" << "index-2" << "";
    const QStringList nf = readTranscript(QStringLiteral("listing-404.out"));
    QTest::newRow("404 error") << nf.at(0) << false << "" << "" << "";
}

void TestListingParser::transcriptLines()
{
    QFETCH(QString, line);
    const ListingLine l = parseListingLine(line);
    QTEST(l.isEntry, "entry");
    QVERIFY(l.durationValid);
    // For other lines the texts are not compared, because a warning or an error still leaves its
    // remains in videoId.
    if (l.isEntry) {
        QTEST(l.item.title, "title");
        QTEST(l.item.videoId, "videoId");
        QTEST(l.item.duration, "duration");
    }
}

void TestListingParser::siteAddress()
{
    // Cleared first, so that a value inherited from the shell can't change the default addresses
    // expected next.
    qunsetenv(SiteAddress::OverrideVariable);
    QCOMPARE(SiteAddress::watchUrl(QStringLiteral("abc")),
             QStringLiteral("https://www.youtube.com/watch?v=abc"));
    QCOMPARE(SiteAddress::playlistPrefix(), QStringLiteral("https://www.youtube.com/playlist?"));
    // The override ends in a slash, and the addresses must still have just one before "watch" and
    // "playlist". Setting it after the first calls also shows that the variable is read anew and
    // not kept from the first use.
    qputenv(SiteAddress::OverrideVariable, "http://127.0.0.1:8765/");
    QCOMPARE(SiteAddress::watchUrl(QStringLiteral("x")),
             QStringLiteral("http://127.0.0.1:8765/watch?v=x"));
    QCOMPARE(SiteAddress::playlistPrefix(), QStringLiteral("http://127.0.0.1:8765/playlist?"));
    qunsetenv(SiteAddress::OverrideVariable);
}

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestListingParser)
#include "tst_listingparser.moc"
