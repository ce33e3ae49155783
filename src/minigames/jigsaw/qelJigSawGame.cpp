/*
 * Runs a round of the jigsaw from the start of a level to the report that it is completed. The
 * start finds the picture, the image infos and the puzzle's containers, checks them, then builds
 * and deals the pieces; setLevelBoard must have supplied the puzzle frame before that. Mouse
 * events pick, drag, turn and drop one held piece, while update steps the phases: waiting for the
 * doors, playing, all placed, reveal delay, closing fade, completion delay, inactive. Loose pieces
 * sit in one container and placed ones in another, so an emptied container of loose pieces is what
 * ends play.
 */
#include "qelJigSawGame.h"

#include <cstdio>

#include "osText.h"
#include "qelApplication.h"
#include "qelJigSawGamePiece.h"
#include "qelJigSawGamePuzzle.h"
#include "qelJigSawGameScrollBox.h"
#include "qelJigSawImageInfo.h"
#include "qelJigSawNumbers.h"
#include "qelJigSawRules.h"
#include "qelRandomSource.h"
#include "qelScoreInterface.h"
#include "xuiCursor.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiSFX.h"
#include "xuiTexture.h"

namespace {

xuiPoint mouseOf(const xuiEvent &event) { return {event.x, event.y}; }

xuiPoint cornerOf(const xuiControl &control) { return {control.rect().x, control.rect().y}; }

}  // namespace

qelJigSawGame::~qelJigSawGame() { m_imageInfos.clear(); }

bool qelJigSawGame::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindJigSawGame, kKindContainer, kKindControl});
}

// A null or unsuitable board drops the pointers into the former level, so that nothing here still
// refers to its nodes. Any board, null included, clears an earlier refusal.
void qelJigSawGame::setLevelBoard(xuiNode *board) {
    m_puzzle = xuiCast<qelJigSawGamePuzzle>(board);
    m_refused = false;
    if (m_puzzle) return;
    m_pieces = m_completed = nullptr;
    m_held = nullptr;
    m_state = kInactive;
}

// Placed pieces have to be back among the loose ones before the level goes; collectPieces does
// that and then forgets both containers.
void qelJigSawGame::levelUnloading() {
    if (m_tray) m_tray->reset();
    collectPieces();
    m_state = kInactive;
}

qelRandomSource &qelJigSawGame::random() const { return m_random ? *m_random : qelRandomSource::engine(); }

void qelJigSawGame::playSound(int32_t index) const {
    // A sound that was not given is null and stays silent.
    if (xuiSFX *sound = m_sounds.at(size_t(index))) sound->play();
}

void qelJigSawGame::setCursor(const char16_t *shape) const {
    if (owner() && owner()->cursor()) owner()->cursor()->setShape(shape);
}

const qelJigSawImageInfo *qelJigSawGame::imageInfo(const std::u16string &id) const {
    const auto found = m_imageInfos.find(id);
    return found == m_imageInfos.end() ? nullptr : found->second;
}

// The list is a copy, so callers may move pieces between containers while walking it. Shadows and
// other children are left out, final pieces are included as a derived type, and a null container
// gives an empty list.
std::vector<qelJigSawGamePiece *> qelJigSawGame::piecesIn(const xuiContainer *container) const {
    std::vector<qelJigSawGamePiece *> list;
    if (!container) return list;
    for (xuiControl *child : container->children())
        if (auto *piece = dynamic_cast<qelJigSawGamePiece *>(child)) list.push_back(piece);
    return list;
}

void qelJigSawGame::showPicture(const std::u16string &location) {
    // The former picture gets its own alpha back first. When the same location starts again, the
    // alpha read below would otherwise be the one revealPicture set, and that would be remembered
    // as the original.
    if (m_picture) {
        m_picture->setAlpha(m_pictureAlpha);
        m_picture->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    }
    // The picture is found under the game by its location: "attic" looks for the image
    // "minigame_attic".
    m_picture = xuiCast<xuiImage>(qelFindNode(u"minigame_" + location, kKindImage, this));
    if (!m_picture) return;
    m_pictureAlpha = m_picture->alpha();
    m_picture->setAlpha(m_pictureAlpha);
    m_picture->fadeTo(m_pictureAlpha, 0.0f, 0.0f);
    m_picture->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    m_picture->invalidate();
}

void qelJigSawGame::linkTray(xuiNode *tray) {
    m_tray = xuiCast<qelJigSawGameScrollBox>(tray);
    if (m_tray) m_tray->setGame(this);
}

