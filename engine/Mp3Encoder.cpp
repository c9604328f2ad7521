#include "engine/Mp3Encoder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QThread>

#include <lame.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace {

// Frames of real audio fed past a segment's last kept frame, so that frame
// is encoded with the music ahead of it rather than the flush's silence.
constexpr qint64 RunOnFrames = 2;
// Shorter segments would cost more in warm-up than they gain.
constexpr qint64 MinSegmentSeconds = 10;
// Longer ones would hold more of the encoded file in memory while they wait
// to be written; a minute is a few megabytes.
constexpr qint64 MaxSegmentSeconds = 60;
// Two per worker keep both busy when one segment turns out slower; as many
// may be encoded ahead of the one to be written next.
constexpr qint64 SegmentsPerWorker = 2;
// Sample frames handed to the encoder per call; progress and stop are
// looked at between calls.
constexpr int BlockFrames = 1152 * 16;
// The encoder keeps large arrays on the stack; some systems give a thread
// only 128 KB.
constexpr uint WorkerStackBytes = 4u << 20;
constexpr int WaitSliceMs = 20;
// The largest MPEG audio frame.
constexpr int MaxFrameBytes = 2880;

// Where the fields of the info frame lie, counted from "Info"/"Xing".
constexpr int XingFrames = 8;
constexpr int XingBytes = 12;
constexpr int XingToc = 16;
constexpr int TocEntries = 100;
constexpr int LameDelayPadding = 141;
constexpr int LameMusicLength = 148;
constexpr int LameMusicCrc = 152;
constexpr int LameTagCrc = 154;
constexpr int InfoFieldsEnd = 156;
// Delay and padding share 24 bits.
constexpr qint64 MaxPadding = 0xFFF;

struct LameClose {
    void operator()(lame_global_flags *g) const { lame_close(g); }
};
using Lame = std::unique_ptr<lame_global_flags, LameClose>;

// The settings of the lame command line's `-b <rate>`, with the bit
// reservoir off and the input's sample rate kept.
Lame makeEncoder(int channels, long rate, int bitrate)
{
    Lame g(lame_init());
    if (!g)
        return g;
    lame_set_num_channels(g.get(), channels);
    lame_set_in_samplerate(g.get(), int(rate));
    lame_set_out_samplerate(g.get(), int(rate));
    lame_set_brate(g.get(), bitrate);
    lame_set_disable_reservoir(g.get(), 1);
    lame_set_bWriteVbrTag(g.get(), 1);
    if (lame_init_params(g.get()) < 0)
        g.reset();
    return g;
}

// CRC-16 with the polynomial x^16 + x^15 + x^2 + 1, bits taken low first, as
// the LAME tag uses for the music and for the tag itself.
quint16 crc16(quint16 crc, const unsigned char *data, size_t size)
{
    static const std::array<quint16, 256> table = [] {
        std::array<quint16, 256> t {};
        for (int i = 0; i < 256; ++i) {
            quint16 c = quint16(i);
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? quint16((c >> 1) ^ 0xA001) : quint16(c >> 1);
            t[size_t(i)] = c;
        }
        return t;
    }();
    for (size_t i = 0; i < size; ++i)
        crc = quint16((crc >> 8) ^ table[(crc ^ data[i]) & 0xFF]);
    return crc;
}

void put32(unsigned char *p, quint32 v)
{
    p[0] = uchar(v >> 24);
    p[1] = uchar(v >> 16);
    p[2] = uchar(v >> 8);
    p[3] = uchar(v);
}

void put16(unsigned char *p, quint16 v)
{
    p[0] = uchar(v >> 8);
    p[1] = uchar(v);
}

struct FrameHeader {
    int bytes = 0; // 0: not a layer III frame header
    int kbps = 0;
};

