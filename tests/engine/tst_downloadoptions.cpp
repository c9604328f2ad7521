// The download options: what the user may type for them, the engine
// arguments each makes for an audio and a video download, values that never
// reach the engine, and kept rows read back with their options.
#include "engine/ChapterParts.h"
#include "engine/DownloadOptions.h"
#include "engine/EngineArgs.h"

#include <QTest>

Q_DECLARE_METATYPE(DownloadOptions)

namespace {

const QString kFolder = QStringLiteral("/home/user/Music/");
const QString kId = QStringLiteral("dQw4w9WgXcQ");
const QString kArchive = QStringLiteral("/home/user/.config/VYK/VYK Clipvane/archive.txt");

DownloadChoice choice(bool audio, const DownloadOptions &options)
{
    DownloadChoice c;
    c.audio = audio;
    c.audioEntry = 3;  // MP3 128
    c.formatEntry = 1; // MP4
    c.options = options;
    return c;
}

// The arguments the choice makes after its format's own (those of the
// same choice without options).
QStringList optionPart(bool audio, const DownloadOptions &options, const QString &folder = kFolder)
{
    const QStringList base = downloadArguments(choice(audio, {}), kId, folder);
    const QStringList all = downloadArguments(choice(audio, options), kId, folder);
    if (all.isEmpty() || all.mid(0, base.size()) != base)
        return {QStringLiteral("<not made>")};
    return all.mid(base.size());
}

VYKYTitem row(bool audio, const DownloadOptions &options, const QString &folder = kFolder)
{
    VYKYTitem listed;
    listed.videoId = kId;
    return makeQueueItem(listed, choice(audio, options), folder);
}

} // namespace

class TestDownloadOptions : public QObject {
    Q_OBJECT
private slots:
    void rateLimit_data();
    void rateLimit();
    void proxy_data();
    void proxy();
    void languages_data();
    void languages();
    void timeRange_data();
    void timeRange();
    void sponsorBlockApi_data();
    void sponsorBlockApi();

    void arguments_data();
    void arguments();
    void chapterPartsKeepTheFolder();
    void refusedValuesNeverReachTheEngine_data();
    void refusedValuesNeverReachTheEngine();
    void keptRowsWithOptions_data();
    void keptRowsWithOptions();
    void tamperedOptionsRefused_data();
    void tamperedOptionsRefused();
    void againWithoutArchive();
    void chapterTitleOfAPart_data();
    void chapterTitleOfAPart();
};

void TestDownloadOptions::rateLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("empty: none") << "" << true;
    QTest::newRow("blanks: none") << "   " << true;
    QTest::newRow("2M") << "2M" << true;
    QTest::newRow("500k") << "500k" << true;
    QTest::newRow("1.5M") << "1.5M" << true;
    QTest::newRow("bytes") << "800000" << true;
    QTest::newRow("blanks around") << " 2M " << true;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("zero M") << "0.0M" << false;
    QTest::newRow("unit only") << "M" << false;
    QTest::newRow("two units") << "2MB" << false;
    QTest::newRow("negative") << "-2M" << false;
    QTest::newRow("words") << "fast" << false;
    QTest::newRow("an option") << "--exec" << false;
    QTest::newRow("comma") << "1,5M" << false;
}

void TestDownloadOptions::rateLimit()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    const QString problem = OptionInput::rateLimitProblem(text);
    QCOMPARE(problem.isEmpty(), ok);
    if (!ok)
        QVERIFY2(problem.contains(text.trimmed()), qPrintable(problem));
}

void TestDownloadOptions::proxy_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("empty: none") << "" << true;
    QTest::newRow("socks5") << "socks5://127.0.0.1:9050" << true;
    QTest::newRow("http") << "http://proxy.example:3128" << true;
    QTest::newRow("https, ending slash") << "https://proxy.example:443/" << true;
    QTest::newRow("socks5h") << "socks5h://localhost:1080" << true;
    QTest::newRow("no scheme") << "proxy.example:3128" << false;
    QTest::newRow("no port") << "http://proxy.example" << false;
    QTest::newRow("unknown scheme") << "ftp://proxy.example:21" << false;
    QTest::newRow("a path") << "http://proxy.example:3128/x" << false;
    QTest::newRow("a query") << "http://proxy.example:3128?a=b" << false;
    QTest::newRow("name and password") << "http://me:secret@proxy.example:3128" << false;
    QTest::newRow("an option") << "--exec=x" << false;
    QTest::newRow("blank inside") << "http://proxy example:3128" << false;
}