bool qelJigSawGame::start(xuiNode *levelRoot, const std::u16string &location, xuiNode *tray) {
    if (!m_puzzle) return false;
    // The held piece is let go before the tray, the image infos and the containers are replaced,
    // because it may belong to the round being left.
    letGoOfHeldPiece(false);
    linkTray(tray);
    // The map holds plain pointers, so entries from an earlier level must not survive into this
    // one.
    m_imageInfos.clear();
    showPicture(location);
    if (!m_picture) return refuse("jigsaw", u"the location \"" + location + u"\" has no picture");
    auto *imageInfos = xuiCast<xuiContainer>(qelFindNode(u"imageinfos", kKindContainer, levelRoot));
    if (!imageInfos) return refuse("jigsaw", u"the level has no \"imageinfos\" container");
    // Has to run before levelProblem, which judges the containers and image infos entered here.
    enterImageInfos(imageInfos);
    if (const std::u16string problem = levelProblem(); !problem.empty()) return refuse("jigsaw", problem);
    buildPieces(imageInfos);
    // The picture's rectangle is the area the dealt pieces should keep clear of.
    dealPieces(m_picture->rect());
    invalidate();
    // Set before the check below, which may replace it with kAllPlaced; in the other order that
    // result would be overwritten.
    m_state = kWaitingForDoors;
    // A level whose pieces are all fixed is done at once.
    checkAllPlaced();
    return true;
}

// The answer is always false, so that start can return the call directly. The refusal stays noted
// until setLevelBoard clears it.
bool qelJigSawGame::refuse(const char *game, const std::u16string &problem) {
    std::fprintf(stderr, "%s level refused: %s\n", game, osToUtf8(problem).c_str());
    m_refused = true;
    m_state = kInactive;
    return false;
}

void qelJigSawGame::letGoOfHeldPiece(bool animateBack) {
    if (!m_held) return;
    m_held->setHeld(false, animateBack);
    m_held = nullptr;
}

void qelJigSawGame::startGame(const Start &begin) {
    start(begin.levelDocument, begin.name, qelFindFirstNode(kKindJigSawGameScrollBox, this));
}

void qelJigSawGame::scrollTray(bool down) {
    auto *tray = xuiCast<qelJigSawGameScrollBox>(qelFindFirstNode(kKindJigSawGameScrollBox, this));
    if (!tray) return;
    if (down)
        tray->scrollDown();
    else
        tray->scrollUp();
}

void qelJigSawGame::enterImageInfos(xuiContainer *imageInfos) {
    // Image infos are keyed by id, and of two with the same id the later child wins.
    for (xuiControl *child : imageInfos->children())
        if (auto *info = xuiCast<qelJigSawImageInfo>(child)) m_imageInfos[info->id()] = info;
    // Either container may come out null here; levelProblem then refuses the level.
    m_completed = xuiCast<xuiContainer>(qelFindNode(u"completed", kKindContainer, m_puzzle));
    m_pieces = xuiCast<xuiContainer>(qelFindNode(u"pieces", kKindContainer, m_puzzle));
}

// An empty answer means that the level can be played; otherwise the text names the first problem
// found.
std::u16string qelJigSawGame::levelProblem() const {
    if (!m_pieces || !m_completed) return u"the puzzle has no \"pieces\" or no \"completed\" container";
    const std::vector<qelJigSawGamePiece *> list = piecesIn(m_pieces);
    if (list.empty()) return u"the puzzle has no pieces";
    for (const qelJigSawGamePiece *piece : list) {
        const qelJigSawImageInfo *info = imageInfo(piece->imageInfoName());
        if (!info) return u"the piece \"" + piece->id() + u"\" names no image info";
        // The mask is demanded by exact kind: pieces of the final jigsaw have another kind, bring
        // their own textures and need no cutting.
        if (!info->maskTexture && piece->kind() == kKindJigSawGamePiece)
            return u"the image info \"" + info->id() + u"\" has no mask";
    }
    // A stray node here would keep the puzzle from ever being completed, because checkAllPlaced
    // waits until the container has no children at all. Shadows are accepted when some piece's
    // image info names them.
    for (const xuiControl *child : m_pieces->children()) {
        if (dynamic_cast<const qelJigSawGamePiece *>(child)) continue;
        bool shadow = false;
        for (const qelJigSawGamePiece *piece : list) {
            const qelJigSawImageInfo *info = imageInfo(piece->imageInfoName());
            shadow = shadow || child == info->shadowImage || child == info->liftedShadowImage;
        }
        if (!shadow) return u"the node \"" + child->id() + u"\" among the pieces is neither a piece nor a shadow";
    }
    return {};
}

