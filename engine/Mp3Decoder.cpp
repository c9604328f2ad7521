#include "engine/Mp3Decoder.h"

#include <QCoreApplication>

#include <mpg123.h>

#include <mutex>

namespace {

constexpr long SeekPrimingFrames = 12;
// Frame index entries a decoder keeps: as the file grows, every second
// entry goes and the step doubles, so a long file costs no more memory and
// a seek reads at most a step's worth of frames past its entry.
constexpr long IndexEntries = 1024;

mpg123_ssize_t readSource(void *handle, void *buffer, size_t count)
{
    auto *file = static_cast<QFile *>(handle);
    return mpg123_ssize_t(file->read(static_cast<char *>(buffer), qint64(count)));
}

off_t seekSource(void *handle, off_t offset, int whence)
{
    auto *file = static_cast<QFile *>(handle);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = file->pos();
    else if (whence == SEEK_END)
        base = file->size();
    const qint64 target = base + qint64(offset);
    if (target < 0 || target > file->size() || !file->seek(target))
        return off_t(-1);
    return off_t(target);
}

void initLibrary()
{
    // Needed once per process by older library versions; harmless on newer.
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

} // namespace

Mp3Decoder::Mp3Decoder(const QString &path) : file(path)
{
    initLibrary();
}

Mp3Decoder::~Mp3Decoder()
{
    if (mh) {
        mpg123_close(mh);
        mpg123_delete(mh);
    }
}

bool Mp3Decoder::open()
{
    // The library asks for a frame header, then its body, and seeks between
    // frames: a buffer saves a system call for each.
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    int err = MPG123_OK;
    mh = mpg123_new(nullptr, &err);
    if (!mh) {
        error = QString::fromUtf8(mpg123_plain_strerror(err));
        return false;
    }
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_FLOAT, 0.0);
    mpg123_param(mh, MPG123_INDEX_SIZE, IndexEntries, 0.0);
    // After a seek, enough frames before the target are decoded that the
    // output is the same as when read from the start: a layer III frame may
    // take its data from up to 511 bytes back, several small frames at low
    // variable bit rates, and the overlap needs one more.
    mpg123_param(mh, MPG123_PREFRAMES, SeekPrimingFrames, 0.0);
    mpg123_format_none(mh);
    const long *rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);

    if (mpg123_replace_reader_handle(mh, readSource, seekSource, nullptr) != MPG123_OK
        || mpg123_open_handle(mh, &file) != MPG123_OK) {
        error = QString::fromUtf8(mpg123_strerror(mh));
        return false;
    }
    long r = 0;
    int c = 0;
    int enc = 0;
    if (mpg123_getformat(mh, &r, &c, &enc) != MPG123_OK || enc != MPG123_ENC_FLOAT_32
        || c < 1) {
        error = QCoreApplication::translate("Mp3Decoder", "no MP3 audio found");
        return false;
    }
    sampleRate = r;
    chans = c;
    return true;
}

qint64 Mp3Decoder::length()
{
    if (!mh)
        return -1;
    // The scan reads frame headers only and puts the stream back where it was.
    mpg123_scan(mh);
    const off_t len = mpg123_length(mh);
    return len < 0 ? -1 : qint64(len);
}

Mp3Decoder::FrameIndex Mp3Decoder::frameIndex() const
{
    FrameIndex index;
    off_t *offsets = nullptr;
    off_t step = 0;
    size_t fill = 0;
    if (mh && mpg123_index(mh, &offsets, &step, &fill) == MPG123_OK && offsets) {
        index.offsets.assign(offsets, offsets + fill);
        index.step = qint64(step);
    }
    return index;
}

void Mp3Decoder::useFrameIndex(const FrameIndex &index)
{
    if (!mh || index.offsets.empty() || index.step <= 0)
        return;
    std::vector<off_t> offsets(index.offsets.begin(), index.offsets.end());
    // The library copies the table.
    mpg123_set_index(mh, offsets.data(), off_t(index.step), offsets.size());
}

bool Mp3Decoder::seek(qint64 frame)
{
    if (!mh)
        return false;
    const off_t got = mpg123_seek(mh, off_t(frame), SEEK_SET);
    if (got < 0) {
        error = QString::fromUtf8(mpg123_strerror(mh));
        return false;
    }
    frames = qint64(got);
    return true;
}

qint64 Mp3Decoder::read(float *buffer, qint64 maxSamples)
{
    if (!mh || chans < 1)
        return -1;
    const qint64 whole = (maxSamples / chans) * chans;
    if (whole <= 0)
        return 0;
    for (;;) {
        size_t done = 0;
        const int rc = mpg123_read(mh, buffer, size_t(whole) * sizeof(float), &done);
        const qint64 got = qint64(done / sizeof(float));
        frames += got / chans;
        if (rc == MPG123_OK || (rc == MPG123_DONE && got > 0))
            return got;
        if (rc == MPG123_DONE)
            return 0;
        if (rc == MPG123_NEW_FORMAT) {
            long r = 0;
            int c = 0;
            int enc = 0;
            mpg123_getformat(mh, &r, &c, &enc);
            if (r != sampleRate || c != chans) {
                error = QCoreApplication::translate("Mp3Decoder", "the audio format changes within the file");
                return -1;
            }
            if (got > 0)
                return got;
            continue;
        }
        error = readFailed() ? file.errorString() : QString::fromUtf8(mpg123_strerror(mh));
        return -1;
    }
}
