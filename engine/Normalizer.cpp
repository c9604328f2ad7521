#include "engine/Normalizer.h"

#include "engine/Mp3Decoder.h"
#include "engine/Mp3Encoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QThread>

#include <taglib/id3v2frame.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tbytevectorstream.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <future>
#include <memory>
#include <system_error>
#include <vector>

namespace {

// Samples pulled from the decoder at a time: decoded in about a millisecond,
// so cancel is still checked often.
constexpr qint64 ScanBlockSamples = 50000;
// Below this many sample frames a second decoding thread is not worth starting.
constexpr qint64 MinFramesToSplit = 44100 * 20;
// How long one wait on the other decoding thread may block before a cancel
// is looked for.
constexpr int WaitSliceMs = 20;

const QString TemporaryTemplate = QStringLiteral("VYKXXXXXX.mp3");

bool askCancelled(const std::function<bool()> &cancelled) { return cancelled && cancelled(); }

float blockPeak(const float *data, qint64 count, float peak)
{
    for (qint64 i = 0; i < count; ++i)
        peak = std::max(peak, std::fabs(data[i]));
    return peak;
}

enum class Decoded { Done, Stopped, Failed };

// Decodes from the decoder's position up to sample frame `to` (-1: the end)
// and raises peak to the largest magnitude met; keepGoing() is asked after
// every block.
Decoded scanBlocks(Mp3Decoder &dec, qint64 to, float &peak, const std::function<bool()> &keepGoing)
{
    const int ch = dec.channels();
    std::vector<float> block(static_cast<size_t>(ScanBlockSamples));
    for (;;) {
        qint64 want = ScanBlockSamples;
        if (to >= 0) {
            want = std::min(want, (to - dec.position()) * ch);
            if (want <= 0)
                return Decoded::Done;
        }
        const qint64 n = dec.read(block.data(), want);
        if (n < 0)
            return Decoded::Failed;
        if (n == 0)
            return Decoded::Done;
        peak = blockPeak(block.data(), n, peak);
        if (!keepGoing())
            return Decoded::Stopped;
    }
}

struct TailScan {
    Decoded outcome = Decoded::Failed;
    float peak = 0.0f;
    qint64 end = 0; // sample frames up to the end of the stream
};

// Decodes from sample frame `from` to the end on a decoder of its own.
TailScan scanTail(const QString &path, const Mp3Decoder::FrameIndex &index, qint64 from,
                  const std::atomic<bool> &stop)
{
    TailScan r;
    Mp3Decoder dec(path);
    if (!dec.open())
        return r;
    dec.useFrameIndex(index);
    if (!dec.seek(from) || dec.position() != from)
        return r;
    r.outcome = scanBlocks(dec, -1, r.peak, [&stop] { return !stop.load(std::memory_order_relaxed); });
    r.end = dec.position();
    return r;
}

// One encoding segment's audio, decoded from the file from where the
// segment starts, in the format the peak scan found.
class DecodedStream : public PcmStream {
public:
    explicit DecodedStream(const QString &path) : dec(path) {}

    bool open(const PeakScan &scan, qint64 from)
    {
        if (!dec.open())
            return false;
        if (dec.channels() != scan.channels || dec.rate() != scan.rate) {
            error = QCoreApplication::translate("Normalizer", "the file changed while it was normalised");
            return false;
        }
        dec.useFrameIndex(scan.index);
        return dec.seek(from) && dec.position() == from;
    }

    qint64 read(float *data, qint64 frames) override
    {
        const qint64 n = dec.read(data, frames * dec.channels());
        return n < 0 ? -1 : n / dec.channels();
    }

    QString errorString() const override { return error.isEmpty() ? dec.errorString() : error; }

private:
    Mp3Decoder dec;
    QString error;
};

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

// The ID3v2 tag at the head of the file, as bytes, read without the audio
// after it; empty when there is none.
QByteArray readTagBytes(QFile &input)
{
    const QByteArray header = input.read(10);
    if (header.size() < 10 || !header.startsWith("ID3"))
        return {};
    const auto b = reinterpret_cast<const unsigned char *>(header.constData());
    const qint64 body = (qint64(b[6] & 0x7f) << 21) | (qint64(b[7] & 0x7f) << 14)
        | (qint64(b[8] & 0x7f) << 7) | qint64(b[9] & 0x7f);
    const bool footer = b[5] & 0x10;
    return header + input.read(body + (footer ? 10 : 0));
}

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
        //: %1: why the file was not normalised, %2: the detail the decoder, encoder or system gave.
        r.message = QCoreApplication::translate("Normalizer", "%1 (%2)").arg(r.message, detail);
    return r;
}

} // namespace

