#pragma once
// Decodes an MP3 held in memory to interleaved 32-bit float samples, one block
// at a time, with libmpg123. The bytes are shared, never copied, so several
// decoders (one per thread) can read the same buffer at once.
#include <QByteArray>
#include <QString>

struct mpg123_handle_struct;

class Mp3Decoder {
public:
    explicit Mp3Decoder(const QByteArray &data);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder &) = delete;
    Mp3Decoder &operator=(const Mp3Decoder &) = delete;

    // Finds the first audio frame and its format; false when there is none.
    bool open();
    QString errorString() const { return error; }
    int channels() const { return chans; }
    long rate() const { return sampleRate; }

    // Length in sample frames (one sample per channel), gapless, scanning the
    // frame headers when the file does not say; -1 when unknown.
    qint64 length();
    // Sample-accurate: the library decodes the frames before the target itself
    // so the layer III bit reservoir is filled.
    bool seek(qint64 frame);

    // Decodes into buffer, at most maxSamples floats (a whole number of sample
    // frames); returns the floats written, 0 at the end, -1 on a decoding error
    // or a change of format within the stream.
    qint64 read(float *buffer, qint64 maxSamples);
    // Sample frames delivered so far, counted from the start of the stream.
    qint64 position() const { return frames; }

    // What the library's reader reads from: the shared bytes and a cursor.
    struct Source {
        QByteArray bytes;
        qint64 pos = 0;
    };

private:
    Source source;
    mpg123_handle_struct *mh = nullptr;
    int chans = 0;
    long sampleRate = 0;
    qint64 frames = 0;
    QString error;
};