FrameHeader readHeader(const unsigned char *h)
{
    static const int kbps1[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int kbps2[15] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int hz[3][3] = {{11025, 12000, 8000}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    FrameHeader f;
    const int version = (h[1] >> 3) & 3; // 0: 2.5, 2: 2, 3: 1
    const int rateIndex = (h[2] >> 2) & 3;
    const int rateCode = h[2] >> 4;
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0 || version == 1 || ((h[1] >> 1) & 3) != 1
        || rateCode == 0 || rateCode == 15 || rateIndex == 3)
        return f;
    const bool mpeg1 = version == 3;
    f.kbps = mpeg1 ? kbps1[rateCode] : kbps2[rateCode];
    const int sampleRate = hz[mpeg1 ? 2 : version == 2 ? 1 : 0][rateIndex];
    f.bytes = (mpeg1 ? 144000 : 72000) * f.kbps / sampleRate + ((h[2] >> 1) & 1);
    return f;
}

// The seek table as LAME makes it: running sums of the frames' bit rates,
// sampled every `want` frames and thinned by half when the bag is full.
std::array<unsigned char, TocEntries> seekTable(qint64 frames, int kbps)
{
    constexpr int BagSize = 400;
    std::vector<qint64> bag;
    bag.reserve(BagSize);
    qint64 sum = 0;
    qint64 seen = 0;
    qint64 want = 1;
    for (qint64 f = 0; f < frames; ++f) {
        sum += kbps;
        if (++seen < want)
            continue;
        if (int(bag.size()) < BagSize) {
            bag.push_back(sum);
            seen = 0;
        }
        if (int(bag.size()) == BagSize) {
            for (int i = 1; i < BagSize; i += 2)
                bag[size_t(i / 2)] = bag[size_t(i)];
            bag.resize(BagSize / 2);
            want *= 2;
        }
    }
    std::array<unsigned char, TocEntries> toc {};
    const int pos = int(bag.size());
    if (pos == 0)
        return toc;
    for (int i = 1; i < TocEntries; ++i) {
        const float j = float(i) / float(TocEntries);
        const int index = std::min(int(std::floor(j * float(pos))), pos - 1);
        const float act = float(bag[size_t(index)]);
        const float total = float(sum);
        toc[size_t(i)] = uchar(std::min(255, int(256. * act / total)));
    }
    return toc;
}

struct Segment : Mp3Segment {
    qint64 dropFrames = 0; // leading MPEG frames dropped
    qint64 keepFrames = 0; // MPEG frames kept; all that follow when last
    bool last = false;

    std::vector<unsigned char> bytes; // everything the encoder gave
    qint64 keptFrom = 0;              // byte range of the kept frames
    qint64 keptTo = 0;
    qint64 keptFrames = 0;
    int kbps = 0;
    std::vector<unsigned char> tag;   // the encoder's info frame
    qint64 padding = 0;
    QString error;
    bool readFailed = false;
    bool ready = false;               // encoded or given up; under Shared::lock
};

struct Shared {
    const PcmOpener *open = nullptr;
    int channels = 0;
    long rate = 0;
    int bitrate = 0;
    std::function<void(float *, qint64)> process;
    std::atomic<qint64> done{0};
    std::atomic<bool> stop{false};
    // Setting an encoder up fills tables that every encoder reads while it
    // encodes: none encodes while one is set up.
    std::shared_mutex tables;
    // Guards next, written, running and the segments' ready flags.
    std::mutex lock;
    std::condition_variable changed;
    size_t next = 0;    // the next segment to encode
    size_t written = 0; // segments written to the output, in order
    size_t held = 0;    // segments that may be taken ahead of the next to write
    int running = 0;    // workers not yet ended
};

bool encodeBlock(Segment &s, lame_global_flags *lame, Shared &sh, const float *pcm, int n)
{
    const size_t old = s.bytes.size();
    // The documented worst case for one call.
    s.bytes.resize(old + size_t(n) * 5 / 4 + 7200);
    const int room = int(s.bytes.size() - old);
    int got = 0;
    {
        std::shared_lock<std::shared_mutex> encoding(sh.tables);
        got = sh.channels == 1
            ? lame_encode_buffer_ieee_float(lame, pcm, pcm, n, s.bytes.data() + old, room)
            : lame_encode_buffer_interleaved_ieee_float(lame, pcm, n, s.bytes.data() + old, room);
    }
    if (got < 0) {
        s.error = QCoreApplication::translate("Mp3Encoder", "encoder error %1").arg(got);
        return false;
    }
    s.bytes.resize(old + size_t(got));
    return true;
}

// Reads and encodes one segment and finds the byte range of the frames it
// keeps. Its encoder and its reader live only while it is encoded.
void encodeSegment(Segment &s, Shared &sh)
{
    Lame lame;
    {
        std::unique_lock<std::shared_mutex> settingUp(sh.tables);
        lame = makeEncoder(sh.channels, sh.rate, sh.bitrate);
    }
    if (!lame) {
        s.error = QCoreApplication::translate("Mp3Encoder", "the encoder could not be set up");
        return;
    }
    QString openError;
    const std::unique_ptr<PcmStream> in = (*sh.open)(s.feedFrom, &openError);
    if (!in) {
        s.error = openError;
        s.readFailed = true;
        return;
    }
    const qint64 frameBytes = qint64(lame_get_framesize(lame.get())) * lame_get_brate(lame.get())
        * 125 / lame_get_out_samplerate(lame.get()) + 1;
    s.bytes.reserve(size_t((s.feedTo - s.feedFrom) / lame_get_framesize(lame.get()) + 8) * size_t(frameBytes));
    std::vector<float> block(size_t(BlockFrames) * size_t(sh.channels));
    for (qint64 pos = s.feedFrom; pos < s.feedTo;) {
        if (sh.stop.load(std::memory_order_relaxed))
            return;
        const qint64 got = in->read(block.data(), std::min<qint64>(BlockFrames, s.feedTo - pos));
        if (got <= 0) {
            s.error = got < 0 ? in->errorString()
                              : QCoreApplication::translate("Mp3Encoder", "the audio ended early");
            s.readFailed = true;
            return;
        }
        if (sh.process)
            sh.process(block.data(), got * sh.channels);
        if (!encodeBlock(s, lame.get(), sh, block.data(), int(got)))
            return;
        const qint64 kept = std::min(pos + got, s.end) - std::max(pos, s.begin);
        if (kept > 0)
            sh.done.fetch_add(kept, std::memory_order_relaxed);
        pos += got;
    }
    const size_t old = s.bytes.size();
    s.bytes.resize(old + 7200);
    // The stream opens with room for the info frame, which is left out here.
    s.tag.resize(MaxFrameBytes);
    int got = 0;
    size_t tagBytes = 0;
    {
        std::shared_lock<std::shared_mutex> encoding(sh.tables);
        got = lame_encode_flush(lame.get(), s.bytes.data() + old, 7200);
        if (got >= 0)
            tagBytes = lame_get_lametag_frame(lame.get(), s.tag.data(), s.tag.size());
    }
    if (got < 0) {
        s.error = QCoreApplication::translate("Mp3Encoder", "encoder error %1").arg(got);
        return;
    }
    s.bytes.resize(old + size_t(got));
    if (tagBytes == 0 || tagBytes > s.tag.size() || tagBytes > s.bytes.size()) {
        s.error = QCoreApplication::translate("Mp3Encoder", "no info frame");
        return;
    }
    s.tag.resize(tagBytes);
    s.padding = lame_get_encoder_padding(lame.get());

    qint64 at = qint64(tagBytes);
    qint64 index = 0;
    const qint64 size = qint64(s.bytes.size());
    while (at + 4 <= size) {
        const FrameHeader h = readHeader(s.bytes.data() + at);
        if (h.bytes == 0 || at + h.bytes > size)
            break;
        if (index == s.dropFrames)
            s.keptFrom = at;
        if (index >= s.dropFrames && (s.last || index < s.dropFrames + s.keepFrames)) {
            s.keptTo = at + h.bytes;
            s.kbps = h.kbps;
            ++s.keptFrames;
        }
        at += h.bytes;
        ++index;
    }
    if (at != size || (!s.last && s.keptFrames != s.keepFrames) || s.keptFrames == 0)
        s.error = QCoreApplication::translate("Mp3Encoder", "unexpected encoder output");
}

// Samples per MPEG frame: MPEG-1 from 32 kHz up, MPEG-2 and 2.5 below.
qint64 samplesPerFrame(long rate)
{
    return rate >= 32000 ? 1152 : 576;
}

int workerCount(const Mp3EncodeOptions &options)
{
    return options.workers > 0 ? options.workers : std::max(1, QThread::idealThreadCount());
}

Mp3EncodeResult failed(Mp3EncodeResult r, const QString &error)
{
    r.error = error;
    return r;
}

} // namespace

