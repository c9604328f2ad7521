// Normalisation benchmark, run by hand:
//
//   cmake --build build --target bench_normalize -j2
//   build/bin/bench_normalize [seconds of audio, default 600] [repeats, default 1] [--bare-only]
//
// Makes a stereo 320 kbps MP3 of the given length (music-like tones and noise
// peaking near half scale), then times, in this one process and one after the
// other on the same audio:
//   1. the bare encode: `lame -b 320` (one thread) reading the decoded audio
//      from a WAV file: the reference;
//   2. our normalisation of the MP3 on every core (peak scan, then each
//      worker decodes, gains and encodes its segments; tag, replace), and the
//      peak resident memory of the whole process while it runs;
//   3. the same with one worker, as on a one-core machine;
//   4. the previous way, for that one-worker run to be read against: the peak
//      scan, then a second decode through the gain stage into `lame -b 320 -`
//      through a pipe as 32-bit WAV;
//   5. `sox --norm` on the same MP3, writing a 320 kbps MP3 (needs libsox-fmt-mp3).
// With --bare-only, 3 to 5 are left out (for long files, where they take
// long and tell nothing new).
// Aims: every core at most 0.60 x the bare encode on two cores, faster than
// sox, one worker no slower than the previous way; peak memory of the whole
// process at most 160 MB at any length, about the same at 70 and 180 minutes.
// The machine is shared: with repeats > 1 the fastest run of each counts.
#include "engine/Mp3Decoder.h"
#include "engine/Normalizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr long Rate = 44100;

qint64 statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLongLong();
    return -1;
}

// CPU seconds (user + system) used so far by this process and by its ended children.
double cpuSeconds(int who)
{
    rusage u {};
    getrusage(who, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
        + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double cpuAll() { return cpuSeconds(RUSAGE_SELF) + cpuSeconds(RUSAGE_CHILDREN); }

void resetPeakMemory()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "failed: %s %s\n", qPrintable(program), qPrintable(args.join(' ')));
        return false;
    }
    return true;
}

// A PCM WAV header; data bytes 0xFFFFFFFF when the length is not known.
QByteArray wavHeader(int channels, long rate, int bits, quint32 dataBytes)
{
    QByteArray h(44, '\0');
    char *q = h.data();
    memcpy(q, "RIFF", 4);
    qToLittleEndian<quint32>(dataBytes == 0xFFFFFFFFu ? dataBytes : 36 + dataBytes, q + 4);
    memcpy(q + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, q + 16);
    qToLittleEndian<quint16>(1, q + 20);
    qToLittleEndian<quint16>(quint16(channels), q + 22);
    qToLittleEndian<quint32>(quint32(rate), q + 24);
    qToLittleEndian<quint32>(quint32(rate * channels * bits / 8), q + 28);
    qToLittleEndian<quint16>(quint16(channels * bits / 8), q + 32);
    qToLittleEndian<quint16>(quint16(bits), q + 34);
    memcpy(q + 36, "data", 4);
    qToLittleEndian<quint32>(dataBytes, q + 40);
    return h;
}

// Float samples as 32-bit integers, as the previous way fed them to lame.
QByteArray toInt32(const float *data, qint64 count)
{
    QByteArray out(count * 4, Qt::Uninitialized);
    char *p = out.data();
    for (qint64 i = 0; i < count; ++i, p += 4) {
        const double x = std::clamp(double(data[i]), -1.0, 1.0);
        qToLittleEndian<qint32>(qint32(std::lround(x * 2147483647.0)), p);
    }
    return out;
}

