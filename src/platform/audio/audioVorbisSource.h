// An Ogg Vorbis file in memory, decoded a piece at a time as it is read.
#pragma once
#include "audioSource.h"
#include <cstdint>
#include <memory>
#include <vector>
#include <vorbis/vorbisfile.h>

class audioVorbisSource final : public audioSource {
public:
  // Null unless the bytes are an Ogg Vorbis file whose first audio decodes.
  static std::unique_ptr<audioVorbisSource> open(std::vector<std::uint8_t> bytes);
  ~audioVorbisSource() override;
  audioVorbisSource(const audioVorbisSource&) = delete;
  audioVorbisSource& operator=(const audioVorbisSource&) = delete;

  int rate() const override;
  std::size_t read(float* out, std::size_t frames) override;
  void rewind() override;

private:
  explicit audioVorbisSource(std::vector<std::uint8_t> bytes);
  bool start();

  static std::size_t readBytes(void* to, std::size_t size, std::size_t count, void* self);
  static int seekBytes(void* self, ogg_int64_t offset, int whence);
  static long tellBytes(void* self);

  std::vector<std::uint8_t> bytes_;
  std::size_t bytePosition_ = 0;
  OggVorbis_File file_{};
  bool opened_ = false;
  bool failed_ = false;  // a decoding error ends the audio
  int rate_ = 0;
};
