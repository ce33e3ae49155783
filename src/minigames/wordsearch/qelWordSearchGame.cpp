/*
 * Runs the word search as a state machine. After setLevelBoard has accepted a grid, start builds
 * the cells, has the rules hide the words and enters kPlay; mouse events then move between kPlay
 * and kDragging, and update drives the hint and the steps from kWinDelay through kFadingOut to
 * kEnd. Cells, selection and hint share one row-by-row index into m_cells, which is also the
 * rules' index. The images of the current drag belong to m_stroke and move to m_foundStrokes when
 * the drag finds a word.
 */
#include "qelWordSearchGame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "osText.h"
#include "qelApplication.h"
#include "qelImageInterface.h"
#include "qelPanelSwitch.h"
#include "qelPdaInterface.h"
#include "qelRandomSource.h"
#include "qelScoreInterface.h"
#include "qelWordSearchGameTile.h"
#include "qelWordSearchGameTiles.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiSFX.h"
#include "xuiTexture.h"

namespace {

constexpr uint8_t kLeftHeld = 1;
// The animation under the game and its timing.
constexpr float kAnimationFrameSeconds = 0.0675f;

xuiContainer *containerIn(xuiNode *root, const char16_t *id) {
    return xuiCast<xuiContainer>(qelFindNode(id, kKindContainer, root));
}

// Answers null for a missing parent or an index past the last child, so a level may hold fewer
// images than the board has cells. The index must not be negative.
xuiImage *imageAt(xuiContainer *parent, int32_t index) {
    return parent && index < parent->childCount() ? xuiCast<xuiImage>(parent->childAt(index)) : nullptr;
}

// The game's own images (strike lines), which reveal themselves from the left.
bool isGameImage(xuiNode *node) { return node && node->isKindOf(kKindUbImage); }

// The control leaves its parent before it is deleted, or the container would keep a pointer to
// freed memory.
void detachAndDelete(xuiControl *control) {
    if (auto *parent = xuiCast<xuiContainer>(control->parent())) parent->removeChild(control);
    delete control;
}

}  // namespace

qelWordSearchGame::~qelWordSearchGame() = default;

bool qelWordSearchGame::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindWordSearchGame, kKindContainer, kKindControl});
}

qelRandomSource &qelWordSearchGame::random() const { return m_random ? *m_random : qelRandomSource::engine(); }

xuiNode *qelWordSearchGame::firstChild() const { return childCount() > 0 ? childAt(0) : nullptr; }

void qelWordSearchGame::setLevelBoard(xuiNode *board) {
    m_grid = xuiCast<qelWordSearchGameTiles>(board);
    if (!m_grid) return;
    const std::u16string problem = m_grid->problem();
    if (problem.empty()) return;
    std::fprintf(stderr, "word search level refused: %s\n", osToUtf8(problem).c_str());
    // Dropping the grid makes playsLevelBoard answer false and start return at once.
    m_grid = nullptr;
}

void qelWordSearchGame::start(const std::u16string &location) {
    if (!m_grid) return;
    // Must come before anything is built: buildCells takes its index from the size of m_cells,
    // which has to begin at 0, and the reset also sets the state to kIdle.
    reset();
    m_picture.show(firstChild(), location);
    m_rules = qelWordSearchRules(m_grid->columns, m_grid->rows);
    m_cellSize = m_grid->cellSize();
    m_locked = containerIn(m_grid, u"locked");
    m_tiles = containerIn(m_grid, u"tiles");
    m_state = kPlay;
    // Without a tiles container the game stays in kPlay with no cells, and insideGrid then turns
    // every press away.
    if (!m_tiles) return;
    buildCells(m_locked, containerIn(m_grid, u"shadows"));
    m_tiles->invalidate();
    m_lines = containerIn(m_grid, u"lines");
    const std::vector<std::u16string> alphabetical =
        m_rules.generate(qelWordSearchRules::candidates(m_grid->text), qelWordSearchRules::filterWords(), random());
    // Needs both the cells from buildCells and the letters from generate, so it follows the two.
    showLetters();
    setUpLabels(alphabetical);
    m_strokes = containerIn(this, u"strokes");
    // Strikes shown in an earlier round are hidden again.
    for (int32_t i = 0; m_strokes && i < m_strokes->childCount(); ++i)
        if (isGameImage(m_strokes->childAt(i))) qelPanelSwitch::hide(m_strokes->childAt(i));
    if (auto *animation = xuiCast<xuiImage>(qelFindNode(u"eyespyanimpda", kKindEyeSpyAnimation, this))) {
        animation->setFrameTime(kAnimationFrameSeconds);
        animation->setPlayCount(1);
    }
}