void qelJigSawGame::buildPieces(xuiContainer *) {
    const xuiTexture *picture = m_picture ? m_picture->texture() : nullptr;
    int32_t number = 0;
    for (qelJigSawGamePiece *piece : piecesIn(m_pieces)) {
        piece->setPieceNumber(number++);
        piece->setGame(this);
        piece->setState(qelJigSawGamePiece::kIdle);
        const qelJigSawImageInfo *info = imageInfo(piece->imageInfoName());
        // A piece that cannot be cut still has its number, game and idle state by now, but gets no
        // new looks and no home.
        if (!info || !info->maskTexture || !picture) continue;
        // The closing fade of an earlier round can leave this texture at alpha 0, so its full
        // strength is set again.
        if (info->embossTexture) info->embossTexture->setAlpha(maxEmbossAlpha(), xuiTexture::kAlphaValue);
        if (info->liftedShadowImage) info->liftedShadowImage->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        piece->takeLooks(*info);
        // The cut is taken relative to the origin: a picture position of x 150 with an origin
        // offset of 50 cuts from x 100.
        const xuiPoint origin = m_puzzle->originOffset;
        piece->cutFromPicture(*info->maskTexture, *picture,
                              {info->picturePosition.x - origin.x, info->picturePosition.y - origin.y},
                              m_puzzle->maskOffset);
        const xuiRect at = info->rect();
        // The home is what isAtHome compares with later, so it carries the same play offset that
        // the piece is shown with.
        piece->setHome({at.x + m_puzzle->playOffset.x, at.y + m_puzzle->playOffset.y});
        piece->setRect(piece->home().x, piece->home().y, info->maskTexture->width(), info->maskTexture->height(), true);
    }
}

void qelJigSawGame::dealPieces(const xuiRect &avoid) {
    std::vector<qelJigSawGamePiece *> order = piecesIn(m_pieces);
    // The drawing order shuffled, each piece's shadows exchanged with it.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        // Picks from the part not yet settled: with 5 pieces and i at 2, one of 3 is drawn and
        // added to 2, giving 2, 3 or 4.
        const size_t j = i + size_t(random().index(int32_t(order.size() - i)));
        if (j == i) continue;
        m_pieces->swapChildren(m_pieces->indexOf(order[i]), m_pieces->indexOf(order[j]));
        // Shadows are exchanged only if both are in the container; a missing one gives a negative
        // index.
        const int32_t a = m_pieces->indexOf(order[i]->shadowImage()), b = m_pieces->indexOf(order[j]->shadowImage());
        if (a >= 0 && b >= 0) m_pieces->swapChildren(a, b);
        // Keeps the list in step with the container, since the next rounds look up their indices
        // through it.
        std::swap(order[i], order[j]);
    }
    // Placing a fixed piece takes it out of the container: deal from a copy of its list.
    const std::vector<qelJigSawGamePiece *> dealt = piecesIn(m_pieces);
    for (auto piece = dealt.rbegin(); piece != dealt.rend(); ++piece) dealPiece(*piece, avoid);
}

void qelJigSawGame::dealPiece(qelJigSawGamePiece *piece, const xuiRect &avoid) {
    const qelJigSawImageInfo *info = imageInfo(piece->imageInfoName());
    // A fixed piece is neither turned nor scattered, and placing it at once already counts towards
    // completion.
    if (info && info->isFixed) {
        piece->placeAtHome();
        return;
    }
    const float turn = qelJigSawRules::dealAngle(random());
    if (turn != 0.0f) piece->applyRotation(turn);
    const xuiPoint size{piece->texture() ? piece->texture()->width() : piece->rect().w,
                        piece->texture() ? piece->texture()->height() : piece->rect().h};
    // The position is drawn for the size of the piece's own texture, not of its turned copy;
    // without a texture the node's rectangle stands in.
    const xuiPoint at = qelJigSawRules::dealPosition(random(), m_deal, size, avoid);
    piece->setPosition(at.x, at.y);
    // The dealt spot is also given to the piece as its return position.
    piece->setReturnPosition(at);
}

