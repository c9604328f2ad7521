/*
 * Checks how a download choice, a video id and a folder become the argument list for the engine
 * and the queue item that carries it. Each table test has a method ending in _data that fills
 * rows, and its partner runs once per row and fetches the columns by name. Several expected lists
 * are stated twice, as a literal vector and as a command-line text put through CommandLine::split,
 * so both must lead to the same arguments. Expected addresses mostly come from
 * DownloadArgs::watchAddress itself, so the tests follow whatever site address is in force. One
 * test starts the real engine against a local server and is skipped where the tools are missing.
 */
#include <QtTest>

#include "engine/SiteAddress.h"
#include "engine/EngineArgs.h"
#include "platform/CommandLine.h"
#include "support/LocalHttpServer.h"
#include "support/TestMedia.h"

namespace {

// Ends in a slash because the file name template is appended directly; without it the last folder
// name and the title would run together.
const QString kFolder = QStringLiteral("/home/user/Music/");
const QString kId = QStringLiteral("dQw4w9WgXcQ");
// Text form of kTagArgs. The quotes keep "-id3v2_version 3" together as one argument when split,
// and the two leading blanks only separate it from what stands before.
const QString kTags = QStringLiteral(
    "  --embed-thumbnail --add-metadata --postprocessor-args \"-id3v2_version 3\"");
// Must list the same arguments as kTags in the same order; the last one holds a blank and is still
// a single element.
const QStringList kTagArgs = {QStringLiteral("--embed-thumbnail"), QStringLiteral("--add-metadata"),
                              QStringLiteral("--postprocessor-args"),
                              QStringLiteral("-id3v2_version 3")};

// The leading blank lets callers join pieces of text; splitting must not turn it into an empty
// first argument.
QString address(const QString &id = kId)
{
    return QLatin1Char(' ') + DownloadArgs::watchAddress(id);
}

// Puts the folder between the quotes unescaped, so it fits plain folders such as kFolder. Rows
// with quotes or percent signs write their escaped text out by hand.
QString output(const QString &folder = kFolder)
{
    return QStringLiteral(" -o \"") + folder + QStringLiteral("%(title)s.%(ext)s\"");
}

// The entry is an index into audioEntries(), 0 for highest available up to 5 for WAV. It is not
// range-checked here, which lets outOfRangeGivesNothing pass -1 and 6.
DownloadChoice audio(int entry, bool normalize = false)
{
    DownloadChoice c;
    c.audio = true;
    c.audioEntry = entry;
    c.normalize = normalize;
    return c;
}

// Both numbers are indexes, into formatEntries() and heightEntries(): video(1, 2) is MP4 at 720.
// Out-of-range values pass through unchecked here too.
DownloadChoice video(int format, int height)
{
    DownloadChoice c;
    c.audio = false;
    c.formatEntry = format;
    c.heightEntry = height;
    return c;
}

// Splits at bars rather than blanks so that an argument could hold a blank. Empty parts are kept,
// so a doubled bar would add an empty argument.
QStringList args(const QString &s)
{
    return s.split(QLatin1Char('|'));
}

// The arguments were once made as one command-line text and split before
// the engine ran; the strings below are what that made, with "@watch@" for
// the site's watch address before the id. The vectors made now must be
// exactly what those strings split into.
QString oldForm(QString text)
{
    // The text is taken by value because replace() edits it in place. An empty id yields just the
    // address up to where the id goes, so "@watch@abc" turns into the watch address of abc.
    return text.replace(QStringLiteral("@watch@"), DownloadArgs::watchAddress(QString()));
}

} // namespace

// Lets a DownloadChoice travel through QVariant, which the "choice" column of queueItem needs. It
// has to stand outside the class and the unnamed namespace.
Q_DECLARE_METATYPE(DownloadChoice)

