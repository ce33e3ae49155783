/*
 * Runs the place game as a state machine. start deals copies of picture pieces and fills the tray;
 * clicks then switch between kPlay and kCarrying, and drop judges where a piece lands. When the
 * tray stays empty after a drop, or complete is called, the state becomes kAllPlaced, and update
 * tells the owner once the animations have ended. openDoors begins the last part, which update
 * carries through to kDoorsOpen. m_pieces owns the copies while m_tray and m_carried only point
 * into it, so the three must be emptied together.
 */
#include "qelPlaceGame.h"

#include <cstdio>

#include "qelApplication.h"
#include "qelPlaceGameNumbers.h"
#include "qelPlaceGameObject.h"
#include "qelPlaceGameRules.h"
#include "qelRandomSource.h"
#include "qelScoreInterface.h"
#include "xuiDeleteLater.h"
#include "xuiEvent.h"
#include "xuiSFX.h"

namespace {

// Returns -1 for a node that is not a piece, so the pairing check can pass over other children.
int32_t sideOf(const xuiNode *node) {
    const auto *piece = dynamic_cast<const qelPlaceGameObject *>(node);
    return piece ? piece->side() : -1;
}

void showPieces(xuiContainer *picture) {
    for (xuiControl *child : picture->children())
        if (xuiCast<qelPlaceGameObject>(child)) qelTwinPictures::show(child, true);
}

}  // namespace

qelPlaceGame::qelPlaceGame()
    : xuiContainer(kKindPlaceGame),
      m_doors({u"pog_doorleftside", u"pog_doorleftseam", u"pog_doorrightside", u"pog_doorrightseam"}),
      m_random(&qelRandomSource::engine()) {}

// A copy in the tray container is deleted with the container (which lies under the game); the
// others go now. Nothing is taken out of a container here: the documents may be half gone.
qelPlaceGame::~qelPlaceGame() {
    for (std::unique_ptr<qelPlaceGameObject> &copy : m_pieces)
        if (copy->parent()) copy.release();
}

void qelPlaceGame::setLevelBoard(xuiNode *board) {
    // The old level is forgotten first, so a null or refused board leaves hasLevel false and start
    // does nothing.
    m_objects = nullptr;
    m_pictures.clear();
    if (!board) return;
    m_pictures.find(board);
    // takePieces uses one child index for both pictures, so the pieces have to pair up before the
    // level is accepted.
    if (auto problem = m_pictures.pairingProblem(kKindPlaceGameObject, sideOf)) {
        std::fprintf(stderr, "place game level refused: %s\n", problem->c_str());
        m_pictures.clear();
        return;
    }
    m_objects = board;
}

bool qelPlaceGame::bindAnimations() {
    const bool bound = m_animations.bind(firstChild());
    if (!bound) std::fprintf(stderr, "place game: the screen lacks its animations\n");
    return bound;
}

void qelPlaceGame::start(int32_t count) {
    if (!m_objects) return;
    dropPieces();
    auto *trayContainer = xuiCast<xuiContainer>(qelFindNode(u"poguicontainer", kKindContainer, firstChild()));
    takePieces(count, trayContainer);
    m_pictures.showBackdrops();
    m_doors.close(firstChild());
    // layoutTray counts in slot widths, so this has to be set before it runs.
    m_slotWidth = qelPlaceGameRules::slotWidth(m_trayRect.w);
    layoutTray();
    m_state = kPlay;
    invalidate();
}