// False when nothing is held, which handleTurn relies on before it touches m_held.
bool qelJigSawGame::isInPlayArea(int32_t x, int32_t y) const {
    return m_held && qelJigSawRules::isInPlayArea({x, y}, m_held->displayedSize(), m_play);
}

bool qelJigSawGame::dragAllowed(xuiPoint corner, xuiPoint mouse) const {
    return qelJigSawRules::dragAllowed(corner, mouse);
}

bool qelJigSawGame::handleEvent(const xuiEvent &event) {
    // Outside play the mouse is ignored, so nothing can be picked up while the doors open or the
    // picture is revealed.
    if (!owner() || m_state != kPlaying) return false;
    if (event.type == xuiEventMouseMotion) return handleMotion(event);
    if (event.type != xuiEventMouseButtonDown) return false;
    if (event.button == kTurnButton) return handleTurn(event);
    if (event.button != xuiEvent::kLeftButton) return false;
    if (!m_held) return handlePick(event);
    // A piece cannot be dropped in the middle of a turn; the click is reported as not handled.
    if (m_held->state() == qelJigSawGamePiece::kRotating) return false;
    const xuiPoint mouse = mouseOf(event);
    // A click outside the play area is swallowed and the piece stays in hand.
    if (!isInPlayArea(mouse.x, mouse.y)) return true;
    setCursor(u"arrow");
    // The drop and the scoring work on m_held, so it is cleared only after they have returned.
    drop(mouse);
    owner()->setPdaButtonsEnabled(true, false, false);
    m_held = nullptr;
    return true;
}

bool qelJigSawGame::handleMotion(const xuiEvent &event) {
    if (!m_held || m_held->state() != qelJigSawGamePiece::kHeld) return false;
    const xuiPoint mouse = mouseOf(event);
    // The piece hangs by its centre, not by the point where it was gripped. A move that is not
    // allowed leaves it at its last allowed position.
    const xuiPoint corner = qelJigSawRules::centredOn(mouse, m_held->displayedSize());
    if (!dragAllowed(corner, mouse)) return false;
    m_held->setPosition(corner.x, corner.y);
    return true;
}

bool qelJigSawGame::handleTurn(const xuiEvent &event) {
    const xuiPoint mouse = mouseOf(event);
    // The area test comes first because it also rules out a null m_held. A piece already rotating
    // ignores the press, so turns do not pile up: from 0 degrees one press aims at -90, and the
    // next counts once the piece is held again.
    if (isInPlayArea(mouse.x, mouse.y) && m_held->state() == qelJigSawGamePiece::kHeld)
        m_held->rotateTo(m_held->angle() - 90.0f, kTurnSeconds);
    return true;
}

bool qelJigSawGame::handlePick(const xuiEvent &event) {
    if (!m_pieces) return false;
    const xuiPoint mouse = mouseOf(event);
    const std::vector<xuiControl *> children = m_pieces->children();
    // Walked from the last child to the first, so that the piece drawn on top is tried first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto *piece = dynamic_cast<qelJigSawGamePiece *>(*child);
        if (!piece || !piece->hasFlags(kNodeFlagRender) || piece->state() == qelJigSawGamePiece::kPlaced) continue;
        if (!qelJigSawRules::contains(piece->rect(), mouse)) continue;
        // The test has to use the texture that is on screen, which for a turned piece is the
        // transformed copy.
        const xuiTexture *shown = piece->transformed() ? piece->transformed() : piece->texture();
        const xuiPoint corner = cornerOf(*piece);
        // The mouse is made relative to the piece: at x 130 with the corner at 100, column 30 is
        // read. A pixel of 0 counts as a gap, so the click falls through to a piece lying below.
        if (!shown || shown->getPixel(mouse.x - corner.x, mouse.y - corner.y) == 0) continue;
        playSound(kClickedSound);
        setCursor(u"hand");
        owner()->setPdaButtonsEnabled(false, true, true);
        piece->setHeld(true, false);
        m_held = piece;
        return true;
    }
    return false;
}

void qelJigSawGame::scorePlacement() {
    // Position and size are read before placeAtHome changes the piece. The points are placed at
    // its centre: a corner at 100 and a width of 61 give 130.
    const xuiRect at = m_held->rect();
    const xuiPoint size = m_held->displayedSize();
    if (m_score) m_score->addJigsawPieceInPlace(at.x + size.x / 2, at.y + size.y / 2);
    if (owner()) owner()->updateRankAfterJigSaw();
    playSound(kPlacedSound);
    m_held->placeAtHome();
}

