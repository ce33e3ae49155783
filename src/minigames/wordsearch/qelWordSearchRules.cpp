/*
 * Builds a letter grid and answers which hidden word a drag covers. generate() drives the build:
 * it empties the grid, hides the words, fills the gaps and scrubs unwanted readings, and it starts
 * over when the scrub does not settle. These steps share m_letters (compared), m_glyphs (the
 * letters in the case shown), m_wordCells (cells the scrub must not touch) and m_placed (words
 * still to find). In play, wordAlong() looks a drag up in m_placed, and markFound() takes the word
 * out of it.
 */
#include "qelWordSearchRules.h"

#include <algorithm>
#include <cstdlib>

#include "qelRandomSource.h"
#include "xmlSplitList.h"

namespace {

// Words a grid must never show, each written backwards so that the program's text does not
// spell them.
constexpr std::u16string_view kFilterText = u"KCUF,TIHS,TNUC,HCTIB,KCID,SSA,PARC,NMAD,LLEH,TAWT";

// The seven steps of a trace: every neighbour but the one straight below.
constexpr int32_t kTraceDirections[] = {0, 1, 2, 3, 5, 6, 7};

// Folds ASCII letters only; other characters compare as they are.
char16_t folded(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; }

bool isAsciiLetter(int32_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

int32_t sign(int32_t v) { return (v > 0) - (v < 0); }

// Where a random start of a word of length L going in a direction is drawn from.
struct StartRange {
    int32_t columnBase, columnRange, rowBase, rowRange;
};

// Keeps the word's far end in the grid. With 10 columns and 4 letters, a word going west starts in
// columns 4 to 9 and so ends in columns 1 to 6; going east it starts in columns 0 to 5 and ends in
// columns 3 to 8. An axis the word does not move along uses its full range.
StartRange startRange(int32_t direction, int32_t length, int32_t columns, int32_t rows) {
    const int32_t L = length, across = columns - L, down = rows - L;
    switch (direction) {
        case qelWordSearchRules::kNorth:
            return {0, columns, L, down};
        case qelWordSearchRules::kNorthEast:
            return {0, across, L, down};
        case qelWordSearchRules::kEast:
            return {0, across, 0, rows};
        case qelWordSearchRules::kSouthEast:
            return {0, across, 0, down};
        case qelWordSearchRules::kSouth:
            return {0, columns, 0, down};
        case qelWordSearchRules::kSouthWest:
            return {L, across, 0, down};
        case qelWordSearchRules::kWest:
            return {L, across, 0, rows};
        default:
            return {L, across, L, down};
    }
}

}  // namespace

qelWordSearchRules::Cell qelWordSearchRules::step(int32_t direction) {
    // Indexed by direction, clockwise from north; rows grow downward, so north is row -1.
    static constexpr Cell kSteps[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    return direction >= 0 && direction < 8 ? kSteps[direction] : Cell{0, 0};
}

int32_t qelWordSearchRules::directionBetween(Cell from, Cell to) {
    const int32_t dc = to.column - from.column, dr = to.row - from.row;
    if (dc == 0 && dr == 0) return kSameCell;
    // A diagonal needs equal distances on both axes: 3 columns and -3 rows is north-east, 3
    // columns and 1 row is off every line.
    if (dc != 0 && dr != 0 && std::abs(dc) != std::abs(dr)) return kOffLine;
    for (int32_t d = 0; d < 8; ++d)
        if (step(d) == Cell{sign(dc), sign(dr)}) return d;
    return kOffLine;
}

std::vector<std::u16string> qelWordSearchRules::candidates(std::u16string_view text) {
    std::vector<std::u16string> pieces, words;
    xmlSplitList(text, pieces);
    // Words are compared exactly, so two that differ only in case both stay. The first of equal
    // words keeps its place in the order.
    for (std::u16string &piece : pieces)
        if (!piece.empty() && std::find(words.begin(), words.end(), piece) == words.end())
            words.push_back(std::move(piece));
    return words;
}

std::vector<std::u16string> qelWordSearchRules::filterWords() {
    std::vector<std::u16string> words;
    xmlSplitList(kFilterText, words);
    // Reverses the pieces after the split, so the words keep the order of the list.
    for (std::u16string &word : words) std::reverse(word.begin(), word.end());
    return words;
}

char16_t qelWordSearchRules::randomCase(char16_t letter, qelRandomSource &random) {
    if (letter >= u'a' && letter <= u'z') return random.unit() >= 0.5f ? char16_t(letter - u'a' + u'A') : letter;
    if (letter >= u'A' && letter <= u'Z') return random.unit() >= 0.5f ? char16_t(letter - u'A' + u'a') : letter;
    return letter;
}

qelWordSearchRules::qelWordSearchRules(int32_t columns, int32_t rows)
    : m_columns(std::clamp(columns, 0, kMaxSide)), m_rows(std::clamp(rows, 0, kMaxSide)) {
    // Must follow the clamping above, since the cell arrays are sized from the two sides.
    clear();
}

void qelWordSearchRules::clear() {
    const auto cells = size_t(m_columns * m_rows);
    m_letters.assign(cells, 0);
    m_glyphs.assign(cells, 0);
    m_wordCells.assign(cells, false);
    m_placed.clear();
}

std::vector<std::u16string> qelWordSearchRules::generate(std::vector<std::u16string> words,
                                                         const std::vector<std::u16string> &filter,
                                                         qelRandomSource &random) {
    while (words.size() > size_t(kMaxWords)) words.erase(words.begin() + random.index(int32_t(words.size())));
    // The scrub reads the filter from this member through filterWordAt() and fillerOnFilterLine(),
    // so it has to be set before the first attempt.
    m_filter = filter;
    // Long words have the fewest places, so they go in while the grid is emptiest. The sort works
    // on a copy because the answer is ordered differently.
    std::vector<std::u16string> longestFirst = words;
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](const std::u16string &a, const std::u16string &b) { return a.size() > b.size(); });
    // If no attempt settles, the grid of the last one is kept.
    for (int32_t attempt = 0; attempt < kGenerations; ++attempt) {
        clear();
        // A word that finds no place is missing from m_placed but still stands in the returned
        // list.
        for (const std::u16string &word : longestFirst) hideWord(word, random);
        fill(random);
        if (scrubbed(random)) break;
    }
    std::stable_sort(words.begin(), words.end());
    return words;
}