void qelPlaceGame::takePieces(int32_t count, xuiContainer *trayContainer) {
    xuiContainer *left = m_pictures.left(), *right = m_pictures.right();
    std::vector<int32_t> candidates;
    for (int index = 0; index < left->childCount(); ++index)
        if (xuiCast<qelPlaceGameObject>(left->childAt(index))) candidates.push_back(index);
    // An earlier deal on the same board has hidden some pieces; all are shown again before new
    // ones are taken.
    showPieces(left);
    showPieces(right);
    // An index found in the left picture also names the twin in the right one. Only one of the two
    // is hidden, so the other still shows the player where the piece belongs.
    for (int32_t index : qelPlaceGameRules::chooseCandidates(candidates, count, *m_random)) {
        auto *twin = xuiCast<qelPlaceGameObject>(right->childAt(index));
        const bool takeRight = qelPlaceGameRules::takesRightTwin(twin->rect().x, *m_random);
        qelPlaceGameObject *taken = takeRight ? twin : xuiCast<qelPlaceGameObject>(left->childAt(index));
        qelTwinPictures::show(taken, false);
        auto copy = std::make_unique<qelPlaceGameObject>(*taken);
        copy->setPicturePiece(taken);
        copy->setTrayContainer(trayContainer);
        m_pieces.push_back(std::move(copy));
    }
}

// Fills the free slots with waiting copies, then places the whole tray anew. It runs at the start
// and after each right drop, so the remaining pieces close up.
void qelPlaceGame::layoutTray() {
    if (!m_panelBar) return;
    int32_t used = m_slotWidth * int32_t(m_tray.size());
    for (const std::unique_ptr<qelPlaceGameObject> &copy : m_pieces) {
        // With a tray 600 wide and slots of 100, the sixth copy brings used to 600 and the loop
        // ends.
        if (used >= m_trayRect.w) break;
        // Copies already put back or already showing in the tray are passed over, so a repeated
        // call adds only waiting ones.
        if (copy->placed() || copy->hasFlags(kNodeFlagRender)) continue;
        // A copy that does not fit is skipped, not waited for: a later, narrower one may take the
        // slot.
        if (!qelPlaceGameRules::fitsTray(used, copy->textureWidth(), m_trayRect.w)) continue;
        const float scale =
            qelPlaceGameRules::trayScale(m_slotWidth, m_trayRect.h, copy->frameWidth(), copy->frameHeight());
        if (scale != 1.0f) {
            copy->setScale(scale, scale);
            copy->setRotation(0.0f);
        }
        // The copy's rectangle is kept as its target before setRect below moves it to a slot;
        // drops and hints are measured against it.
        copy->setTarget(copy->rect());
        copy->addToTray();
        qelTwinPictures::show(copy.get(), true);
        used += m_slotWidth;
        m_tray.push_back(copy.get());
    }
    std::vector<xuiPoint> sizes;
    for (const qelPlaceGameObject *piece : m_tray) sizes.push_back({piece->textureWidth(), piece->textureHeight()});
    const std::vector<xuiPoint> slots = qelPlaceGameRules::traySlots(m_trayRect, m_slotWidth, sizes);
    for (size_t i = 0; i < m_tray.size(); ++i) {
        m_tray[i]->setRect(slots[i].x, slots[i].y, sizes[i].x, sizes[i].y, true);
        m_tray[i]->setTrayPosition(slots[i]);
    }
}

void qelPlaceGame::update(float dt) {
    xuiContainer::update(dt);
    if (m_state == kAllPlaced) {
        // Without an owner the game stays in kAllPlaced and asks again on the next frame.
        if (!m_animations.collectEnded() || !owner()) return;
        // Set before the call, since the owner may answer with openDoors, whose state would
        // otherwise be overwritten.
        m_state = kIdle;
        owner()->spotOrPlaceGameCompleted();
    } else if (m_state == kDoorsOpening && m_doors.update(dt, m_pictures)) {
        m_state = kDoorsOpen;
    }
}

bool qelPlaceGame::handleEvent(const xuiEvent &event) {
    if (m_state == kPlay) return handlePickUp(event);
    if (m_state == kCarrying) return handleDrag(event);
    return false;
}

bool qelPlaceGame::handlePickUp(const xuiEvent &event) {
    if (event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton) return false;
    const int32_t x = event.x, y = event.y;
    if (x < m_trayRect.x || x >= m_trayRect.right() || y < m_trayRect.y || y >= m_trayRect.bottom()) return false;
    // Searched from the last slot back, so the later piece wins where two overlap.
    for (auto piece = m_tray.rbegin(); piece != m_tray.rend(); ++piece) {
        if ((*piece)->placed() || !(*piece)->containsPoint(x, y)) continue;
        play(kPickUpSound);
        (*piece)->beginDrag();
        m_carried = *piece;
        m_state = kCarrying;
        return true;
    }
    return false;
}

