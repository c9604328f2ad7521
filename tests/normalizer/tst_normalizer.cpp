// The normaliser on real MP3 files: what comes out, and that the download is
// never lost when a run cannot finish.
#include "Decoders.h"
#include "HeldPcm.h"
#include "Mp3Fixture.h"
#include "engine/Mp3Encoder.h"
#include "engine/Normalizer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace fixture;

Q_DECLARE_METATYPE(fixture::Wave)

// A tmpfs of its own on folder for one test.
struct SmallDisk {
    QByteArray where;
    bool mounted = false;
    SmallDisk(const QString &folder, const char *options, bool readOnly)
        : where(QFile::encodeName(folder))
    {
        mounted = ::mount("tmpfs", where.constData(), "tmpfs", readOnly ? MS_RDONLY : 0, options) == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(where.constData(), MNT_DETACH);
    }
};

// The program's own decoder reading the whole file straight through.
static std::vector<float> decodeStraight(const QString &mp3, int &channels, long &rate)
{
    std::vector<float> samples;
    Mp3Decoder dec(mp3);
    if (!dec.open())
        return samples;
    channels = dec.channels();
    rate = dec.rate();
    std::vector<float> block(1 << 16);
    for (qint64 n; (n = dec.read(block.data(), qint64(block.size()))) > 0;)
        samples.insert(samples.end(), block.begin(), block.begin() + n);
    return samples;
}

// Kilobytes of /proc/self/status's field key ("VmRSS:", "VmHWM:").
static qint64 statusKb(const QByteArray &key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong();
    return -1;
}

// A sanitizer's shadow memory counts in the resident set, and its checks
// make an hour of audio take minutes: the long file is the plain build's.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool MemoryMeasurable = false;
#else
constexpr bool MemoryMeasurable = true;
#endif

