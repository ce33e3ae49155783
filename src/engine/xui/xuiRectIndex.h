// An index over a long rectangle list, by list position: screen cells of 32 x 32 pixels (the
// cells at the border also take everything beyond the screen) for overlap lookups, and the exact
// columns (x, w) and rows (y, h) of each rectangle for the merge lookups. Positions are appended
// in increasing order; positions of removed rectangles are dropped as lookups meet them.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>
#include "xuiRect.h"

class xuiRectIndex {
public:
    void insert(uint32_t position, const xuiRect &rect);
    // The positions of every rectangle that may meet area, ascending, without repeats.
    void collect(const xuiRect &area, const std::vector<bool> &removed, std::vector<uint32_t> &out);
    // The positions of every rectangle that may contain n or share its columns or its rows,
    // ascending, without repeats.
    void collectMergeCandidates(const xuiRect &n, const std::vector<bool> &removed, std::vector<uint32_t> &out);

private:
    static constexpr int kShift = 5;
    static constexpr int kColumns = 1024 >> kShift;
    static constexpr int kRows = 768 >> kShift;
    struct Span {
        int first, last;
    };
    static Span span(int64_t start, int64_t end, int count);
    static uint64_t key(int32_t start, int32_t size) { return uint64_t(uint32_t(start)) << 32 | uint32_t(size); }
    static void take(std::vector<uint32_t> &positions, const std::vector<bool> &removed, std::vector<uint32_t> &out);
    static void sortUnique(std::vector<uint32_t> &out);

    std::vector<std::vector<uint32_t>> m_cells = std::vector<std::vector<uint32_t>>(kColumns * kRows);
    std::unordered_map<uint64_t, std::vector<uint32_t>> m_columns;
    std::unordered_map<uint64_t, std::vector<uint32_t>> m_rows;
};