bool qelPlaceGame::handleDrag(const xuiEvent &event) {
    if (!m_carried) return false;
    if (event.type == xuiEventMouseMotion) {
        // Keeps the piece centred on the pointer: at x 300, a frame 80 wide starts at 260.
        m_carried->setPosition(event.x - m_carried->frameWidth() / 2, event.y - m_carried->frameHeight() / 2);
        return true;
    }
    if (event.type != xuiEventMouseButtonDown) return false;
    if (event.button == xuiEvent::kLeftButton) drop(event.x, event.y);
    // While a piece is carried, presses of other buttons are swallowed without effect.
    return true;
}

void qelPlaceGame::drop(int32_t x, int32_t y) {
    qelPlaceGameObject *piece = m_carried;
    m_carried = nullptr;
    m_state = kPlay;
    const xuiRect gap = piece->target();
    if (!qelPlaceGameRules::isRightDrop(gap, x, y)) {
        piece->returnToTray();
        play(kMisplacedSound);
        return;
    }
    piece->place();
    play(kPlacedSound);
    // The twin gap lies one offset away. With an offset of 400, a left piece at x 120 has its twin
    // at 520, and a right piece at 520 has it at 120.
    const int32_t twinShift = piece->side() == qelPlaceGameObject::kLeft ? m_offset : -m_offset;
    showSuccessAt(gap);
    showSuccessAt({gap.x + twinShift, gap.y, gap.w, gap.h});
    if (m_score) m_score->addStdObjectFound(gap.x, gap.y);
    if (owner()) owner()->objectPlaced();
    std::erase(m_tray, piece);
    layoutTray();
    // Tested after layoutTray has refilled the tray; tested before it, the game would end with
    // copies still waiting.
    if (m_tray.empty()) m_state = kAllPlaced;
}

void qelPlaceGame::showSuccessAt(const xuiRect &rect) {
    if (m_animations.playSuccess(rect)) play(kPlacedSound);
}

void qelPlaceGame::showHint() {
    // Also keeps the modulo below from dividing by zero, and no penalty is taken when there is
    // nothing to hint at.
    if (m_tray.empty()) return;
    const qelPlaceGameObject *piece = m_tray[size_t(m_random->draw()) % m_tray.size()];
    if (m_score) m_score->subtractHintPenalty();
    m_animations.showHint(piece->target());
}

void qelPlaceGame::complete() {
    for (qelPlaceGameObject *piece : m_tray) piece->place();
    m_tray.clear();
    m_carried = nullptr;
    m_state = kAllPlaced;
}

void qelPlaceGame::openDoors(xuiNode *journal, int32_t entry, float seconds) {
    m_state = kDoorsOpening;
    m_doors.open(seconds);
    qelSlidingDoors::showJournalIn(firstChild(), journal);
    // The clock stops and ignores the pointer but stays drawn.
    if (m_clock) m_clock->setFlag(kNodeFlagUpdate | kNodeFlagEvents, false);
    play(kDoorSound);
    if (owner()) owner()->openJournal(entry, false);
}

void qelPlaceGame::reset() {
    dropPieces();
    m_animations.clear();
}

void qelPlaceGame::dropPieces() {
    // A reset may come from a click or a frame: the copies go at the end of the frame.
    for (std::unique_ptr<qelPlaceGameObject> &copy : m_pieces) xuiDeleteLater(copy.release());
    m_pieces.clear();
    // These pointers borrow from m_pieces and would dangle once the copies are deleted.
    m_tray.clear();
    m_carried = nullptr;
}

void qelPlaceGame::play(int32_t sound) const {
    // A slot without a sound stays silent.
    if (xuiSFX *effect = m_sounds[size_t(sound)]) effect->play();
}