void qelWordSearchGame::buildCells(xuiContainer *locked, xuiContainer *shadows) {
    for (int32_t row = 0; row < m_rules.rows(); ++row)
        for (int32_t column = 0; column < m_rules.columns(); ++column) {
            // The size before the cell is added is its index: with 10 columns, row 2, column 3 is
            // number 23. The lock and shadow images are matched by the same number.
            const auto i = int32_t(m_cells.size());
            auto *cell = new qelWordSearchGameTile();
            // A draw of 0.7 gives 1.4, cut to 1, the second font. These draws come before those
            // for the words, so adding or moving one changes the grid that a given random sequence
            // yields.
            cell->setFont(m_grid->fonts[int32_t(random().unit() * 2.0f) % 2]);
            // One set is drawn for the whole cell, so its slots match. The rules' kColourSets must
            // not exceed the number of sets the grid holds.
            const auto &set = m_grid->textures[size_t(random().draw() % qelWordSearchRules::kColourSets)];
            for (int32_t slot = 0; slot < qelWordSearchGameTiles::kSlotCount; ++slot)
                cell->setTexture(slot, set[size_t(slot)]);
            cell->setFlags(kNodeFlagsAll);
            const int32_t x = m_origin.x + m_cellSize.x * column, y = m_origin.y + m_cellSize.y * row;
            cell->setRect(x, y, m_cellSize.x, m_cellSize.y, true);
            cell->setLetterOffset(m_letterOffset);
            if (xuiImage *lock = imageAt(locked, i)) {
                lock->setPosition(x, y);
                lock->setFlag(kNodeFlagRender, true);
            }
            if (xuiImage *shadow = imageAt(shadows, i)) {
                shadow->setPosition(x + kShadowOffset.x, y + kShadowOffset.y);
                shadow->setFlag(kNodeFlagRender, true);
                cell->setShadow(shadow);
            }
            // The cell is known in two places, here and as a child of m_tiles; reset clears both.
            m_cells.push_back(cell);
            m_tiles->addChild(cell);
        }
}

void qelWordSearchGame::showLetters() {
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const Cell cell = m_rules.cellOf(int32_t(i));
        m_cells[i]->setLetter(m_rules.letter(cell), m_rules.glyph(cell));
        m_cells[i]->setWordCell(m_rules.isWordCell(cell));
    }
}

void qelWordSearchGame::setUpLabels(const std::vector<std::u16string> &alphabetical) {
    m_labels = containerIn(this, u"labels");
    m_shownLabels.clear();
    m_labelPositions.clear();
    if (!m_labels) return;
    for (int32_t i = 0; i < m_labels->childCount(); ++i)
        if (xuiCast<xuiLabel>(m_labels->childAt(i))) qelPanelSwitch::hide(m_labels->childAt(i));
    // With fewer children than words no list is shown at all; the labels were already hidden
    // above.
    if (m_labels->childCount() < int32_t(alphabetical.size())) return;
    for (size_t i = 0; i < alphabetical.size(); ++i) {
        auto *label = xuiCast<xuiLabel>(m_labels->childAt(int32_t(i)));
        if (!label || !m_rules.placed().contains(alphabetical[i])) continue;
        label->setCaption(alphabetical[i]);
        label->setTextAlpha(1.0f);
        qelPanelSwitch::show(label);
        m_shownLabels.push_back(label);
        // A skipped word leaves a gap, so the place in m_shownLabels is not the child index. If
        // child 1 is skipped, the labels shown are children 0 and 2, and the second entry here is
        // 2.
        m_labelPositions.push_back(int32_t(i));
    }
}