void TestDownloadOptions::proxy()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    const QString problem = OptionInput::proxyProblem(text);
    QCOMPARE(problem.isEmpty(), ok);
    // The password is never repeated back.
    QVERIFY2(!problem.contains(QStringLiteral("secret")), qPrintable(problem));
}

void TestDownloadOptions::languages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("en") << "en" << true;
    QTest::newRow("en,de") << "en,de" << true;
    QTest::newRow("pattern and exclusion") << "en.*,-live_chat" << true;
    QTest::newRow("all") << "all" << true;
    QTest::newRow("blanks after commas") << "en, de" << true;
    QTest::newRow("empty entry") << "en,,de" << false;
    QTest::newRow("semicolons") << "en;de" << false;
    QTest::newRow("any regex") << "(en|de)" << false;
    QTest::newRow("a blank inside") << "e n" << false;
    QTest::newRow("an option after") << "en --exec x" << false;
}

void TestDownloadOptions::languages()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QCOMPARE(OptionInput::languagesProblem(text).isEmpty(), ok);
}

void TestDownloadOptions::timeRange_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("ok");
    QTest::newRow("none") << "" << "" << true;
    QTest::newRow("h:mm:ss") << "1:02:30" << "1:10:00" << true;
    QTest::newRow("m:ss") << "0:05" << "2:00" << true;
    QTest::newRow("seconds") << "5" << "125" << true;
    QTest::newRow("from only") << "1:00" << "" << true;
    QTest::newRow("to only") << "" << "0:30" << true;
    QTest::newRow("reversed") << "2:00" << "1:00" << false;
    QTest::newRow("equal") << "1:00" << "60" << false;
    QTest::newRow("ending at the start") << "" << "0:00" << false;
    QTest::newRow("seconds past 59") << "1:75" << "" << false;
    QTest::newRow("one digit seconds") << "1:5" << "" << false;
    QTest::newRow("minutes past 59") << "1:60:00" << "" << false;
    QTest::newRow("words") << "start" << "" << false;
    QTest::newRow("negative") << "-5" << "" << false;
    QTest::newRow("fraction") << "1.5" << "" << false;
    QTest::newRow("past 100 hours") << "" << "101:00:00" << false;
}

void TestDownloadOptions::timeRange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, ok);
    QCOMPARE(OptionInput::timeRangeProblem(from, to).isEmpty(), ok);
}

void TestDownloadOptions::sponsorBlockApi_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("empty: the engine's own") << "" << true;
    QTest::newRow("https") << "https://sponsor.ajay.app" << true;
    QTest::newRow("local, a port") << "http://127.0.0.1:8080" << true;
    QTest::newRow("no scheme") << "sponsor.ajay.app" << false;
    QTest::newRow("other scheme") << "file:///etc/passwd" << false;
    QTest::newRow("name and password") << "https://a:b@sponsor.ajay.app" << false;
    QTest::newRow("a query") << "https://sponsor.ajay.app?x=1" << false;
    QTest::newRow("an option") << "--exec" << false;
}

void TestDownloadOptions::sponsorBlockApi()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QCOMPARE(OptionInput::sponsorBlockApiProblem(text).isEmpty(), ok);
}

