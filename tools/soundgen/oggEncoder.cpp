/*
 * Pulls samples from a callback and turns them into an Ogg Vorbis stream held in a string. The
 * encode method sets up the libvorbis state, writes the three header packets, then feeds the sound
 * in chunks; after each chunk drain moves the finished packets into pages. EncoderState owns the
 * library structures, so they are released however encode returns.
 */
#include "oggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace {

// The libvorbis and libogg encoder state, cleared in reverse order of set-up.
class EncoderState {
public:
    EncoderState() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~EncoderState() {
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    EncoderState(const EncoderState &) = delete;
    EncoderState &operator=(const EncoderState &) = delete;

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Stays false when the settings are refused, because dsp, block and stream are then still
    // uninitialised and must not be cleared.
    bool started = false;
};

void writePage(std::string &out, const ogg_page &page) {
    out.append(reinterpret_cast<const char *>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char *>(page.body), static_cast<std::size_t>(page.body_len));
}

// Moves every finished block through the bit-rate manager into pages.
void drain(EncoderState &s, std::string &out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&s.dsp, &s.block) == 1) {
        // The null packet leaves the output to the bit-rate manager, which the next two calls go
        // through.
        vorbis_analysis(&s.block, nullptr);
        vorbis_bitrate_addblock(&s.block);
        while (vorbis_bitrate_flushpacket(&s.dsp, &packet)) {
            ogg_stream_packetin(&s.stream, &packet);
            while (ogg_stream_pageout(&s.stream, &page)) writePage(out, page);
        }
    }
}

}  // namespace

bool OggEncoder::encode(int rate, int channels, std::int64_t frames, const Sample &sample, float quality, int serial,
                        std::string &out) {
    EncoderState s;
    if (vorbis_encode_init_vbr(&s.info, channels, rate, quality) != 0) {
        std::fprintf(stderr, "the Vorbis encoder refuses quality %g\n", quality);
        return false;
    }
    vorbis_analysis_init(&s.dsp, &s.info);
    vorbis_block_init(&s.dsp, &s.block);
    ogg_stream_init(&s.stream, serial);
    s.started = true;

    out.clear();
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&s.dsp, &s.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&s.stream, &header);
    ogg_stream_packetin(&s.stream, &commentHeader);
    ogg_stream_packetin(&s.stream, &codeHeader);
    // Flushing ends the header pages here, so the audio starts on a fresh page, as Ogg Vorbis
    // requires.
    ogg_page page;
    while (ogg_stream_flush(&s.stream, &page)) writePage(out, page);

    constexpr std::int64_t kChunk = 1024;
    for (std::int64_t at = 0; at < frames; at += kChunk) {
        // The last chunk may be shorter: 2500 frames go in as 1024, 1024 and 452.
        const int count = static_cast<int>(std::min(kChunk, frames - at));
        float **buffer = vorbis_analysis_buffer(&s.dsp, count);
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < channels; ++c) buffer[c][i] = sample(at + i, c);
        vorbis_analysis_wrote(&s.dsp, count);
        drain(s, out);
    }
    // Zero frames mark the end of the sound, so libvorbis codes what it still holds; the flush
    // after the drain writes the last, partly filled page.
    vorbis_analysis_wrote(&s.dsp, 0);
    drain(s, out);
    while (ogg_stream_flush(&s.stream, &page)) writePage(out, page);
    return true;
}