// Chords that change every two seconds, a slow swell and some noise, so the
// encoder works as on music rather than on one steady tone.
bool makeSourceWav(const QString &path, double seconds)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const qint64 frames = qint64(seconds * Rate);
    f.write(wavHeader(2, Rate, 16, quint32(frames * 4)));
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    const double roots[] = {110.0, 146.83, 164.81, 130.81, 196.0};
    QByteArray block;
    const qint64 chunk = 44100;
    for (qint64 start = 0; start < frames; start += chunk) {
        const qint64 n = std::min(chunk, frames - start);
        block.resize(n * 4);
        char *p = block.data();
        for (qint64 i = start; i < start + n; ++i) {
            const double t = double(i) / Rate;
            const double root = roots[(i / (2 * Rate)) % 5];
            const double swell = 0.6 + 0.4 * std::sin(2 * M_PI * t / 37.0);
            double l = 0, r = 0;
            for (int k = 1; k <= 6; ++k) {
                const double a = 0.09 / k;
                l += a * std::sin(2 * M_PI * root * k * t);
                r += a * std::sin(2 * M_PI * root * k * 1.5 * t + 0.3 * k);
            }
            l = swell * l + 0.02 * noise(rng);
            r = swell * r + 0.02 * noise(rng);
            qToLittleEndian<qint16>(qint16(std::lround(l * 32767)), p);
            qToLittleEndian<qint16>(qint16(std::lround(r * 32767)), p + 2);
            p += 4;
        }
        f.write(block);
    }
    return f.error() == QFileDevice::NoError;
}

// The MP3's audio as 32-bit integer samples in a WAV file of true length.
bool decodeToWav(const QString &mp3, const QString &wav)
{
    QFile out(wav);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    Mp3Decoder dec(mp3);
    if (!dec.open())
        return false;
    out.write(wavHeader(dec.channels(), dec.rate(), 32, 0));
    qint64 bytes = 0;
    std::vector<float> buf(1 << 16);
    for (;;) {
        const qint64 n = dec.read(buf.data(), qint64(buf.size()));
        if (n <= 0)
            break;
        bytes += out.write(toInt32(buf.data(), n));
    }
    // The true sizes, so the reference run reads a plain file.
    return out.seek(0) && out.write(wavHeader(dec.channels(), dec.rate(), 32, quint32(bytes))) == 44;
}