void TestDownloadOptions::arguments_data()
{
    QTest::addColumn<bool>("audio");
    QTest::addColumn<DownloadOptions>("options");
    QTest::addColumn<QStringList>("expected");
    using DO = DownloadOptions;
    const QString part = QStringLiteral("chapter:") + kFolder + DownloadArgs::ChapterPartTemplate;
    for (const bool audio : {true, false}) {
        const char *kind = audio ? "audio" : "video";
        DO o;
        QTest::addRow("%s, every option off", kind) << audio << o << QStringList();

        o = DO();
        o.subtitles = DO::Subtitles::Beside;
        o.subtitleLanguages = QStringLiteral("en, de");
        QTest::addRow("%s, subtitles beside", kind)
            << audio << o << (audio ? QStringList() : QStringList{"--write-subs", "--sub-langs", "en,de"});
        o.autoSubtitles = true;
        o.subtitles = DO::Subtitles::Embed;
        QTest::addRow("%s, subtitles embedded, auto-generated too", kind)
            << audio << o
            << (audio ? QStringList()
                      : QStringList{"--write-auto-subs", "--sub-langs", "en,de", "--embed-subs"});
        o.subtitles = DO::Subtitles::Off;
        QTest::addRow("%s, subtitles off, their languages set", kind) << audio << o << QStringList();

        o = DO();
        o.sponsorBlock = DO::SponsorBlock::Mark;
        o.sponsorCategories = QStringList{"sponsor", "selfpromo", "interaction"};
        QTest::addRow("%s, SponsorBlock marks", kind)
            << audio << o << QStringList{"--sponsorblock-mark", "sponsor,selfpromo,interaction"};
        o.sponsorBlock = DO::SponsorBlock::Remove;
        o.sponsorCategories = QStringList{"music_offtopic"};
        o.sponsorBlockApi = QStringLiteral("http://127.0.0.1:8080/");
        QTest::addRow("%s, SponsorBlock removes, its own server", kind)
            << audio << o
            << QStringList{"--sponsorblock-remove", "music_offtopic", "--sponsorblock-api", "http://127.0.0.1:8080"};
        o.sponsorBlock = DO::SponsorBlock::Off;
        QTest::addRow("%s, SponsorBlock off, a server set", kind) << audio << o << QStringList();
        o.sponsorBlock = DO::SponsorBlock::Remove;
        o.sponsorCategories.clear();
        QTest::addRow("%s, SponsorBlock without a category", kind) << audio << o << QStringList();

        o = DO();
        o.embedChapters = true;
        QTest::addRow("%s, chapters embedded", kind)
            << audio << o << (audio ? QStringList() : QStringList{"--embed-chapters"});
        o.splitChapters = true;
        QTest::addRow("%s, chapters embedded and split", kind)
            << audio << o
            << (audio ? QStringList{"--split-chapters", "-o", part}
                      : QStringList{"--embed-chapters", "--split-chapters", "-o", part});

        o = DO();
        o.rangeFrom = QStringLiteral("1:02:03");
        o.rangeTo = QStringLiteral("1:10:00");
        QTest::addRow("%s, a time range", kind) << audio << o << QStringList{"--download-sections", "*3723-4200"};
        o.rangeFrom.clear();
        QTest::addRow("%s, a range from the start", kind) << audio << o << QStringList{"--download-sections", "*0-4200"};
        o.rangeFrom = QStringLiteral("90");
        o.rangeTo.clear();
        QTest::addRow("%s, a range to the end", kind) << audio << o << QStringList{"--download-sections", "*90-360000"};

        o = DO();
        o.rateLimit = QStringLiteral(" 2M ");
        QTest::addRow("%s, a speed limit", kind) << audio << o << QStringList{"--limit-rate", "2M"};

        o = DO();
        o.archiveFile = kArchive;
        QTest::addRow("%s, the archive", kind) << audio << o << QStringList{"--download-archive", kArchive};

        o.subtitles = DO::Subtitles::Embed;
        o.sponsorBlock = DO::SponsorBlock::Remove;
        o.embedChapters = true;
        o.splitChapters = true;
        o.rangeTo = QStringLiteral("5:00");
        o.rateLimit = QStringLiteral("500K");
        QStringList all = audio ? QStringList() : QStringList{"--sub-langs", "en", "--embed-subs"};
        all << "--sponsorblock-remove" << "sponsor";
        if (!audio)
            all << "--embed-chapters";
        all << "--split-chapters" << "-o" << part << "--download-sections" << "*0-300" << "--limit-rate" << "500K"
            << "--download-archive" << kArchive;
        QTest::addRow("%s, every option at once", kind) << audio << o << all;
    }
}

void TestDownloadOptions::arguments()
{
    QFETCH(bool, audio);
    QFETCH(DownloadOptions, options);
    QFETCH(QStringList, expected);
    QCOMPARE(optionPart(audio, options), expected);
}

