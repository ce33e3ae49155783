/*
 * Drives the puzzle as a state machine: update moves it through the timed and animated phases,
 * while handleEvent acts only when a piece can be picked or is being carried. A round fills three
 * lists, the pieces, their platforms in playing order and the raised platforms, and m_position
 * walks the playing order twice, first for the lights and then for the drops. Pieces and platforms
 * animate themselves, and update polls their states to learn when a phase is over. One clock is
 * shared by the timed phases, so each restarts it on entry.
 */
#include "qelMidwayFinalPuzzle.h"

#include <string>

#include "qelApplication.h"
#include "qelMidwayFinalPuzzleChessPiece.h"
#include "qelMidwayFinalPuzzleTile.h"
#include "xmlNumber.h"
#include "xuiCursor.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiSFX.h"

namespace {

using Piece = qelMidwayFinalPuzzleChessPiece;
using Platform = qelMidwayFinalPuzzleTile;

constexpr float kRoundFadeSeconds = 0.5f;
constexpr float kPlatformImagesFadeSeconds = 1.0f;
constexpr float kRevealFadeSeconds = 0.5f;

// True for an empty list, so a phase with nothing to wait for moves on at once.
bool allPlatformsIn(const std::vector<Platform *> &platforms, Platform::TweenState tweenState) {
    for (const Platform *platform : platforms)
        if (platform->tweenState() != tweenState) return false;
    return true;
}

// Fades an image or a container in from nothing.
void fadeIn(xuiNode *node, float seconds) {
    if (auto *image = xuiCast<xuiImage>(node)) {
        // The alpha is zeroed before the fade, so a node that was already shown starts again from
        // nothing.
        image->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
        image->setAlpha(0.0f);
        image->fadeTo(1.0f, seconds, 0.0f);
    } else if (auto *container = xuiCast<xuiContainer>(node)) {
        container->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
        container->setAlpha(0.0f);
        container->fadeTo(1.0f, seconds, 0.0f);
    }
}

// Rectangles that only touch do not overlap: one from 0 to 10 and one starting at 10 fail the test
// 10 < 10.
bool overlaps(const xuiRect &a, const xuiRect &b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

bool qelMidwayFinalPuzzle::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMidwayFinalPuzzle, kKindContainer, kKindControl});
}

void qelMidwayFinalPuzzle::playSound(int32_t index) const {
    // The index must be below kSoundCount, as it is not checked; a sound that was not set is
    // skipped.
    if (xuiSFX *sound = m_sounds[size_t(index)]) sound->play();
}

qelMidwayFinalPuzzleTile *qelMidwayFinalPuzzle::findPlatform(const std::u16string &id) const {
    for (Platform *platform : m_platforms)
        if (platform->id() == id) return platform;
    return nullptr;
}

qelMidwayFinalPuzzleTile *qelMidwayFinalPuzzle::platformAtPosition() const {
    return m_position < m_sequence.size() ? m_sequence[m_position] : nullptr;
}

// Shown here, not only at the finale: a puzzle reset and started again would stay hidden.
void qelMidwayFinalPuzzle::start() {
    setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
    m_platforms.clear();
    auto *tiles = xuiCast<xuiContainer>(qelFindNode(u"tiles", kKindContainer, this));
    if (!tiles) return;
    for (xuiControl *child : tiles->children()) {
        // A chess piece is a platform too.
        auto *platform = dynamic_cast<Platform *>(child);
        if (!platform) continue;
        // Taken before lowerAllPlatforms below, while the platform still stands where the level
        // put it.
        platform->setRestPosition({platform->rect().x, platform->rect().y});
        m_platforms.push_back(platform);
    }
    m_roundsDone = 0;
    m_carried = nullptr;
    lowerAllPlatforms();
    m_state = kLowering;
}

// The lists hold plain pointers into the level, so they are emptied before its nodes go. The round
// count is left as it is; start sets it to 0.
void qelMidwayFinalPuzzle::reset() {
    m_platforms.clear();
    m_pieces.clear();
    m_sequence.clear();
    m_raised.clear();
    m_carried = nullptr;
    m_state = kIdle;
    setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
}

