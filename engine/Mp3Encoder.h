#pragma once
// Encodes float audio as a constant-rate MP3 with LAME, on every core: the
// audio is cut into time segments on frame boundaries, each segment reads its
// own stretch of the audio and is encoded by an encoder of its own on a
// worker thread, and the frames are joined in order behind one Xing/LAME
// info frame that gives decoders the exact length (encoder delay and
// padding), so the result plays gapless. Segments are at most a minute long
// and only a few are held at a time, so memory does not grow with the audio.
//
// A segment after the first starts a few frames early and runs past its end;
// those frames are encoded and dropped, so the filter bank and the
// psychoacoustic state are settled where the segments meet. The bit
// reservoir is off, so every frame holds its own data and frames of
// different encoders follow each other as they are.
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QIODevice;

// Where a segment's audio comes from: opened for it on its worker thread at
// the first sample frame it is fed, and read on from there.
class PcmStream {
public:
    virtual ~PcmStream() = default;
    // Up to frames sample frames of interleaved audio into data: the frames
    // given, 0 at the end, -1 when the audio could not be read.
    virtual qint64 read(float *data, qint64 frames) = 0;
    virtual QString errorString() const = 0;
};

// Opens the audio at sample frame from; nullptr, with error set, when it cannot.
using PcmOpener = std::function<std::unique_ptr<PcmStream>(qint64 from, QString *error)>;

struct Mp3EncodeOptions {
    // Kilobits per second; lowered to the highest the sample rate allows.
    int bitrate = 320;
    // Worker threads; 0 is one per core.
    int workers = 0;
    // Sample frames per segment; 0 lets the length and the workers decide.
    qint64 segmentFrames = 0;
    // MPEG frames a segment after the first is encoded from ahead of its own
    // start and then dropped, so the filter bank, the attack detection and
    // the masking history are settled where it is joined: one frame is too
    // few for that, and with none every segment opens with the encoder's
    // silent delay.
    int warmUpFrames = 8;
    // Applied on the worker threads to each block of interleaved samples as
    // it is read, before it is encoded (a gain, say).
    std::function<void(float *data, qint64 count)> process;
    // Called on the calling thread with the sample frames encoded so far.
    std::function<void(qint64 done)> progress;
    // Asked on the calling thread while the workers run; true stops them.
    std::function<bool()> cancelled;
};

struct Mp3EncodeResult {
    bool ok = false;
    bool cancelled = false;
    bool writeFailed = false; // encoded, but out took not all of it
    bool readFailed = false;  // the audio could not be read
    QString error;
    qint64 mpegFrames = 0;  // audio frames, the info frame not counted
};

// A stretch of the audio that one encoder takes, in sample frames.
struct Mp3Segment {
    qint64 begin = 0;    // first sample frame kept
    qint64 end = 0;      // one past the last
    qint64 feedFrom = 0; // sample frames fed to the encoder
    qint64 feedTo = 0;
};

// Where encodeMp3 cuts frames sample frames at rate with these options: in
// order, on MPEG frame boundaries, together the whole audio.
QVector<Mp3Segment> planMp3Segments(qint64 frames, long rate, const Mp3EncodeOptions &options);

// Encodes frames sample frames of interleaved audio (full scale 1.0, after
// process) read through open, and writes the whole MP3 to out, which must
// be able to seek: the info frame at its start is written last.
Mp3EncodeResult encodeMp3(const PcmOpener &open, qint64 frames, int channels, long rate,
                          QIODevice *out, const Mp3EncodeOptions &options);
