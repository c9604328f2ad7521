// Normalisation benchmark, run by hand:
//
//   cmake --build build --target bench_normalize -j2
//   build/bin/bench_normalize [seconds of audio, default 600] [repeats, default 1]
//
// Makes a stereo 320 kbps MP3 of the given length (music-like tones and noise
// peaking near half scale), then times, in this one process and one after the
// other on the same audio:
//   1. the bare encode: `lame -b 320` reading the decoded audio from a WAV file;
//   2. our normalisation of the MP3 (peak scan, decode through the gain stage
//      into `lame -b 320 -`, tag, replace);
//   (and, to read the numbers by, the bare encode fed through a pipe);
//   3. `sox --norm` on the same MP3, writing a 320 kbps MP3 (needs libsox-fmt-mp3).
// and prints the ratios, with the peak memory of our run (the resident set
// above what the process held before; the encoder's own memory is the same
// in 1 and 2 and not counted).
// Aims: normalisation at most 1.10 x the bare encode, faster than sox, peak
// memory at most the file's size plus 40 MB. The machine is shared: with
// repeats > 1 the fastest run of each counts.
#include "engine/Mp3Decoder.h"
#include "engine/Normalizer.h"
#include "engine/WavWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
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

// Chords that change every two seconds, a slow swell and some noise, so the
// encoder works as on music rather than on one steady tone.
bool makeSourceWav(const QString &path, double seconds)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const qint64 frames = qint64(seconds * Rate);
    QByteArray h = WavWriter::header(2, Rate);
    // A 16-bit file with its true length.
    qToLittleEndian<quint16>(16, h.data() + 34);
    qToLittleEndian<quint16>(4, h.data() + 32);
    qToLittleEndian<quint32>(quint32(Rate * 4), h.data() + 28);
    qToLittleEndian<quint32>(quint32(36 + frames * 4), h.data() + 4);
    qToLittleEndian<quint32>(quint32(frames * 4), h.data() + 40);
    f.write(h);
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