// The parts' template holds the folder as the download's own output does: a
// "%" in it is no template field.
void TestDownloadOptions::chapterPartsKeepTheFolder()
{
    DownloadOptions o;
    o.splitChapters = true;
    const QString folder = QStringLiteral("/home/user/100% Music/");
    QCOMPARE(optionPart(true, o, folder),
             (QStringList{"--split-chapters", "-o",
                          "chapter:/home/user/100%% Music/" + DownloadArgs::ChapterPartTemplate}));
}

void TestDownloadOptions::refusedValuesNeverReachTheEngine_data()
{
    QTest::addColumn<bool>("audio");
    QTest::addColumn<DownloadOptions>("options");
    using DO = DownloadOptions;
    DO o;
    o.rateLimit = QStringLiteral("fast");
    QTest::newRow("a speed that is none") << true << o;
    o = DO();
    o.rateLimit = QStringLiteral("2M --exec x");
    QTest::newRow("a speed with an option after it") << false << o;
    o = DO();
    o.subtitles = DO::Subtitles::Beside;
    o.subtitleLanguages = QStringLiteral("en;rm");
    QTest::newRow("a language list that is none") << false << o;
    o.subtitleLanguages = QStringLiteral(" ");
    QTest::newRow("subtitles in no language") << false << o;
    o = DO();
    o.rangeFrom = QStringLiteral("2:00");
    o.rangeTo = QStringLiteral("1:00");
    QTest::newRow("a reversed range") << true << o;
    o.rangeFrom = QStringLiteral("soon");
    QTest::newRow("a range that is no time") << false << o;
    o = DO();
    o.sponsorBlock = DO::SponsorBlock::Mark;
    o.sponsorCategories = QStringList{"sponsor", "all,-x"};
    QTest::newRow("a SponsorBlock category the engine lacks") << true << o;
    o.sponsorCategories = QStringList{"sponsor"};
    o.sponsorBlockApi = QStringLiteral("file:///etc/passwd");
    QTest::newRow("a SponsorBlock server that is none") << true << o;
    o = DO();
    o.archiveFile = QStringLiteral("$HOME/archive.txt");
    QTest::newRow("an archive the engine would move") << true << o;
}

void TestDownloadOptions::refusedValuesNeverReachTheEngine()
{
    QFETCH(bool, audio);
    QFETCH(DownloadOptions, options);
    QVERIFY(downloadArguments(choice(audio, options), kId, kFolder).isEmpty());
    QVERIFY(row(audio, options).Sufijo.isEmpty());
}

void TestDownloadOptions::keptRowsWithOptions_data()
{
    QTest::addColumn<bool>("audio");
    QTest::addColumn<DownloadOptions>("options");
    using DO = DownloadOptions;
    for (const bool audio : {true, false}) {
        const char *kind = audio ? "audio" : "video";
        DO o;
        QTest::addRow("%s, no options", kind) << audio << o;
        o.subtitles = DO::Subtitles::Embed;
        o.subtitleLanguages = QStringLiteral("en.*,-live_chat");
        o.autoSubtitles = true;
        QTest::addRow("%s, subtitles", kind) << audio << o;
        o.sponsorBlock = DO::SponsorBlock::Mark;
        o.sponsorCategories = DO::sponsorCategoryNames();
        o.sponsorBlockApi = QStringLiteral("https://sponsor.example");
        QTest::addRow("%s, subtitles and SponsorBlock", kind) << audio << o;
        o.embedChapters = o.splitChapters = true;
        o.rangeFrom = QStringLiteral("0:30");
        o.rateLimit = QStringLiteral("1.5M");
        o.archiveFile = kArchive;
        QTest::addRow("%s, every option", kind) << audio << o;
    }
}

// Rows made with any valid options are the program's own; so are the rows
// kept before there were options (the "no options" rows).
void TestDownloadOptions::keptRowsWithOptions()
{
    QFETCH(bool, audio);
    QFETCH(DownloadOptions, options);
    const VYKYTitem item = row(audio, options);
    QVERIFY(!item.Sufijo.isEmpty());
    QVERIFY(DownloadArgs::isOwnArguments(item, item.Sufijo, kArchive));
    // A row again without its archive is the program's own too.
    QVERIFY(DownloadArgs::isOwnArguments(item, DownloadArgs::withoutArchive(item.Sufijo), kArchive));
}