bool qelWordSearchRules::inside(Cell cell) const {
    return cell.column >= 0 && cell.row >= 0 && cell.column < m_columns && cell.row < m_rows;
}

bool qelWordSearchRules::canPlaceWord(Cell start, std::u16string_view word, int32_t direction) const {
    const Cell d = step(direction);
    Cell at = start;
    for (char16_t c : word) {
        if (!inside(at)) return false;
        const char16_t held = letter(at);
        // An occupied cell is accepted only for the identical letter, case included. A word may
        // therefore lie wholly on another, as CAT on the start of CATS.
        if (held != 0 && held != c) return false;
        at = {at.column + d.column, at.row + d.row};
    }
    return true;
}

void qelWordSearchRules::placeWord(const std::u16string &word, Cell start, int32_t direction, qelRandomSource &random) {
    const Cell d = step(direction);
    const auto last = int32_t(word.size()) - 1;
    // Checking both ends is enough, because a straight line between two cells of a rectangle stays
    // inside it. Clashes with letters already there are not checked: the callers ask
    // canPlaceWord() first, or a crossing word would be overwritten.
    if (!inside(start) || !inside({start.column + d.column * last, start.row + d.row * last})) return;
    qelWordSearchPlacement placement{direction, {}};
    Cell at = start;
    for (char16_t c : word) {
        const auto i = size_t(index(at));
        m_wordCells[i] = true;
        m_letters[i] = c;
        // Only the glyph gets the random case; m_letters keeps the word's own spelling, which
        // wordAlong() needs for its lookup.
        m_glyphs[i] = randomCase(c, random);
        placement.cells.push_back(index(at));
        at = {at.column + d.column, at.row + d.row};
    }
    m_placed[word] = std::move(placement);
}

