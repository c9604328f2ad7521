#include "engine/WavWriter.h"

#include <QIODevice>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {
void putLE32(char *p, quint32 v) { qToLittleEndian<quint32>(v, p); }
void putLE16(char *p, quint16 v) { qToLittleEndian<quint16>(v, p); }
} // namespace

WavWriter::WavWriter(QIODevice *out, int channels, long sampleRate)
    : out(out), channels(channels), sampleRate(sampleRate)
{
}

QByteArray WavWriter::header(int channels, long sampleRate)
{
    constexpr int bytesPerSample = 4;
    QByteArray h(44, '\0');
    char *p = h.data();
    std::memcpy(p, "RIFF", 4);
    putLE32(p + 4, UnknownSize);
    std::memcpy(p + 8, "WAVE", 4);
    std::memcpy(p + 12, "fmt ", 4);
    putLE32(p + 16, 16);                      // size of the format block
    putLE16(p + 20, 1);                       // integer PCM
    putLE16(p + 22, quint16(channels));
    putLE32(p + 24, quint32(sampleRate));
    putLE32(p + 28, quint32(sampleRate * channels * bytesPerSample));
    putLE16(p + 32, quint16(channels * bytesPerSample));
    putLE16(p + 34, 32);
    std::memcpy(p + 36, "data", 4);
    putLE32(p + 40, UnknownSize);
    return h;
}

qint32 WavWriter::toSample(double x)
{
    if (std::isnan(x))
        return 0;
    if (x > 1.0)
        x = 1.0;
    else if (x < -1.0)
        x = -1.0;
    return qint32(std::lround(x * 2147483647.0));
}

bool WavWriter::writeHeader()
{
    const QByteArray h = header(channels, sampleRate);
    return out->write(h) == h.size();
}

bool WavWriter::writeSamples(const float *data, qint64 count)
{
    if (count <= 0)
        return true;
    scratch.resize(count * 4);
    char *p = scratch.data();
    qint64 over = 0;
    for (qint64 i = 0; i < count; ++i) {
        double x = data[i];
        // Written out rather than calling toSample() so the loop vectorises;
        // the result is the same: clamp, then round half away from zero.
        over += (x > 1.0) | (x < -1.0);
        x = x > 1.0 ? 1.0 : (x < -1.0 ? -1.0 : x);
        x = x == x ? x * 2147483647.0 : 0.0;
        const qint32 v = qint32(x >= 0.0 ? x + 0.5 : x - 0.5);
        qToLittleEndian<qint32>(v, p + i * 4);
    }
    clamped += over;
    written += count;
    return out->write(scratch) == scratch.size();
}