void qelMidwayFinalPuzzle::lowerAllPlatforms() {
    for (Platform *platform : m_platforms) platform->lower(0.0f);
}

void qelMidwayFinalPuzzle::beginRound() {
    m_pieces.clear();
    m_sequence.clear();
    m_raised.clear();
    // Rounds are numbered from 1 in the level: with no round done the id is "round1".
    auto *round = xuiCast<xuiContainer>(qelFindNode(u"round" + xmlFormatInt(m_roundsDone + 1), kKindContainer, this));
    if (!round) return;
    fadeIn(round, kRoundFadeSeconds);
    for (xuiControl *child : round->children()) {
        auto *piece = xuiCast<Piece>(child);
        if (!piece) continue;
        Platform *platform = findPlatform(piece->tile());
        if (!platform) continue;
        platform->raise(kRiseSeconds);
        platform->setImage(Platform::kUp);
        // Includes the platforms of placebo pieces, so that updateRoundEnd sinks those again too.
        m_raised.push_back(platform);
        // A placebo only raises its platform: it joins neither the pieces nor the sequence, so
        // that platform gets no light from it and it cannot be carried.
        if (piece->isPlacebo()) continue;
        piece->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
        // The puzzle itself is the lift layer. It shares its origin with the round's container, so
        // a piece keeps its place when it changes parent.
        piece->setLiftLayer(this);
        piece->setRestPosition({piece->rect().x, piece->rect().y});
        m_pieces.push_back(piece);
        // Both lists grow together, so a piece and its platform have the same index. The order of
        // the round's children is thus the order of the lights and of the drops.
        m_sequence.push_back(platform);
    }
    playSound(kTilesMoveSound);
    showPlatformsUp();
    m_phaseClock.restart();
    m_state = kRising;
}

void qelMidwayFinalPuzzle::showPlatformsUp() {
    auto *images = xuiCast<xuiContainer>(qelFindNode(u"platformsup", kKindContainer, this));
    if (!images) return;
    // Images of an earlier round are hidden first; then the ones that bear the ids of this round's
    // pieces fade in.
    for (xuiControl *child : images->children())
        if (child->isKindOf(kKindImage)) child->setFlag(xuiNode::kNodeFlagsUpdateRender, false);
    for (Piece *piece : m_pieces) fadeIn(qelFindNode(piece->id(), kKindImage, images), kPlatformImagesFadeSeconds);
}

void qelMidwayFinalPuzzle::showPlatformsOver(bool shown) {
    auto *images = xuiCast<xuiContainer>(qelFindNode(u"platformsover", kKindContainer, this));
    if (!images) return;
    for (xuiControl *child : images->children())
        if (child->isKindOf(kKindImage)) child->setFlag(xuiNode::kNodeFlagsUpdateRender, false);
    if (!shown) return;
    for (Piece *piece : m_pieces) fadeIn(qelFindNode(piece->id(), kKindImage, images), kPlatformImagesFadeSeconds);
    playSound(kChessPieceSound);
}

void qelMidwayFinalPuzzle::update(float dt) {
    xuiContainer::update(dt);
    m_phaseClock.step(dt);
    switch (m_state) {
        case kLowering:
            if (allPlatformsIn(m_platforms, Platform::kLowered)) beginRound();
            break;
        case kRising:
            // Only the platforms that will light are waited for, not those of placebo pieces.
            if (!allPlatformsIn(m_sequence, Platform::kRaised)) break;
            m_placedCount = 0;
            m_countdown.start(kFirstLightDelay);
            m_phaseClock.restart();
            m_position = 0;
            m_state = kLightWait;
            break;
        case kLightWait:
        case kLightOn:
            updateLights(dt);
            break;
        case kPicking:
            if (m_placedCount >= int32_t(m_sequence.size())) endRound();
            break;
        case kGoingHome:
            if (m_carried && m_carried->fadeState() != Piece::kIdle) break;
            if (m_carried) {
                // returnHome made the piece unselectable, so it can be picked again only once it
                // has faded back in.
                m_carried->setSelectable(true);
                m_carried->setImage(Piece::kOn);
            }
            m_carried = nullptr;
            m_state = kPicking;
            break;
        case kAllHome:
            // All pieces were sent home in the same event with the same fade time, so the carried
            // one stands for them all. They stay unselectable until beginPlayerTurn.
            if (m_carried && m_carried->fadeState() != Piece::kIdle) break;
            replayAfterMiss();
            break;
        case kVanishing:
        case kSinking:
            updateRoundEnd();
            break;
        case kBackgroundShown:
            if (m_phaseClock.elapsed() <= m_revealWait) break;
            playSound(kRevealOpenSound);
            reveal(u"revealopen");
            m_state = kOpeningShown;
            break;
        case kOpeningShown:
            if (m_phaseClock.elapsed() <= m_revealWait) break;
            playSound(kCompletedSound);
            // Set before the application is told, so a reset made during that call would not be
            // overwritten.
            m_state = kFinished;
            if (owner()) owner()->showMidwayFinalPuzzleCompleted();
            break;
        default:
            break;
    }
}