bool qelWordSearchRules::hideWord(const std::u16string &word, qelRandomSource &random) {
    const auto length = int32_t(word.size());
    if (length < kShortestWord || length >= std::max(m_rows, m_columns)) return false;
    for (int32_t attempts = 1;; ++attempts) {
        // The remainder keeps the direction within 0 to 7 even if the product reaches 8.
        int32_t direction = int32_t(random.unit() * 8.0f) % 8;
        // This ends because such a word is shorter than the column count: the length was checked
        // against the longer side, and the rows are not longer than the word.
        while (length >= m_rows && (direction == kNorth || direction == kSouth))
            direction = int32_t(random.unit() * 8.0f) % 8;
        const StartRange range = startRange(direction, length, m_columns, m_rows);
        const auto column = int32_t(random.unit() * float(range.columnRange) + float(range.columnBase));
        const auto row = int32_t(random.unit() * float(range.rowRange) + float(range.rowBase));
        // The last draw only supplies the direction in which the scan begins; its start is not
        // tried.
        if (attempts >= kRandomAttempts) return scanPlace(word, direction, random);
        if (canPlaceWord({column, row}, word, direction)) {
            placeWord(word, {column, row}, direction, random);
            return true;
        }
    }
}

// Tries the eight directions in turn from the given one, with every cell as a start, so it fails
// only when the word fits nowhere. From direction 6 the order is 6, 7, 0, 1 and so on to 5.
bool qelWordSearchRules::scanPlace(const std::u16string &word, int32_t first, qelRandomSource &random) {
    for (int32_t k = 0; k < 8; ++k) {
        const int32_t direction = (first + k) % 8;
        for (int32_t row = 0; row < m_rows; ++row)
            for (int32_t column = 0; column < m_columns; ++column)
                if (canPlaceWord({column, row}, word, direction)) {
                    placeWord(word, {column, row}, direction, random);
                    return true;
                }
    }
    return false;
}

// Writes letter and glyph alike, so a filler shows in the case it was drawn in. The cell is not
// marked as a word cell and stays open to redrawing.
void qelWordSearchRules::setLetter(Cell cell, char16_t letter) {
    if (!inside(cell)) return;
    m_letters[size_t(index(cell))] = letter;
    m_glyphs[size_t(index(cell))] = letter;
}

bool qelWordSearchRules::cellMatches(Cell cell, char16_t c) const { return folded(letter(cell)) == folded(c); }

char16_t qelWordSearchRules::fillerLetter(qelRandomSource &random) const {
    for (;;) {
        const auto c = int32_t(random.unit() * 57.0f + 65.0f);
        // The codes between 'Z' and 'a' are not letters, so a draw landing there is repeated.
        if (isAsciiLetter(c)) return char16_t(c);
    }
}

void qelWordSearchRules::fill(qelRandomSource &random) {
    for (int32_t i = 0; i < m_columns * m_rows; ++i)
        if (m_letters[size_t(i)] == 0) setLetter(cellOf(i), fillerLetter(random));
}

// A new letter can complete a reading that starts at a cell already checked, so only a whole pass
// without a change counts as settled. Word cells are left alone, even when a trace starts on one.
bool qelWordSearchRules::scrubbed(qelRandomSource &random) {
    for (int32_t pass = 0; pass < kScrubPasses; ++pass) {
        bool changed = false;
        for (int32_t i = 0; i < m_columns * m_rows; ++i) {
            if (!filler(i) || !traced(cellOf(i))) continue;
            redraw(cellOf(i), random);
            changed = true;
        }
        for (int32_t i = 0; i < m_columns * m_rows; ++i) {
            // The cell to redraw may lie further along the line than the start cell.
            const int32_t cell = fillerOnFilterLine(cellOf(i));
            if (cell < 0) continue;
            redraw(cellOf(cell), random);
            changed = true;
        }
        if (!changed) return true;
    }
    return false;
}

// Looks only at traces starting from this cell; straight lines through it are checked again in the
// next pass.
void qelWordSearchRules::redraw(Cell cell, qelRandomSource &random) {
    for (int32_t draw = 0; draw < kRedraws; ++draw) {
        setLetter(cell, fillerLetter(random));
        if (!traced(cell)) return;
    }
    // Random draws have failed, so the letters are tried in order. If none is free of traces, the
    // cell is left with 'z' and the next pass meets it again.
    for (char16_t c = u'A'; c <= u'z'; ++c) {
        if (!isAsciiLetter(c)) continue;
        setLetter(cell, c);
        if (!traced(cell)) return;
    }
}

