#pragma once
// Writes float audio as a WAV stream of 32-bit integer samples, the form the
// encoder reads on its standard input. The stream's length is not known when
// the header goes out, so both size fields carry the "unknown" value and the
// reader takes everything up to the end of its input.
#include <QByteArray>
#include <QtGlobal>

class QIODevice;

class WavWriter {
public:
    static constexpr quint32 UnknownSize = 0xFFFFFFFFu;

    WavWriter(QIODevice *out, int channels, long sampleRate);

    // The 44-byte RIFF/WAVE header: PCM, 32 bits per sample, sizes unknown.
    static QByteArray header(int channels, long sampleRate);
    // One sample: clamped to [-1, 1] and rounded from x * 2147483647 in double
    // precision, so full scale stays 2147483647 instead of wrapping round to
    // the most negative value; not-a-number becomes silence.
    static qint32 toSample(double x);

    bool writeHeader();
    // Converts count interleaved samples and hands them to the device.
    bool writeSamples(const float *data, qint64 count);

    // Samples that lay beyond full scale and were clamped.
    qint64 clampedSamples() const { return clamped; }
    qint64 samplesWritten() const { return written; }

private:
    QIODevice *out;
    int channels;
    long sampleRate;
    QByteArray scratch;
    qint64 clamped = 0;
    qint64 written = 0;
};
