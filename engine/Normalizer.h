#pragma once
// Peak normalisation of an MP3 file: the file is decoded once, its two
// halves at the same time, to find its largest sample magnitude; then every
// core decodes a stretch of it again, brings it to full scale by a gain stage
// and re-encodes it at 320 kbps, and the result is put in place of the file
// with its ID3v2 tag. Neither the file nor its audio is held in memory
// whole, so a file of any length takes the same few tens of megabytes.
//
// Runs on the calling thread (a worker of the caller's, so that the window
// goes on) and asks for a cancel often, so one can arrive mid-run; the
// downloaded file is only ever replaced by a complete, successfully encoded
// result.
#include "engine/Mp3Decoder.h"

#include <QString>
#include <functional>

// What the peak scan found.
struct PeakScan {
    float peak = 0.0f;  // largest absolute sample value
    qint64 frames = 0;  // sample frames decoded (one sample per channel)
    int channels = 0;
    long rate = 0;
    bool cancelled = false;
    bool unreadable = false; // the file could not be read
    QString error;           // set when the file holds no decodable MP3 audio
    // Where the frames lie, for decoders that start far into the file.
    Mp3Decoder::FrameIndex index;
};

// Decodes the MP3 file at Channel in full and finds its peak. The second half
// of the stream is decoded on a worker thread while this thread decodes the
// first and checks cancelled() after every block.
PeakScan GetPeak(const QString &Channel, const std::function<bool()> &cancelled = {});

// The gain stage: divides each of the Length samples at Data by Peak in place.
// Dividing by the largest magnitude keeps every result within [-1, 1].
void NormalizeDSP(float *Data, qint64 Length, float Peak);

enum class NormalizeOutcome {
    Normalized,
    FileMissing,
    Unreadable,
    NoAudio,
    Silence,
    EncoderFailed,
    TemporaryFailed,
    TagFailed,
    ReplaceFailed,
    Cancelled,
};

struct NormalizeOptions {
    // Stage values 510..600 (500 + percent encoded), each sent once.
    std::function<void(int stage)> progress;
    // Asked after every decoded block and every few milliseconds while
    // encoding; true ends the run.
    std::function<bool()> cancelled;
    // Folder for the temporary encoder output; empty: the system's.
    QString temporaryFolder;
    // Encoding threads; 0 is one per core.
    int workers = 0;
};

struct NormalizeResult {
    NormalizeOutcome outcome = NormalizeOutcome::Normalized;
    QString message;              // short reason when not normalised
    float peak = 0.0f;
    double gain = 1.0;
    qint64 frames = 0;            // sample frames fed to the encoder
    bool encodingStarted = false; // the peak scan had ended and the encoder run
    bool ok() const { return outcome == NormalizeOutcome::Normalized; }
};

// Normalises innorma and puts the result at outnorma (normally the same
// path). On any outcome but Normalized the files are left as they were and no
// temporary file remains.
NormalizeResult normalizeFile(const QString &innorma, const QString &outnorma,
                              const NormalizeOptions &options);

// The short text shown for an outcome.
QString normalizeMessage(NormalizeOutcome outcome);
