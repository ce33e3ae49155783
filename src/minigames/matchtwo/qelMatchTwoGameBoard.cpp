/*
 * Runs the turns of match two on top of the rules. Pointer motion picks the hovered card, and a
 * press turns that card over as the first or second of a pair. Once the second flip ends, update()
 * waits out a countdown and resolves the pair, while a press on a card before then resolves it at
 * once. One countdown serves both the compare pause and the pause after a win. start() must follow
 * the setting of the pairs and match type, because it builds the rules and labels from them.
 */
#include "qelMatchTwoGameBoard.h"

#include "qelApplication.h"
#include "qelDataFormat.h"
#include "qelMatchTwoGameTile.h"
#include "qelMatchTwoNumbers.h"
#include "qelPanelSwitch.h"
#include "qelPickingTraversal.h"
#include "qelRandomSource.h"
#include "qelScoreInterface.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiSFX.h"
#include "xuiTexture.h"

namespace {

std::vector<qelMatchTwoGameTile *> cardsOf(const xuiContainer &board) {
    std::vector<qelMatchTwoGameTile *> cards;
    for (xuiControl *child : board.children())
        if (auto *card = xuiCast<qelMatchTwoGameTile>(child)) cards.push_back(card);
    return cards;
}

}  // namespace

bool qelMatchTwoGameBoard::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMatchTwoGameBoard, kKindContainer, kKindControl});
}

qelMatchTwoBoardInterface::Settings qelMatchTwoGameBoard::settings() const {
    // Filled by position, with highlight before select, the reverse of setTextures(). Both are
    // textures, so exchanging them would still compile.
    return {m_pairs, m_matchType, m_tileBack, m_highlight, m_select};
}

void qelMatchTwoGameBoard::setSettings(const Settings &settings) {
    m_pairs = settings.pairs;
    m_matchType = settings.matchType;
    m_tileBack = settings.tileBack;
    m_highlight = settings.highlight;
    m_select = settings.select;
}

std::u16string qelMatchTwoGameBoard::levelProblem() const {
    std::vector<qelMatchTwoRules::Card> cards;
    for (const qelMatchTwoGameTile *card : cardsOf(*this)) cards.push_back(card->card());
    return qelMatchTwoRules::problem(cards, m_pairs, m_select && m_highlight);
}

void qelMatchTwoGameBoard::setTextures(xuiTexture *tileBack, xuiTexture *select, xuiTexture *highlight,
                                       xuiTexture *shadow) {
    m_tileBack = tileBack;
    m_select = select;
    m_highlight = highlight;
    m_shadow = shadow;
}

// The index in kTypes becomes the match type, which also selects the label and the help page:
// sametype is 2.
void qelMatchTwoGameBoard::setMatchType(const std::u16string &type) {
    static constexpr std::u16string_view kTypes[] = {u"identical", u"samecolor", u"sametype", u"usedtogether"};
    for (int32_t t = 0; t < 4; ++t)
        if (type == kTypes[t]) m_matchType = t;
}

void qelMatchTwoGameBoard::start() {
    m_rules = qelMatchTwoRules(m_pairs);
    m_delay.start(kStartDelay);
    m_comparePending = m_won = m_waiting = m_clearSelection = false;
    m_first = m_hovered = m_second = nullptr;
    showTypeLabel();
    showInstructions();
    qelPanelSwitch::show(this);
}

void qelMatchTwoGameBoard::showInstructions() {
    struct Instruction {
        const char16_t *id;
        int32_t kind;
        int32_t type;
    };
    static constexpr Instruction kInstructions[] = {
        {u"instructions_indentical", kKindLabel, qelMatchTwoRules::kIdentical},
        {u"instructionsimg_indentical", kKindImage, qelMatchTwoRules::kIdentical},
        {u"instructions_similar", kKindLabel, qelMatchTwoRules::kSameType},
        {u"instructionsimg_similar", kKindImage, qelMatchTwoRules::kSameType},
    };
    // A row whose type differs from the board's is switched off, so a match type without a row
    // leaves all of these nodes off.
    for (const Instruction &instruction : kInstructions)
        if (xuiNode *node = qelFindNode(instruction.id, instruction.kind, parent()))
            qelPanelSwitch::setFlags(node, xuiNode::kNodeFlagsUpdateRenderEvents, m_matchType == instruction.type);
}

