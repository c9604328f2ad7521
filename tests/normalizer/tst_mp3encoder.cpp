// The encoder that works on every core: one encoder gives what LAME alone
// gives, joined segments decode to the exact length, and the seams between
// segments cannot be told from the rest of the file.
#include "Decoders.h"
#include "HeldPcm.h"
#include "engine/Mp3Encoder.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <lame.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int EncoderDelay = 576;
constexpr int DecoderDelay = 529;
// How much more a seam's error may be than one encoder's at the same samples.
constexpr double SeamTolerance = 1.25;
// One encoder's error is never quite this small on the test's music; the
// floor keeps a ratio finite all the same.
constexpr double RmsFloor = 1e-6;

// Music-like material: chords that change every 1.7 s over a slow swell, a
// little noise, and a plucked note every 0.45 s whose sharp attack makes the
// encoder switch to short blocks, some of them next to the seams.
std::vector<float> music(qint64 frames, int channels, long rate)
{
    std::vector<float> pcm(size_t(frames * channels));
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    const double roots[] = {110.0, 146.83, 164.81, 130.81, 196.0, 123.47};
    const qint64 hitEvery = qint64(0.45 * rate);
    for (qint64 i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const double root = roots[(i / qint64(1.7 * rate)) % 6];
        const double swell = 0.55 + 0.35 * std::sin(2 * Pi * t / 13.0);
        const double hitAge = double(i % hitEvery) / rate;
        const double hit = 0.4 * std::exp(-hitAge * 25.0)
            * (std::sin(2 * Pi * 1760.0 * hitAge) + 0.5 * std::sin(2 * Pi * 3520.0 * hitAge));
        for (int c = 0; c < channels; ++c) {
            double x = 0;
            for (int k = 1; k <= 5; ++k)
                x += 0.08 / k * std::sin(2 * Pi * root * k * (c ? 1.5 : 1.0) * t + 0.4 * k * c);
            pcm[size_t(i * channels + c)] = float(swell * x + hit + 0.002 * noise(rng));
        }
    }
    return pcm;
}

// The same audio through LAME alone, with the same settings, its info frame
// put in front as LAME says.
QByteArray plainLame(const std::vector<float> &pcm, int channels, long rate)
{
    lame_t g = lame_init();
    lame_set_num_channels(g, channels);
    lame_set_in_samplerate(g, int(rate));
    lame_set_out_samplerate(g, int(rate));
    lame_set_brate(g, 320);
    lame_set_disable_reservoir(g, 1);
    lame_set_bWriteVbrTag(g, 1);
    if (lame_init_params(g) < 0) {
        lame_close(g);
        return {};
    }
    const int frames = int(pcm.size()) / channels;
    std::vector<unsigned char> out(size_t(frames) * 5 / 4 + 14400);
    const int n = channels == 1
        ? lame_encode_buffer_ieee_float(g, pcm.data(), pcm.data(), frames, out.data(), int(out.size()))
        : lame_encode_buffer_interleaved_ieee_float(g, pcm.data(), frames, out.data(), int(out.size()));
    const int m = n < 0 ? -1 : lame_encode_flush(g, out.data() + n, int(out.size()) - n);
    unsigned char tag[2880];
    const size_t t = lame_get_lametag_frame(g, tag, sizeof tag);
    lame_close(g);
    if (n < 0 || m < 0 || t == 0 || t > sizeof tag)
        return {};
    return QByteArray(reinterpret_cast<char *>(tag), int(t))
        + QByteArray(reinterpret_cast<char *>(out.data()) + t, n + m - int(t));
}