void qelJigSawGame::drop(xuiPoint) {
    if (m_held->isAtHome()) {
        scorePlacement();
        // Checked after the placement, which has taken the piece out of the loose container;
        // before it, the last piece would still be counted.
        checkAllPlaced();
        if (m_tray) m_tray->clearSelection();
        return;
    }
    playSound(kMisplacedSound);
    const xuiPoint corner = cornerOf(*m_held);
    const xuiPoint size = m_held->displayedSize();
    // The centre decides whether the piece lies on the picture, so an overlapping edge alone does
    // not count. The half is cut to a whole number: a corner at 100 and a width of 75 give 137.
    const xuiPoint centre = {corner.x + int32_t(float(size.x) * 0.5f), corner.y + int32_t(float(size.y) * 0.5f)};
    const qelJigSawRules::Drop outcome =
        qelJigSawRules::dropOutcome({.atHome = false,
                                     .returnsMisplaced = returnsMisplacedPieces(),
                                     .hasPicture = m_picture != nullptr,
                                     .inDealArea = qelJigSawRules::inDealArea(corner, size, m_deal),
                                     .onPicture = m_picture && m_picture->containsPoint(centre.x, centre.y)});
    // Whatever else the rules answer, the piece is simply let go; FliesBack alone asks for the
    // flight.
    m_held->setHeld(false, outcome == qelJigSawRules::Drop::FliesBack);
}

void qelJigSawGame::takeFromTray(qelJigSawGamePiece *piece, int32_t x, int32_t y) {
    playSound(kClickedSound);
    setCursor(u"hand");
    if (owner()) owner()->setPdaButtonsEnabled(false, true, true);
    piece->grow(kGrowSeconds);
    piece->setHeld(true, false);
    // Comes after setHeld so that the growing state is the one that stands. handleMotion moves
    // pieces in state kHeld, so mouse moves do not drag this one while it grows.
    piece->setState(qelJigSawGamePiece::kGrowingHeld);
    piece->setPosition(x, y);
    m_held = piece;
}

void qelJigSawGame::checkAllPlaced() {
    // Counts all children, not just pieces, so a shadow left behind would also hold up completion.
    if (!m_pieces || m_pieces->childCount() > 0) return;
    if (owner()) owner()->setPdaButtonsEnabled(false, true, true);
    m_state = kAllPlaced;
}

// Restarts the phase clock together with the delay. Phases entered by assigning m_state directly
// keep the earlier delay.
void qelJigSawGame::setState(State state, float delay) {
    m_state = state;
    m_phaseClock.restart();
    m_delay = delay;
}

void qelJigSawGame::updatePlaying() {
    if (!m_held) return;
    if (m_held->state() == qelJigSawGamePiece::kRotating) {
        // The displayed size changes as the piece turns, so the corner is worked out anew in each
        // frame to keep the centre under the mouse.
        const xuiPoint corner = qelJigSawRules::centredOn(xuiGetMousePosition(), m_held->displayedSize());
        m_held->setPosition(corner.x, corner.y);
    }
    setCursor(u"hand");
}

void qelJigSawGame::update(float dt) {
    xuiContainer::update(dt);
    switch (m_state) {
        case kWaitingForDoors:
            // The how-to-play dialog is the screen's (shown once as it fades in), not the doors'.
            if (owner() && owner()->areMiniGameDoorsOpen()) m_state = kPlaying;
            return;
        case kPlaying:
            updatePlaying();
            return;
        case kAllPlaced:
            setState(kRevealDelay, kRevealDelaySeconds);
            return;
        case kRevealDelay:
            m_phaseClock.step(dt);
            if (m_phaseClock.elapsed() <= m_delay) return;
            // The delay passed here is not used by the closing fade, which has its own duration.
            // It is kept for kCompletionDelay, entered below without setState so that the value
            // survives.
            setState(kClosingFade, kCompletionDelaySeconds);
            m_closingFade = 1.0f;
            revealPicture();
            return;
        case kClosingFade:
            m_phaseClock.step(dt);
            // Each frame takes a share of what is left, not of the full range: 0.8 at progress
            // 0.25 becomes 0.6. The fade therefore falls faster than a straight line.
            m_closingFade += (0.0f - m_closingFade) * m_phaseClock.progress(m_closingFadeDuration);
            if (m_phaseClock.elapsed() >= m_closingFadeDuration) {
                m_state = kCompletionDelay;
                m_phaseClock.restart();
                // Set to exactly zero so that the call below removes the last trace of the emboss.
                m_closingFade = 0.0f;
            }
            setEmbossAlpha(m_closingFade);
            return;
        case kCompletionDelay:
            m_phaseClock.step(dt);
            if (m_phaseClock.elapsed() <= m_delay) return;
            // The round is closed before the notice goes out, so a state set during that call is
            // not overwritten here.
            m_state = kInactive;
            notifyCompleted();
            return;
        default:
            return;
    }
}

