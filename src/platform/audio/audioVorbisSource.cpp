/*
 * Plays an Ogg Vorbis file from a byte buffer through libvorbisfile, which reaches the bytes by
 * static callbacks that share bytePosition_. read hands out frames from pending_ and has
 * decodePiece refill it when it runs dry. Each decoded piece goes to convert, which mixes it to
 * stereo and, for a link at another rate, sends it through converter_. An error sets failed_,
 * which is never cleared: what is pending can still be read, but nothing more is decoded, even
 * after rewind.
 */
#include "audioVorbisSource.h"
#include <algorithm>
#include <cstring>
#include <span>

namespace {

constexpr int maxRate = 384000;
constexpr int pieceFrames = 4096;

struct stereoGain {
    float left, right;
};

// Where each channel goes in stereo, in the order the format gives one to eight channels: the centre to
// both sides, side and rear channels to their own side at -3 dB, a rear centre to both at -6 dB, the
// low-frequency channel nowhere. Past eight channels the order is the application's own: the first two
// play as left and right.
std::span<const stereoGain> channelLayout(int channels) {
    constexpr float side = 0.70710678f;
    constexpr stereoGain L{1, 0}, R{0, 1}, C{side, side}, SL{side, 0}, SR{0, side}, RC{0.5f, 0.5f}, LFE{0, 0};
    static constexpr stereoGain mono[] = {{1, 1}};
    static constexpr stereoGain stereo[] = {L, R};
    static constexpr stereoGain three[] = {L, C, R};
    static constexpr stereoGain four[] = {L, R, SL, SR};
    static constexpr stereoGain five[] = {L, C, R, SL, SR};
    static constexpr stereoGain six[] = {L, C, R, SL, SR, LFE};
    static constexpr stereoGain seven[] = {L, C, R, SL, SR, RC, LFE};
    static constexpr stereoGain eight[] = {L, C, R, SL, SR, SL, SR, LFE};
    switch (channels) {
        case 1:
            return mono;
        case 3:
            return three;
        case 4:
            return four;
        case 5:
            return five;
        case 6:
            return six;
        case 7:
            return seven;
        case 8:
            return eight;
        default:
            return stereo;
    }
}

// Appends the frames mixed down to stereo; each side is scaled so that its gains add up to one, so a
// full-scale file stays within full scale.
void mixDown(float **channels, long frames, int count, std::vector<float> &out) {
    const std::span<const stereoGain> layout = channelLayout(count);
    float leftSum = 0, rightSum = 0;
    for (const stereoGain &gain : layout) {
        leftSum += gain.left;
        rightSum += gain.right;
    }
    // With five channels the left gains add up to 1 + 0.707 + 0.707 = 2.414, so the left side is
    // scaled by about 0.414. No sum is zero, as every layout reaches both sides.
    const float leftScale = 1 / leftSum, rightScale = 1 / rightSum;
    const std::size_t at = out.size();
    out.resize(at + 2 * static_cast<std::size_t>(frames));
    float *to = out.data() + at;
    for (long i = 0; i < frames; ++i) {
        float left = 0, right = 0;
        // Bounded by the layout, not by count: past eight channels just the first two are read.
        for (std::size_t c = 0; c < layout.size(); ++c) {
            left += channels[c][i] * layout[c].left;
            right += channels[c][i] * layout[c].right;
        }
        to[2 * i] = left * leftScale;
        to[2 * i + 1] = right * rightScale;
    }
}

}  // namespace

std::unique_ptr<audioVorbisSource> audioVorbisSource::open(std::vector<std::uint8_t> bytes) {
    std::unique_ptr<audioVorbisSource> source(new audioVorbisSource(std::move(bytes)));
    if (!source->start()) return nullptr;
    return source;
}

audioVorbisSource::audioVorbisSource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

audioVorbisSource::~audioVorbisSource() {
    if (opened_) ov_clear(&file_);
}

bool audioVorbisSource::start() {
    // There is no close callback, because the bytes belong to this object and go with it.
    const ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
    // On failure the library releases what it set up itself.
    if (ov_open_callbacks(this, &file_, nullptr, 0, callbacks) < 0) return false;
    // Set only after success, so the destructor does not clear a file_ that the library has
    // already released.
    opened_ = true;
    const vorbis_info *info = ov_info(&file_, -1);
    if (!info || info->channels < 1 || info->rate < 1 || info->rate > maxRate) return false;
    rate_ = static_cast<int>(info->rate);
    float probe[2 * 64];
    // Reading 64 frames proves that audio decodes and not just the headers; the rewind below puts
    // them back, so playback still begins at the first frame.
    if (read(probe, 64) == 0) return false;
    rewind();
    return !failed_;
}

