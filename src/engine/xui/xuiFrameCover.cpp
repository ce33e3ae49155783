/*
 * Reduces the alpha of each frame to a few rectangles. Every run is a strip of neighbouring
 * columns that hold some alpha, cut to the rows it uses, with a fully opaque rectangle inside it
 * where one is found. read() builds the lists in frame order, and frame() hands them out by index.
 */
#include "xuiFrameCover.h"

#include <utility>

#include "xuiTexture.h"

namespace {
// Gives frame() something lasting to refer to when the index has no frame.
const std::vector<xuiFrameCover::Run> kNoRuns;

// The loops below have no early exit, so that they run over whole vectors of bytes.
bool anyBetween(const uint8_t *row, int32_t first, int32_t last) {
    uint8_t any = 0;
    for (int32_t x = first; x < last; ++x) any |= row[x];
    return any != 0;
}

bool opaqueBetween(const uint8_t *row, int32_t first, int32_t last) {
    uint8_t all = 255;
    for (int32_t x = first; x < last; ++x) all &= row[x];
    return all == 255;
}

// The longest run of fully opaque pixels of the row between columns begin and end, [first, last).
std::pair<int32_t, int32_t> longestOpaque(const uint8_t *row, int32_t begin, int32_t end) {
    std::pair<int32_t, int32_t> best{begin, begin};
    for (int32_t x = begin; x < end;) {
        if (row[x] != 255) {
            ++x;
            continue;
        }
        const int32_t first = x;
        while (x < end && row[x] == 255) ++x;
        // The strict comparison keeps the leftmost of equally long spans.
        if (x - first > best.second - best.first) best = {first, x};
    }
    return best;
}
}  // namespace

std::unique_ptr<xuiFrameCover> xuiFrameCover::read(const xuiTexture &texture, const std::vector<xuiRect> &frames) {
    auto cover = std::make_unique<xuiFrameCover>();
    std::vector<uint8_t> alpha;
    for (const xuiRect &place : frames) {
        // One unreadable frame discards the whole cover, so a cover that exists has an entry for
        // each frame.
        if (!texture.readAlpha(place, alpha)) return nullptr;
        cover->m_frames.push_back(runsOf(alpha, place.w, place.h));
    }
    return cover;
}

std::vector<xuiFrameCover::Run> xuiFrameCover::runsOf(const std::vector<uint8_t> &alpha, int32_t w, int32_t h) {
    const auto rowAt = [&](int32_t y) { return &alpha[size_t(y) * size_t(w)]; };
    // Which columns hold any alpha.
    std::vector<uint8_t> column(size_t(w), 0);
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t *row = rowAt(y);
        for (int32_t x = 0; x < w; ++x) column[size_t(x)] |= row[x];
    }
    std::vector<Run> runs;
    for (int32_t x = 0; x < w;) {
        // Fully transparent columns separate the runs: if only columns 1, 2 and 4 hold alpha, the
        // runs cover [1, 3) and [4, 5).
        if (!column[size_t(x)]) {
            ++x;
            continue;
        }
        const int32_t first = x;
        while (x < w && column[size_t(x)]) ++x;
        // Each column of the run has alpha in some row, so both scans stop inside the frame and
        // bottom ends above top.
        int32_t top = 0, bottom = h;
        while (!anyBetween(rowAt(top), first, x)) ++top;
        while (!anyBetween(rowAt(bottom - 1), first, x)) --bottom;
        Run run{{first, top, x - first, bottom - top}, {}};
        // The opaque rectangle grows up and down from the middle row's longest opaque span.
        const int32_t middle = (top + bottom) / 2;
        const auto [left, right] = longestOpaque(rowAt(middle), first, x);
        // If the middle row has no opaque pixel the run gets no opaque rectangle, even when other
        // rows have some.
        if (right > left) {
            // A row joins only when opaque across the whole span, so the rectangle holds no
            // translucent pixel, though it need not be the largest possible.
            int32_t up = middle, down = middle + 1;
            while (up > top && opaqueBetween(rowAt(up - 1), left, right)) --up;
            while (down < bottom && opaqueBetween(rowAt(down), left, right)) ++down;
            run.opaque = {left, up, right - left, down - up};
        }
        runs.push_back(run);
    }
    return runs;
}

const std::vector<xuiFrameCover::Run> &xuiFrameCover::frame(int32_t n) const {
    return has(n) ? m_frames[size_t(n)] : kNoRuns;
}
