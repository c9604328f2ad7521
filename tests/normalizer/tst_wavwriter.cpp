// The WAV stream fed to the encoder: header and sample conversion.
#include "engine/WavWriter.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <limits>

class tst_WavWriter : public QObject {
    Q_OBJECT

private slots:
    void toSample_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<qint32>("expected");
        QTest::newRow("zero") << 0.0 << qint32(0);
        QTest::newRow("full scale") << 1.0 << qint32(2147483647);
        QTest::newRow("negative full scale") << -1.0 << qint32(-2147483647);
        QTest::newRow("float just below 1") << double(std::nextafter(1.0f, 0.0f)) << qint32(2147483519);
        QTest::newRow("half rounds away from zero") << 0.5 << qint32(1073741824);
        QTest::newRow("negative half") << -0.5 << qint32(-1073741824);
        QTest::newRow("above full scale is clamped") << 1.5 << qint32(2147483647);
        QTest::newRow("below is clamped") << -1.5 << qint32(-2147483647);
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << qint32(2147483647);
        QTest::newRow("not a number is silence") << std::numeric_limits<double>::quiet_NaN() << qint32(0);
        QTest::newRow("smallest step") << 1.0 / 2147483647.0 << qint32(1);
    }

    void toSample()
    {
        QFETCH(double, x);
        QFETCH(qint32, expected);
        QCOMPARE(WavWriter::toSample(x), expected);
    }

    void header_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::newRow("stereo 44.1 kHz") << 2 << 44100;
        QTest::newRow("mono 48 kHz") << 1 << 48000;
    }

    void header()
    {
        QFETCH(int, channels);
        QFETCH(int, rate);
        const QByteArray h = WavWriter::header(channels, rate);
        QCOMPARE(h.size(), 44);
        const char *p = h.constData();
        QCOMPARE(h.left(4), QByteArray("RIFF"));
        QCOMPARE(qFromLittleEndian<quint32>(p + 4), WavWriter::UnknownSize);
        QCOMPARE(h.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint32>(p + 16), quint32(16));
        QCOMPARE(qFromLittleEndian<quint16>(p + 20), quint16(1));
        QCOMPARE(qFromLittleEndian<quint16>(p + 22), quint16(channels));
        QCOMPARE(qFromLittleEndian<quint32>(p + 24), quint32(rate));
        QCOMPARE(qFromLittleEndian<quint32>(p + 28), quint32(rate * channels * 4));
        QCOMPARE(qFromLittleEndian<quint16>(p + 32), quint16(channels * 4));
        QCOMPARE(qFromLittleEndian<quint16>(p + 34), quint16(32));
        QCOMPARE(h.mid(36, 4), QByteArray("data"));
        QCOMPARE(qFromLittleEndian<quint32>(p + 40), WavWriter::UnknownSize);
    }

    void writesLittleEndianAndCountsClamps()
    {
        QBuffer out;
        QVERIFY(out.open(QIODevice::WriteOnly));
        WavWriter w(&out, 2, 44100);
        QVERIFY(w.writeHeader());
        const float block[] = {0.0f, 1.0f, -1.0f, 1.25f, -3.0f, 0.25f};
        QVERIFY(w.writeSamples(block, 6));
        QVERIFY(w.writeSamples(block, 0));
        QCOMPARE(w.samplesWritten(), qint64(6));
        QCOMPARE(w.clampedSamples(), qint64(2));
        const QByteArray bytes = out.data();
        QCOMPARE(bytes.size(), 44 + 6 * 4);
        const qint32 expected[] = {0, 2147483647, -2147483647, 2147483647, -2147483647, 536870912};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + 44 + 4 * i), expected[i]);
    }
};

QTEST_GUILESS_MAIN(tst_WavWriter)
#include "tst_wavwriter.moc"