PeakScan GetPeak(const QString &Channel, const std::function<bool()> &cancelled)
{
    PeakScan scan;
    Mp3Decoder head(Channel);
    if (!head.open()) {
        scan.error = head.errorString();
        scan.unreadable = head.readFailed();
        return scan;
    }
    scan.channels = head.channels();
    scan.rate = head.rate();
    // Finding the length reads every frame header and notes where the
    // frames lie, so the other decoders can start anywhere at once.
    const qint64 total = std::max<qint64>(0, head.length());
    scan.index = head.frameIndex();

    // The two halves are decoded at once when there is a second core; the
    // second decoder seeks sample-exactly to where the first one stops.
    const bool split = total >= MinFramesToSplit && QThread::idealThreadCount() > 1;
    const qint64 stopAt = split ? total / 2 : -1;
    std::atomic<bool> stop{false};
    std::future<TailScan> tail;
    if (split)
        tail = std::async(std::launch::async, scanTail, std::cref(Channel), std::cref(scan.index),
                          stopAt, std::cref(stop));

    bool wasCancelled = false;
    auto keepGoing = [&] {
        if (askCancelled(cancelled)) {
            wasCancelled = true;
            return false;
        }
        return true;
    };
    Decoded outcome = scanBlocks(head, stopAt, scan.peak, keepGoing);
    qint64 end = head.position();
    if (tail.valid()) {
        stop = outcome != Decoded::Done;
        while (tail.wait_for(std::chrono::milliseconds(WaitSliceMs)) != std::future_status::ready) {
            if (!stop && askCancelled(cancelled)) {
                wasCancelled = true;
                stop = true;
            }
        }
        const TailScan t = tail.get();
        // A first half cut short means the stream was shorter than its
        // headers said: the second decoder started past its end.
        if (outcome == Decoded::Done && !wasCancelled && head.position() == stopAt) {
            if (t.outcome == Decoded::Done) {
                scan.peak = std::max(scan.peak, t.peak);
                end = t.end;
            } else {
                // The second decoder could not start there or stopped on a
                // fault: go on with this one, which reports it if it meets it.
                outcome = scanBlocks(head, -1, scan.peak, keepGoing);
                end = head.position();
            }
        }
    }
    if (wasCancelled || outcome != Decoded::Done) {
        scan.cancelled = wasCancelled;
        if (outcome == Decoded::Failed) {
            scan.error = head.errorString();
            scan.unreadable = head.readFailed();
        }
        return scan;
    }
    scan.frames = end;
    if (scan.frames <= 0)
        scan.error = QCoreApplication::translate("Normalizer", "no MP3 audio found");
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
    case NormalizeOutcome::Normalized:
        return QCoreApplication::translate("Normalizer", "Normalized");
    case NormalizeOutcome::FileMissing:
        return QCoreApplication::translate("Normalizer", "Not normalized: file not found");
    case NormalizeOutcome::Unreadable:
        return QCoreApplication::translate("Normalizer", "Not normalized: the file could not be read");
    case NormalizeOutcome::NoAudio:
        return QCoreApplication::translate("Normalizer", "Not normalized: no MP3 audio in the file");
    case NormalizeOutcome::Silence:
        return QCoreApplication::translate("Normalizer", "Not normalized: the file is silent");
    case NormalizeOutcome::EncoderFailed:
        return QCoreApplication::translate("Normalizer", "Not normalized: the MP3 encoder failed");
    case NormalizeOutcome::TemporaryFailed:
        return QCoreApplication::translate("Normalizer", "Not normalized: no temporary file could be made");
    case NormalizeOutcome::TagFailed:
        return QCoreApplication::translate("Normalizer", "Not normalized: the tag could not be written");
    case NormalizeOutcome::ReplaceFailed:
        return QCoreApplication::translate("Normalizer", "Not normalized: the file could not be replaced");
    case NormalizeOutcome::Cancelled:
        return QCoreApplication::translate("Normalizer", "Not normalized: cancelled");
    }
    return {};
}