static int mode(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

class tst_Normalizer : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work;
    QTemporaryDir temp; // the system temporary folder, as the runs see it
    QString downloads;

    NormalizeOptions options() { return {}; }

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        QVERIFY(temp.isValid());
        QVERIFY2(!lamePath().isEmpty(), "lame is needed for these tests");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        QCOMPARE(QDir::tempPath(), QDir(temp.path()).canonicalPath());
    }

    void init()
    {
        downloads = QDir(work.path()).filePath(QString::fromLatin1(QTest::currentTestFunction()));
        QDir(downloads).removeRecursively();
        QVERIFY(QDir().mkpath(downloads));
    }

    void cleanup()
    {
        // No run leaves anything in the temporary folder.
        QCOMPARE(entries(temp.path()), QStringList());
    }

    void normalizesToFullScale_data()
    {
        QTest::addColumn<Wave>("wave");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("negativePeak");
        QTest::addColumn<QStringList>("lameOptions");

        QTest::newRow("stereo sine at 0.5") << sine(0.5) << 2 << false << QStringList{"-b", "128"};
        QTest::newRow("negative peak -0.9, positive 0.6") << lopsided() << 2 << true
                                                            << QStringList{"-b", "320"};
        QTest::newRow("mono sine at 0.25") << sine(0.25, 1000) << 1 << false
                                           << QStringList{"-b", "96"};
        QTest::newRow("variable bit rate input") << sine(0.4, 300) << 2 << false
                                                 << QStringList{"-V", "2"};
        QTest::newRow("input without length header") << sine(0.5, 500) << 2 << false
                                                     << QStringList{"-b", "192", "-t"};
    }

    void normalizesToFullScale()
    {
        QFETCH(Wave, wave);
        QFETCH(int, channels);
        QFETCH(bool, negativePeak);
        QFETCH(QStringList, lameOptions);

        const QString mp3 = makeMp3(downloads, QStringLiteral("Tone"), 3.0, channels, wave, lameOptions);
        QVERIFY(!mp3.isEmpty());
        QVERIFY(::chmod(QFile::encodeName(mp3).constData(), 0644) == 0);
        const Measure before = measure(mp3);
        QVERIFY(before.ok);

        const NormalizeResult r = normalizeFile(mp3, mp3, options());
        QVERIFY2(r.ok(), qPrintable(r.message));
        QVERIFY(qAbs(r.peak - before.absPeak()) < 1e-4);

        // Same name, nothing beside it, same permissions.
        QCOMPARE(entries(downloads), QStringList{QStringLiteral("Tone.mp3")});
        QCOMPARE(mode(mp3), 0644);

        const Measure after = measure(mp3);
        QVERIFY(after.ok);
        QCOMPARE(after.channels, channels);
        QCOMPARE(after.frames, before.frames);
        // Full scale within what a 320 kbps re-encode keeps of the waveform.
        QVERIFY2(after.absPeak() > 0.97f && after.absPeak() < 1.03f,
                 qPrintable(QString::number(after.absPeak())));
        if (negativePeak) {
            QVERIFY2(after.min < -0.97f, qPrintable(QString::number(after.min)));
            QVERIFY2(after.max < 0.72f, qPrintable(QString::number(after.max)));
        }

        const QList<int> rates = frameBitrates(mp3);
        QVERIFY(rates.size() > 100);
        QCOMPARE(QSet<int>(rates.begin(), rates.end()), QSet<int>{320});
        // lame marks a constant-rate file with "Info" where a variable one has "Xing".
        QFile raw(mp3);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray head = raw.read(4096);
        QVERIFY(head.contains("Info"));
        QVERIFY(!head.contains("Xing"));
    }

    // A low-rate file (MPEG-2) is encoded at the highest rate lame allows for it.
    void lowSampleRate()
    {
        const QString mp3 = makeMp3(downloads, QStringLiteral("Low"), 2.0, 2, sine(0.5, 300),
                                    {"--resample", "22.05", "-b", "64"});
        QVERIFY(!mp3.isEmpty());
        const Measure before = measure(mp3);
        const NormalizeResult r = normalizeFile(mp3, mp3, options());
        QVERIFY2(r.ok(), qPrintable(r.message));
        const Measure after = measure(mp3);
        QCOMPARE(after.frames, before.frames);
        // 160 kbps at this rate keeps the level less tightly than 320 at 44.1 kHz.
        QVERIFY2(after.absPeak() > 0.9f && after.absPeak() < 1.05f,
                 qPrintable(QString::number(after.absPeak())));
    }

    void keepsTheTag()
    {
        const QString mp3 = makeMp3(downloads, QStringLiteral("Tagged"), 2.0, 2, sine(0.5));
        QVERIFY(!mp3.isEmpty());
        QVERIFY(addTag(mp3, QStringLiteral("Señor Title"), QStringLiteral("Some Artist")));

        const NormalizeResult r = normalizeFile(mp3, mp3, options());
        QVERIFY2(r.ok(), qPrintable(r.message));

        QFile raw(mp3);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        QVERIFY(bytes.startsWith("ID3"));
        QCOMPARE(int(bytes.at(3)), 3); // ID3v2.3
        QVERIFY(bytes.mid(bytes.size() - 128, 3) != "TAG"); // no ID3v1 added
        raw.close();

        TagLib::MPEG::File f(QFile::encodeName(mp3).constData());
        QVERIFY(f.hasID3v2Tag());
        QVERIFY(!f.hasID3v1Tag());
        QVERIFY(!f.hasAPETag());
        TagLib::ID3v2::Tag *tag = f.ID3v2Tag();
        QCOMPARE(QString::fromStdString(tag->title().to8Bit(true)), QStringLiteral("Señor Title"));
        QCOMPARE(QString::fromStdString(tag->artist().to8Bit(true)), QStringLiteral("Some Artist"));
        const auto pics = tag->frameListMap()["APIC"];
        QCOMPARE(pics.size(), 1u);
        auto *apic = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame *>(pics.front());
        QVERIFY(apic);
        QCOMPARE(QByteArray(apic->picture().data(), int(apic->picture().size())), picture());
        QCOMPARE(apic->type(), TagLib::ID3v2::AttachedPictureFrame::FrontCover);
        const auto privs = tag->frameListMap()["PRIV"];
        QCOMPARE(privs.size(), 1u);
        auto *priv = dynamic_cast<TagLib::ID3v2::PrivateFrame *>(privs.front());
        QVERIFY(priv);
        QCOMPARE(QByteArray(priv->data().data(), int(priv->data().size())), privateData());
    }

    void fileWithoutTagGetsNone()
    {
        const QString mp3 = makeMp3(downloads, QStringLiteral("Bare"), 1.0, 2, sine(0.5));
        QVERIFY(!mp3.isEmpty());
        QVERIFY(normalizeFile(mp3, mp3, options()).ok());
        QFile raw(mp3);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(!raw.read(3).startsWith("ID3"));
    }

    void progressStages_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("channels");
        QTest::newRow("four seconds") << 4.0 << 2;
        QTest::newRow("shorter than a few blocks") << 0.4 << 1;
    }

    void progressStages()
    {
        QFETCH(double, seconds);
        QFETCH(int, channels);
        const QString mp3 = makeMp3(downloads, QStringLiteral("Progress"), seconds, channels, sine(0.5));
        QVERIFY(!mp3.isEmpty());
        QList<int> stages;
        NormalizeOptions o = options();
        o.progress = [&](int stage) { stages << stage; };
        QVERIFY(normalizeFile(mp3, mp3, o).ok());
        QCOMPARE(stages, (QList<int>{510, 520, 530, 540, 550, 560, 570, 580, 590, 600}));
    }

    // A decoded peak above full scale is brought down, not clipped.
    void peakAboveFullScale()
    {
        const QString mp3 = makeMp3(downloads, QStringLiteral("Loud"), 2.0, 2, square(1.0));
        QVERIFY(!mp3.isEmpty());
        const Measure before = measure(mp3);
        QVERIFY2(before.absPeak() > 1.0f, qPrintable(QString::number(before.absPeak())));

        const NormalizeResult r = normalizeFile(mp3, mp3, options());
        QVERIFY2(r.ok(), qPrintable(r.message));
        QVERIFY(r.gain < 1.0);
        QVERIFY(measure(mp3).ok);
    }

    // The download is never lost: each way a run can fail leaves it as it was.
    void failureKeepsOriginal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("outcome");
        QTest::newRow("cancel in peak scan") << "cancelscan" << int(NormalizeOutcome::Cancelled);
        QTest::newRow("cancel while encoding") << "cancelencode" << int(NormalizeOutcome::Cancelled);
        QTest::newRow("silence") << "silence" << int(NormalizeOutcome::Silence);
        QTest::newRow("not an MP3") << "text" << int(NormalizeOutcome::NoAudio);
        QTest::newRow("target folder gone") << "nofolder" << int(NormalizeOutcome::ReplaceFailed);
        QTest::newRow("temporary folder missing") << "notemp" << int(NormalizeOutcome::TemporaryFailed);
        QTest::newRow("temporary folder read-only") << "readonlytemp" << int(NormalizeOutcome::TemporaryFailed);
        QTest::newRow("temporary folder full") << "fulltemp" << int(NormalizeOutcome::TemporaryFailed);
        QTest::newRow("download folder full") << "fulldownloads" << int(NormalizeOutcome::ReplaceFailed);
    }

    void failureKeepsOriginal()
    {
        QFETCH(QString, kind);
        QFETCH(int, outcome);

        // The small file systems need root to mount.
        const bool mounts = kind == QLatin1String("readonlytemp") || kind == QLatin1String("fulltemp")
            || kind == QLatin1String("fulldownloads");
        if (mounts && ::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        const QString tempFolder = QDir(work.path()).filePath(kind + QStringLiteral("-temp"));
        std::unique_ptr<SmallDisk> disk;
        if (kind == QLatin1String("readonlytemp") || kind == QLatin1String("fulltemp")) {
            QVERIFY(QDir().mkpath(tempFolder));
            disk = std::make_unique<SmallDisk>(tempFolder, kind == QLatin1String("fulltemp") ? "size=64k" : "",
                                               kind == QLatin1String("readonlytemp"));
        } else if (kind == QLatin1String("fulldownloads")) {
            // Room for the 128 kbps download, not for a 320 kbps copy beside it.
            disk = std::make_unique<SmallDisk>(downloads, "size=96k", false);
        }
        if (disk)
            QVERIFY2(disk->mounted, strerror(errno));

        QString mp3;
        if (kind == QLatin1String("silence")) {
            mp3 = makeMp3(downloads, QStringLiteral("Song"), 2.0, 2, silence());
        } else if (kind == QLatin1String("text")) {
            mp3 = QDir(downloads).filePath(QStringLiteral("Song.mp3"));
            QFile f(mp3);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("<html>not found</html>\n").repeated(200));
        } else if (kind == QLatin1String("fulldownloads")) {
            const QString made = makeMp3(work.path(), QStringLiteral("Song"), 3.0, 2, sine(0.5));
            QVERIFY(addTag(made, QStringLiteral("T"), QStringLiteral("A")));
            mp3 = QDir(downloads).filePath(QStringLiteral("Song.mp3"));
            QVERIFY(QFile::rename(made, mp3) || (QFile::copy(made, mp3) && QFile::remove(made)));
        } else {
            mp3 = makeMp3(downloads, QStringLiteral("Song"), 3.0, 2, sine(0.5));
        }
        QVERIFY(!mp3.isEmpty());
        if (kind != QLatin1String("fulldownloads"))
            QVERIFY(addTag(mp3, QStringLiteral("T"), QStringLiteral("A")));
        const QByteArray hash = sha(mp3);
        QString out = mp3;

        NormalizeOptions o = options();
        bool encodingStarted = true;
        bool encoding = false; // outlives the branch: the run reads it later
        if (kind == QLatin1String("cancelscan")) {
            int calls = 0;
            o.cancelled = [calls]() mutable { return ++calls >= 2; };
            encodingStarted = false;
        } else if (kind == QLatin1String("cancelencode")) {
            o.progress = [&encoding](int s) { encoding = encoding || s >= 520; };
            o.cancelled = [&encoding] { return encoding; };
        } else if (kind == QLatin1String("silence") || kind == QLatin1String("text")) {
            encodingStarted = false;
        } else if (kind == QLatin1String("nofolder")) {
            out = QDir(downloads).filePath(QStringLiteral("gone/Song.mp3"));
        } else if (kind == QLatin1String("notemp") || kind == QLatin1String("readonlytemp")) {
            o.temporaryFolder = tempFolder;
            encodingStarted = false;
        } else if (kind == QLatin1String("fulltemp")) {
            o.temporaryFolder = tempFolder;
        }

        const NormalizeResult r = normalizeFile(mp3, out, o);
        QCOMPARE(int(r.outcome), outcome);
        QVERIFY(!r.message.isEmpty());
        QVERIFY(r.message.startsWith(QStringLiteral("Not normalized")));
        if (kind == QLatin1String("fulltemp"))
            QVERIFY2(r.message.contains(QStringLiteral("full")), qPrintable(r.message));
        if (kind == QLatin1String("notemp"))
            QVERIFY2(r.message.contains(tempFolder), qPrintable(r.message));
        QCOMPARE(r.encodingStarted, encodingStarted);
        QCOMPARE(sha(mp3), hash);
        QCOMPARE(entries(downloads), QStringList{QStringLiteral("Song.mp3")});
        if (!o.temporaryFolder.isEmpty())
            QCOMPARE(entries(o.temporaryFolder), QStringList());
    }

    void missingFile()
    {
        const QString mp3 = QDir(downloads).filePath(QStringLiteral("Nowhere.mp3"));
        const NormalizeResult r = normalizeFile(mp3, mp3, options());
        QCOMPARE(r.outcome, NormalizeOutcome::FileMissing);
        QCOMPARE(entries(downloads), QStringList());
    }

    // The encoder's output is written in a temporary folder on another file
    // system than the download: it is then put in place from beside the target.
    void temporaryFolderOnAnotherFileSystem()
    {
        struct stat a {}, b {};
        if (::stat("/dev/shm", &a) != 0 || ::stat(QFile::encodeName(downloads).constData(), &b) != 0
            || a.st_dev == b.st_dev)
            QSKIP("needs /dev/shm on a file system of its own");
        QTemporaryDir shm(QStringLiteral("/dev/shm/vyk-test-XXXXXX"));
        QVERIFY(shm.isValid());
        const QString mp3 = makeMp3(downloads, QStringLiteral("Far"), 2.0, 2, sine(0.5));
        QVERIFY(::chmod(QFile::encodeName(mp3).constData(), 0640) == 0);
        NormalizeOptions o = options();
        o.temporaryFolder = shm.path();
        const NormalizeResult r = normalizeFile(mp3, mp3, o);
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(entries(shm.path()), QStringList());
        QCOMPARE(entries(downloads), QStringList{QStringLiteral("Far.mp3")});
        QVERIFY(measure(mp3).absPeak() > 0.97f);
        QCOMPARE(mode(mp3), 0640);
    }

    // The two halves of a long file are decoded at once: the peak is found
    // wherever it lies, the very sample one decoder reading straight through
    // finds, and the length is the whole file's.
    void peakScanAnywhere_data()
    {
        QTest::addColumn<double>("at"); // where the loud part lies, 0..1
        QTest::addColumn<QStringList>("lameOptions");
        const QStringList cbr{"-b", "128"};
        QTest::newRow("start") << 0.02 << cbr;
        QTest::newRow("just before the middle") << 0.49 << cbr;
        QTest::newRow("just after the middle") << 0.505 << cbr;
        QTest::newRow("end") << 0.98 << cbr;
        QTest::newRow("variable bit rate, second half") << 0.7 << QStringList{"-V", "4"};
        QTest::newRow("no length header") << 0.3 << QStringList{"-b", "128", "-t"};
    }

    void peakScanAnywhere()
    {
        QFETCH(double, at);
        QFETCH(QStringList, lameOptions);
        const double seconds = 30.0;
        const qint64 frames = qint64(seconds * Rate);
        const qint64 loudFrom = qint64(at * double(frames));
        const qint64 loudTo = loudFrom + Rate / 10;
        const Wave wave = [=](qint64 i, int) {
            const double a = (i >= loudFrom && i < loudTo) ? 0.8 : 0.2;
            return a * std::sin(2 * Pi * 440.0 * double(i) / Rate);
        };
        const QString mp3 = makeMp3(downloads, QStringLiteral("Long"), seconds, 2, wave, lameOptions);
        QVERIFY(!mp3.isEmpty());
        const Measure m = measure(mp3);
        const PeakScan scan = GetPeak(mp3);
        QVERIFY(scan.error.isEmpty());
        QCOMPARE(scan.frames, m.frames);
        // Without lame's header the decoder cannot drop the encoder's padding.
        if (!lameOptions.contains(QStringLiteral("-t")))
            QCOMPARE(scan.frames, frames);
        QVERIFY2(qAbs(scan.peak - m.absPeak()) < 1e-3,
                 qPrintable(QStringLiteral("%1 vs %2").arg(scan.peak).arg(m.absPeak())));
        QVERIFY(scan.peak > 0.75f);
        const decoders::Pcm straight = decoders::libmpg123(mp3);
        QVERIFY(straight.ok);
        QCOMPARE(scan.frames, straight.frames());
        float straightPeak = 0;
        for (const float x : straight.samples)
            straightPeak = std::max(straightPeak, std::fabs(x));
        QCOMPARE(scan.peak, straightPeak);
    }

    // However many encoders share the work, the normalised file decodes to
    // exactly as many samples as the download held, in both decoders.
    void exactLength_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("lameOptions");
        QTest::addColumn<int>("workers");
        const QStringList cbr{"-b", "192"};
        QTest::newRow("three segments") << 35.0 << 2 << cbr << 2;
        QTest::newRow("one encoder") << 12.5 << 2 << cbr << 1;
        QTest::newRow("four encoders, mono") << 41.3 << 1 << cbr << 4;
        QTest::newRow("variable bit rate input") << 23.7 << 2 << QStringList{"-V", "3"} << 2;
        QTest::newRow("48 kHz") << 21.0 << 2 << QStringList{"-b", "256", "--resample", "48"} << 2;
    }

    void exactLength()
    {
        QFETCH(double, seconds);
        QFETCH(int, channels);
        QFETCH(QStringList, lameOptions);
        QFETCH(int, workers);
        const Wave wave = [](qint64 i, int c) {
            const double t = double(i) / Rate;
            return (0.3 + 0.2 * std::sin(t)) * std::sin(2 * Pi * (c ? 330.0 : 220.0) * t);
        };
        const QString mp3 = makeMp3(downloads, QStringLiteral("Exact"), seconds, channels, wave, lameOptions);
        QVERIFY(!mp3.isEmpty());
        const decoders::Pcm before = decoders::ffmpeg(mp3);
        QVERIFY(before.ok);
        // Unless it resamples, lame keeps the length of the WAV it was given.
        if (before.rate == Rate)
            QCOMPARE(before.frames(), qint64(seconds * Rate));

        NormalizeOptions o = options();
        o.workers = workers;
        const NormalizeResult r = normalizeFile(mp3, mp3, o);
        QVERIFY2(r.ok(), qPrintable(r.message));
        for (const decoders::Pcm &after : {decoders::libmpg123(mp3), decoders::ffmpeg(mp3)}) {
            QVERIFY(after.ok);
            QCOMPARE(after.rate, before.rate);
            QCOMPARE(after.channels, channels);
            QCOMPARE(after.frames(), before.frames());
        }
    }

    // A decoder that starts far into the file, from where another decoder
    // found the frames to lie, gives from there the very samples one decoder
    // reading straight through gives: the frames before its start are
    // decoded first, so a frame's bits kept in those before it are there.
    void decoderStartsAnywhere_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("lameOptions");
        QTest::addColumn<double>("at"); // where it starts, 0..1 of the length
        struct Kind {
            const char *name;
            int channels;
            QStringList options;
        };
        const QList<Kind> kinds{
            {"constant rate", 2, {"-b", "128"}},
            {"variable rate", 2, {"-V", "4"}},
            {"no length header", 2, {"-b", "96", "-t"}},
            {"mono 48 kHz", 1, {"-b", "96", "--resample", "48"}},
        };
        for (const Kind &kind : kinds)
            for (const double at : {0.0, 0.37, 0.999})
                QTest::addRow("%s, at %.3f", kind.name, at) << kind.channels << kind.options << at;
    }

    void decoderStartsAnywhere()
    {
        QFETCH(int, channels);
        QFETCH(QStringList, lameOptions);
        QFETCH(double, at);
        const Wave wave = [](qint64 i, int c) {
            const double t = double(i) / Rate;
            return (0.3 + 0.25 * std::sin(3 * t)) * std::sin(2 * Pi * (c ? 330.0 : 220.0) * t)
                + 0.1 * std::sin(2 * Pi * 2500.0 * t * (1 + 0.1 * std::sin(t)));
        };
        const QString mp3 = makeMp3(downloads, QStringLiteral("Seek"), 40.0, channels, wave, lameOptions);
        QVERIFY(!mp3.isEmpty());
        int ch = 0;
        long rate = 0;
        const std::vector<float> straight = decodeStraight(mp3, ch, rate);
        QCOMPARE(ch, channels);
        const qint64 frames = qint64(straight.size()) / channels;

        Mp3Decoder scanner(mp3);
        QVERIFY(scanner.open());
        QCOMPARE(scanner.length(), frames);
        const Mp3Decoder::FrameIndex index = scanner.frameIndex();
        QVERIFY(index.step >= 1);
        QVERIFY(index.offsets.size() > 100);

        const qint64 from = qint64(at * double(frames));
        Mp3Decoder dec(mp3);
        QVERIFY(dec.open());
        dec.useFrameIndex(index);
        QVERIFY(dec.seek(from));
        QCOMPARE(dec.position(), from);
        std::vector<float> rest;
        std::vector<float> block(1 << 14);
        for (qint64 n; (n = dec.read(block.data(), qint64(block.size()))) > 0;)
            rest.insert(rest.end(), block.begin(), block.begin() + n);
        QCOMPARE(dec.position(), frames);
        QCOMPARE(qint64(rest.size()), (frames - from) * channels);
        // Mono is synthesised along a path that, started afresh, rounds the
        // last bit of a sample now and then otherwise: far below hearing.
        float worst = 0;
        for (size_t i = 0; i < rest.size(); ++i)
            worst = std::max(worst, std::fabs(rest[i] - straight[size_t(from * channels) + i]));
        QVERIFY2(worst < 1e-6f, qPrintable(QString::number(worst)));
    }

    // Each encoding worker decodes its segments from the file itself; what
    // they feed the encoders is exactly what one decoder reading straight
    // through gives, brought to full scale: the file is byte for byte what
    // encoding that audio held whole gives. (Stereo: a mono file's samples
    // may differ in their last bit, see decoderStartsAnywhere.)
    void segmentsReadTheFileExactly_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("lameOptions");
        QTest::newRow("constant rate") << 2 << QStringList{"-b", "128"};
        QTest::newRow("variable rate") << 2 << QStringList{"-V", "4"};
        QTest::newRow("no length header") << 2 << QStringList{"-b", "160", "-t"};
        QTest::newRow("48 kHz") << 2 << QStringList{"-b", "256", "--resample", "48"};
    }

    void segmentsReadTheFileExactly()
    {
        QFETCH(int, channels);
        QFETCH(QStringList, lameOptions);
        const Wave wave = [](qint64 i, int c) {
            const double t = double(i) / Rate;
            return (0.35 + 0.2 * std::sin(t)) * std::sin(2 * Pi * (c ? 440.0 : 247.0) * t);
        };
        const QString mp3 = makeMp3(downloads, QStringLiteral("Segments"), 31.0, channels, wave, lameOptions);
        QVERIFY(!mp3.isEmpty());
        int ch = 0;
        long rate = 0;
        std::vector<float> audio = decodeStraight(mp3, ch, rate);
        QCOMPARE(ch, channels);
        const qint64 frames = qint64(audio.size()) / ch;
        float peak = 0;
        for (const float x : audio)
            peak = std::max(peak, std::fabs(x));
        NormalizeDSP(audio.data(), qint64(audio.size()), peak);
        Mp3EncodeOptions encoding;
        encoding.workers = 2;
        // Segments that start past the file's first frames.
        QVERIFY(planMp3Segments(frames, rate, encoding).size() >= 3);
        QBuffer expected;
        QVERIFY(expected.open(QIODevice::WriteOnly));
        const Mp3EncodeResult e = encodeMp3(held(audio.data(), frames, ch), frames, ch, rate, &expected, encoding);
        QVERIFY2(e.ok, qPrintable(e.error));

        NormalizeOptions o = options();
        o.workers = encoding.workers;
        const NormalizeResult r = normalizeFile(mp3, mp3, o);
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.peak, peak);
        QCOMPARE(r.frames, frames);
        QFile f(mp3);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray got = f.readAll();
        QCOMPARE(got.size(), expected.data().size());
        QVERIFY(got == expected.data());
    }

    // A file of fifty-one minutes, more than the normaliser once held as
    // decoded audio, is normalised to the very sample count, in the memory
    // a short one takes.
    void longFile()
    {
        if (!MemoryMeasurable)
            QSKIP("a sanitizer build: the plain build normalises the long file");
        // Copies of a short stream without an info frame, one after the
        // other: frames from the first to the last, whose number alone
        // gives the length.
        const QString piece = makeMp3(work.path(), QStringLiteral("Piece"), 30.0, 2, sine(0.5, 330),
                                      {"-b", "96", "--resample", "44.1", "-t"});
        QVERIFY(!piece.isEmpty());
        QFile in(piece);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        in.close();
        QFile::remove(piece);
        QVERIFY(!bytes.startsWith("ID3"));
        const QString mp3 = QDir(downloads).filePath(QStringLiteral("Mix.mp3"));
        QFile out(mp3);
        QVERIFY(out.open(QIODevice::WriteOnly));
        for (int i = 0; i < 51 * 2; ++i)
            QCOMPARE(out.write(bytes), qint64(bytes.size()));
        out.close();
        Mp3Decoder format(mp3);
        QVERIFY(format.open());
        QCOMPARE(format.rate(), Rate);
        QCOMPARE(format.channels(), 2);
        const qint64 frames = decoders::ffmpegFrames(mp3);
        QVERIFY2(frames > 50 * 60 * Rate, qPrintable(QString::number(frames)));

        QFile peak(QStringLiteral("/proc/self/clear_refs"));
        const bool measured = peak.open(QIODevice::WriteOnly) && peak.write("5") == 1;
        peak.close();
        const qint64 residentBefore = statusKb("VmRSS:");
        const NormalizeResult r = normalizeFile(mp3, mp3, options());
        const qint64 grewKb = statusKb("VmHWM:") - residentBefore;
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.frames, frames);
        // Held whole, the file alone is 24 MB and its audio 1 GB.
        if (measured)
            QVERIFY2(grewKb < 100 * 1024, qPrintable(QStringLiteral("%1 kB").arg(grewKb)));
        QCOMPARE(entries(downloads), QStringList{QStringLiteral("Mix.mp3")});
        QCOMPARE(decoders::ffmpegFrames(mp3), frames);
    }
};

QTEST_GUILESS_MAIN(tst_Normalizer)
#include "tst_normalizer.moc"
