/*
 * Runs the last jigsaw from dealing to its closing sequence. start prepares the pieces and deals
 * them, drop places or rejects the held one, and checkAllPlaced ends play once the piece container
 * is empty. From then on update walks through the ending states, fading in the completed picture
 * and then the transition image, before the shared jigsaw update takes over again. Stacking
 * follows the document order recorded at the start, so dealing and dropping do not disturb it for
 * long.
 */
#include "qelFinalJigSawGame.h"

#include <algorithm>

#include "qelApplication.h"
#include "qelFinalJigSawGamePiece.h"
#include "qelJigSawGamePuzzle.h"
#include "qelJigSawGameScrollBox.h"
#include "qelJigSawImageInfo.h"
#include "qelJigSawNumbers.h"
#include "qelJigSawRules.h"
#include "xuiImage.h"
#include "xuiTexture.h"

namespace {

// Returns a separate list, so restack can remove and add children while walking it.
std::vector<qelFinalJigSawGamePiece *> finalPiecesIn(const xuiContainer *container) {
    std::vector<qelFinalJigSawGamePiece *> list;
    if (!container) return list;
    for (xuiControl *child : container->children())
        if (auto *piece = xuiCast<qelFinalJigSawGamePiece>(child)) list.push_back(piece);
    return list;
}

}  // namespace

bool qelFinalJigSawGame::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindFinalJigSawGame, kKindContainer, kKindControl});
}

bool qelFinalJigSawGame::start(xuiNode *levelRoot, const std::u16string &, xuiNode *tray) {
    if (!m_puzzle) return false;
    // A piece still held when the last run was lost goes back among the loose pieces to be dealt.
    letGoOfHeldPiece(false);
    m_picture = xuiCast<xuiImage>(qelFindNode(u"puzzleback", kKindImage, m_puzzle));
    linkTray(tray);
    auto *imageInfos = xuiCast<xuiContainer>(qelFindNode(u"imageinfos", kKindContainer, levelRoot));
    // From here a refusal returns before the state becomes playing, and before any piece is built
    // or dealt.
    if (!imageInfos) return refuse("final jigsaw", u"the document has no \"imageinfos\" container");
    enterImageInfos(imageInfos);
    if (const std::u16string problem = levelProblem(); !problem.empty()) return refuse("final jigsaw", problem);
    // Building comes before dealing, since restack at the end of the deal sorts by the document
    // order set here.
    buildPieces(imageInfos);
    dealPieces(kKeptClear);
    invalidate();
    m_puzzle->setFlag(kNodeFlagRender, true);
    m_puzzle->invalidate();
    // The last placement of an earlier run took the game's input away.
    setFlag(kNodeFlagEvents, true);
    m_state = kPlaying;
    return true;
}

void qelFinalJigSawGame::buildPieces(xuiContainer *) {
    const std::vector<xuiControl *> &children = m_pieces->children();
    for (int32_t p = 0; p < int32_t(children.size()); ++p) {
        auto *piece = xuiCast<qelFinalJigSawGamePiece>(children[size_t(p)]);
        if (!piece) continue;
        piece->setGame(this);
        const qelJigSawImageInfo *info = imageInfo(piece->imageInfoName());
        if (!info) continue;
        // The index counts all children, so numbers may have gaps; restack only compares them.
        piece->setDocumentOrder(p);
        piece->setHome({info->rect().x, info->rect().y});
        // The home corner comes from the image info but the size from the placed texture; without
        // that texture the rectangle stays unchanged.
        if (const xuiTexture *placed = piece->placedTexture())
            piece->setRect(piece->home().x, piece->home().y, placed->width(), placed->height(), true);
    }
}

void qelFinalJigSawGame::dealPieces(const xuiRect &avoid) {
    const std::vector<qelJigSawGamePiece *> dealt = piecesIn(m_pieces);
    // Pieces are dealt from last to first; the restack afterwards puts them in document order
    // whatever order the deal leaves.
    for (auto piece = dealt.rbegin(); piece != dealt.rend(); ++piece) dealPiece(*piece, avoid);
    restack();
}

