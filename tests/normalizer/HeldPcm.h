#pragma once
// Audio held in the test, handed to the encoder as the normaliser hands it
// the file: each segment reads from where it starts.
#include "engine/Mp3Encoder.h"

#include <algorithm>
#include <memory>

class HeldPcm : public PcmStream {
public:
    HeldPcm(const float *samples, qint64 frames, int channels, qint64 from)
        : samples(samples), frames(frames), channels(channels), at(from) {}

    qint64 read(float *data, qint64 count) override
    {
        const qint64 n = std::max<qint64>(0, std::min(count, frames - at));
        std::copy(samples + at * channels, samples + (at + n) * channels, data);
        at += n;
        return n;
    }
    QString errorString() const override { return {}; }

private:
    const float *samples;
    qint64 frames;
    int channels;
    qint64 at;
};

inline PcmOpener held(const float *samples, qint64 frames, int channels)
{
    return [=](qint64 from, QString *) { return std::make_unique<HeldPcm>(samples, frames, channels, from); };
}
