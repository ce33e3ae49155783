#include "audioVorbisSource.h"
#include <algorithm>
#include <cstring>

namespace {
constexpr int maxRate = 384000;
}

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
  const ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
  // On failure the library releases what it set up itself.
  if (ov_open_callbacks(this, &file_, nullptr, 0, callbacks) < 0) return false;
  opened_ = true;
  const vorbis_info* info = ov_info(&file_, -1);
  if (!info || info->channels < 1 || info->rate < 1 || info->rate > maxRate) return false;
  rate_ = static_cast<int>(info->rate);
  float probe[2 * 64];
  if (read(probe, 64) == 0) return false;
  rewind();
  return !failed_;
}

int audioVorbisSource::rate() const { return rate_; }

std::size_t audioVorbisSource::read(float* out, std::size_t frames) {
  std::size_t done = 0;
  while (done < frames && !failed_) {
    float** channels = nullptr;
    int link = 0;
    const int wanted = static_cast<int>(std::min<std::size_t>(frames - done, 4096));
    const long got = ov_read_float(&file_, &channels, wanted, &link);
    if (got == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
    if (got < 0) failed_ = true;
    if (got <= 0) break;
    const vorbis_info* info = ov_info(&file_, link);
    const float* left = channels[0];
    const float* right = info && info->channels > 1 ? channels[1] : channels[0];
    for (long i = 0; i < got; ++i) {
      out[2 * done] = left[i];
      out[2 * done + 1] = right[i];
      ++done;
    }
  }
  return done;
}

void audioVorbisSource::rewind() {
  if (!failed_ && ov_raw_seek(&file_, 0) != 0) failed_ = true;
}

std::size_t audioVorbisSource::readBytes(void* to, std::size_t size, std::size_t count, void* self) {
  auto* source = static_cast<audioVorbisSource*>(self);
  if (size == 0) return 0;
  const std::size_t left = source->bytes_.size() - source->bytePosition_;
  const std::size_t items = std::min(count, left / size);
  std::memcpy(to, source->bytes_.data() + source->bytePosition_, items * size);
  source->bytePosition_ += items * size;
  return items;
}

int audioVorbisSource::seekBytes(void* self, ogg_int64_t offset, int whence) {
  auto* source = static_cast<audioVorbisSource*>(self);
  const auto size = static_cast<ogg_int64_t>(source->bytes_.size());
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(source->bytePosition_);
  else if (whence == SEEK_END) base = size;
  else if (whence != SEEK_SET) return -1;
  if (offset < -base || offset > size - base) return -1;
  source->bytePosition_ = static_cast<std::size_t>(base + offset);
  return 0;
}

long audioVorbisSource::tellBytes(void* self) {
  return static_cast<long>(static_cast<audioVorbisSource*>(self)->bytePosition_);
}