NormalizeResult normalizeFile(const QString &innorma, const QString &outnorma,
                              const NormalizeOptions &options)
{
    NormalizeResult r;
    // Only the tag is read here; the decoders read the audio from the file.
    QFile input(innorma);
    if (!QFileInfo(innorma).isFile())
        return fail(r, NormalizeOutcome::FileMissing);
    if (!input.open(QIODevice::ReadOnly))
        return fail(r, NormalizeOutcome::Unreadable, input.errorString());
    SourceTag tag = readTag(readTagBytes(input));
    const bool readOk = input.error() == QFileDevice::NoError;
    input.close();
    if (!readOk)
        return fail(r, NormalizeOutcome::Unreadable, input.errorString());

    const PeakScan scan = GetPeak(innorma, options.cancelled);
    r.peak = scan.peak;
    if (scan.cancelled)
        return fail(r, NormalizeOutcome::Cancelled);
    if (scan.unreadable)
        return fail(r, NormalizeOutcome::Unreadable, scan.error);
    if (!scan.error.isEmpty() || scan.frames <= 0)
        return fail(r, NormalizeOutcome::NoAudio);
    if (!(scan.peak > 0.0f) || !std::isfinite(scan.peak))
        return fail(r, NormalizeOutcome::Silence);
    r.gain = 1.0 / double(scan.peak);

    // Kept open for the whole run, so the name stays ours until it is moved
    // into place or removed.
    const QString folder =
        options.temporaryFolder.isEmpty() ? QDir::tempPath() : options.temporaryFolder;
    // The system gives no temporary folder when the one TMPDIR names is not
    // there; the file would land in the current folder instead.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return fail(r, NormalizeOutcome::TemporaryFailed,
                    QCoreApplication::translate("Normalizer", "the temporary folder \"%1\" does not exist")
                        .arg(QDir::toNativeSeparators(folder.isEmpty() ? qEnvironmentVariable("TMPDIR") : folder)));
    QTemporaryFile tmp(QDir(folder).filePath(TemporaryTemplate));
    if (!tmp.open())
        return fail(r, NormalizeOutcome::TemporaryFailed, tmp.errorString());
    const QString tempnorma = tmp.fileName();

    r.encodingStarted = true;
    r.frames = scan.frames;

    Mp3EncodeOptions encoding;
    encoding.workers = options.workers;
    const float peak = scan.peak;
    encoding.process = [peak](float *data, qint64 count) { NormalizeDSP(data, count, peak); };
    encoding.cancelled = options.cancelled;
    int lastStage = 500;
    encoding.progress = [&](qint64 done) {
        // Rounded to the nearest percent; every tenth passed is reported,
        // also when one step passes several, unless a cancel came first.
        const qint64 percent = std::clamp<qint64>((done * 200 + scan.frames) / (scan.frames * 2), 0, 100);
        const int stage = 500 + int(percent / 10 * 10);
        while (lastStage < stage && !askCancelled(options.cancelled)) {
            lastStage += 10;
            if (options.progress)
                options.progress(lastStage);
        }
    };
    const PcmOpener open = [&innorma, &scan](qint64 from, QString *error) -> std::unique_ptr<PcmStream> {
        auto stream = std::make_unique<DecodedStream>(innorma);
        if (stream->open(scan, from))
            return stream;
        *error = stream->errorString();
        return nullptr;
    };
    const Mp3EncodeResult encoded = encodeMp3(open, scan.frames, scan.channels, scan.rate, &tmp, encoding);
    // A cancel that came while the last frames were encoded still counts.
    if (encoded.cancelled || askCancelled(options.cancelled))
        return fail(r, NormalizeOutcome::Cancelled);
    if (!encoded.ok || !tmp.flush()) {
        if (encoded.readFailed)
            return fail(r, NormalizeOutcome::Unreadable, encoded.error);
        if (encoded.writeFailed)
            return fail(r, NormalizeOutcome::TemporaryFailed, encoded.error);
        if (tmp.error() != QFileDevice::NoError)
            return fail(r, NormalizeOutcome::TemporaryFailed, tmp.errorString());
        return fail(r, NormalizeOutcome::EncoderFailed, encoded.error);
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
