/*
 * Shows one page of the journal at a time and, for a new clue, plays its reveal. openAt chooses
 * between browsing and revealing, then showEntry lays out the page from nodes found by numbered
 * ids. During a reveal, update reads the picture's alpha to tell which step is due, and endReveal
 * hands over to the clue or piece and gives the buttons back. Separately, detachFromParent and
 * returnToParent remember and restore the journal's place in the tree.
 */
#include "qelQuenthiraJournal.h"

#include <algorithm>

#include "qelAllButton.h"
#include "qelDataFormat.h"
#include "qelJournalEntry.h"
#include "qelPanelSwitch.h"
#include "xmlNumber.h"
#include "xuiFrame.h"
#include "xuiGroup.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"

namespace {

// The clue book's pages; the rest are the jigsaw's.
constexpr int32_t kCluePages = qelQuenthiraJournal::kFirstPiecePage - 1;

// Builds the ids the pages are found by: prefix "clue" and 3 give "clue3".
std::u16string numbered(std::u16string_view prefix, int32_t n) { return std::u16string(prefix) + xmlFormatInt(n); }

void setShown(xuiNode *node, bool shown) {
    qelPanelSwitch::setFlags(node, xuiNode::kNodeFlagsUpdateRenderEvents, shown);
}

// A missing node, or one of another kind, is passed over, so a journal may lack any of its
// buttons.
void setButtonState(xuiNode *node, bool enabled) {
    auto *button = xuiCast<qelAllButton>(node);
    if (!button) return;
    button->setState(enabled ? xuiButton::kNormal : xuiButton::kDisabled);
    button->invalidate();
}

// The node's index in its container or group parent, -1 elsewhere.
int32_t indexInParent(xuiNode *node) {
    xuiNode *parent = node->parent();
    if (auto *container = xuiCast<xuiContainer>(parent)) return container->indexOf(xuiContainer::asChild(node));
    if (auto *group = xuiCast<xuiGroup>(parent)) return group->indexOf(node);
    return -1;
}

// Covers the same two parent kinds as indexInParent; under any other parent the node stays where
// it is.
void takeOut(xuiNode *node) {
    xuiNode *parent = node->parent();
    if (auto *container = xuiCast<xuiContainer>(parent))
        container->removeChild(xuiContainer::asChild(node));
    else if (auto *group = xuiCast<xuiGroup>(parent))
        group->removeChild(node);
}

}  // namespace

// The cast only lets a const method start the search at the journal itself; nothing is changed
// here.
xuiNode *qelQuenthiraJournal::find(const std::u16string &id, int32_t kind) const {
    return xuiNodeSearchTraversal::findById(const_cast<qelQuenthiraJournal *>(this), kind, id);
}

xuiNode *qelQuenthiraJournal::clue(int32_t page) const { return find(numbered(u"clue", page), kKindContainer); }

// Searched under the current entry, so it depends on showEntry having set both the entry and the
// page; page 3 looks for "clue1_3".
xuiImage *qelQuenthiraJournal::revealImage() const {
    if (!m_currentEntry) return nullptr;
    return xuiNodeSearchTraversal::findById<xuiImage>(m_currentEntry, numbered(u"clue1_", m_page));
}

// Pieces are numbered from 1 again: page 13 is "jig1", page 15 is "jig3".
xuiImage *qelQuenthiraJournal::pieceImage() const {
    if (!m_currentEntry) return nullptr;
    return xuiNodeSearchTraversal::findById<xuiImage>(m_currentEntry, numbered(u"jig", m_page - kCluePages));
}

void qelQuenthiraJournal::openAt(const std::u16string &name, int32_t page, int32_t count, bool closeToMap) {
    // Set before showEntry, which reads it to choose between the finished page and the start of a
    // reveal.
    m_reveal = !closeToMap;
    for (auto [id, shown] : {std::pair{u"journalclosebacktomap", closeToMap},
                             std::pair{u"journalclosenextismissionsummary", !closeToMap}}) {
        setShown(find(id, kKindAllButton), shown);
    }
    showEntry(name, page, count);
}