// CRC-16 (0x8005, reflected), bit by bit.
quint16 crc16(const QByteArray &data)
{
    quint16 crc = 0;
    for (char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

quint32 be(const QByteArray &b, int at, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

// Lengths of the layer III frames of a file without tags.
QList<int> frameLengths(const QByteArray &b)
{
    static const int kbps1[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int kbps2[15] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int hz[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    QList<int> lengths;
    int pos = 0;
    while (pos + 4 <= b.size() && quint8(b[pos]) == 0xFF) {
        const int v = (quint8(b[pos + 1]) >> 3) & 3;
        const int br = quint8(b[pos + 2]) >> 4;
        const int sr = hz[v][(quint8(b[pos + 2]) >> 2) & 3];
        const int pad = (quint8(b[pos + 2]) >> 1) & 1;
        const int len = v == 3 ? 144000 * kbps1[br] / sr + pad : 72000 * kbps2[br] / sr + pad;
        lengths << len;
        pos += len;
    }
    if (pos != b.size())
        lengths.clear();
    return lengths;
}

// Root mean square of decoded - source over sample frames [from, to).
double rmsError(const std::vector<float> &source, const std::vector<float> &decoded, int channels,
                qint64 from, qint64 to)
{
    double sum = 0;
    for (qint64 k = from * channels; k < to * channels; ++k) {
        const double e = double(decoded[size_t(k)]) - source[size_t(k)];
        sum += e * e;
    }
    return std::sqrt(sum / double((to - from) * channels));
}

double snrDb(const std::vector<float> &source, const std::vector<float> &decoded)
{
    double signal = 0, noise = 0;
    for (size_t i = 0; i < source.size(); ++i) {
        signal += double(source[i]) * source[i];
        const double e = double(decoded[i]) - source[i];
        noise += e * e;
    }
    return 10.0 * std::log10(signal / noise);
}

} // namespace

class tst_Mp3Encoder : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

    QString encodeToFile(const QString &name, const std::vector<float> &pcm, int channels, long rate,
                         const Mp3EncodeOptions &o, Mp3EncodeResult *result = nullptr)
    {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        const qint64 frames = qint64(pcm.size()) / channels;
        const Mp3EncodeResult r = encodeMp3(held(pcm.data(), frames, channels), frames, channels, rate, &f, o);
        if (result)
            *result = r;
        return r.ok ? f.fileName() : QString();
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // With one encoder the file is byte for byte what LAME writes itself:
    // the info frame's totals, seek table and checksums are LAME's own. The
    // audio goes in at twice its level through a stage that halves it.
    void oneEncoderIsPlainLame_data()
    {
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<int>("channels");
        QTest::addColumn<long>("rate");
        QTest::newRow("stereo, 5 s") << qint64(5 * 44100 + 333) << 2 << 44100L;
        QTest::newRow("mono 48 kHz") << qint64(2 * 48000) << 1 << 48000L;
        QTest::newRow("one frame and a sample") << qint64(1153) << 2 << 44100L;
        QTest::newRow("22.05 kHz, half-size frames") << qint64(3 * 22050 + 5) << 2 << 22050L;
        QTest::newRow("8 kHz mono") << qint64(8000 * 2) << 1 << 8000L;
    }

    void oneEncoderIsPlainLame()
    {
        QFETCH(qint64, frames);
        QFETCH(int, channels);
        QFETCH(long, rate);
        const std::vector<float> pcm = music(frames, channels, rate);
        const QByteArray expected = plainLame(pcm, channels, rate);
        QVERIFY(!expected.isEmpty());

        std::vector<float> loud = pcm;
        for (float &x : loud)
            x *= 2.0f;
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        Mp3EncodeOptions o;
        o.workers = 1;
        o.process = [](float *data, qint64 count) {
            for (qint64 i = 0; i < count; ++i)
                data[i] *= 0.5f;
        };
        const Mp3EncodeResult r = encodeMp3(held(loud.data(), frames, channels), frames, channels, rate, &out, o);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(planMp3Segments(frames, rate, o).size(), 1);
        QCOMPARE(out.data().size(), expected.size());
        QVERIFY(out.data() == expected);
    }

    // Joined segments: the info frame describes the joined file, and both
    // decoders give back exactly the samples that went in.
    void joinedFileIsWhole_data()
    {
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<int>("channels");
        QTest::addColumn<long>("rate");
        QTest::addColumn<qint64>("segment");
        QTest::addColumn<int>("seams");
        QTest::newRow("length off the frame grid") << qint64(20 * 44100 + 517) << 2 << 44100L
                                                   << qint64(4 * 44100) << 4;
        QTest::newRow("length on the frame grid") << qint64(1152 * 700) << 2 << 44100L
                                                  << qint64(1152 * 150) << 4;
        QTest::newRow("last segment shorter than the warm-up") << qint64(1152 * 300 + 100) << 2 << 44100L
                                                               << qint64(1152 * 100) << 3;
        QTest::newRow("mono 48 kHz") << qint64(9 * 48000 + 1) << 1 << 48000L << qint64(2 * 48000) << 4;
        QTest::newRow("22.05 kHz, half-size frames") << qint64(12 * 22050 + 77) << 2 << 22050L
                                                     << qint64(3 * 22050) << 3;
        QTest::newRow("segments of the machine's choosing") << qint64(25 * 44100 + 3) << 2 << 44100L
                                                            << qint64(0) << 1;
    }

    void joinedFileIsWhole()
    {
        QFETCH(qint64, frames);
        QFETCH(int, channels);
        QFETCH(long, rate);
        QFETCH(qint64, segment);
        QFETCH(int, seams);
        const std::vector<float> pcm = music(frames, channels, rate);
        Mp3EncodeOptions o;
        o.workers = 2;
        o.segmentFrames = segment;
        qint64 lastDone = 0;
        o.progress = [&](qint64 done) {
            QVERIFY(done >= lastDone);
            lastDone = done;
        };
        Mp3EncodeResult r;
        const QString mp3 = encodeToFile(QStringLiteral("joined.mp3"), pcm, channels, rate, o, &r);
        QVERIFY2(!mp3.isEmpty(), qPrintable(r.error));
        QCOMPARE(planMp3Segments(frames, rate, o).size() - 1, seams);
        QCOMPARE(lastDone, frames);

        for (const decoders::Pcm &d : {decoders::libmpg123(mp3), decoders::ffmpeg(mp3)}) {
            QVERIFY(d.ok);
            QCOMPARE(d.channels, channels);
            QCOMPARE(d.rate, rate);
            QCOMPARE(d.frames(), frames);
        }

        QFile f(mp3);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        const QList<int> lengths = frameLengths(b);
        QVERIFY(lengths.size() > 1);
        const int tagSize = lengths.first();
        const int samplesPerFrame = rate >= 32000 ? 1152 : 576;
        const bool mpeg1 = rate >= 32000;
        const int x = 4 + (mpeg1 ? (channels == 1 ? 17 : 32) : (channels == 1 ? 9 : 17));
        QCOMPARE(b.mid(x, 4), QByteArray("Info"));
        QCOMPARE(be(b, x + 8, 4), quint32(lengths.size() - 1));  // audio frames
        QCOMPARE(be(b, x + 12, 4), quint32(b.size()));           // bytes, info frame included
        QCOMPARE(be(b, x + 148, 4), quint32(b.size()));          // music length
        QCOMPARE(b.mid(x + 120, 9), QByteArray("LAME3.100"));
        const quint32 delayPadding = be(b, x + 141, 3);
        QCOMPARE(int(delayPadding >> 12), EncoderDelay);
        QCOMPARE(qint64(delayPadding & 0xFFF), qint64(lengths.size() - 1) * samplesPerFrame - EncoderDelay - frames);
        QCOMPARE(be(b, x + 152, 2), quint32(crc16(b.mid(tagSize))));
        QCOMPARE(be(b, x + 154, 2), quint32(crc16(b.left(x + 154))));
        // The seek table climbs from the start to near the end.
        for (int i = 1; i < 100; ++i)
            QVERIFY(quint8(b[x + 16 + i]) >= quint8(b[x + 16 + i - 1]));
        QVERIFY(quint8(b[x + 16 + 99]) > 240);
    }

    // Where two segments meet, the decoded audio is as close to the source
    // as one encoder brings the same samples, and the whole is as close as
    // one encoder makes it. The seams are taken from the plan: joined
    // without warm-up frames, every segment opens with the encoder's silent
    // delay, and the same check must find that at each of them.
    void seamsAsCloseAsOneEncoder_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<long>("rate");
        QTest::addColumn<int>("workers");
        QTest::addColumn<int>("warmUpFrames");
        QTest::addColumn<int>("seams");
        QTest::addColumn<bool>("seamless");
        // The machine cuts 61 s into two segments per worker, but none
        // shorter than 10 s: four segments for two workers, six for four.
        for (const int channels : {2, 1})
            for (const long rate : {44100L, 48000L})
                for (const int workers : {2, 4})
                    QTest::addRow("%s %.1f kHz, %d workers", channels == 2 ? "stereo" : "mono",
                                  rate / 1000.0, workers)
                        << channels << rate << workers << Mp3EncodeOptions().warmUpFrames
                        << (workers == 2 ? 3 : 5) << true;
        QTest::newRow("stereo 44.1 kHz, 2 workers, no warm-up") << 2 << 44100L << 2 << 0 << 3 << false;
        QTest::newRow("mono 48.0 kHz, 4 workers, no warm-up") << 1 << 48000L << 4 << 0 << 5 << false;
    }

    void seamsAsCloseAsOneEncoder()
    {
        QFETCH(int, channels);
        QFETCH(long, rate);
        QFETCH(int, workers);
        QFETCH(int, warmUpFrames);
        QFETCH(int, seams);
        QFETCH(bool, seamless);
        const qint64 frames = 61 * rate + 371;
        const std::vector<float> pcm = music(frames, channels, rate);

        Mp3EncodeOptions single;
        single.workers = 1;
        const QString one = encodeToFile(QStringLiteral("single.mp3"), pcm, channels, rate, single);
        Mp3EncodeOptions parallel;
        parallel.workers = workers;
        parallel.warmUpFrames = warmUpFrames;
        Mp3EncodeResult r;
        const QString many = encodeToFile(QStringLiteral("parallel.mp3"), pcm, channels, rate, parallel, &r);
        QVERIFY2(!one.isEmpty() && !many.isEmpty(), qPrintable(r.error));
        const decoders::Pcm a = decoders::libmpg123(one);
        const decoders::Pcm b = decoders::libmpg123(many);
        QVERIFY(a.ok && b.ok);
        QCOMPARE(a.frames(), frames);
        QCOMPARE(b.frames(), frames);

        const QVector<Mp3Segment> plan = planMp3Segments(frames, rate, parallel);
        QCOMPARE(plan.size() - 1, seams);
        // The first kept frame of a segment is heard from s - 1105 for a
        // frame's length; its overlap with the frame before is centred on
        // s - 529, and the synthesis filters spread it by half a frame more
        // each way.
        const qint64 frameSamples = 1152;
        double worstFound = 0, bestFound = std::numeric_limits<double>::max();
        QStringList windows;
        for (int k = 1; k < plan.size(); ++k) {
            const qint64 s = plan[k].begin;
            QCOMPARE(plan[k - 1].end, s);
            QCOMPARE(s % frameSamples, qint64(0));
            const qint64 from = s - DecoderDelay - frameSamples;
            const qint64 to = s - DecoderDelay + frameSamples;
            const double mine = rmsError(pcm, b.samples, channels, from, to);
            const double lame = rmsError(pcm, a.samples, channels, from, to);
            const double ratio = mine / std::max(lame, RmsFloor);
            worstFound = std::max(worstFound, ratio);
            bestFound = std::min(bestFound, ratio);
            windows << QStringLiteral("%1: %2 vs %3").arg(s).arg(mine, 0, 'g', 3).arg(lame, 0, 'g', 3);
        }
        const QString detail = windows.join(QStringLiteral("; "));
        qInfo("%s", qPrintable(detail));
        if (!seamless) {
            QVERIFY2(bestFound > SeamTolerance, qPrintable(detail));
            return;
        }
        QVERIFY2(worstFound <= SeamTolerance, qPrintable(detail));
        const double snrSingle = snrDb(pcm, a.samples);
        const double snrParallel = snrDb(pcm, b.samples);
        QVERIFY2(snrParallel >= snrSingle - 0.5,
                 qPrintable(QStringLiteral("%1 dB vs %2 dB").arg(snrParallel).arg(snrSingle)));
    }
};

QTEST_GUILESS_MAIN(tst_Mp3Encoder)
#include "tst_mp3encoder.moc"