qelWordSearchGameTile *qelWordSearchGame::cellAt(Cell cell) const {
    if (!m_rules.inside(cell) || size_t(m_rules.index(cell)) >= m_cells.size()) return nullptr;
    return m_cells[size_t(m_rules.index(cell))];
}

xuiPoint qelWordSearchGame::centreOf(Cell cell) const {
    return {m_origin.x + m_cellSize.x * cell.column + m_cellSize.x / 2,
            m_origin.y + m_cellSize.y * cell.row + m_cellSize.y / 2};
}

// The right and bottom edges are outside: with origin 100 and 10 columns of 40, x runs from 100 to
// 499. The origin is widened to 64 bits so that adding the board's size to it cannot overflow.
bool qelWordSearchGame::insideGrid(int32_t x, int32_t y) const {
    if (m_cells.empty()) return false;
    return x >= m_origin.x && y >= m_origin.y && int64_t(x) < int64_t(m_origin.x) + m_rules.columns() * m_cellSize.x &&
           int64_t(y) < int64_t(m_origin.y) + m_rules.rows() * m_cellSize.y;
}

// Called after insideGrid has accepted the point. That also keeps the divisions valid, since a
// cell size of zero leaves no point inside. With origin 100 and width 40, x = 185 gives 85 / 40,
// column 2.
qelWordSearchGame::Cell qelWordSearchGame::cellUnder(int32_t x, int32_t y) const {
    return {std::clamp((x - m_origin.x) / m_cellSize.x, 0, m_rules.columns() - 1),
            std::clamp((y - m_origin.y) / m_cellSize.y, 0, m_rules.rows() - 1)};
}

bool qelWordSearchGame::handleEvent(const xuiEvent &event) {
    if (!event.hasPosition()) return false;
    const bool over = insideGrid(event.x, event.y);
    if (event.type == xuiEventMouseButtonDown && event.button == xuiEvent::kLeftButton && m_state == kPlay && over) {
        pressed(cellUnder(event.x, event.y));
        return true;
    }
    // Motion outside the grid is ignored, so the drag keeps the last cell it reached.
    if (event.type == xuiEventMouseMotion && (event.buttonMask & kLeftHeld) && m_state == kDragging && over)
        return dragged(cellUnder(event.x, event.y));
    // The position is not tested here, so letting go outside the grid still ends the drag.
    if (event.type == xuiEventMouseButtonUp && event.button == xuiEvent::kLeftButton && m_state == kDragging)
        released();
    return false;
}

void qelWordSearchGame::pressed(Cell cell) {
    // Both ends start on the pressed cell, so a release without motion does not use the end of an
    // earlier drag.
    m_dragStart = m_dragEnd = cell;
    m_state = kDragging;
    m_lastCell = cellAt(cell);
    clearSelection();
    m_lastCell->setSelected(true);
    m_selection = {m_rules.index(cell)};
}

bool qelWordSearchGame::dragged(Cell cell) {
    // Motion within one cell changes nothing; without this test the stroke would be rebuilt and
    // the click played on every small move.
    if (cellAt(cell) == m_lastCell) return false;
    // The line is rebuilt from the start cell each time, so pulling the drag back shortens it as
    // well.
    clearSelection();
    removeStrokeImages(m_stroke);
    m_lastCell = cellAt(cell);
    m_dragEnd = cell;
    const int32_t direction = qelWordSearchRules::directionBetween(m_dragStart, m_dragEnd);
    if (direction < qelWordSearchRules::kOffLine) {
        drawStroke(m_dragStart, m_dragEnd, direction);
        play(m_clickedSound);
    }
    // Off a line nothing is selected or drawn, but m_dragEnd has moved, so a release there finds
    // no word.
    if (direction != qelWordSearchRules::kOffLine) selectLine(m_dragStart, m_dragEnd);
    m_tiles->invalidate();
    return true;
}