// The MP3's audio as the encoder sees it in our run: 32-bit integer samples.
bool decodeToWav(const QString &mp3, const QString &wav)
{
    QFile in(mp3);
    QFile out(wav);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    Mp3Decoder dec(in.readAll());
    if (!dec.open())
        return false;
    WavWriter w(&out, dec.channels(), dec.rate());
    w.writeHeader();
    std::vector<float> buf(1 << 16);
    for (;;) {
        const qint64 n = dec.read(buf.data(), qint64(buf.size()));
        if (n <= 0)
            break;
        w.writeSamples(buf.data(), n);
    }
    // The true sizes, so the reference run reads a plain file.
    const qint64 bytes = w.samplesWritten() * 4;
    out.seek(4);
    char le[4];
    qToLittleEndian<quint32>(quint32(36 + bytes), le);
    out.write(le, 4);
    out.seek(40);
    qToLittleEndian<quint32>(quint32(bytes), le);
    out.write(le, 4);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const double seconds = args.size() > 1 ? args.at(1).toDouble() : 600.0;
    const int repeats = args.size() > 2 ? std::max(1, args.at(2).toInt()) : 1;
    const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
    const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    if (lame.isEmpty() || sox.isEmpty()) {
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

    double bare = 1e30, ours = 1e30, soxNorm = 1e30, scanOnly = 1e30;
    double piped = 1e30, pipedCpu = 1e30;
    double bareCpu = 1e30, oursCpu = 1e30, soxCpu = 1e30, scanCpu = 1e30;
    qint64 usedKb = 0, baseKb = 0;
    for (int rep = 0; rep < repeats; ++rep) {
        QElapsedTimer t;

        double c = cpuAll();
        t.start();
        if (!run(lame, {"--quiet", "-b", "320", in("reference.wav"), in("bare.mp3")}))
            return 1;
        bare = std::min(bare, t.elapsed() / 1000.0);
        bareCpu = std::min(bareCpu, cpuAll() - c);

        // For reading the above: the same encode fed through a pipe, as ours is.
        c = cpuAll();
        t.start();
        if (!run(QStringLiteral("/bin/sh"),
                 {"-c", QStringLiteral("cat '%1' | '%2' --quiet -b 320 - '%3'")
                            .arg(in("reference.wav"), lame, in("piped.mp3"))}))
            return 1;
        piped = std::min(piped, t.elapsed() / 1000.0);
        pipedCpu = std::min(pipedCpu, cpuAll() - c);

        {
            QFile f(in("source.mp3"));
            f.open(QIODevice::ReadOnly);
            const QByteArray bytes = f.readAll();
            c = cpuAll();
            t.start();
            GetPeak(bytes);
            scanOnly = std::min(scanOnly, t.elapsed() / 1000.0);
            scanCpu = std::min(scanCpu, cpuAll() - c);
        }

        QFile::remove(in("ours.mp3"));
        QFile::copy(in("source.mp3"), in("ours.mp3"));
        NormalizeOptions o;
        o.encoder = lame;
        o.temporaryFolder = dir.path();
        baseKb = statusKb("VmRSS:");
        resetPeakMemory();
        c = cpuAll();
        t.start();
        const NormalizeResult r = normalizeFile(in("ours.mp3"), in("ours.mp3"), o);
        const double elapsed = t.elapsed() / 1000.0;
        if (!r.ok()) {
            std::fprintf(stderr, "normalisation failed: %s\n", qPrintable(r.message));
            return 1;
        }
        ours = std::min(ours, elapsed);
        oursCpu = std::min(oursCpu, cpuAll() - c);
        usedKb = std::max(usedKb, statusKb("VmHWM:") - baseKb);

        c = cpuAll();
        t.start();
        if (!run(sox, {"--norm", in("source.mp3"), "-C", "320", in("sox.mp3")}))
            return 1;
        soxNorm = std::min(soxNorm, t.elapsed() / 1000.0);
        soxCpu = std::min(soxCpu, cpuAll() - c);
    }

    const double fileMb = fileSize / 1048576.0;
    const double usedMb = usedKb / 1024.0;
    std::printf("\nfile: %.1f MB, %.0f s of stereo at 320 kbps; best of %d run(s)\n", fileMb, seconds, repeats);
    std::printf("%-30s %9s %9s\n", "", "wall", "CPU");
    std::printf("%-30s %8.2fs %8.2fs\n", "lame -b 320 from WAV (bare)", bare, bareCpu);
    std::printf("%-30s %8.2fs %8.2fs\n", "  the same through a pipe", piped, pipedCpu);
    std::printf("%-30s %8.2fs %8.2fs\n", "our normalisation", ours, oursCpu);
    std::printf("%-30s %8.2fs %8.2fs\n", "  peak scan alone", scanOnly, scanCpu);
    std::printf("%-30s %8.2fs %8.2fs\n", "sox --norm", soxNorm, soxCpu);
    std::printf("\n%-22s %8s %8s\n", "ratio", "wall", "CPU");
    std::printf("%-22s %8.3f %8.3f   (aim <= 1.10)\n", "ours / bare encode", ours / bare, oursCpu / bareCpu);
    std::printf("%-22s %8.3f %8.3f   (aim < 1)\n", "ours / sox --norm", ours / soxNorm, oursCpu / soxCpu);
    std::printf("%-22s %8.3f %8.3f\n", "ours / piped encode", ours / piped, oursCpu / pipedCpu);
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("load average at the end: %s", load.readAll().constData());
    std::printf("(wall times follow the machine's load: compare CPU times when it is busy)\n");
    std::printf("peak memory of the run: %.1f MB above the %.1f MB held before; "
                "aim <= file + 40 MB = %.1f MB  -> %s\n",
                usedMb, baseKb / 1024.0, fileMb + 40.0, usedMb <= fileMb + 40.0 ? "ok" : "OVER");
    return 0;
}