bool qelWordSearchRules::traceWord(std::u16string_view word, Cell start) const {
    const size_t needed = word.size() * size_t(m_columns * m_rows);
    if (m_failed.size() < needed) m_failed.resize(needed, 0);
    // A new stamp makes the marks of earlier traces stale without clearing the table. When the
    // counter wraps to 0, old marks could match again, so the table is cleared and counting
    // restarts at 1. New entries hold 0, which is not a live stamp.
    if (++m_stamp == 0) {
        std::fill(m_failed.begin(), m_failed.end(), 0);
        m_stamp = 1;
    }
    return traceFrom(word, start, 0);
}

// Depth-first search over the neighbours. Cells used earlier in the trace are not excluded, so
// NONO can be traced back and forth over one N and the O beside it. The outcome thus depends only
// on cell and position, which is what lets a failure be remembered for both.
bool qelWordSearchRules::traceFrom(std::u16string_view word, Cell cell, size_t position) const {
    // Must come before the bounds check: after a last letter on the edge, the next step may lie
    // outside the grid.
    if (position == word.size()) return true;
    if (!inside(cell) || letter(cell) == 0 || !cellMatches(cell, word[position])) return false;
    uint32_t &failed = m_failed[position * size_t(m_columns * m_rows) + size_t(index(cell))];
    if (failed == m_stamp) return false;
    for (int32_t direction : kTraceDirections) {
        const Cell d = step(direction);
        if (traceFrom(word, {cell.column + d.column, cell.row + d.row}, position + 1)) return true;
    }
    failed = m_stamp;
    return false;
}

bool qelWordSearchRules::placedWordAt(Cell cell) const {
    for (const auto &[word, placement] : m_placed)
        if (traceWord(word, cell)) return true;
    return false;
}

bool qelWordSearchRules::filterWordAt(Cell cell) const {
    for (const std::u16string &word : m_filter)
        if (traceWord(word, cell)) return true;
    return false;
}

int32_t qelWordSearchRules::fillerOnFilterLine(Cell start) const {
    for (const std::u16string &word : m_filter) {
        if (word.empty()) continue;
        const auto last = int32_t(word.size()) - 1;
        for (int32_t direction = 0; direction < 8; ++direction) {
            const Cell d = step(direction);
            // The start comes from cellOf() and lies inside, so the far end decides for the whole
            // line.
            if (!inside({start.column + d.column * last, start.row + d.row * last})) continue;
            int32_t firstFiller = -1;
            bool spells = true;
            for (int32_t k = 0; k <= last && spells; ++k) {
                const Cell at{start.column + d.column * k, start.row + d.row * k};
                spells = cellMatches(at, word[size_t(k)]);
                if (firstFiller < 0 && filler(index(at))) firstFiller = index(at);
            }
            // A line made up of word cells alone has nothing that may be changed and is passed
            // over.
            if (spells && firstFiller >= 0) return firstFiller;
        }
    }
    return -1;
}

std::vector<int32_t> qelWordSearchRules::cellsAlong(Cell from, Cell to) const {
    if (!inside(from) || !inside(to)) return {};
    const int32_t dc = to.column - from.column, dr = to.row - from.row;
    // From column 2, row 5 to column 5, row 2 there are 3 steps and so 4 cells, both ends
    // included. A cell to itself gives that one cell.
    const int32_t steps = std::max(std::abs(dc), std::abs(dr));
    std::vector<int32_t> cells;
    for (int32_t k = 0; k <= steps; ++k) cells.push_back(index({from.column + sign(dc) * k, from.row + sign(dr) * k}));
    return cells;
}

std::u16string qelWordSearchRules::wordAlong(Cell from, Cell to, int32_t direction) const {
    const std::vector<int32_t> cells = cellsAlong(from, to);
    std::u16string text;
    for (int32_t cell : cells) text.push_back(m_letters[size_t(cell)]);
    const auto found = m_placed.find(text);
    if (cells.empty() || found == m_placed.end()) return {};
    // The same letters may also stand elsewhere by chance, so the text alone is not enough. A
    // palindrome dragged backwards spells its word too, but fails on its direction.
    if (found->second.direction != direction || found->second.cells != cells) return {};
    return text;
}