// Alternates between a lit platform and the dark gap after it. The position moves on when a light
// goes out, so during the gap it already names the next platform.
void qelMidwayFinalPuzzle::updateLights(float dt) {
    if (m_state == kLightOn) {
        if (m_phaseClock.elapsed() <= kLightTime) return;
        if (Platform *lit = platformAtPosition()) lit->setImage(Platform::kUp);
        ++m_position;
        m_phaseClock.restart();
        m_state = kLightWait;
        return;
    }
    if (!m_countdown.runDown(dt)) return;
    Platform *next = platformAtPosition();
    // Tested before the gap, so the player's turn does not wait out another gap after the last
    // light.
    if (!next) {
        beginPlayerTurn();
        return;
    }
    // The first light waits for the countdown alone; each later one needs more than half a second
    // of dark.
    if (m_position != 0 && m_phaseClock.elapsed() <= kLightGap) return;
    playSound(kTileLightsSound);
    next->setImage(Platform::kLit);
    m_phaseClock.restart();
    m_state = kLightOn;
}

void qelMidwayFinalPuzzle::beginPlayerTurn() {
    showPlatformsOver(true);
    for (Piece *piece : m_pieces) {
        piece->setSelectable(true);
        piece->setImage(Piece::kOn);
    }
    m_phaseClock.restart();
    // From here the position counts right drops instead of lights.
    m_position = 0;
    m_state = kPicking;
}

// Starts the lights over with the same pieces and platforms, which stay raised. The longer
// countdown leaves a pause before the first light.
void qelMidwayFinalPuzzle::replayAfterMiss() {
    m_carried = nullptr;
    m_position = 0;
    m_countdown.start(kReplayDelay);
    m_placedCount = 0;
    m_phaseClock.restart();
    m_state = kLightWait;
}

bool qelMidwayFinalPuzzle::handleEvent(const xuiEvent &event) {
    if (m_state == kPicking) {
        handlePick(event);
        return false;
    }
    return m_state == kCarrying && handleCarry(event);
}

// Only the last piece under the pointer is lifted: lifting every one hit would leave the others
// on the lift layer, and a second lift would take the layer for their home.
void qelMidwayFinalPuzzle::handlePick(const xuiEvent &event) {
    if (event.type != xuiEventMouseMotion && event.type != xuiEventMouseButtonDown) return;
    Piece *hit = nullptr;
    for (Piece *piece : m_pieces)
        if (piece->isSelectable() && piece->hitTest(piece->rect(), event.x, event.y)) hit = piece;
    if (event.type == xuiEventMouseMotion) {
        if (owner() && owner()->cursor()) owner()->cursor()->setShape(hit ? u"hand" : u"arrow");
        return;
    }
    if (event.button != xuiEvent::kLeftButton || !hit) return;
    // Takes the piece out of its round's container and puts it on the puzzle, until
    // setLifted(false) brings it back.
    hit->setLifted(true);
    m_carried = hit;
    m_state = kCarrying;
}

// Needs a carried piece. The point is the piece's top left, not the pointer, and the square is
// half open: for a place at x = 200, x from 150 to 249 counts. The piece must also name this
// platform as its tile.
bool qelMidwayFinalPuzzle::dropsRight(const Platform &platform, int32_t x, int32_t y) const {
    const xuiPoint place = platform.placePosition();
    return place.x - kDropReach <= x && x < place.x + kDropReach && place.y - kDropReach <= y &&
           y < place.y + kDropReach && m_carried->tile() == platform.id();
}

