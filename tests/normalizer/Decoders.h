#pragma once
// Two decoders that share no code with the program's: ffmpeg as a separate
// process, and libmpg123 driven here directly. Both honour the encoder delay
// and padding of the LAME tag, so a gapless file comes out at its true length.
#include <QFile>
#include <QProcess>
#include <QString>

#include <mpg123.h>

#include <vector>

namespace decoders {

struct Pcm {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::vector<float> samples; // interleaved
    qint64 frames() const { return channels ? qint64(samples.size()) / channels : 0; }
};

inline Pcm ffmpeg(const QString &mp3)
{
    Pcm pcm;
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {"-v", "error", "-select_streams", "a:0", "-show_entries", "stream=channels,sample_rate",
                 "-of", "default=noprint_wrappers=1:nokey=1", mp3});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return pcm;
    const QList<QByteArray> lines = probe.readAllStandardOutput().trimmed().split('\n');
    if (lines.size() != 2)
        return pcm;
    pcm.rate = lines[0].trimmed().toLong();
    pcm.channels = lines[1].trimmed().toInt();

    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {"-v", "error", "-i", mp3, "-f", "f32le", "-"});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return pcm;
    const QByteArray raw = p.readAllStandardOutput();
    pcm.samples.resize(size_t(raw.size()) / sizeof(float));
    memcpy(pcm.samples.data(), raw.constData(), pcm.samples.size() * sizeof(float));
    pcm.ok = pcm.channels > 0;
    return pcm;
}

inline Pcm libmpg123(const QString &mp3)
{
    Pcm pcm;
    int err = MPG123_OK;
    mpg123_handle *mh = mpg123_new(nullptr, &err);
    if (!mh)
        return pcm;
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    mpg123_format_none(mh);
    for (long rate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
        mpg123_format(mh, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open(mh, QFile::encodeName(mp3).constData()) == MPG123_OK) {
        int enc = 0;
        mpg123_getformat(mh, &pcm.rate, &pcm.channels, &enc);
        std::vector<float> block(16384);
        for (;;) {
            size_t done = 0;
            const int rc = mpg123_read(mh, block.data(), block.size() * sizeof(float), &done);
            pcm.samples.insert(pcm.samples.end(), block.begin(), block.begin() + long(done / sizeof(float)));
            if (rc == MPG123_DONE) {
                pcm.ok = true;
                break;
            }
            if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT)
                break;
        }
        mpg123_close(mh);
    }
    mpg123_delete(mh);
    return pcm;
}

// Sample frames ffmpeg decodes from the file, counted as they come, so that
// a long file's audio is never held; -1 when it fails.
inline qint64 ffmpegFrames(const QString &mp3)
{
    // One byte per sample frame: mixed down to one channel of 8 bits.
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-i", mp3, "-ac", "1", "-f", "u8", "-"});
    if (!p.waitForStarted())
        return -1;
    qint64 bytes = 0;
    while (p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(1000);
        bytes += p.readAllStandardOutput().size();
    }
    bytes += p.readAllStandardOutput().size();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? bytes : -1;
}

} // namespace decoders