void TestDownloadOptions::tamperedOptionsRefused_data()
{
    QTest::addColumn<bool>("audio");
    QTest::addColumn<QStringList>("tail"); // after the choice's own arguments
    const QString part = QStringLiteral("chapter:") + kFolder + DownloadArgs::ChapterPartTemplate;
    QTest::newRow("an option of no option") << true << QStringList{"--exec", "rm x"};
    QTest::newRow("a speed that is none") << true << QStringList{"--limit-rate", "fast"};
    QTest::newRow("a value missing") << true << QStringList{"--limit-rate"};
    QTest::newRow("another archive") << true << QStringList{"--download-archive", "/home/user/.bashrc"};
    QTest::newRow("subtitles for audio") << true << QStringList{"--write-subs", "--sub-langs", "en"};
    QTest::newRow("subtitles without languages") << false << QStringList{"--write-subs"};
    QTest::newRow("a language list that is none") << false << QStringList{"--write-subs", "--sub-langs", "en;x"};
    QTest::newRow("a reversed range") << true << QStringList{"--download-sections", "*300-200"};
    QTest::newRow("a range of chapters") << true << QStringList{"--download-sections", "intro"};
    QTest::newRow("a range past 100 hours") << true << QStringList{"--download-sections", "*0-360001"};
    QTest::newRow("subtitles written and embedded") << false << QStringList{"--write-subs", "--sub-langs", "en", "--embed-subs"};
    QTest::newRow("parts elsewhere")
        << true << QStringList{"--split-chapters", "-o", "chapter:/etc/%(title)s.%(ext)s"};
    QTest::newRow("a second output") << true << QStringList{"--split-chapters", "-o", part, "-o", "/tmp/x"};
    QTest::newRow("an unknown category") << false << QStringList{"--sponsorblock-remove", "sponsor,all"};
    QTest::newRow("a server that is none") << false
                                           << QStringList{"--sponsorblock-mark", "intro", "--sponsorblock-api", "-x"};
    QTest::newRow("options out of their order") << true << QStringList{"--limit-rate", "2M", "--split-chapters", "-o", part};
    QTest::newRow("an option twice") << true << QStringList{"--limit-rate", "2M", "--limit-rate", "4M"};
}

void TestDownloadOptions::tamperedOptionsRefused()
{
    QFETCH(bool, audio);
    QFETCH(QStringList, tail);
    const VYKYTitem item = row(audio, {});
    QVERIFY(DownloadArgs::isOwnArguments(item, item.Sufijo, kArchive));
    QVERIFY(!DownloadArgs::isOwnArguments(item, item.Sufijo + tail, kArchive));
}

void TestDownloadOptions::againWithoutArchive()
{
    DownloadOptions o;
    o.archiveFile = kArchive;
    o.rateLimit = QStringLiteral("2M");
    const QStringList with = row(true, o).Sufijo;
    o.archiveFile.clear();
    QCOMPARE(DownloadArgs::withoutArchive(with), row(true, o).Sufijo);
    QCOMPARE(DownloadArgs::withoutArchive(row(true, o).Sufijo), row(true, o).Sufijo);
}

void TestDownloadOptions::chapterTitleOfAPart_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/m/Album - 001 First Song.mp3" << 1 << "First Song";
    QTest::newRow("the album's title holds the mark")
        << "/m/Live - 002 - 001 Tour - 002 Encore.mp3" << 2 << "Encore";
    QTest::newRow("a chapter past 999") << "/m/Long - 1000 Last.mp3" << 1000 << "Last";
    QTest::newRow("points in the title") << "/m/A - 010 Op. 2.1.mp4" << 10 << "Op. 2.1";
    QTest::newRow("not the template") << "/m/other name.mp3" << 1 << "other name";
}

void TestDownloadOptions::chapterTitleOfAPart()
{
    QFETCH(QString, file);
    QFETCH(int, number);
    QTEST(ChapterParts::chapterTitle(file, number), "title");
}

QTEST_GUILESS_MAIN(TestDownloadOptions)
#include "tst_downloadoptions.moc"
