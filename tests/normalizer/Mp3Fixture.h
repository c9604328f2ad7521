#pragma once
// Real MP3 files for the normaliser's tests: tones generated here, encoded by
// the real lame, tagged with TagLib, and measured again after a run.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/privateframe.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace fixture {

constexpr long Rate = 44100;
constexpr double Pi = 3.14159265358979323846;

// sample(frame, channel) -> value in [-1, 1]
using Wave = std::function<double(qint64, int)>;

inline Wave sine(double amplitude, double hz = 440.0)
{
    return [=](qint64 i, int) { return amplitude * std::sin(2 * Pi * hz * double(i) / Rate); };
}

// Peaks at -0.9 and +0.6 with no offset: -(0.75 cos t + 0.15 cos 2t).
inline Wave lopsided(double hz = 220.0)
{
    return [=](qint64 i, int) {
        const double t = 2 * Pi * hz * double(i) / Rate;
        return -(0.75 * std::cos(t) + 0.15 * std::cos(2 * t));
    };
}

inline Wave square(double amplitude, double hz = 441.0)
{
    return [=](qint64 i, int) {
        return std::sin(2 * Pi * hz * double(i) / Rate) >= 0 ? amplitude : -amplitude;
    };
}

inline Wave silence()
{
    return [](qint64, int) { return 0.0; };
}

// A 16-bit PCM WAV file with a correct header.
inline bool writeWav(const QString &path, qint64 frames, int channels, const Wave &wave)
{
    QByteArray data(frames * channels * 2, '\0');
    char *p = data.data();
    for (qint64 i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            const double x = std::clamp(wave(i, c), -1.0, 1.0);
            qToLittleEndian<qint16>(qint16(std::lround(x * 32767.0)), p);
            p += 2;
        }
    QByteArray h(44, '\0');
    char *q = h.data();
    memcpy(q, "RIFF", 4);
    qToLittleEndian<quint32>(quint32(36 + data.size()), q + 4);
    memcpy(q + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, q + 16);
    qToLittleEndian<quint16>(1, q + 20);
    qToLittleEndian<quint16>(quint16(channels), q + 22);
    qToLittleEndian<quint32>(quint32(Rate), q + 24);
    qToLittleEndian<quint32>(quint32(Rate * channels * 2), q + 28);
    qToLittleEndian<quint16>(quint16(channels * 2), q + 32);
    qToLittleEndian<quint16>(16, q + 34);
    memcpy(q + 36, "data", 4);
    qToLittleEndian<quint32>(quint32(data.size()), q + 40);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(h) == h.size() && f.write(data) == data.size();
}

// The real encoder, found before any test changes the search path.
inline QString lamePath()
{
    static const QString path = QStandardPaths::findExecutable(QStringLiteral("lame"));
    return path;
}