QVector<Mp3Segment> planMp3Segments(qint64 frames, long rate, const Mp3EncodeOptions &options)
{
    const qint64 frameSamples = samplesPerFrame(rate);
    const int workers = workerCount(options);
    qint64 length = options.segmentFrames;
    if (length <= 0) {
        const qint64 most = workers <= 1 ? 1 : SegmentsPerWorker * workers;
        const qint64 count = std::clamp<qint64>(frames / (MinSegmentSeconds * rate), 1, most);
        length = std::min((frames + count - 1) / count, MaxSegmentSeconds * rate);
    }
    length = std::max<qint64>(1, (length + frameSamples - 1) / frameSamples) * frameSamples;
    const qint64 warmUp = std::max(0, options.warmUpFrames) * frameSamples;

    QVector<Mp3Segment> segments;
    for (qint64 begin = 0; begin < frames || segments.isEmpty(); begin += length) {
        Mp3Segment s;
        s.begin = begin;
        s.end = std::min(frames, begin + length);
        s.feedFrom = std::max<qint64>(0, begin - warmUp);
        s.feedTo = s.end >= frames ? frames : std::min(frames, s.end + RunOnFrames * frameSamples);
        segments.append(s);
    }
    return segments;
}

Mp3EncodeResult encodeMp3(const PcmOpener &open, qint64 frames, int channels, long rate,
                          QIODevice *out, const Mp3EncodeOptions &options)
{
    Mp3EncodeResult r;
    Lame probe = makeEncoder(channels, rate, options.bitrate);
    if (!probe)
        return failed(r, QCoreApplication::translate("Mp3Encoder", "cannot encode %1 Hz with %2 channels")
                             .arg(rate)
                             .arg(channels));
    const qint64 frameSamples = lame_get_framesize(probe.get());
    const qint64 delay = lame_get_encoder_delay(probe.get());
    const int bitrate = lame_get_brate(probe.get());
    probe.reset();
    const int workers = workerCount(options);

    const QVector<Mp3Segment> planned = planMp3Segments(frames, rate, options);
    std::vector<Segment> segments(size_t(planned.size()));
    for (size_t k = 0; k < segments.size(); ++k) {
        Segment &s = segments[k];
        static_cast<Mp3Segment &>(s) = planned[int(k)];
        s.last = k + 1 == segments.size();
        s.dropFrames = (s.begin - s.feedFrom) / frameSamples;
        s.keepFrames = (s.end - s.begin) / frameSamples;
    }

    Shared shared;
    shared.open = &open;
    shared.channels = channels;
    shared.rate = rate;
    shared.bitrate = bitrate;
    shared.process = options.process;
    shared.held = size_t(SegmentsPerWorker * workers);
    const size_t count = segments.size();
    const auto stopAll = [&shared] {
        {
            std::lock_guard<std::mutex> guard(shared.lock);
            shared.stop = true;
        }
        shared.changed.notify_all();
    };
    // A worker takes the next segment unless too many wait to be written
    // before it; what one encoded is written by this thread.
    auto work = [&] {
        for (;;) {
            size_t k = 0;
            {
                std::unique_lock<std::mutex> guard(shared.lock);
                shared.changed.wait(guard, [&] {
                    return shared.stop || shared.next >= count
                        || shared.next < shared.written + shared.held;
                });
                if (shared.stop || shared.next >= count)
                    break;
                k = shared.next++;
            }
            encodeSegment(segments[k], shared);
            {
                std::lock_guard<std::mutex> guard(shared.lock);
                segments[k].ready = true;
                if (!segments[k].error.isEmpty())
                    shared.stop = true;
            }
            shared.changed.notify_all();
        }
        // Told under the lock: once this thread lets it go, the caller may
        // see none running and end, and shared with it.
        std::lock_guard<std::mutex> guard(shared.lock);
        --shared.running;
        shared.changed.notify_all();
    };

    // The info frame's place is kept with the first segment's own; the whole
    // file's goes there at the end.
    const qint64 start = out->pos();
    qint64 tagBytes = 0;
    qint64 audioBytes = 0;
    quint16 musicCrc = 0;
    int kbps = 0;
    std::vector<unsigned char> lastTag;
    qint64 lastPadding = 0;
    // A file system that runs full takes part of a write and reports no
    // error for it.
    QString writeError;
    const auto put = [out, &writeError](const unsigned char *data, qint64 n) {
        const qint64 got = out->write(reinterpret_cast<const char *>(data), n);
        if (got < 0)
            writeError = out->errorString();
        else if (got < n)
            writeError =
                QCoreApplication::translate("Mp3Encoder", "it could not be written whole; the disk may be full");
        return got == n;
    };
    // Writes the segments that are done, in order, and lets their memory go.
    const auto writeReady = [&] {
        for (;;) {
            {
                std::lock_guard<std::mutex> guard(shared.lock);
                if (shared.written >= count || !segments[shared.written].ready || shared.stop)
                    return;
            }
            Segment &s = segments[shared.written];
            const qint64 kept = s.keptTo - s.keptFrom;
            if ((tagBytes == 0 && !put(s.tag.data(), qint64(s.tag.size())))
                || !put(s.bytes.data() + s.keptFrom, kept)) {
                r.writeFailed = true;
                stopAll();
                return;
            }
            if (tagBytes == 0) {
                tagBytes = qint64(s.tag.size());
                kbps = s.kbps;
            }
            r.mpegFrames += s.keptFrames;
            audioBytes += kept;
            musicCrc = crc16(musicCrc, s.bytes.data() + s.keptFrom, size_t(kept));
            lastTag = std::move(s.tag);
            lastPadding = s.padding;
            // Assigning {} would keep the room.
            std::vector<unsigned char>().swap(s.bytes);
            {
                std::lock_guard<std::mutex> guard(shared.lock);
                ++shared.written;
            }
            shared.changed.notify_all();
        }
    };

    std::vector<std::unique_ptr<QThread>> threads;
    shared.running = int(std::min(size_t(workers), count));
    for (int i = 0; i < shared.running; ++i) {
        threads.emplace_back(QThread::create(work));
        threads.back()->setStackSize(WorkerStackBytes);
        threads.back()->start();
    }
    for (;;) {
        bool ended = false;
        {
            std::unique_lock<std::mutex> guard(shared.lock);
            shared.changed.wait_for(guard, std::chrono::milliseconds(WaitSliceMs), [&] {
                return shared.running == 0
                    || (shared.written < count && segments[shared.written].ready);
            });
            ended = shared.running == 0;
        }
        writeReady();
        if (ended)
            break;
        if (options.progress)
            options.progress(shared.done.load());
        if (!shared.stop && options.cancelled && options.cancelled()) {
            r.cancelled = true;
            stopAll();
        }
    }
    for (const auto &t : threads)
        t->wait();
    if (r.cancelled)
        return failed(r, QCoreApplication::translate("Mp3Encoder", "cancelled"));
    for (const Segment &s : segments)
        if (!s.error.isEmpty()) {
            r.readFailed = s.readFailed;
            return failed(r, s.error);
        }
    if (r.writeFailed)
        return failed(r, writeError);
    if (options.progress)
        options.progress(shared.done.load());

    // One info frame for the whole: the last encoder's, which already has
    // this file's settings, delay and padding, with the totals made whole.
    const qint64 padding = r.mpegFrames * frameSamples - delay - frames;
    std::vector<unsigned char> &tag = lastTag;
    if (shared.written != count || tag.size() < 4)
        return failed(r, QCoreApplication::translate("Mp3Encoder", "the joined frames do not add up"));
    const unsigned char *h = tag.data();
    const bool mono = ((h[3] >> 6) & 3) == 3;
    const bool mpeg1 = ((h[1] >> 3) & 3) == 3;
    const size_t x = 4 + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
    if (padding != lastPadding || padding < 0 || padding > MaxPadding
        || qint64(tag.size()) != tagBytes || tag.size() < x + InfoFieldsEnd
        || (std::memcmp(h + x, "Info", 4) != 0 && std::memcmp(h + x, "Xing", 4) != 0))
        return failed(r, QCoreApplication::translate("Mp3Encoder", "the joined frames do not add up"));
    unsigned char *info = tag.data() + x;
    const qint64 streamBytes = qint64(tag.size()) + audioBytes;
    put32(info + XingFrames, quint32(r.mpegFrames));
    put32(info + XingBytes, quint32(streamBytes));
    const auto toc = seekTable(r.mpegFrames, kbps);
    std::copy(toc.begin(), toc.end(), info + XingToc);
    info[LameDelayPadding] = uchar(delay >> 4);
    info[LameDelayPadding + 1] = uchar(((delay & 0xF) << 4) | (padding >> 8));
    info[LameDelayPadding + 2] = uchar(padding);
    put32(info + LameMusicLength, quint32(streamBytes));
    put16(info + LameMusicCrc, musicCrc);
    put16(info + LameTagCrc, crc16(0, tag.data(), x + LameTagCrc));

    if (!out->seek(start) || !put(tag.data(), qint64(tag.size())) || !out->seek(start + streamBytes)) {
        r.writeFailed = true;
        return failed(r, writeError.isEmpty() ? out->errorString() : writeError);
    }
    r.ok = true;
    return r;
}
