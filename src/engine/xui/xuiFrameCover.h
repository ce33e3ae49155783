// What each frame of an image's sheet draws, read once from the texture's alpha: the runs of
// columns in which the frame holds any alpha, each with the rows it reaches, and in each run one
// rectangle that the frame covers fully opaque. An animation step then changes the screen only
// where the frame it leaves or the frame it shows draws, and beneath the opaque part of the frame
// it shows nothing else needs drawing (xuiImage::coverFrames).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "xuiRect.h"

class xuiTexture;

class xuiFrameCover {
public:
    // Places relative to the frame's corner; an opaque rectangle may be empty.
    struct Run {
        xuiRect drawn;
        xuiRect opaque;
    };
    // The frames at the given places of the texture; none when its pixels cannot be read.
    static std::unique_ptr<xuiFrameCover> read(const xuiTexture &texture, const std::vector<xuiRect> &frames);

    bool has(int32_t n) const { return n >= 0 && n < frameCount(); }
    // An empty list for a frame that draws nothing (and for a frame not read).
    const std::vector<Run> &frame(int32_t n) const;
    int32_t frameCount() const { return static_cast<int32_t>(m_frames.size()); }

private:
    // The runs of a w x h frame from its alpha bytes, row by row.
    static std::vector<Run> runsOf(const std::vector<uint8_t> &alpha, int32_t w, int32_t h);

    std::vector<std::vector<Run>> m_frames;
};