void qelWordSearchGame::released() {
    // Set before the check, because complete may move the state on to kWinDelay.
    m_state = kPlay;
    const int32_t direction = qelWordSearchRules::directionBetween(m_dragStart, m_dragEnd);
    // The second try reads the line backwards, with the ends exchanged and the direction turned by
    // half of the eight: 6 becomes (6 + 4) % 8 = 2. Opposite directions must therefore stay four
    // apart.
    if (direction < qelWordSearchRules::kOffLine && (checkSelection(m_dragStart, m_dragEnd, direction) ||
                                                     checkSelection(m_dragEnd, m_dragStart, (direction + 4) % 8))) {
        // The images change owner before removeStrokeImages runs below, which would otherwise
        // delete the stroke of the found word.
        m_foundStrokes.insert(m_foundStrokes.end(), m_stroke.begin(), m_stroke.end());
        m_stroke.clear();
        if (m_rules.placed().empty()) complete();
    }
    clearSelection();
    removeStrokeImages(m_stroke);
}

bool qelWordSearchGame::checkSelection(Cell from, Cell to, int32_t direction) {
    const std::u16string word = m_rules.wordAlong(from, to, direction);
    if (word.empty()) return false;
    // Uses the selection left by the last drag, so released clears it only after both tries.
    for (int32_t i : m_selection) {
        qelWordSearchGameTile *cell = m_cells[size_t(i)];
        if (!cell->selected()) continue;
        cell->setFound();
        cell->hideShadow();
    }
    if (m_score) {
        // On the second try from released, this is the cell where the drag began.
        const xuiPoint centre = centreOf(to);
        m_score->addWordSearchWordFound(centre.x, centre.y);
    }
    play(m_foundSound);
    strikeLabel(word);
    // Updates the rules' list of unfound words, which released tests straight afterwards to see
    // whether the game is won.
    m_rules.markFound(word);
    return true;
}

void qelWordSearchGame::strikeLabel(const std::u16string &word) {
    for (size_t i = 0; i < m_shownLabels.size(); ++i) {
        if (m_shownLabels[i]->caption() != word) continue;
        // The strike has the same child index as its label, hence the stored position and not i. A
        // missing image gives null, and the word then stays unstruck.
        xuiImage *strike = imageAt(m_strokes, m_labelPositions[i]);
        auto *reveal = dynamic_cast<qelImageInterface *>(strike);
        if (!isGameImage(strike) || !reveal) return;
        strike->setAlpha(1.0f);
        qelPanelSwitch::show(strike);
        reveal->startFade(0.0f, 1.0f, kStrikeSeconds);
        return;
    }
}

// Adds to m_selection without emptying it, so the caller clears first.
void qelWordSearchGame::selectLine(Cell from, Cell to) {
    for (int32_t i : m_rules.cellsAlong(from, to)) {
        m_cells[size_t(i)]->setSelected(true);
        m_selection.push_back(i);
    }
}

// Goes through the whole board and not just m_selection, so cells lit by a hint are put out too.
void qelWordSearchGame::clearSelection() {
    for (qelWordSearchGameTile *cell : m_cells)
        if (cell->selected()) cell->setSelected(false);
    m_selection.clear();
}