int audioVorbisSource::rate() const { return rate_; }

std::size_t audioVorbisSource::read(float *out, std::size_t frames) {
    std::size_t done = 0;
    while (done < frames) {
        // pending_ is sized in floats but pendingRead_ counts frames: with 8192 floats and 1000
        // frames read, 4096 - 1000 = 3096 are ready.
        const std::size_t ready = std::min(frames - done, pending_.size() / 2 - pendingRead_);
        std::copy_n(pending_.data() + 2 * pendingRead_, 2 * ready, out + 2 * done);
        pendingRead_ += ready;
        done += ready;
        // decodePiece empties pending_, so it may run only when all of it has been read, which is
        // the case whenever done is still short of frames.
        if (done < frames && !decodePiece()) break;
    }
    return done;
}

bool audioVorbisSource::decodePiece() {
    pending_.clear();
    pendingRead_ = 0;
    // Goes round again while nothing has come out, since the resampler can take in a piece before
    // it gives any frames back.
    while (!failed_ && pending_.empty()) {
        float **channels = nullptr;
        int link = 0;
        const long got = ov_read_float(&file_, &channels, pieceFrames, &link);
        if (got == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
        if (got < 0) failed_ = true;
        if (got <= 0) break;
        // Asks about the link this piece came from, as channel count and rate can change from link
        // to link.
        const vorbis_info *info = ov_info(&file_, link);
        if (!info || info->channels < 1 || info->rate < 1 || info->rate > maxRate) {
            failed_ = true;
            break;
        }
        convert(channels, got, info->channels, static_cast<int>(info->rate));
    }
    // At the end of the file the resampler's tail is the last audio; the call after that finds no
    // converter and answers false.
    if (pending_.empty()) finishConversion();
    return !pending_.empty();
}

void audioVorbisSource::convert(float **channels, long frames, int count, int rate) {
    // The old link's tail must enter pending_ before any of the new link's frames, or the audio
    // would be out of order.
    if (converter_ && converter_->fromRate() != rate) finishConversion();
    if (rate == rate_) {
        mixDown(channels, frames, count, pending_);
        return;
    }
    // Kept from piece to piece while the rate stays the same, so the resampler runs on across
    // their joins.
    if (!converter_) converter_ = audioRateConverter::open(rate, rate_);
    stereo_.clear();
    mixDown(channels, frames, count, stereo_);
    if (!converter_ || !converter_->put(stereo_.data(), static_cast<std::size_t>(frames))) {
        failed_ = true;
        return;
    }
    converter_->take(pending_);
}

// The end of a resampled link: what the converter still holds comes out.
void audioVorbisSource::finishConversion() {
    if (!converter_) return;
    converter_->finish();
    converter_->take(pending_);
    converter_.reset();
}

void audioVorbisSource::rewind() {
    pending_.clear();
    pendingRead_ = 0;
    // Dropped without finishing, since its tail belongs to the audio before the jump.
    converter_.reset();
    if (!failed_ && ov_raw_seek(&file_, 0) != 0) failed_ = true;
}

std::size_t audioVorbisSource::readBytes(void *to, std::size_t size, std::size_t count, void *self) {
    auto *source = static_cast<audioVorbisSource *>(self);
    if (size == 0) return 0;
    const std::size_t left = source->bytes_.size() - source->bytePosition_;
    // Only whole items are copied, as fread counts them: 10 bytes left at size 4 give 2 items.
    const std::size_t items = std::min(count, left / size);
    std::memcpy(to, source->bytes_.data() + source->bytePosition_, items * size);
    source->bytePosition_ += items * size;
    return items;
}

int audioVorbisSource::seekBytes(void *self, ogg_int64_t offset, int whence) {
    auto *source = static_cast<audioVorbisSource *>(self);
    const auto size = static_cast<ogg_int64_t>(source->bytes_.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<ogg_int64_t>(source->bytePosition_);
    else if (whence == SEEK_END)
        base = size;
    else if (whence != SEEK_SET)
        return -1;
    // Compared without adding first, so a huge offset cannot overflow. With 100 bytes and a base
    // of 90, offsets from -90 to 10 pass; the position just past the last byte is allowed.
    if (offset < -base || offset > size - base) return -1;
    source->bytePosition_ = static_cast<std::size_t>(base + offset);
    return 0;
}

long audioVorbisSource::tellBytes(void *self) {
    return static_cast<long>(static_cast<audioVorbisSource *>(self)->bytePosition_);
}