// The previous way: the peak scan, then a second decode through the gain
// stage into lame's standard input.
bool previousWay(const QString &lame, const QString &mp3, const QString &result)
{
    const float peak = GetPeak(mp3).peak;
    Mp3Decoder dec(mp3);
    if (!dec.open() || !(peak > 0.0f))
        return false;
    QProcess encoder;
    encoder.setStandardOutputFile(QProcess::nullDevice());
    encoder.setStandardErrorFile(QProcess::nullDevice());
    encoder.start(lame, {"--quiet", "-b", "320", "-", result});
    if (!encoder.waitForStarted())
        return false;
    encoder.write(wavHeader(dec.channels(), dec.rate(), 32, 0xFFFFFFFFu));
    std::vector<float> buf(16384);
    for (;;) {
        const qint64 n = dec.read(buf.data(), qint64(buf.size()));
        if (n <= 0)
            break;
        NormalizeDSP(buf.data(), n, peak);
        encoder.write(toInt32(buf.data(), n));
        while (encoder.bytesToWrite() > (1 << 20))
            encoder.waitForBytesWritten(20);
    }
    encoder.closeWriteChannel();
    return encoder.waitForFinished(-1) && encoder.exitCode() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool bareOnly = args.removeAll(QStringLiteral("--bare-only")) > 0;
    const double seconds = args.size() > 1 ? args.at(1).toDouble() : 600.0;
    const int repeats = args.size() > 2 ? std::max(1, args.at(2).toInt()) : 1;
    const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
    const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    if (lame.isEmpty() || (sox.isEmpty() && !bareOnly)) {
        std::fprintf(stderr, "needs lame and sox (with libsox-fmt-mp3) on PATH\n");
        return 1;
    }
    QTemporaryDir dir;
    const auto in = [&](const char *name) { return dir.filePath(QString::fromLatin1(name)); };

    std::printf("preparing %.0f s of stereo audio as a 320 kbps MP3...\n", seconds);
    std::fflush(stdout);
    if (!makeSourceWav(in("source.wav"), seconds)
        || !run(lame, {"--quiet", "-b", "320", in("source.wav"), in("source.mp3")})
        || !decodeToWav(in("source.mp3"), in("reference.wav")))
        return 1;
    QFile::remove(in("source.wav"));
    const qint64 fileSize = QFileInfo(in("source.mp3")).size();

    struct Timing {
        double wall = 1e30;
        double cpu = 1e30;
        void take(double w, double c)
        {
            wall = std::min(wall, w);
            cpu = std::min(cpu, c);
        }
    };
    Timing bare, all, one, previous, soxNorm;
    qint64 peakKb = 0, baseKb = 0;
    auto timed = [](Timing &t, const std::function<bool()> &job) {
        const double c = cpuAll();
        QElapsedTimer clock;
        clock.start();
        const bool ok = job();
        t.take(clock.elapsed() / 1000.0, cpuAll() - c);
        return ok;
    };
    auto normalise = [&](int workers) {
        QFile::remove(in("ours.mp3"));
        QFile::copy(in("source.mp3"), in("ours.mp3"));
        NormalizeOptions o;
        o.temporaryFolder = dir.path();
        o.workers = workers;
        const NormalizeResult r = normalizeFile(in("ours.mp3"), in("ours.mp3"), o);
        if (!r.ok())
            std::fprintf(stderr, "normalisation failed: %s\n", qPrintable(r.message));
        return r.ok();
    };
    for (int rep = 0; rep < repeats; ++rep) {
        if (!timed(bare, [&] { return run(lame, {"--quiet", "-b", "320", in("reference.wav"), in("bare.mp3")}); }))
            return 1;
        baseKb = statusKb("VmRSS:");
        resetPeakMemory();
        if (!timed(all, [&] { return normalise(0); }))
            return 1;
        peakKb = std::max(peakKb, statusKb("VmHWM:"));
        if (bareOnly)
            continue;
        if (!timed(one, [&] { return normalise(1); })
            || !timed(previous, [&] { return previousWay(lame, in("source.mp3"), in("previous.mp3")); })
            || !timed(soxNorm, [&] { return run(sox, {"--norm", in("source.mp3"), "-C", "320", in("sox.mp3")}); }))
            return 1;
    }

    const double fileMb = fileSize / 1048576.0;
    const double peakMb = peakKb / 1024.0;
    std::printf("\nfile: %.1f MB, %.0f s of stereo at 320 kbps; %d cores; best of %d run(s)\n", fileMb,
                seconds, QThread::idealThreadCount(), repeats);
    std::printf("%-36s %9s %9s\n", "", "wall", "CPU");
    std::printf("%-36s %8.2fs %8.2fs\n", "lame -b 320 from WAV (bare)", bare.wall, bare.cpu);
    std::printf("%-36s %8.2fs %8.2fs\n", "our normalisation, every core", all.wall, all.cpu);
    if (!bareOnly) {
        std::printf("%-36s %8.2fs %8.2fs\n", "our normalisation, one worker", one.wall, one.cpu);
        std::printf("%-36s %8.2fs %8.2fs\n", "previous way (lame via a pipe)", previous.wall, previous.cpu);
        std::printf("%-36s %8.2fs %8.2fs\n", "sox --norm", soxNorm.wall, soxNorm.cpu);
    }
    std::printf("\n%-30s %8s %8s\n", "ratio", "wall", "CPU");
    std::printf("%-30s %8.3f %8.3f   (aim <= 0.60 on 2 cores)\n", "every core / bare encode",
                all.wall / bare.wall, all.cpu / bare.cpu);
    if (!bareOnly) {
        std::printf("%-30s %8.3f %8.3f   (aim < 1)\n", "every core / sox --norm", all.wall / soxNorm.wall,
                    all.cpu / soxNorm.cpu);
        std::printf("%-30s %8.3f %8.3f   (aim <= 1)\n", "one worker / previous way", one.wall / previous.wall,
                    one.cpu / previous.cpu);
    }
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("load average at the end: %s", load.readAll().constData());
    std::printf("(wall times follow the machine's load: compare CPU times when it is busy)\n");
    std::printf("peak resident memory of the whole process in the every-core run: %.1f MB (%.1f MB "
                "held before it); aim <= 160 MB -> %s\n",
                peakMb, baseKb / 1024.0, peakMb <= 160.0 ? "ok" : "OVER");
    return 0;
}