void qelMatchTwoGameBoard::shuffleTiles(qelRandomSource &random) {
    std::vector<bool> isCard;
    // One entry per child, card or not, so that the index pairs that come back can be used on the
    // children directly.
    for (xuiControl *child : children()) isCard.push_back(xuiCast<qelMatchTwoGameTile>(child) != nullptr);
    for (const auto &[i, j] : qelMatchTwoRules::shuffle(isCard, random)) swapChildren(i, j);
}

void qelMatchTwoGameBoard::dealTiles() {
    // The shuffle comes first because a card's cell follows from its place among the children.
    shuffleTiles(qelRandomSource::engine());
    layoutTiles();
}

void qelMatchTwoGameBoard::layoutTiles() {
    // The index counts other children too: with one of them at place 0, the first card at place 1
    // gets cell 1 and cell 0 stays empty.
    for (int32_t i = 0; i < childCount(); ++i) {
        auto *card = xuiCast<qelMatchTwoGameTile>(childAt(i));
        if (!card) continue;
        const xuiTexture *overlay = card->overlay();
        const xuiPoint at =
            qelMatchTwoRules::cell(i, m_columns, overlay ? overlay->width() : 0, overlay ? overlay->height() : 0);
        card->setPosition(at.x, at.y);
    }
}

void qelMatchTwoGameBoard::hideTiles() {
    for (qelMatchTwoGameTile *card : cardsOf(*this)) qelPanelSwitch::hide(card);
    // Clearing m_won here is what makes update() report a win just once.
    m_comparePending = m_won = m_waiting = m_clearSelection = false;
    m_first = m_hovered = m_second = nullptr;
}

qelMatchTwoGameTile *qelMatchTwoGameBoard::pickCard(int32_t x, int32_t y) {
    return xuiCast<qelMatchTwoGameTile>(qelPickingTraversal().pick(this, x, y, 1));
}

void qelMatchTwoGameBoard::hover(qelMatchTwoGameTile *card) {
    if (!card) {
        if (m_hovered) m_hovered->setState(qelMatchTwoGameTile::kNormal);
        m_hovered = nullptr;
        return;
    }
    if (card == m_hovered || card == m_first || card == m_second) return;
    if (m_hovered) m_hovered->setState(qelMatchTwoGameTile::kNormal);
    m_hovered = nullptr;
    // Since selectCard() accepts only the hovered card, this test also keeps turned and turning
    // cards from being chosen.
    if (card != m_first && !card->faceUp() && !card->flipping()) {
        card->setState(qelMatchTwoGameTile::kHovered);
        m_hovered = card;
    }
}

bool qelMatchTwoGameBoard::handleEvent(const xuiEvent &event) {
    if (event.type == xuiEventMouseMotion) hover(pickCard(event.x, event.y));
    if (event.type == xuiEventMouseButtonDown && event.button == xuiEvent::kLeftButton) {
        // Stored before selectCard(), which may resolve a pair at once and scores it at this
        // point.
        m_lastClick = {event.x, event.y};
        selectCard(pickCard(event.x, event.y));
    }
    return false;
}

void qelMatchTwoGameBoard::selectCard(qelMatchTwoGameTile *card) {
    // A press beside the cards ends here and does not hurry a pending result.
    if (!card) return;
    if (m_comparePending) {
        m_comparePending = false;
        comparePair();
    }
    // A resolved pair may still be turning back; dropping it now lets this press open the next
    // pair.
    if (m_clearSelection) {
        m_clearSelection = false;
        m_first = m_second = nullptr;
    }
    // The second card's turn is cut short and the card left face up; after the compare this same
    // press goes on below to choose a card.
    if (m_waiting && m_second && m_second->flipping()) {
        m_waiting = false;
        m_second->stopFlip();
        m_second->setFaceUp(true);
        comparePair();
    }
    if (card != m_hovered) return;
    if (!m_first) {
        m_first = card;
        card->startFlip();
        playSound(kSoundClicked);
        m_hovered = nullptr;
        // Until the first match, choosing a first card brings the type label back in place of a
        // miss label.
        if (m_rules.matchedPairs() == 0) showTypeLabel();
    } else if (card != m_first && !m_second) {
        m_second = card;
        card->startFlip();
        m_hovered = nullptr;
        playSound(kSoundClicked);
        m_waiting = true;
    }
}

