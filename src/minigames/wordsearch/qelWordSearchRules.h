// The word search's grid of letters, without a window. A level's word list (split at commas,
// empty, repeated and one-letter words left out since none of them can be found) is cut to ten
// words at random; the words are hidden longest first in straight lines in eight directions,
// crossing only on equal letters, each letter shown in a random case; every other cell gets a
// random filler letter, drawn again while a hidden word or a filter word can be traced from it
// (bending, ignoring case, never straight down) or while a filter word reads straight through
// it in any direction, pass after pass until a pass changes nothing. A drag finds a word when it
// covers exactly the word's cells in its direction.
//
// Every search is bounded: a trace remembers the cells and letters it has already failed from,
// a cell is drawn again a bounded number of times before every letter is tried in turn, and a
// grid whose scrub does not settle is generated anew a bounded number of times.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "qelWordSearchPlacement.h"

class qelRandomSource;

class qelWordSearchRules {
public:
    // Drags read at most this many letters, so grids have at most this many rows and columns.
    static constexpr int32_t kMaxSide = 19;
    static constexpr int32_t kMaxWords = 10;
    // A word shorter than this cannot be dragged over.
    static constexpr int32_t kShortestWord = 2;
    static constexpr int32_t kRandomAttempts = 50000;
    static constexpr int32_t kRedraws = 64;
    static constexpr int32_t kScrubPasses = 100;
    static constexpr int32_t kGenerations = 8;
    static constexpr int32_t kColourSets = 6;

    static constexpr int32_t kNorth = 0;
    static constexpr int32_t kNorthEast = 1;
    static constexpr int32_t kEast = 2;
    static constexpr int32_t kSouthEast = 3;
    static constexpr int32_t kSouth = 4;
    static constexpr int32_t kSouthWest = 5;
    static constexpr int32_t kWest = 6;
    static constexpr int32_t kNorthWest = 7;
    static constexpr int32_t kOffLine = 8;
    static constexpr int32_t kSameCell = qelWordSearchPlacement::kNoDirection;

    struct Cell {
        int32_t column = 0;
        int32_t row = 0;
        bool operator==(const Cell &) const = default;
    };

    // The column and row steps of a direction 0 to 7.
    static Cell step(int32_t direction);
    // The direction from one cell to another: 0 to 7 on a line, 8 off every line, 9 the same cell.
    static int32_t directionBetween(Cell from, Cell to);
    // A level's words: split at every comma, empty and repeated words left out.
    static std::vector<std::u16string> candidates(std::u16string_view text);
    // The built-in words that must not be readable, read forwards.
    static std::vector<std::u16string> filterWords();
    // A letter in a random case (ASCII letters; anything else stays).
    static char16_t randomCase(char16_t letter, qelRandomSource &random);

    qelWordSearchRules() = default;
    // An empty grid; sides are held to 0 .. kMaxSide.
    qelWordSearchRules(int32_t columns, int32_t rows);

    // Cuts the candidates to ten, hides them and fills the grid; answers the remaining
    // candidates in alphabetical order (code-unit order), placed or not.
    std::vector<std::u16string> generate(std::vector<std::u16string> words, const std::vector<std::u16string> &filter,
                                         qelRandomSource &random);

    // ---- Generation steps.
    bool canPlaceWord(Cell start, std::u16string_view word, int32_t direction) const;
    void placeWord(const std::u16string &word, Cell start, int32_t direction, qelRandomSource &random);
    // Hides one word by random starts, then by a scan; false when it fits nowhere or is too short
    // or too long.
    bool hideWord(const std::u16string &word, qelRandomSource &random);
    void setLetter(Cell cell, char16_t letter);
    bool cellMatches(Cell cell, char16_t letter) const;
    // Whether the word can be traced from the cell (its first letter there).
    bool traceWord(std::u16string_view word, Cell start) const;
    bool placedWordAt(Cell cell) const;
    bool filterWordAt(Cell cell) const;
    // The first filler cell of a straight line from a cell that spells a filter word; -1: none.
    int32_t fillerOnFilterLine(Cell start) const;

    // ---- Play.
    // The placed word whose cells are exactly those from one cell to another in the direction;
    // empty when there is none.
    std::u16string wordAlong(Cell from, Cell to, int32_t direction) const;
    // The cells from one cell to another, stepping toward it; empty when either lies outside.
    std::vector<int32_t> cellsAlong(Cell from, Cell to) const;
    // The word leaves the placed words.
    void markFound(const std::u16string &word) { m_placed.erase(word); }

    int32_t columns() const { return m_columns; }
    int32_t rows() const { return m_rows; }
    bool inside(Cell cell) const;
    int32_t index(Cell cell) const { return cell.row * m_columns + cell.column; }
    Cell cellOf(int32_t index) const { return {index % m_columns, index / m_columns}; }
    char16_t letter(Cell cell) const { return inside(cell) ? m_letters[size_t(index(cell))] : 0; }
    char16_t glyph(Cell cell) const { return inside(cell) ? m_glyphs[size_t(index(cell))] : 0; }
    bool isWordCell(Cell cell) const { return inside(cell) && m_wordCells[size_t(index(cell))]; }
    // The words still to find, by text.
    const std::map<std::u16string, qelWordSearchPlacement> &placed() const { return m_placed; }

private:
    void clear();
    bool scanPlace(const std::u16string &word, int32_t first, qelRandomSource &random);
    char16_t fillerLetter(qelRandomSource &random) const;
    void fill(qelRandomSource &random);
    bool scrubbed(qelRandomSource &random);
    bool filler(int32_t index) const { return !m_wordCells[size_t(index)]; }
    bool traced(Cell cell) const { return placedWordAt(cell) || filterWordAt(cell); }
    void redraw(Cell cell, qelRandomSource &random);
    bool traceFrom(std::u16string_view word, Cell cell, size_t position) const;

    int32_t m_columns = 0;
    int32_t m_rows = 0;
    std::vector<char16_t> m_letters;
    std::vector<char16_t> m_glyphs;
    std::vector<bool> m_wordCells;
    std::map<std::u16string, qelWordSearchPlacement> m_placed;
    std::vector<std::u16string> m_filter;
    // The trace's failures: (position x cells + cell) holds the trace's stamp once it failed there.
    mutable std::vector<uint32_t> m_failed;
    mutable uint32_t m_stamp = 0;
};
