#include "AudioFixtures.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace {

// Little-endian fields written in place (appending to an empty vector trips a false warning of g++ 12).
void put(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xff);
}

void putTag(std::vector<std::uint8_t>& out, std::size_t at, const char* tag) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(tag[i]);
}

void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<std::uint8_t> audioFixtureWav(int rate, int channels, int bitsPerSample, std::size_t frames,
                                          const audioFixtureSignal& signal) {
  const unsigned bytesPerSample = static_cast<unsigned>(bitsPerSample) / 8;
  const auto dataBytes = static_cast<std::uint32_t>(frames * channels * bytesPerSample);
  constexpr std::size_t headerBytes = 44;
  std::vector<std::uint8_t> out(headerBytes + dataBytes);
  const auto blockAlign = static_cast<std::uint32_t>(channels) * bytesPerSample;
  putTag(out, 0, "RIFF");
  put(out, 4, 36 + dataBytes, 4);
  putTag(out, 8, "WAVE");
  putTag(out, 12, "fmt ");
  put(out, 16, 16, 4);
  put(out, 20, 1, 2);  // PCM
  put(out, 22, static_cast<std::uint32_t>(channels), 2);
  put(out, 24, static_cast<std::uint32_t>(rate), 4);
  put(out, 28, static_cast<std::uint32_t>(rate) * blockAlign, 4);
  put(out, 32, blockAlign, 2);
  put(out, 34, static_cast<std::uint32_t>(bitsPerSample), 2);
  putTag(out, 36, "data");
  put(out, 40, dataBytes, 4);
  std::size_t at = headerBytes;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < channels; ++channel) {
      const double value = std::clamp(signal(frame, channel), -1.0, 1.0);
      if (bitsPerSample == 8) {
        put(out, at, static_cast<std::uint32_t>(std::lround(128 + value * 127)), 1);
      } else {
        put(out, at, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767))), 2);
      }
      at += bytesPerSample;
    }
  }
  return out;
}

std::vector<std::uint8_t> audioFixtureOgg(int rate, int channels, std::size_t frames,
                                          const audioFixtureSignal& signal) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) throw std::runtime_error("vorbis_encode_init_vbr");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::vector<std::uint8_t> out;
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

  constexpr std::size_t piece = 1024;
  for (std::size_t done = 0;;) {
    const std::size_t count = std::min(piece, frames - done);
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (std::size_t i = 0; i < count; ++i)
        for (int channel = 0; channel < channels; ++channel)
          buffer[channel][i] = static_cast<float>(signal(done + i, channel));
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    done += count;
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
      }
    }
    if (count == 0) break;
  }
  while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

audioFixtureSignal audioFixtureSine(double frequency, double amplitude, int rate) {
  return [=](std::size_t frame, int) {
    return amplitude * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(frame) / rate);
  };
}