class tst_downloadargs : public QObject {
    Q_OBJECT
private slots:
    // Pins the texts character by character, doubled and trailing blanks included. Their order
    // matters as much, since a DownloadChoice stores only the index of an entry.
    void entryTexts()
    {
        QCOMPARE(DownloadArgs::audioEntries(),
                 QStringList({"MP3 Highest available (Recommended)",
                              "MP3  320 (Force Best Quality) ", "MP3  192 (Force High Quality) ",
                              "MP3  128 (Force Mid Quality)", "MP3  96   (Force Low Quality)",
                              "WAV Uncompressed"}));
        QCOMPARE(DownloadArgs::heightEntries(),
                 QStringList({"MAX", "1080", "720", "480", "360", "240", "144"}));
        QCOMPARE(DownloadArgs::formatEntries(), QStringList({"WEBM", "MP4", "MKV"}));
    }

    void watchAddress()
    {
        // The literal address is expected only while this variable is empty; the check after it
        // holds for another site address as well.
        if (qEnvironmentVariableIsEmpty("CLIPVANE_SITE_URL"))
            QCOMPARE(DownloadArgs::watchAddress(kId),
                     QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ"));
        QVERIFY(DownloadArgs::watchAddress(kId).endsWith(QStringLiteral("/watch?v=") + kId));
    }

    // An entry downloads from its own page, unless that page is the site's
    // and the entry has an id: then from the site's watch address of its id.
    void downloadAddress_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("fetched");
        // Asked from the code instead of written out, so the rows stay right when the site address
        // is changed through the environment.
        const QString watch = DownloadArgs::watchAddress(kId);
        const QString site = SiteAddress::site();
        QTest::newRow("no page") << kId << "" << watch;
        QTest::newRow("page elsewhere") << kId << "http://127.0.0.2:8080/ld.html" << "http://127.0.0.2:8080/ld.html";
        QTest::newRow("https page elsewhere") << kId << "https://example.org/v/1?x=2" << "https://example.org/v/1?x=2";
        // A page on the site is replaced by the watch address of the id, whatever its path:
        // /shorts/ plus the id is fetched as /watch?v= plus the id.
        QTest::newRow("the site's own page") << kId << site + "/shorts/" + kId << watch;
        // Page text that is no http or https address falls back to the watch address. This one
        // would otherwise stand first in the list, where it reads as an option and not as an
        // address.
        QTest::newRow("not an address") << kId << "--exec=rm" << watch;
        QTest::newRow("other scheme") << kId << "file:///etc/passwd" << watch;
        // A feed's entry lists no id: its address is all there is to fetch.
        QTest::newRow("no id, a page elsewhere") << "" << "http://127.0.0.2:8080/e1.mp3" << "http://127.0.0.2:8080/e1.mp3";
        // Without an id there is no watch address to prefer, so even a page on the site is fetched
        // as it stands.
        QTest::newRow("no id, the site's own page") << "" << site + "/feed/e1.mp3" << site + "/feed/e1.mp3";
    }
    void downloadAddress()
    {
        QFETCH(QString, id);
        QFETCH(QString, page);
        QFETCH(QString, fetched);
        // The rule is checked alone first, then through makeQueueItem, which must put the same
        // address first in Sufijo.
        QCOMPARE(SiteAddress::downloadUrl(id, page), fetched);
        VYKYTitem result;
        result.videoId = id;
        result.webpage = page;
        const VYKYTitem item = makeQueueItem(result, audio(3), kFolder);
        QCOMPARE(item.Sufijo.first(), fetched);
        // The item keeps the page as given even when the watch address is fetched instead, so for
        // the "--exec=rm" row webpage still holds that text.
        QCOMPARE(item.webpage, page);
        // An item's own list must be accepted. The same list with two arguments added, with its
        // first one exchanged, or an empty list must all be refused.
        QVERIFY(DownloadArgs::isOwnArguments(item, item.Sufijo));
        QVERIFY(!DownloadArgs::isOwnArguments(item, item.Sufijo + QStringList{"--exec", "rm x"}));
        // Changes a copy, so the item the list is judged against keeps its own arguments.
        QStringList swapped = item.Sufijo;
        swapped.first() = QStringLiteral("--exec=rm");
        QVERIFY(!DownloadArgs::isOwnArguments(item, swapped));
        QVERIFY(!DownloadArgs::isOwnArguments(item, {}));
    }

    // Each row holds the expected result in two notations, "expected" as a whole command line and
    // "argv" as the list that follows the address.
    void audioTable_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("argv"); // after the address
        QTest::addColumn<QString>("label");