bool qelMidwayFinalPuzzle::overlapsAPlatform(const Piece &piece) {
    const xuiRect rect = piece.rect();
    // Looks at the whole field, lowered platforms included. The right platform counts as well, so
    // a piece that overlaps it but lies out of reach of its place is a miss.
    for (Platform *platform : m_platforms)
        if (overlaps(rect, platform->rect())) return true;
    return false;
}

// The event is consumed only by a right drop: every other one goes on to the controls below.
bool qelMidwayFinalPuzzle::handleCarry(const xuiEvent &event) {
    const int32_t x = int32_t(event.x) - kGripX, y = int32_t(event.y) - kGripY;
    if (event.type == xuiEventMouseMotion) {
        m_carried->setPosition(x, y);
        return false;
    }
    if (event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton) return false;
    Platform *platform = platformAtPosition();
    if (platform && dropsRight(*platform, x, y)) {
        const xuiPoint place = platform->placePosition();
        m_carried->setPosition(place.x, place.y);
        // Cleared before setLifted, which chooses the piece's look by it: a selectable piece would
        // be shown as on again.
        m_carried->setSelectable(false);
        m_carried->setImage(Piece::kOff);
        m_carried->setLifted(false);
        m_carried->setPlaced(true);
        ++m_placedCount;
        m_carried = nullptr;
        m_state = kPicking;
        ++m_position;
        return true;
    }
    if (!overlapsAPlatform(*m_carried)) {
        m_carried->returnHome();
        m_state = kGoingHome;
        return false;
    }
    // Pieces already placed go home too. The carried pointer is kept, because update watches that
    // piece to learn when the fades are over.
    for (Piece *piece : m_pieces) piece->returnHome();
    if (owner()) owner()->showSimonSaysTryAgain();
    showPlatformsOver(false);
    m_state = kAllHome;
    return false;
}

void qelMidwayFinalPuzzle::endRound() {
    showPlatformsOver(false);
    if (owner()) owner()->showSimonSaysCorrect();
    if (auto *count = xuiCast<xuiImage>(qelFindNode(u"count" + xmlFormatInt(m_roundsDone + 1), kKindImage, this))) {
        count->setFrame(0);
        count->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
        count->setPlayType(xuiImage::kPlaySingleShot);
    }
    // From here the ended round's number is m_roundsDone itself: after the first round
    // updateRoundEnd hides "round1", and beginRound then looks for "round2".
    ++m_roundsDone;
    for (Piece *piece : m_pieces) piece->vanish();
    m_state = kVanishing;
}

// Works in two steps: the platforms start to sink only when every piece has vanished, and the next
// round or the finale begins only when all raised platforms are down.
void qelMidwayFinalPuzzle::updateRoundEnd() {
    if (m_state == kVanishing) {
        for (const Piece *piece : m_pieces)
            if (piece->fadeState() != Piece::kVanished) return;
        if (xuiNode *round = qelFindNode(u"round" + xmlFormatInt(m_roundsDone), kKindContainer, this))
            round->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        for (Platform *platform : m_raised) platform->lower(kSinkSeconds);
        m_state = kSinking;
        return;
    }
    if (!allPlatformsIn(m_raised, Platform::kLowered)) return;
    for (Platform *platform : m_raised) platform->setImage(Platform::kDisabled);
    if (m_roundsDone < kRounds)
        beginRound();
    else
        finish();
}

void qelMidwayFinalPuzzle::reveal(const char16_t *id) {
    fadeIn(qelFindNode(id, kKindImage, this), kRevealFadeSeconds);
    // Each revealed image gets its full wait, counted from the start of its fade.
    m_phaseClock.restart();
    m_revealWait = kRevealWait;
}

// Starts the finale, which update carries on: the opening follows after 1.5 seconds, and the
// application is told after 1.5 more.
void qelMidwayFinalPuzzle::finish() {
    if (owner() && owner()->cursor()) owner()->cursor()->show();
    setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    reveal(u"revealbackground");
    m_state = kBackgroundShown;
}
