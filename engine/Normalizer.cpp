#include "engine/Normalizer.h"

#include "engine/Mp3Decoder.h"
#include "engine/WavWriter.h"
#include "platform/KnownFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>

#include <taglib/id3v2frame.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tbytevectorstream.h>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <future>
#include <memory>
#include <system_error>
#include <vector>

namespace {

// Sizes of the blocks pulled from the decoder. Each is decoded in about a
// millisecond, so cancel and progress are still checked often; the encoding
// pass hands the encoder 64 KB at a time.
constexpr qint64 ScanBlockSamples = 50000;
constexpr qint64 EncodeBlockSamples = 16384;
// Below this many sample frames a second scanning thread is not worth starting.
constexpr qint64 MinFramesToSplit = 44100 * 20;
// The encoder's input is fed with back-pressure: no more than this waits in
// the pipe's buffer on our side.
constexpr qint64 EncoderBacklog = 1 << 20;
constexpr int EncoderPipeSize = 1 << 20;
// User events are handled at least this often (well inside 100 ms).
constexpr int YieldMs = 40;
// How long one wait on the encoder may block before events run again.
constexpr int WaitSliceMs = 20;
// Kept from the encoder's messages for the failure text.
constexpr int EncoderLogTail = 4096;

const QString EncoderName = QStringLiteral("lame");
const QString TemporaryTemplate = QStringLiteral("VYKXXXXXX.mp3");

// Calls yield() at the first chance and then whenever YieldMs have passed.
class Pacer {
public:
    explicit Pacer(const std::function<void()> &yield) : yield(yield) {}
    void tick()
    {
        if (!started || timer.elapsed() >= YieldMs) {
            started = true;
            if (yield)
                yield();
            timer.restart();
        }
    }

private:
    const std::function<void()> &yield;
    QElapsedTimer timer;
    bool started = false;
};

bool askCancelled(const std::function<bool()> &cancelled) { return cancelled && cancelled(); }

float blockPeak(const float *data, qint64 count, float peak)
{
    for (qint64 i = 0; i < count; ++i)
        peak = std::max(peak, std::fabs(data[i]));
    return peak;
}

struct TailScan {
    float peak = 0.0f;
    qint64 frames = 0;
    bool ok = false;
};

// Scans from sample frame `from` to the end on its own decoder.
TailScan scanTail(const QByteArray &data, qint64 from, const std::atomic<bool> &stop)
{
    TailScan r;
    Mp3Decoder dec(data);
    if (!dec.open() || !dec.seek(from) || dec.position() != from)
        return r;
    std::vector<float> buf(ScanBlockSamples);
    for (;;) {
        if (stop.load(std::memory_order_relaxed))
            return r;
        const qint64 n = dec.read(buf.data(), ScanBlockSamples);
        if (n < 0)
            return r;
        if (n == 0)
            break;
        r.peak = blockPeak(buf.data(), n, r.peak);
    }
    r.frames = dec.position() - from;
    r.ok = true;
    return r;
}

// The ID3v2 tag of the downloaded file, parsed from its bytes; its frames are
// handed over whole (pictures and other binary frames too) to the new file.
struct SourceTag {
    std::unique_ptr<TagLib::ByteVectorStream> stream;
    std::unique_ptr<TagLib::MPEG::File> file;

    TagLib::ID3v2::Tag *tag() const
    {
        return file && file->isValid() && file->hasID3v2Tag() ? file->ID3v2Tag() : nullptr;
    }
};

SourceTag readTag(const QByteArray &bytes)
{
    SourceTag t;
    // Only the tag at the head of the file is wanted: parse just that part.
    if (bytes.size() < 10 || !bytes.startsWith("ID3"))
        return t;
    const auto b = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qint64 body = (qint64(b[6] & 0x7f) << 21) | (qint64(b[7] & 0x7f) << 14)
        | (qint64(b[8] & 0x7f) << 7) | qint64(b[9] & 0x7f);
    const bool footer = b[5] & 0x10;
    const qint64 size = std::min<qint64>(bytes.size(), 10 + body + (footer ? 10 : 0));
    try {
        t.stream = std::make_unique<TagLib::ByteVectorStream>(
            TagLib::ByteVector(bytes.constData(), static_cast<unsigned int>(size)));
        t.file = std::make_unique<TagLib::MPEG::File>(
            t.stream.get(), TagLib::ID3v2::FrameFactory::instance(), false);
    } catch (...) {
        t = SourceTag();
    }
    return t;
}

// Moves every frame of the source tag into the file at path and saves it as
// ID3v2.3, with no ID3v1 or APE tag beside it.
bool writeTag(SourceTag &source, const QString &path)
{
    TagLib::ID3v2::Tag *from = source.tag();
    if (!from || from->frameList().isEmpty())
        return true;
    TagLib::MPEG::File target(QFile::encodeName(path).constData(), false);
    if (!target.isValid())
        return false;
    TagLib::ID3v2::Tag *to = target.ID3v2Tag(true);
    // A plain copy of the pointers: a copy of TagLib's list would share its
    // owning storage and delete the frames when it goes.
    const std::vector<TagLib::ID3v2::Frame *> frames(from->frameList().begin(),
                                                      from->frameList().end());
    for (TagLib::ID3v2::Frame *frame : frames) {
        from->removeFrame(frame, false);
        to->addFrame(frame);
    }
    return target.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v3,
                       TagLib::File::DoNotDuplicate);
}

