/*
 * Copies frames out of shared, read-only audio; each source keeps its own position, which never
 * passes the frame count, so the subtraction in read cannot wrap.
 */
#include "audioPcmSource.h"
#include <algorithm>

audioPcmSource::audioPcmSource(std::shared_ptr<const audioPcm> pcm) : pcm_(std::move(pcm)) {}

int audioPcmSource::rate() const { return pcm_->rate; }

std::size_t audioPcmSource::read(float *out, std::size_t frames) {
    const std::size_t count = std::min(frames, pcm_->frameCount() - position_);
    const float *from = pcm_->frames.data() + position_ * 2;
    std::copy(from, from + count * 2, out);
    position_ += count;
    return count;
}

void audioPcmSource::rewind() { position_ = 0; }