void qelWordSearchGame::drawStroke(Cell from, Cell to, int32_t direction) {
    using T = qelWordSearchGameTiles;
    if (!m_lines) return;
    const Cell d = qelWordSearchRules::step(direction);
    // Segments join neighbouring cells, so there is one fewer than the cells covered: from column
    // 1 to column 4 makes three.
    const int32_t steps = std::max(std::abs(to.column - from.column), std::abs(to.row - from.row));
    const xuiTexture *ns = m_grid->strokes[T::kNorthSouth];
    const int32_t w = ns ? ns->width() : 0, h = ns ? ns->height() : 0;
    // Half of what the texture has over the cell. With texture width 60, cell width 40 and a cell
    // at x = 140 going right, the segment starts at 140 - 10 + 20 = 150 and its middle, 180, lies
    // on the border between the two cells.
    const int32_t hx = (w - m_cellSize.x) / 2, hy = (h - m_cellSize.y) / 2;
    const int32_t gx = m_cellSize.x / 2, gy = m_cellSize.y / 2;
    // South-east stands unless a later line replaces it. Steps of opposite sign, such as column 1
    // and row -1, take the south-west texture; a line and its reverse share one texture.
    xuiTexture *texture = m_grid->strokes[T::kSouthEast];
    if (d.column == 0) texture = m_grid->strokes[T::kNorthSouth];
    if (d.row == 0) texture = m_grid->strokes[T::kWestEast];
    if (d.column * d.row < 0) texture = m_grid->strokes[T::kSouthWest];
    const bool straight = d.column == 0 || d.row == 0;
    for (int32_t k = 0; k < steps; ++k) {
        const int32_t x = m_origin.x + m_cellSize.x * (from.column + d.column * k);
        const int32_t y = m_origin.y + m_cellSize.y * (from.row + d.row * k);
        auto *segment = new xuiImage();
        segment->setFlags(kNodeFlagsAll);
        segment->setTexture(texture);
        if (straight) segment->setSize(w, h);
        segment->setPosition(x - hx + d.column * gx, y - hy + d.row * gy);
        m_stroke.push_back(segment);
        m_lines->addChild(segment);
        segment->invalidate();
    }
    m_lines->invalidate();
}

// Takes the list by reference and empties it, so no pointer to a deleted image stays behind.
void qelWordSearchGame::removeStrokeImages(std::vector<xuiImage *> &images) {
    for (xuiImage *image : images) {
        image->invalidate();
        detachAndDelete(image);
    }
    images.clear();
}

void qelWordSearchGame::showHint() {
    // The test for an empty list also protects the random index below, which needs at least one
    // word.
    if (m_state != kPlay || m_rules.placed().empty()) return;
    auto word = m_rules.placed().begin();
    std::advance(word, random().index(int32_t(m_rules.placed().size())));
    m_hintCells = word->second.cells;
    // Two countdowns run together: m_timer for each blink and m_hintTime for the whole hint. At
    // 0.25 and 2.5 seconds that makes about ten changes. Presses are ignored meanwhile, as they
    // need kPlay.
    m_timer.start(kBlinkSeconds);
    m_state = kHinting;
    m_hintTime.start(kHintSeconds);
    if (m_score) m_score->subtractHintPenalty();
}

void qelWordSearchGame::runHint(float dt) {
    m_timer.step(dt);
    if (m_timer.over()) {
        m_timer.start(kBlinkSeconds);
        for (int32_t i : m_hintCells) m_cells[size_t(i)]->setSelected(!m_cells[size_t(i)]->selected());
    }
    m_hintTime.step(dt);
    if (!m_hintTime.over()) return;
    // An odd number of changes leaves the cells lit, so they are put out before play goes on.
    for (int32_t i : m_hintCells)
        if (m_cells[size_t(i)]->selected()) m_cells[size_t(i)]->setSelected(false);
    m_hintCells.clear();
    m_state = kPlay;
}

void qelWordSearchGame::update(float dt) {
    xuiContainer::update(dt);
    switch (m_state) {
        case kHinting:
            runHint(dt);
            break;
        case kWinDelay:
            if (!m_timer.runDown(dt)) break;
            m_state = kFadingOut;
            fadeOutAll();
            break;
        case kFadingOut:
            // Only the cells are waited for. With no cells all_of is true at once, so an empty
            // board still reaches kEnd.
            if (std::all_of(m_cells.begin(), m_cells.end(),
                            [](const qelWordSearchGameTile *cell) { return cell->alpha() <= 0.0f; }))
                m_state = kEnd;
            break;
        case kEnd:
            tellOwner();
            break;
        default:
            break;
    }
}

