// An Ogg Vorbis file in memory, decoded a piece at a time as it is read. Channels are mixed down to
// stereo by the format's channel order; the links of a chained file that differ in rate from the first
// are resampled to it.
#pragma once
#include <vorbis/vorbisfile.h>
#include <cstdint>
#include <memory>
#include <vector>
#include "audioRateConverter.h"
#include "audioSource.h"

class audioVorbisSource final : public audioSource {
public:
    // Null unless the bytes are an Ogg Vorbis file whose first audio decodes.
    static std::unique_ptr<audioVorbisSource> open(std::vector<std::uint8_t> bytes);
    ~audioVorbisSource() override;
    audioVorbisSource(const audioVorbisSource &) = delete;
    audioVorbisSource &operator=(const audioVorbisSource &) = delete;

    int rate() const override;
    std::size_t read(float *out, std::size_t frames) override;
    void rewind() override;

private:
    explicit audioVorbisSource(std::vector<std::uint8_t> bytes);
    bool start();
    // Decodes the next piece of the file into pending_; false at its end or after an error.
    bool decodePiece();
    // Turns a link's piece at rate into stereo at the first link's rate, appended to pending_.
    void convert(float **channels, long frames, int count, int rate);
    void finishConversion();

    static std::size_t readBytes(void *to, std::size_t size, std::size_t count, void *self);
    static int seekBytes(void *self, ogg_int64_t offset, int whence);
    static long tellBytes(void *self);

    std::vector<std::uint8_t> bytes_;
    std::size_t bytePosition_ = 0;
    OggVorbis_File file_{};
    bool opened_ = false;
    bool failed_ = false;                            // a decoding error ends the audio
    int rate_ = 0;                                   // the first link's
    std::vector<float> pending_;                     // stereo frames decoded and not yet read
    std::size_t pendingRead_ = 0;                    // frames of pending_ already read
    std::vector<float> stereo_;                      // a piece of a link at its own rate, mixed down
    std::unique_ptr<audioRateConverter> converter_;  // for a link whose rate is not the first link's
};