// Puts the finished file in place in one step. The temporary folder may lie on
// another file system; then the result is first written beside the target.
bool replaceFile(QTemporaryFile &tmp, const QString &target)
{
    std::error_code ec;
    std::filesystem::rename(QFileInfo(tmp.fileName()).filesystemFilePath(),
                            QFileInfo(target).filesystemFilePath(), ec);
    if (!ec) {
        tmp.setAutoRemove(false);
        return true;
    }
    if (ec != std::errc::cross_device_link)
        return false;
    QFile in(tmp.fileName());
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    char buf[1 << 16];
    for (;;) {
        const qint64 n = in.read(buf, sizeof buf);
        if (n < 0) {
            out.cancelWriting();
            return false;
        }
        if (n == 0)
            break;
        if (out.write(buf, n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

NormalizeResult fail(NormalizeResult r, NormalizeOutcome outcome, const QString &detail = {})
{
    r.outcome = outcome;
    r.message = normalizeMessage(outcome);
    if (!detail.isEmpty())
        r.message += QStringLiteral(" (") + detail + QLatin1Char(')');
    return r;
}

QString lastLine(const QByteArray &log)
{
    const QList<QByteArray> lines = log.split('\n');
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QByteArray s = it->split('\r').last().trimmed();
        if (!s.isEmpty())
            return QString::fromLocal8Bit(s);
    }
    return {};
}

} // namespace

PeakScan GetPeak(const QByteArray &Channel, const std::function<bool()> &cancelled,
                 const std::function<void()> &yield)
{
    PeakScan scan;
    Pacer pacer(yield);
    pacer.tick();
    Mp3Decoder head(Channel);
    if (!head.open()) {
        scan.error = head.errorString();
        return scan;
    }
    scan.channels = head.channels();
    scan.rate = head.rate();

    // The two halves are decoded at once when there is a second core; the
    // second decoder seeks sample-exactly to where the first one stops.
    const qint64 total = head.length();
    const bool split = total >= MinFramesToSplit && QThread::idealThreadCount() > 1;
    const qint64 stopAt = split ? total / 2 : -1;
    std::atomic<bool> stop{false};
    std::future<TailScan> tail;
    if (split)
        tail = std::async(std::launch::async, scanTail, std::cref(Channel), stopAt, std::cref(stop));

    auto finish = [&](bool wasCancelled) {
        if (tail.valid()) {
            stop = wasCancelled;
            while (tail.wait_for(std::chrono::milliseconds(WaitSliceMs)) != std::future_status::ready) {
                pacer.tick();
                if (!stop && askCancelled(cancelled)) {
                    wasCancelled = true;
                    stop = true;
                }
            }
        }
        scan.cancelled = wasCancelled;
    };

    std::vector<float> buf(ScanBlockSamples);
    const int ch = head.channels();
    bool tailPending = split;
    for (;;) {
        qint64 want = ScanBlockSamples;
        if (tailPending) {
            const qint64 left = (stopAt - head.position()) * ch;
            if (left <= 0) {
                // Wait for the second half; if it could not be scanned, go on here.
                finish(false);
                if (scan.cancelled)
                    return scan;
                const TailScan t = tail.get();
                tailPending = false;
                if (t.ok) {
                    scan.peak = std::max(scan.peak, t.peak);
                    scan.frames = head.position() + t.frames;
                    break;
                }
                continue;
            }
            want = std::min(want, left);
        }
        const qint64 n = head.read(buf.data(), want);
        if (n < 0) {
            finish(true);
            scan.cancelled = false;
            scan.error = head.errorString();
            return scan;
        }
        if (n == 0) {
            scan.frames = head.position();
            if (tailPending) {
                // The stream was shorter than its headers said: the second
                // decoder started past its end, so this scan is the whole.
                finish(false);
                if (scan.cancelled)
                    return scan;
                tail.get();
            }
            break;
        }
        scan.peak = blockPeak(buf.data(), n, scan.peak);
        if (askCancelled(cancelled)) {
            finish(true);
            return scan;
        }
        pacer.tick();
    }
    if (scan.frames <= 0)
        scan.error = QStringLiteral("no MP3 audio found");
    return scan;
}

void NormalizeDSP(float *Data, qint64 Length, float Peak)
{
    if (!(Peak > 0.0f))
        return;
    for (qint64 i = 0; i < Length; ++i)
        Data[i] = Data[i] / Peak;
}

QString normalizeMessage(NormalizeOutcome outcome)
{
    switch (outcome) {
    case NormalizeOutcome::Normalized: return QStringLiteral("Normalized");
    case NormalizeOutcome::FileMissing: return QStringLiteral("Not normalized: file not found");
    case NormalizeOutcome::Unreadable: return QStringLiteral("Not normalized: the file could not be read");
    case NormalizeOutcome::NoAudio: return QStringLiteral("Not normalized: no MP3 audio in the file");
    case NormalizeOutcome::Silence: return QStringLiteral("Not normalized: the file is silent");
    case NormalizeOutcome::EncoderMissing: return QStringLiteral("Not normalized: the lame encoder was not found");
    case NormalizeOutcome::EncoderFailed: return QStringLiteral("Not normalized: the lame encoder failed");
    case NormalizeOutcome::TemporaryFailed: return QStringLiteral("Not normalized: no temporary file could be made");
    case NormalizeOutcome::TagFailed: return QStringLiteral("Not normalized: the tag could not be written");
    case NormalizeOutcome::ReplaceFailed: return QStringLiteral("Not normalized: the file could not be replaced");
    case NormalizeOutcome::Cancelled: return QStringLiteral("Not normalized: cancelled");
    }
    return {};
}

QString findEncoder()
{
    const QString folder = GetUserProfile();
    if (!folder.isEmpty()) {
#ifdef Q_OS_WIN
        const QFileInfo beside(folder + EncoderName + QStringLiteral(".exe"));
#else
        const QFileInfo beside(folder + EncoderName);
#endif
        if (beside.isFile() && beside.isExecutable())
            return beside.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(EncoderName);
}

NormalizeResult normalizeFile(const QString &innorma, const QString &outnorma,
                              const NormalizeOptions &options)
{
    NormalizeResult r;
    const std::function<void()> yield = options.yield ? options.yield : [] {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    };

    // The whole file is held in memory: both passes decode from this copy.
    QFile input(innorma);
    if (!QFileInfo(innorma).isFile())
        return fail(r, NormalizeOutcome::FileMissing);
    if (!input.open(QIODevice::ReadOnly))
        return fail(r, NormalizeOutcome::Unreadable, input.errorString());
    QByteArray WaveStream = input.readAll();
    const bool readOk = input.error() == QFileDevice::NoError;
    input.close();
    if (!readOk)
        return fail(r, NormalizeOutcome::Unreadable, input.errorString());

    SourceTag tag = readTag(WaveStream);

    if (options.encoder.isEmpty())
        return fail(r, NormalizeOutcome::EncoderMissing);

    const PeakScan scan = GetPeak(WaveStream, options.cancelled, yield);
    r.peak = scan.peak;
    if (scan.cancelled)
        return fail(r, NormalizeOutcome::Cancelled);
    if (!scan.error.isEmpty() || scan.frames <= 0)
        return fail(r, NormalizeOutcome::NoAudio);
    if (!(scan.peak > 0.0f) || !std::isfinite(scan.peak))
        return fail(r, NormalizeOutcome::Silence);
    r.gain = 1.0 / double(scan.peak);

    // Kept open for the whole run, so the name stays ours until it is moved
    // into place or removed.
    const QString folder =
        options.temporaryFolder.isEmpty() ? QDir::tempPath() : options.temporaryFolder;
    QTemporaryFile tmp(QDir(folder).filePath(TemporaryTemplate));
    if (!tmp.open())
        return fail(r, NormalizeOutcome::TemporaryFailed, tmp.errorString());
    const QString tempnorma = tmp.fileName();

    auto decoder = std::make_unique<Mp3Decoder>(WaveStream);
    Mp3Decoder &channel = *decoder;
    const long rate = scan.rate;
    if (!channel.open() || channel.channels() != scan.channels || channel.rate() != rate)
        return fail(r, NormalizeOutcome::NoAudio);

    QProcess encoder;
    encoder.setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_LINUX
    // A larger pipe keeps the encoder fed through the moments this thread
    // is busy with the user interface or not scheduled at all.
    encoder.setChildProcessModifier([] { ::fcntl(STDIN_FILENO, F_SETPIPE_SZ, EncoderPipeSize); });
#endif
    encoder.start(options.encoder,
                  {QStringLiteral("-b"), QStringLiteral("320"), QStringLiteral("-"), tempnorma});
    if (!encoder.waitForStarted())
        return fail(r, NormalizeOutcome::EncoderMissing, encoder.errorString());
    r.encodingStarted = true;

    QByteArray log;
    auto drainLog = [&] {
        log += encoder.readAll();
        if (log.size() > EncoderLogTail)
            log = log.right(EncoderLogTail);
    };
    Pacer pacer(yield);
    auto stopEncoder = [&] {
        encoder.kill();
        encoder.waitForFinished();
    };

    WavWriter wav(&encoder, channel.channels(), channel.rate());
    wav.writeHeader();
    std::vector<float> buf(EncodeBlockSamples);
    int lastStage = 500;
    bool encoderDied = false;
    for (;;) {
        const qint64 n = channel.read(buf.data(), EncodeBlockSamples);
        if (n < 0) {
            stopEncoder();
            return fail(r, NormalizeOutcome::NoAudio, channel.errorString());
        }
        if (n == 0)
            break;
        NormalizeDSP(buf.data(), n, scan.peak);
        wav.writeSamples(buf.data(), n);

        // Progress on 64-bit sample counts, rounded to the nearest percent.
        const qint64 pos = channel.position();
        const qint64 percent = std::clamp<qint64>((pos * 200 + scan.frames) / (scan.frames * 2), 0, 100);
        // Every tenth passed is reported, also when one block of a short
        // file passes several.
        const int stage = 500 + int(percent / 10 * 10);
        while (lastStage < stage) {
            lastStage += 10;
            if (options.progress)
                options.progress(lastStage);
        }
        if (askCancelled(options.cancelled)) {
            stopEncoder();
            return fail(r, NormalizeOutcome::Cancelled);
        }
        pacer.tick();

        // Back-pressure: wait for the encoder to take what is queued.
        while (encoder.bytesToWrite() > EncoderBacklog && encoder.state() == QProcess::Running) {
            encoder.waitForBytesWritten(WaitSliceMs);
            drainLog();
            pacer.tick();
            if (askCancelled(options.cancelled)) {
                stopEncoder();
                return fail(r, NormalizeOutcome::Cancelled);
            }
        }
        if (encoder.state() != QProcess::Running) {
            encoderDied = true;
            break;
        }
    }
    r.frames = wav.samplesWritten() / std::max(1, channel.channels());
    r.clampedSamples = wav.clampedSamples();

    // The exit code only means something once the encoder has seen the end of
    // its input.
    if (!encoderDied)
        encoder.closeWriteChannel();
    while (encoder.state() != QProcess::NotRunning) {
        encoder.waitForFinished(WaitSliceMs);
        drainLog();
        pacer.tick();
        if (askCancelled(options.cancelled)) {
            stopEncoder();
            return fail(r, NormalizeOutcome::Cancelled);
        }
    }
    drainLog();
    if (encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0 || encoderDied) {
        QString detail = encoder.exitStatus() == QProcess::NormalExit
            ? QStringLiteral("exit code %1").arg(encoder.exitCode())
            : QStringLiteral("crashed");
        const QString last = lastLine(log);
        if (!last.isEmpty())
            detail += QStringLiteral(": ") + last;
        return fail(r, NormalizeOutcome::EncoderFailed, detail);
    }
    // The decoder shares the file's bytes: both go before the result is read.
    decoder.reset();
    WaveStream.clear();
    WaveStream.squeeze();

    // A complete result decodes to as many sample frames as were fed in.
    QFile result(tempnorma);
    if (!result.open(QIODevice::ReadOnly) || result.size() == 0)
        return fail(r, NormalizeOutcome::EncoderFailed, QStringLiteral("no output"));
    {
        Mp3Decoder check(result.readAll());
        result.close();
        // Compared as durations: the encoder may choose another sample rate.
        const qint64 got = check.open() ? check.length() : -1;
        const double seconds = got < 0 ? -1.0 : double(got) / double(check.rate());
        const double fed = double(r.frames) / double(rate);
        if (got < 0 || std::fabs(seconds - fed) > 1152.0 / double(std::min(check.rate(), rate)))
            return fail(r, NormalizeOutcome::EncoderFailed, QStringLiteral("incomplete output"));
    }

    if (!writeTag(tag, tempnorma))
        return fail(r, NormalizeOutcome::TagFailed);
    QFile::setPermissions(tempnorma, QFileInfo(innorma).permissions());
    tmp.close();
    if (!replaceFile(tmp, outnorma))
        return fail(r, NormalizeOutcome::ReplaceFailed);
    if (QFileInfo(innorma) != QFileInfo(outnorma))
        QFile::remove(innorma);
    r.outcome = NormalizeOutcome::Normalized;
    r.message = normalizeMessage(r.outcome);
    return r;
}