void qelJigSawGame::revealPicture() {
    fadeOutPieces(kPiecesFadeSeconds);
    if (m_picture) m_picture->setAlpha(kRevealedAlpha);
}

void qelJigSawGame::fadeOutPieces(float seconds) {
    // Both containers are needed: after complete, pieces may still be flying home among the loose
    // ones.
    for (const xuiContainer *container : {m_pieces, m_completed})
        for (qelJigSawGamePiece *piece : piecesIn(container)) {
            piece->fadeTo(0.0f, seconds);
            if (piece->shadowImage()) piece->shadowImage()->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        }
}

void qelJigSawGame::setEmbossAlpha(float factor) {
    for (const char16_t *id : {u"shadow", u"overlay"})
        if (auto *image = xuiCast<xuiImage>(qelFindNode(id, kKindImage, m_puzzle))) {
            image->setAlpha(factor);
            image->invalidate();
        }
    // The images above take the factor itself, the textures a byte scaled by the game's own
    // maximum: a factor of 0.5 with a maximum of 200 gives 100.
    const int32_t byte = std::clamp(int32_t(factor * float(maxEmbossAlpha())), 0, 255);
    for (const xuiContainer *container : {m_pieces, m_completed})
        for (qelJigSawGamePiece *piece : piecesIn(container)) {
            if (!piece->embossTexture()) continue;
            piece->embossTexture()->setAlpha(byte, xuiTexture::kAlphaValue);
            piece->invalidate();
        }
}

void qelJigSawGame::notifyCompleted() {
    if (owner()) owner()->miniGameCompleted();
}

// Sends the loose pieces home and enters the reveal delay directly, without waiting for
// checkAllPlaced to find the container empty.
void qelJigSawGame::complete() {
    for (qelJigSawGamePiece *piece : piecesIn(m_pieces)) piece->flyHome(kSkipFlightSeconds);
    setState(kRevealDelay, kRevealDelaySeconds);
}

void qelJigSawGame::collectPieces() {
    if (!m_completed) return;
    // A game that returns misplaced pieces lets the held one fly back; otherwise it stays where it
    // is.
    letGoOfHeldPiece(returnsMisplacedPieces());
    // Without a pieces container (a damaged level) the placed pieces stay where the level put
    // them, so the level still owns them.
    const std::vector<qelJigSawGamePiece *> placed =
        m_pieces ? piecesIn(m_completed) : std::vector<qelJigSawGamePiece *>{};
    for (auto piece = placed.rbegin(); piece != placed.rend(); ++piece) {
        // The shadow is moved ahead of its piece, so it comes earlier among the children and is
        // drawn beneath it. One that is not in the completed container is left alone.
        if (xuiImage *shadow = (*piece)->shadowImage(); shadow && shadow->parent() == m_completed) {
            m_completed->removeChild(shadow);
            m_pieces->addChild(shadow);
        }
        m_completed->removeChild(*piece);
        m_pieces->addChild(*piece);
    }
    // With both pointers cleared, a second call returns at its first line.
    m_pieces = m_completed = nullptr;
}

void qelJigSawGame::restart() {
    if (m_tray) m_tray->reset();
    letGoOfHeldPiece(false);
    const std::vector<qelJigSawGamePiece *> placed = piecesIn(m_completed);
    for (auto piece = placed.rbegin(); piece != placed.rend(); ++piece) {
        const qelJigSawImageInfo *info = imageInfo((*piece)->imageInfoName());
        // Fixed pieces, and those whose image info is not found, stay in the completed container.
        if (info && !info->isFixed) (*piece)->returnToPieces();
    }
    // The list is read anew after the loop above, so the pieces just returned are turned upright
    // along with the others.
    for (qelJigSawGamePiece *piece : piecesIn(m_pieces)) piece->applyRotation(0.0f);
}