        const QStringList out = {"-o", kFolder + "%(title)s.%(ext)s"};
        // common and commonArgs are the same options as text and as list; a change to one needs
        // the same change to the other.
        const QString common = QStringLiteral(" --user-agent default -i --no-playlist");
        const QStringList commonArgs = args("--user-agent|default|-i|--no-playlist");

        // Entry 0 is the one audio entry that selects a format with -f, and it asks for quality 0
        // instead of a bit rate. Its label is nevertheless the 320 one.
        QTest::newRow("0 highest available")
            << 0
            << address() + common + " -f \"ba/b\" --extract-audio --audio-format mp3 --audio-quality 0 "
                   + output() + kTags
            << commonArgs + args("-f|ba/b|--extract-audio|--audio-format|mp3|--audio-quality|0") + out
                   + kTagArgs
            << "MP3 320 (Best Quality)";
        // The rate goes to the engine and the label to the queue item. These labels are not the
        // texts of audioEntries(): entry 2 reads "MP3  192 (Force High Quality) " in the list but
        // "MP3 192 (High Quality)" here.
        const struct { int entry; const char *rate; const char *label; } mp3[] = {
            {1, "320k", "MP3 320 (Best Quality)"},
            {2, "192k", "MP3 192 (High Quality)"},
            {3, "128k", "MP3 128 (Mid Quality)"},
            {4, "96k", "MP3 96 (Low Quality)"},
        };
        for (const auto &m : mp3) {
            const QString rate = QString::fromLatin1(m.rate);
            // Names the row from entry and rate, such as "2 mp3 192k". The pointer from qPrintable
            // refers to a temporary that lives to the end of this whole statement.
            QTest::newRow(qPrintable(QStringLiteral("%1 mp3 %2").arg(m.entry).arg(rate)))
                << m.entry
                << address() + common + " --extract-audio --audio-format mp3 --audio-quality "
                       + rate + " " + output() + kTags
                << commonArgs + args("--extract-audio|--audio-format|mp3|--audio-quality") + QStringList{rate}
                       + out + kTagArgs
                << QString::fromLatin1(m.label);
        }
        // WAV takes neither a rate nor the tag arguments, so its list ends with the output value.
        // The doubled blank in the text must not produce an empty argument.
        QTest::newRow("5 wav, no tags")
            << 5 << address() + common + "  --extract-audio --audio-format wav " + output()
            << commonArgs + args("--extract-audio|--audio-format|wav") + out
            << "WAV (Uncompressed)";
    }

    void audioTable()
    {
        QFETCH(int, entry);
        QFETCH(QString, expected);
        QFETCH(QStringList, argv);
        QFETCH(QString, label);

        const QStringList made = downloadArguments(audio(entry), kId, kFolder);
        QCOMPARE(made, CommandLine::split(expected));
        // Compares without CommandLine::split, so a mistake in splitting and one in the arguments
        // cannot cancel each other out unseen.
        QCOMPARE(made, QStringList{DownloadArgs::watchAddress(kId)} + argv);
        QCOMPARE(DownloadArgs::audioLabel(entry), label);
    }

    // Builds all 21 pairs of 3 formats and 7 heights, with the row indexes being the very numbers
    // a DownloadChoice holds.
    void videoTable_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("size");

        const char *const names[] = {"WEBM", "MP4", "MKV"};
        // The height filter goes between before and after. MP4 at 720 gives "bestvideo[ext=mp4]" +
        // "[height<=720]" + "+bestaudio[ext=m4a]/best[ext=mp4]/best", so only the video part is
        // limited, not the fallbacks behind the slashes.
        const char *const before[] = {"bestvideo", "bestvideo[ext=mp4]", "bestvideo[ext=webm]"};
        const char *const after[] = {"+bestaudio/best", "+bestaudio[ext=m4a]/best[ext=mp4]/best",
                                     "+bestaudio[ext=m4a]/best[ext=mp4]/best"};
        const char *const heights[] = {"MAX", "1080", "720", "480", "360", "240", "144"};
        for (int f = 0; f < 3; ++f) {
            for (int h = 0; h < 7; ++h) {
                // Entry 0 is MAX and means no limit, hence an empty filter and an empty size text.
                const QString filter =
                    h == 0 ? QString() : QStringLiteral("[height<=%1]").arg(heights[h]);
                // The label joins name and filter without a blank, "MP4[height<=720]", but MAX is
                // set off by one, "MP4 MAX".
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(names[f], heights[h])))
                    << f << h << QString::fromLatin1(before[f]) + filter + after[f]
                    << QString::fromLatin1(names[f]) + (h == 0 ? QStringLiteral(" MAX") : filter)
                    << filter;
            }
        }
    }

    void videoTable()
    {
        QFETCH(int, format);
        QFETCH(int, height);
        QFETCH(QString, selection);
        QFETCH(QString, label);
        QFETCH(QString, size);

        const QStringList made = downloadArguments(video(format, height), kId, kFolder);
        QCOMPARE(made, CommandLine::split(address() + "  -f \"" + selection + "\"" + output()));
        // A video list has exactly these five arguments; the user agent, playlist and tag options
        // of the audio lists are absent.
        QCOMPARE(made, QStringList({DownloadArgs::watchAddress(kId), "-f", selection, "-o",
                                    kFolder + "%(title)s.%(ext)s"}));
        QCOMPARE(DownloadArgs::videoLabel(format, height), label);
        QCOMPARE(DownloadArgs::heightFilter(height), size);
    }

    // The folder reaches the engine as one "-o" value naming that folder.
    void folderStaysOneArgument_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("value");
        // What the old text form made of entry 1 (MP3 320) and of MP4 720.
        QTest::addColumn<QString>("oldAudio");
        QTest::addColumn<QString>("oldVideo");

        // These texts stop right after "-o ", so that each row can supply its own quoted output
        // value.
        const QString a = QStringLiteral(" @watch@dQw4w9WgXcQ --user-agent default -i --no-playlist --extract-audio --audio-format mp3 --audio-quality 320k  -o ");
        const QString tags = QStringLiteral("  --embed-thumbnail --add-metadata --postprocessor-args \"-id3v2_version 3\"");
        const QString v = QStringLiteral(" @watch@dQw4w9WgXcQ  -f \"bestvideo[ext=mp4][height<=720]+bestaudio[ext=m4a]/best[ext=mp4]/best\" -o ");
        // Completes both old texts with the row's output value. The tag options follow it for
        // audio, while the video text ends there.
        const auto row = [&](const char *name, const QString &folder, const QString &value, const QString &oldOutput) {
            QTest::newRow(name) << folder << value << oldForm(a + oldOutput + tags) << oldForm(v + oldOutput);
        };
        row("plain", kFolder, kFolder + "%(title)s.%(ext)s",
            "\"/home/user/Music/%(title)s.%(ext)s\"");
        row("blanks", "/home/user/My Music/", "/home/user/My Music/%(title)s.%(ext)s",
            "\"/home/user/My Music/%(title)s.%(ext)s\"");
        // A percent sign in the folder is doubled, because the engine reads the "-o" value as a
        // template: "100% hits" must go out as "100%% hits" to name the same folder.
        row("percent", "/home/user/100% hits/", "/home/user/100%% hits/%(title)s.%(ext)s",
            "\"/home/user/100%% hits/%(title)s.%(ext)s\"");
        // Looks like a template field but is part of the folder's name; doubling its percent sign
        // keeps the engine from filling in the id.
        row("template in folder", "/data/%(id)s/", "/data/%%(id)s/%(title)s.%(ext)s",
            "\"/data/%%(id)s/%(title)s.%(ext)s\"");
        // In the value the quotes stand bare. Only the text form puts a backslash before them,
        // since only text is split.
        row("quotes", "/home/user/say \"hi\" -x/", "/home/user/say \"hi\" -x/%(title)s.%(ext)s",
            "\"/home/user/say \\\"hi\\\" -x/%(title)s.%(ext)s\"");
        // In the text, backslashes directly before a quote are doubled and one more escapes the
        // quote: the two before the first quote become five, the one before the second becomes
        // three.
        row("quote and backslashes", "/tmp/a\\\\\"b \\\"/", "/tmp/a\\\\\"b \\\"/%(title)s.%(ext)s",
            "\"/tmp/a\\\\\\\\\\\"b \\\\\\\"/%(title)s.%(ext)s\"");
        // Backslashes that no quote follows stay single in the text, the last one included,
        // because the file name template comes after it.
        row("windows", "C:\\Users\\Ann Lee\\Music\\", "C:\\Users\\Ann Lee\\Music\\%(title)s.%(ext)s",
            "\"C:\\Users\\Ann Lee\\Music\\%(title)s.%(ext)s\"");
        row("unicode", "/home/ånn/Música €/", "/home/ånn/Música €/%(title)s.%(ext)s",
            "\"/home/ånn/Música €/%(title)s.%(ext)s\"");
    }

    void folderStaysOneArgument()
    {
        QFETCH(QString, folder);
        QFETCH(QString, value);
        QFETCH(QString, oldAudio);
        QFETCH(QString, oldVideo);

        // The list must be as long as the one for kFolder in every audio entry; a folder broken up
        // at its blanks would make it longer.
        for (int entry = 0; entry < 6; ++entry) {
            const QStringList argv = downloadArguments(audio(entry), kId, folder);
            const QStringList plain = downloadArguments(audio(entry), kId, kFolder);
            QCOMPARE(argv.size(), plain.size());
            // The position of "-o" differs between entries, so it is searched. A missing option
            // gives -1, which the next check stops before the value after it is read.
            const int o = int(argv.indexOf(QStringLiteral("-o")));
            QVERIFY(o > 0);
            QCOMPARE(argv.at(o + 1), value);
        }
        const QStringList argv = downloadArguments(video(1, 2), kId, folder);
        QCOMPARE(argv.size(), 5);
        QCOMPARE(argv.at(4), value);
        QCOMPARE(downloadArguments(audio(1), kId, folder), CommandLine::split(oldAudio));
        QCOMPARE(argv, CommandLine::split(oldVideo));
    }

    // Whatever the listing printed as an id stays inside the watch address.
    void hostileVideoId_data()
    {
        // The text column quotes the address only where the id holds a blank or a tab; the list
        // made from the same id never needs quotes.
        QTest::addColumn<QString>("id");
        // The address as the old text form wrote it.
        QTest::addColumn<QString>("oldAddress");
        QTest::newRow("blank") << "abc def" << "\"@watch@abc def\"";
        QTest::newRow("option") << "x --exec rm" << "\"@watch@x --exec rm\"";
        // The hyphen does no harm without quotes, because the address stands in front of it and
        // the argument does not begin with it.
        QTest::newRow("leading hyphen") << "-oxyz" << "@watch@-oxyz";
        // The id's own quotes are escaped in the text, so the words behind them remain part of the
        // address.
        QTest::newRow("quotes") << "a\" --exec \"touch /tmp/p" << "\"@watch@a\\\" --exec \\\"touch /tmp/p\"";
        // One backslash before a quote becomes three in the text: the doubled one, plus the one
        // that escapes the quote.
        QTest::newRow("backslash quote") << "a\\\" -f \\\"b" << "\"@watch@a\\\\\\\" -f \\\\\\\"b\"";
        // No quote follows these two backslashes, so they mean themselves and are not doubled.
        QTest::newRow("trailing backslashes") << "abc\\\\" << "@watch@abc\\\\";
        QTest::newRow("tab") << "a\tb" << "\"@watch@a\tb\"";
        QTest::newRow("empty") << "" << "@watch@";
    }

    void hostileVideoId()
    {
        QFETCH(QString, id);
        QFETCH(QString, oldAddress);
        // Three lists of different shape: MP3 with format selection and tags, WAV without tags,
        // and video.
        for (const DownloadChoice &c : {audio(0), audio(5), video(2, 3)}) {
            const QStringList argv = downloadArguments(c, id, kFolder);
            const QStringList plain = downloadArguments(c, kId, kFolder);
            QCOMPARE(argv.first(), DownloadArgs::watchAddress(id));
            // Everything behind the address must equal the list for an ordinary id, so the id can
            // influence the first argument only.
            QCOMPARE(argv.mid(1), plain.mid(1));
        }
        const QString oldHighest = QStringLiteral(
            " --user-agent default -i --no-playlist -f \"ba/b\" --extract-audio --audio-format mp3 "
            "--audio-quality 0  -o \"/home/user/Music/%(title)s.%(ext)s\"  --embed-thumbnail "
            "--add-metadata --postprocessor-args \"-id3v2_version 3\"");
        QCOMPARE(downloadArguments(audio(0), id, kFolder),
                 CommandLine::split(QLatin1Char(' ') + oldForm(oldAddress) + oldHighest));
    }

    void folderRefused_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << kFolder << false;
        QTest::newRow("percent") << "/home/user/100%/" << false;
        QTest::newRow("tilde inside") << "/home/user/a~b/" << false;
        // A dollar sign is refused wherever it stands, even with no name behind it, as in "price
        // $/". A tilde is refused only as the first character, so "a~b" passes.
        QTest::newRow("variable") << "/home/$USER/Music/" << true;
        QTest::newRow("braced variable") << "/data/${HOME}/" << true;
        QTest::newRow("lone dollar") << "/data/price $/" << true;
        QTest::newRow("leading tilde") << "~/Music/" << true;
        QTest::newRow("leading tilde user") << "~root/" << true;
    }

    void folderRefused()
    {
        QFETCH(QString, folder);
        QFETCH(bool, refused);

        // An empty text means the folder can be used; otherwise the text is a message that names
        // the folder.
        const QString problem = DownloadArgs::folderProblem(folder);
        QCOMPARE(!problem.isEmpty(), refused);
        if (refused)
            QVERIFY(problem.contains(folder));
        // A refused folder never reaches an argument string, so nothing of
        // it can be queued or downloaded.
        QCOMPARE(downloadArguments(audio(3), kId, folder).isEmpty(), refused);
        QCOMPARE(downloadArguments(video(0, 0), kId, folder).isEmpty(), refused);
        VYKYTitem result;
        result.videoId = kId;
        // makeQueueItem still returns an item for a refused folder; the refusal shows only in its
        // empty Sufijo.
        QCOMPARE(makeQueueItem(result, audio(1), folder).Sufijo.isEmpty(), refused);
    }

    void queueItem_data()
    {
        QTest::addColumn<DownloadChoice>("choice");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("formatAudio");
        QTest::addColumn<QString>("formatVideo");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("normalize");

        // Normalize is a text, "X" when the switch is set and empty otherwise. For audio rows the
        // video format and size stay empty.
        QTest::newRow("highest, normalise down")
            << audio(0, true) << "AUDIO" << "MP3 320 (Best Quality)" << "" << "" << "X";
        QTest::newRow("192, normalise up")
            << audio(2, false) << "AUDIO" << "MP3 192 (High Quality)" << "" << "" << "";
        QTest::newRow("wav takes the mark too")
            << audio(5, true) << "AUDIO" << "WAV (Uncompressed)" << "" << "" << "X";
        DownloadChoice mp4max = video(1, 0);
        mp4max.normalize = true; // the switch plays no part for video
        QTest::newRow("mp4 max")
            << mp4max << "VIDEO" << "" << "MP4 MAX" << "" << "";
        // The height appears twice, within the video label and alone as size; for MAX the size is
        // empty.
        QTest::newRow("webm 480")
            << video(0, 3) << "VIDEO" << "" << "WEBM[height<=480]" << "[height<=480]" << "";
        QTest::newRow("mkv 144")
            << video(2, 6) << "VIDEO" << "" << "MKV[height<=144]" << "[height<=144]" << "";
    }

    void queueItem()
    {
        QFETCH(DownloadChoice, choice);
        QFETCH(QString, type);
        QFETCH(QString, formatAudio);
        QFETCH(QString, formatVideo);
        QFETCH(QString, size);
        QFETCH(QString, normalize);

        VYKYTitem result;
        result.videoId = kId;
        result.title = QStringLiteral("Some Title");
        result.duration = QStringLiteral("0:03:33");
        result.author = QStringLiteral("Someone");
        result.percentaje = 45;     // a results entry never carries progress,
        result.Downloaded = true;   // but a queue item starts fresh anyway
        const QString folder = QStringLiteral("/home/user/Music/");

        const VYKYTitem item = makeQueueItem(result, choice, folder);
        QCOMPARE(item.percentaje, 0);
        QCOMPARE(item.Downloaded, false);
        QCOMPARE(item.videoId, result.videoId);
        QCOMPARE(item.title, result.title);
        QCOMPARE(item.duration, result.duration);
        QCOMPARE(item.author, result.author);
        QCOMPARE(item.AudioorVideo, type);
        QCOMPARE(item.FormatAudio, formatAudio);
        QCOMPARE(item.FormatVideo, formatVideo);
        QCOMPARE(item.SizeVideo, size);
        QCOMPARE(item.Normalize, normalize);
        QVERIFY(item.Cover.isEmpty());
        // The result has no webpage, so the item's list must be the same as one made directly from
        // the id.
        QCOMPARE(item.Sufijo, downloadArguments(choice, kId, folder));
        QCOMPARE(item.folder, folder);
        QVERIFY(item.errorText.isEmpty());
    }

    void highestAvailableIsTheHighest()
    {
        // If one of these options were missing, indexOf would give -1 and the check would read the
        // address at index 0, ending in a plain mismatch.
        const QStringList argv = downloadArguments(audio(0, true), kId, kFolder);
        // A page with no audio alone still gives its sound.
        QCOMPARE(argv.at(argv.indexOf(QStringLiteral("-f")) + 1), QStringLiteral("ba/b"));
        QCOMPARE(argv.at(argv.indexOf(QStringLiteral("--audio-quality")) + 1), QStringLiteral("0"));
        QCOMPARE(DownloadArgs::audioLabel(0), DownloadArgs::audioLabel(1));
    }

    // The real engine, fed the split arguments, writes into the folder itself
    // even when its name holds "%", blanks and quotes.
    void realEngineWritesIntoTheFolder()
    {
        const QString engine = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
        if (engine.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            QSKIP("yt-dlp or ffmpeg missing");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The served file gets its own directory, apart from the download folder, so the file
        // found at the end can only come from the engine.
        const QString served = dir.filePath(QStringLiteral("srv"));
        QVERIFY(QDir().mkpath(served));
        QString error;
        // makeMp3 reports failure by an empty result, hence the negation; the reason is in error.
        QVERIFY2(!TestMedia::makeMp3(served, QStringLiteral("clip.mp3"), QStringLiteral("Clip"),
                                     1.0, 128, &error)
                      .isEmpty(),
                 qPrintable(error));
        // The slash is added by hand because the folder must end in one. The name combines a
        // percent sign, blanks, quotes and something that looks like a template field.
        const QString folder = dir.filePath(QStringLiteral("100% hits \"q\" %(id)s")) + "/";
        QVERIFY(QDir().mkpath(folder));
        LocalHttpServer server(served);
        QVERIFY2(server.start(), qPrintable(server.errorString()));

        // Entry 5 keeps the run short of the tag and thumbnail arguments. The first argument is
        // then exchanged for the local server's address, so the test does not depend on the site.
        QStringList argv = downloadArguments(audio(5), kId, folder);
        argv[0] = server.url(QStringLiteral("clip.mp3")).toString();
        QProcess run;
        // Both output channels go into one log, which is shown if the exit code or the file is
        // wrong.
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(engine, argv);
        QVERIFY(run.waitForFinished(60000));
        const QByteArray log = run.readAll();
        QVERIFY2(run.exitCode() == 0, log.constData());
        // The title part is the served file's base name and the extension comes from the WAV
        // entry. Finding it here shows the doubled percent signs came out single again.
        QVERIFY2(QFile::exists(folder + "clip.wav"), log.constData());
    }

    // Tries the first value past each end that matters: audio entries run 0 to 5, formats 0 to 2,
    // heights 0 to 6. An empty list is the only sign of a bad index.
    void outOfRangeGivesNothing()
    {
        QVERIFY(downloadArguments(audio(6), kId, kFolder).isEmpty());
        QVERIFY(downloadArguments(audio(-1), kId, kFolder).isEmpty());
        QVERIFY(downloadArguments(video(3, 0), kId, kFolder).isEmpty());
        QVERIFY(downloadArguments(video(0, 7), kId, kFolder).isEmpty());
    }
};

// Starts without a GUI application, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_downloadargs)
#include "tst_downloadargs.moc"