void qelFinalJigSawGame::restack() {
    std::vector<qelFinalJigSawGamePiece *> order = finalPiecesIn(m_pieces);
    // The sort is stable, so pieces with equal numbers keep their present order.
    std::stable_sort(order.begin(), order.end(),
                     [](const qelFinalJigSawGamePiece *a, const qelFinalJigSawGamePiece *b) {
                         return a->documentOrder() < b->documentOrder();
                     });
    // Only the pieces move: anything else in the container keeps its place below them.
    for (qelFinalJigSawGamePiece *piece : order) {
        m_pieces->removeChild(piece);
        m_pieces->addChild(piece);
    }
}

bool qelFinalJigSawGame::dragAllowed(xuiPoint corner, xuiPoint mouse) const {
    return qelJigSawRules::dragInsideArea(corner, mouse, m_play);
}

// A piece must be held when this is called. The drop point is ignored: the piece itself answers
// whether it is home.
void qelFinalJigSawGame::drop(xuiPoint) {
    if (m_held->isAtHome()) {
        scorePlacement();
        restack();
        // The check follows scoring and restacking, so it sees the container as the placement
        // leaves it.
        checkAllPlaced();
        if (m_tray) m_tray->clearSelection();
        return;
    }
    playSound(kMisplacedSound);
    m_held->setHeld(false, false);
}

void qelFinalJigSawGame::checkAllPlaced() {
    // All children count, not just pieces, so the container must be completely empty for the
    // puzzle to end.
    if (!m_pieces || m_pieces->childCount() > 0) return;
    setFlag(kNodeFlagEvents, false);
    if (owner()) owner()->setPdaButtonsEnabled(false, true, true);
    // Only the state is set here; the next update begins the ending.
    m_state = kAllPlaced;
}

void qelFinalJigSawGame::fadeIn(xuiNode *root, const char16_t *id) {
    auto *image = xuiCast<xuiImage>(qelFindNode(id, kKindImage, root));
    if (!image) return;
    // Alpha goes to 0 before rendering is switched on, so the image cannot appear at its old
    // opacity first. A missing image is skipped and the sequence still advances.
    image->setAlpha(0.0f);
    image->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    image->fadeTo(1.0f, kShowSeconds, 0.0f);
    image->invalidate();
}

void qelFinalJigSawGame::update(float dt) {
    const bool ending =
        m_state == kAllPlaced || m_state == kShowCompleted || m_state == kHoldCompleted || m_state == kHoldTransition;
    if (!ending) {
        qelJigSawGame::update(dt);
        return;
    }
    // The ending bypasses the shared jigsaw update but still updates the container, which the
    // fades of its children may need.
    xuiContainer::update(dt);
    m_phaseClock.step(dt);
    switch (m_state) {
        // This state and the next each pass in a single update; the waiting happens in the two
        // hold states.
        case kAllPlaced:
            setState(kShowCompleted, kFinalDelaySeconds);
            return;
        case kShowCompleted:
            fadeIn(m_puzzle, u"fin_completed");
            setState(kHoldCompleted, kFinalDelaySeconds);
            return;
        case kHoldCompleted:
            if (m_phaseClock.elapsed() < kHoldCompletedSeconds) return;
            fadeIn(parent(), u"transistion");
            setState(kHoldTransition, kFinalDelaySeconds);
            return;
        // Only the transition hold gets here, as the test above admits four states. The completion
        // delay that follows is not among them, so the shared update handles it.
        default:
            if (m_phaseClock.elapsed() >= kHoldTransitionSeconds) setState(kCompletionDelay, kFinalDelaySeconds);
            return;
    }
}

// Completion goes to the owner as the start of the final puzzle; without an owner nothing happens.
void qelFinalJigSawGame::notifyCompleted() {
    if (owner()) owner()->startFinalPuzzle();
}