void qelMatchTwoGameBoard::comparePair() {
    // Set before resolve(), because a win there restarts the countdown with kEndDelay, which a
    // later call here would overwrite.
    m_delay.start(-1.0f);
    resolve(false);
}

// The pair's result: a match vanishes and scores (the last one wins), a miss turns back. The
// delayed compare clears the selection once both cards stand still, the immediate one at once.
void qelMatchTwoGameBoard::resolve(bool delayed) {
    if (!m_first || !m_second) {
        m_clearSelection = true;
        return;
    }
    const qelMatchTwoRules::Outcome outcome = m_rules.compare(m_first->card(), m_second->card());
    if (outcome.matched) {
        playSound(kSoundMatched);
        qelPanelSwitch::hide(m_first);
        qelPanelSwitch::hide(m_second);
        if (m_score) m_score->addMatchTwoMatchItem(m_lastClick.x, m_lastClick.y);
        if (owner()) owner()->updateRankAfterMatchTwo();
        if (outcome.won) {
            m_won = true;
            // The last pair of a delayed compare ends the panel's play; an immediate one leaves it.
            if (delayed && owner()) owner()->setPdaButtonsEnabled(false, false, false);
        }
        if (m_won) {
            fillLabel(kLabelEnd, kLabelMatchedIn, m_rules.attempts());
            showLabel(kLabelEnd);
            m_delay.start(kEndDelay);
        } else {
            fillLabel(kLabelMatch, kLabelMatchOf, m_rules.matchedPairs());
            showLabel(kLabelMatch);
        }
    } else {
        showLabel(kLabelMiss);
        for (qelMatchTwoGameTile *card : {m_first, m_second}) {
            card->setState(qelMatchTwoGameTile::kNormal);
            card->turnBack();
        }
    }
    // The immediate compare empties the slots because selectCard() goes on to fill them with the
    // pressed card; the delayed one keeps them while update() watches the cards turn back.
    if (delayed)
        m_clearSelection = true;
    else
        m_first = m_second = nullptr;
}

void qelMatchTwoGameBoard::update(float dt) {
    xuiContainer::update(dt);
    // The pause begins here and is already stepped below in the same call: with dt 0.1, the 0.35
    // runs out on the fourth step.
    if (m_waiting && m_second && !m_second->flipping()) {
        m_waiting = false;
        m_delay.start(kCompareDelay);
        m_comparePending = true;
    }
    // Tested before the compare, so a win found below starts counting down in the next update.
    if (m_won) {
        m_delay.step(dt);
        if (m_delay.left() < 0.0f) {
            m_delay.stop();
            playSound(kSoundWin);
            hideTiles();
            if (owner()) owner()->miniGameCompleted();
        }
    }
    if (m_comparePending) {
        m_delay.step(dt);
        if (m_delay.left() < 0.0f) {
            m_comparePending = false;
            resolve(true);
        }
    }
    if (m_clearSelection && m_first && m_second && !m_first->flipping() && !m_second->flipping()) {
        m_clearSelection = false;
        m_first = m_second = nullptr;
    }
}

void qelMatchTwoGameBoard::showLabel(int32_t label) {
    for (xuiLabel *node : m_labels) qelPanelSwitch::hide(node);
    qelPanelSwitch::show(m_labels[label]);
}

void qelMatchTwoGameBoard::showTypeLabel() { showLabel(m_matchType); }

void qelMatchTwoGameBoard::fillLabel(int32_t target, int32_t format, int32_t count) {
    // The text goes to another label than the one holding the format, so the format survives for
    // the next pair.
    if (!m_labels[target] || !m_labels[format]) return;
    m_labels[target]->setCaption(qelDataFormat(m_labels[format]->caption(), {int64_t(count)}, kLabelLength));
}

void qelMatchTwoGameBoard::playSound(int32_t sound) {
    if (m_sounds[sound]) m_sounds[sound]->play();
}