void qelWordSearchGame::tellOwner() {
    // Without an owner the state stays kEnd, and the next update tries again.
    if (!owner()) return;
    // Set before the call, so the owner is told once and a game started from within the call keeps
    // its new state.
    m_state = kIdle;
    owner()->miniGameCompleted();
}

// A skip can arrive in the middle of a drag or a hint, so both are cleared here before the delay
// begins. The delay reuses m_timer, which ends its use for blinking.
void qelWordSearchGame::complete() {
    if (owner())
        if (qelPdaInterface *panel = owner()->devicePanel())
            for (int32_t button = 0; button < qelPdaInterface::kButtonCount; ++button)
                panel->setButtonEnabled(button, false);
    clearSelection();
    removeStrokeImages(m_stroke);
    for (int32_t i : m_hintCells) m_cells[size_t(i)]->setSelected(false);
    m_hintCells.clear();
    m_timer.start(kWinDelaySeconds);
    m_state = kWinDelay;
}

void qelWordSearchGame::fadeOutAll() {
    for (int32_t i = 0; m_locked && i < m_locked->childCount(); ++i)
        if (xuiImage *lock = imageAt(m_locked, i)) lock->fadeTo(0.0f, kLockedFadeSeconds, 0.0f);
    for (qelWordSearchGameTile *cell : m_cells) {
        cell->setFadeDelay(random().unit() * 0.25f);
        // Durations run from 0.25 up to 1 second: a draw of 0.5 gives 0.625. The shadow gets the
        // same duration as its cell.
        const float duration = random().unit() * 0.75f + 0.25f;
        cell->startFade(0.0f, duration);
        if (cell->shadow()) cell->shadow()->fadeTo(0.0f, duration, 0.0f);
    }
    for (xuiImage *stroke : m_foundStrokes) stroke->fadeTo(0.0f, kLockedFadeSeconds, 0.0f);
}

void qelWordSearchGame::setPaused(bool paused) {
    if (paused) {
        clearSelection();
        removeStrokeImages(m_stroke);
    }
    auto showUnlessHidden = [paused](xuiControl *control) {
        // The update flag records whether an item was on show. On resuming, unused labels and the
        // strikes of unfound words therefore stay hidden.
        control->setFlag(kNodeFlagRender, control->hasFlags(kNodeFlagUpdate) && !paused);
        control->invalidate();
    };
    for (int32_t i = 0; m_labels && i < m_labels->childCount(); ++i)
        if (auto *label = xuiCast<xuiLabel>(m_labels->childAt(i))) showUnlessHidden(label);
    for (int32_t i = 0; m_strokes && i < m_strokes->childCount(); ++i)
        if (isGameImage(m_strokes->childAt(i))) showUnlessHidden(m_strokes->childAt(i));
    for (qelWordSearchGameTile *cell : m_cells) cell->setPaused(paused);
}

void qelWordSearchGame::reset() {
    // Walks the cells, so it has to run before they are deleted below.
    clearSelection();
    removeStrokeImages(m_foundStrokes);
    removeStrokeImages(m_stroke);
    for (auto cell = m_cells.rbegin(); cell != m_cells.rend(); ++cell) detachAndDelete(*cell);
    m_cells.clear();
    m_hintCells.clear();
    m_lastCell = nullptr;
    // drawStroke does nothing while this is null; start looks the container up again.
    m_lines = nullptr;
    // Blank rules hold no words, so a hint asked for before the next start does nothing.
    m_rules = qelWordSearchRules();
    m_state = kIdle;
}

void qelWordSearchGame::play(xuiSFX *sound) const {
    if (sound) sound->play();
}