inline bool encode(const QString &wav, const QString &mp3, const QStringList &options = {"-b", "128"})
{
    QProcess p;
    p.start(lamePath(), QStringList{"--quiet"} + options + QStringList{wav, mp3});
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A tone as an MP3 in dir, named name.mp3.
inline QString makeMp3(const QString &dir, const QString &name, double seconds, int channels,
                       const Wave &wave, const QStringList &options = {"-b", "128"})
{
    const QString wav = QDir(dir).filePath(name + QStringLiteral(".wav"));
    const QString mp3 = QDir(dir).filePath(name + QStringLiteral(".mp3"));
    if (!writeWav(wav, qint64(seconds * Rate), channels, wave) || !encode(wav, mp3, options))
        return {};
    QFile::remove(wav);
    return mp3;
}

inline QByteArray picture()
{
    // Any bytes do for a picture frame; these include zeros and high bytes.
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    for (int i = 0; i < 3000; ++i)
        png.append(char(i * 37 % 256));
    return png;
}

inline QByteArray privateData() { return QByteArray("\x00\x01\x02\xfe\xff binary", 13); }

// Title, artist, a cover picture and a private binary frame, saved as ID3v2.3.
inline bool addTag(const QString &mp3, const QString &title, const QString &artist)
{
    TagLib::MPEG::File f(QFile::encodeName(mp3).constData());
    if (!f.isValid())
        return false;
    TagLib::ID3v2::Tag *tag = f.ID3v2Tag(true);
    tag->setTitle(TagLib::String(title.toStdString(), TagLib::String::UTF8));
    tag->setArtist(TagLib::String(artist.toStdString(), TagLib::String::UTF8));
    auto *apic = new TagLib::ID3v2::AttachedPictureFrame;
    apic->setMimeType("image/png");
    apic->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
    const QByteArray pic = picture();
    apic->setPicture(TagLib::ByteVector(pic.constData(), unsigned(pic.size())));
    tag->addFrame(apic);
    const QByteArray priv = privateData();
    auto *pf = new TagLib::ID3v2::PrivateFrame;
    pf->setOwner("clipvane-test");
    pf->setData(TagLib::ByteVector(priv.constData(), unsigned(priv.size())));
    tag->addFrame(pf);
    return f.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v3,
                  TagLib::File::DoNotDuplicate);
}

struct Measure {
    bool ok = false;
    float max = 0, min = 0;
    qint64 frames = 0;
    int channels = 0;
    float absPeak() const { return std::max(max, -min); }
};

// Decoded by ffmpeg, not by the program's own decoder, so that a fault of
// that decoder cannot hide in what the tests measure.
inline Measure measure(const QString &mp3)
{
    Measure m;
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "a:0", "-show_entries",
                                            "stream=channels", "-of", "default=nw=1:nk=1", mp3});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return m;
    m.channels = probe.readAllStandardOutput().trimmed().toInt();
    if (m.channels <= 0)
        return m;
    QProcess ffmpeg;
    // Nothing to read from us: ffmpeg must not wait on its input for commands.
    ffmpeg.setStandardInputFile(QProcess::nullDevice());
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-v", "error", "-i", mp3, "-f", "f32le", "-acodec", "pcm_f32le", "-"});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        return m;
    const QByteArray pcm = ffmpeg.readAllStandardOutput();
    const qint64 samples = pcm.size() / qint64(sizeof(float));
    for (qint64 i = 0; i < samples; ++i) {
        const float v = qFromLittleEndian<float>(pcm.constData() + i * qint64(sizeof(float)));
        m.max = std::max(m.max, v);
        m.min = std::min(m.min, v);
    }
    m.frames = samples / m.channels;
    m.ok = true;
    return m;
}

inline QByteArray sha(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

inline QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The bit rate of every MPEG-1 layer III frame of the file, in kbps.
inline QList<int> frameBitrates(const QString &mp3)
{
    static const int kbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1};
    static const int hz[4] = {44100, 48000, 32000, 0};
    QList<int> rates;
    QFile f(mp3);
    if (!f.open(QIODevice::ReadOnly))
        return rates;
    const QByteArray b = f.readAll();
    const auto *u = reinterpret_cast<const unsigned char *>(b.constData());
    qint64 pos = 0;
    if (b.startsWith("ID3"))
        pos = 10 + ((u[6] & 0x7f) << 21 | (u[7] & 0x7f) << 14 | (u[8] & 0x7f) << 7 | (u[9] & 0x7f));
    while (pos + 4 <= b.size()) {
        // MPEG-1 layer III sync: 0xFFFA or 0xFFFB.
        if (u[pos] != 0xFF || (u[pos + 1] & 0xFE) != 0xFA)
            break;
        const int rate = kbps[u[pos + 2] >> 4];
        const int sr = hz[(u[pos + 2] >> 2) & 3];
        if (rate <= 0 || sr == 0)
            break;
        rates << rate;
        pos += 144 * rate * 1000 / sr + ((u[pos + 2] >> 1) & 1);
    }
    return rates;
}

} // namespace fixture