// The name is not used; the page number alone selects what is shown. A caller that wants a reveal
// goes through openAt, since this method leaves m_reveal as it finds it.
void qelQuenthiraJournal::showEntry(const std::u16string &, int32_t page, int32_t count) {
    m_pageCount = count;
    m_page = page;
    const bool pieces = page >= kFirstPiecePage;
    xuiNode *background = find(numbered(u"background", pieces ? 2 : 1), kKindContainer);
    setShown(background, true);
    if (m_currentBackground && m_currentBackground != background)
        m_currentBackground->setFlag(xuiNode::kNodeFlagRender, false);
    m_currentBackground = background;
    // Everything won is hidden first, so that nothing of the other book stays visible after
    // crossing between pages 12 and 13.
    for (int32_t i = 1; i <= count; ++i) setShown(clue(i), false);
    // The clue book shows the clues only, the jigsaw's pages the pieces only.
    const int32_t last = pieces ? count : std::min(count, kCluePages);
    // With a count of 15, page 5 shows clues 1 to 12 and page 14 shows 13 to 15. The alpha is set
    // back to opaque because an earlier reveal may have left it at 0.
    for (int32_t i = pieces ? kFirstPiecePage : 1; i <= last; ++i) {
        auto *won = xuiCast<xuiContainer>(clue(i));
        if (!won) continue;
        won->setAlpha(1.0f);
        setShown(won, true);
    }
    // The new clue starts transparent, but with its flags on, so that endReveal only has to fade
    // it in.
    if (auto *revealed = xuiCast<xuiContainer>(clue(page)); m_reveal && revealed) revealed->setAlpha(0.0f);
    auto *veil = xuiCast<xuiFrame>(find(u"clue1background", kKindFrame));
    setShown(veil, false);
    if (const std::u16string &format = text(kStringItemData); !format.empty()) {
        if (auto *label = xuiCast<xuiLabel>(find(u"journalitemdata", kKindLabel))) {
            label->setCaption(qelDataFormat(format, {page}, kLabelLimit));
            label->invalidate();
        }
    }
    m_currentEntry = xuiCast<qelJournalEntry>(find(numbered(u"", page), kKindJournalEntry));
    if (m_currentEntry) {
        setShown(m_currentEntry, true);
        if (m_reveal) {
            if (xuiImage *image = revealImage()) {
                image->setAlpha(1.0f);
                setShown(image, true);
            }
            if (veil) {
                veil->setAlpha(kVeilAlpha);
                setShown(veil, true);
            }
            // The reveal advances only in update, so the journal must be receiving updates.
            setFlag(kNodeFlagUpdate, true);
        } else if (pieces) {
            setShown(pieceImage(), true);
        }
        m_currentEntry->invalidate();
    }
    updateButtons(!m_reveal);
}

// Runs the reveal without a step counter. An opaque picture that is not fading has yet to start,
// so its hold and fade are ordered; while it fades nothing is done; at alpha 0 it is hidden and
// the reveal ends. This relies on showEntry setting the picture to alpha 1.
void qelQuenthiraJournal::update(float dt) {
    qelJournal::update(dt);
    if (!m_reveal) return;
    if (xuiImage *image = revealImage()) {
        if (image->fading()) return;
        if (image->alpha() >= 1.0f) {
            image->fadeTo(0.0f, kRevealFadeOut, kRevealHold);
            return;
        }
        if (image->alpha() > 0.0f) return;
        image->setFlag(kNodeFlagRender, false);
    }
    // Without its picture the page cannot be revealed: its clue comes at once.
    endReveal();
}

// Called once per reveal, since clearing m_reveal stops update from coming here again. Pages
// turned afterwards are then shown without a reveal.
void qelQuenthiraJournal::endReveal() {
    if (m_page >= kFirstPiecePage) {
        if (xuiImage *piece = pieceImage()) {
            piece->setAlpha(0.0f);
            setShown(piece, true);
            piece->fadeTo(1.0f, kPieceFadeIn, 0.0f);
        }
    } else if (auto *won = xuiCast<xuiContainer>(clue(m_page))) {
        won->fadeTo(1.0f, kClueFadeIn, 0.0f);
    }
    if (auto *veil = xuiCast<xuiFrame>(find(u"clue1background", kKindFrame))) veil->fadeTo(0, kVeilLift);
    // The buttons work again even without the veil, so that the journal can always be closed.
    updateButtons(true);
    m_reveal = false;
}

// On page 1 of 5 only the right arrow works, on page 5 only the left, and with a single page
// neither.
void qelQuenthiraJournal::updateButtons(bool enabled) {
    setButtonState(find(u"journalclosebacktomap", kKindAllButton), enabled);
    setButtonState(find(u"journalclosenextismissionsummary", kKindAllButton), enabled);
    setButtonState(find(u"journalbtnleft", kKindAllButton), enabled && m_page >= 2);
    setButtonState(find(u"journalbtnright", kKindAllButton), enabled && m_page < m_pageCount);
}

// The index has to be read before the node is taken out. Detaching again while borrowed would
// overwrite the saved place with the borrower's, so each detach should be paired with a return.
void qelQuenthiraJournal::detachFromParent() {
    if (!parent()) return;
    m_savedParent = parent();
    m_savedIndex = indexInParent(this);
    takeOut(this);
}

// Leaves the borrowing screen first, then goes back in at the saved index. The saved parent must
// still exist by then; it is forgotten afterwards, so a second call does nothing.
void qelQuenthiraJournal::returnToParent() {
    if (!m_savedParent) return;
    if (parent()) takeOut(this);
    if (auto *container = xuiCast<xuiContainer>(m_savedParent))
        container->insertChild(this, m_savedIndex);
    else if (auto *group = xuiCast<xuiGroup>(m_savedParent))
        group->insertChild(this, m_savedIndex);
    m_savedParent = nullptr;
}
