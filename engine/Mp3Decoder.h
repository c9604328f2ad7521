#pragma once
// Decodes an MP3 file to interleaved 32-bit float samples, one block at a
// time, with libmpg123. Each decoder reads the file through a handle of its
// own, a little at a time, so several decoders (one per thread) can work on
// the same file at once and none of them holds the file in memory.
#include <QFile>
#include <QString>

#include <vector>

struct mpg123_handle_struct;

class Mp3Decoder {
public:
    explicit Mp3Decoder(const QString &path);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder &) = delete;
    Mp3Decoder &operator=(const Mp3Decoder &) = delete;

    // Finds the first audio frame and its format; false when there is none.
    bool open();
    QString errorString() const { return error; }
    // The file could not be read (rather than holding no audio, or bad audio).
    bool readFailed() const { return file.error() != QFileDevice::NoError; }
    int channels() const { return chans; }
    long rate() const { return sampleRate; }

    // Length in sample frames (one sample per channel), gapless, scanning the
    // frame headers when the file does not say; -1 when unknown.
    qint64 length();
    // Sample-accurate: the library decodes the frames before the target itself
    // so the layer III bit reservoir is filled.
    bool seek(qint64 frame);

    // Where the frames lie in the file, every step-th of them, as far as this
    // decoder has read or scanned. Handed to another decoder of the same file,
    // it lets that one seek far in without reading every frame before.
    struct FrameIndex {
        std::vector<qint64> offsets;
        qint64 step = 0;
    };
    FrameIndex frameIndex() const;
    void useFrameIndex(const FrameIndex &index);

    // Decodes into buffer, at most maxSamples floats (a whole number of sample
    // frames); returns the floats written, 0 at the end, -1 on a decoding error,
    // a read error or a change of format within the stream.
    qint64 read(float *buffer, qint64 maxSamples);
    // Sample frames delivered so far, counted from the start of the stream.
    qint64 position() const { return frames; }

private:
    QFile file;
    mpg123_handle_struct *mh = nullptr;
    int chans = 0;
    long sampleRate = 0;
    qint64 frames = 0;
    QString error;
};
