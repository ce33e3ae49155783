// The journal's pages: which background, clues, entry and buttons each page shows, the reveal of
// a newly won clue frame by frame (and what ends it when its picture or veil is missing), the
// page label, and the journal borrowed by another parent and put back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qelAllButton.h"
#include "qelJournalEntry.h"
#include "qelQuenthiraJournal.h"
#include "xmlNumber.h"
#include "xuiFrame.h"
#include "xuiGroup.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiUpdateTraversal.h"

namespace {

constexpr int32_t kPages = 14;
constexpr float kFrame = 1.0f / 30.0f;

template <class T>
T *addNamed(xuiContainer *parent, const std::u16string &id) {
    auto *node = new T;
    node->setId(id);
    node->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    parent->addChild(node);
    return node;
}

std::u16string numbered(std::u16string_view prefix, int32_t n) { return std::u16string(prefix) + xmlFormatInt(n); }

// A journal of 14 pages: both backgrounds, a clue container per page, an entry per page with its
// reveal picture (and from page 13 its jigsaw piece), the veil, the page label and the four buttons.
class JournalTest : public ::testing::Test {
protected:
    JournalTest() {
        for (int32_t b = 1; b <= 2; ++b)
            backgrounds.push_back(addNamed<xuiContainer>(&journal, numbered(u"background", b)));
        for (int32_t n = 1; n <= kPages; ++n) {
            clues.push_back(addNamed<xuiContainer>(&journal, numbered(u"clue", n)));
            qelJournalEntry *entry = addNamed<qelJournalEntry>(&journal, numbered(u"", n));
            entries.push_back(entry);
            reveals.push_back(addNamed<xuiImage>(entry, numbered(u"clue1_", n)));
            if (n >= 13) pieces.push_back(addNamed<xuiImage>(entry, numbered(u"jig", n - 12)));
        }
        veil = addNamed<xuiFrame>(&journal, u"clue1background");
        label = addNamed<xuiLabel>(&journal, u"journalitemdata");
        for (const char16_t *id :
             {u"journalclosebacktomap", u"journalclosenextismissionsummary", u"journalbtnleft", u"journalbtnright"})
            buttons.push_back(addNamed<qelAllButton>(&journal, id));
    }

    static bool shown(const xuiNode *node) { return node->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents); }

    // Runs the frames of a span of time through the update pass, as the game does.
    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) xuiUpdateTraversal(kFrame).apply(&journal);
    }

    std::vector<bool> buttonsEnabled() const {
        std::vector<bool> enabled;
        for (const qelAllButton *button : buttons) enabled.push_back(button->state() != xuiButton::kDisabled);
        return enabled;
    }

    std::vector<int32_t> shownClues() const {
        std::vector<int32_t> pages;
        for (int32_t n = 1; n <= kPages; ++n)
            if (shown(clues[n - 1])) pages.push_back(n);
        return pages;
    }

    qelQuenthiraJournal journal;
    std::vector<xuiContainer *> backgrounds, clues;
    std::vector<qelJournalEntry *> entries;
    std::vector<xuiImage *> reveals, pieces;
    xuiFrame *veil = nullptr;
    xuiLabel *label = nullptr;
    std::vector<qelAllButton *> buttons;  // close to map, close to summary, left, right
};

TEST_F(JournalTest, APageShowsItsBackgroundCluesEntryAndButtons) {
    struct Case {
        int32_t page, count;
        int32_t background;
        std::vector<int32_t> clues;
        std::vector<bool> buttons;
    };
    const Case cases[] = {
        {1, 1, 1, {1}, {true, true, false, false}},
        {1, 3, 1, {1, 2, 3}, {true, true, false, true}},
        {3, 3, 1, {1, 2, 3}, {true, true, true, false}},
        // The clue book never shows the jigsaw's pieces, nor their pages the clues.
        {5, 14, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {true, true, true, true}},
        {13, 14, 2, {13, 14}, {true, true, true, true}},
        {14, 14, 2, {13, 14}, {true, true, true, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " of " << c.count);
        journal.openAt(u"", 1, 1, true);
        qelHideJournalEntries(&journal);
        journal.showEntry(u"", c.page, c.count);
        EXPECT_TRUE(shown(backgrounds[c.background - 1]));
        EXPECT_FALSE(backgrounds[2 - c.background]->hasFlags(xuiNode::kNodeFlagRender));
        EXPECT_EQ(shownClues(), c.clues);
        for (int32_t n = 1; n <= kPages; ++n) EXPECT_EQ(shown(entries[n - 1]), n == c.page) << "entry " << n;
        if (c.page >= 13) {
            EXPECT_TRUE(shown(pieces[c.page - 13]));
        }
        EXPECT_FALSE(shown(veil));
        EXPECT_EQ(buttonsEnabled(), c.buttons);
        EXPECT_FALSE(journal.revealing());
    }
}

TEST_F(JournalTest, OpeningOffersOneCloseButton) {
    journal.openAt(u"", 1, 1, true);
    EXPECT_TRUE(shown(buttons[0]));
    EXPECT_FALSE(shown(buttons[1]));
    journal.openAt(u"", 1, 1, false);
    EXPECT_FALSE(shown(buttons[0]));
    EXPECT_TRUE(shown(buttons[1]));
}

TEST_F(JournalTest, ARevealHoldsFadesOutThenTheClueFadesInAndTheButtonsWork) {
    journal.openAt(u"", 2, 2, false);
    EXPECT_TRUE(journal.revealing());
    EXPECT_EQ(buttonsEnabled(), std::vector<bool>(4, false));
    EXPECT_FLOAT_EQ(clues[1]->getAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(clues[0]->getAlpha(), 1.0f);
    EXPECT_TRUE(shown(reveals[1]));
    EXPECT_TRUE(shown(veil));
    EXPECT_EQ(veil->alpha(), qelQuenthiraJournal::kVeilAlpha);

    run(3.9f);  // the picture holds 2 s and is fading out
    EXPECT_TRUE(journal.revealing());
    EXPECT_GT(reveals[1]->alpha(), 0.0f);
    EXPECT_LT(reveals[1]->alpha(), 1.0f);
    EXPECT_EQ(buttonsEnabled(), std::vector<bool>(4, false));

    run(0.3f);  // faded out: the clue begins to fade in, the veil to lift
    EXPECT_FALSE(journal.revealing());
    EXPECT_FALSE(reveals[1]->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_EQ(buttonsEnabled(), (std::vector<bool>{true, true, true, false}));
    EXPECT_LT(clues[1]->getAlpha(), 1.0f);

    run(2.1f);
    EXPECT_FLOAT_EQ(clues[1]->getAlpha(), 1.0f);
    EXPECT_EQ(veil->alpha(), 0);
}

TEST_F(JournalTest, ARevealedPieceFadesInOnItsJigsawPage) {
    journal.openAt(u"", 14, 14, false);
    run(4.2f);
    EXPECT_FALSE(journal.revealing());
    EXPECT_TRUE(shown(pieces[1]));
    run(1.1f);
    EXPECT_FLOAT_EQ(pieces[1]->alpha(), 1.0f);
}

TEST_F(JournalTest, ARevealWithoutItsPictureOrVeilStillEndsWithTheButtonsWorking) {
    // The page's picture goes first, then the veil as well.
    struct Case {
        const char *what;
        int32_t page;
        xuiNode *missing;
        std::vector<bool> buttons;
    };
    const Case cases[] = {
        {"without the picture", 1, reveals[0], {true, true, false, true}},
        {"without the veil", 2, veil, {true, true, true, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.missing->setId(u"gone");
        journal.openAt(u"", c.page, 2, false);
        run(6.5f);
        EXPECT_FALSE(journal.revealing());
        EXPECT_EQ(buttonsEnabled(), c.buttons);
        EXPECT_FLOAT_EQ(clues[c.page - 1]->getAlpha(), 1.0f);
    }
}

TEST_F(JournalTest, ThePageLabelIsItsFormatWithThePageNumber) {
    label->setCaption(u"as loaded");
    journal.showEntry(u"", 3, 5);
    EXPECT_EQ(label->caption(), u"as loaded");  // no format: the label is left alone
    journal.setText(qelJournal::kStringItemData, u"Clue %d of the book %s%n");
    journal.showEntry(u"", 4, 5);
    EXPECT_EQ(label->caption(), u"Clue 4 of the book %s%n");
}

TEST(JournalParentTest, DetachedAndReturnedToItsIndexInAContainerOrAGroup) {
    for (bool inGroup : {false, true}) {
        SCOPED_TRACE(inGroup ? "group" : "container");
        xuiContainer container;
        xuiGroup group;
        auto *journal = new qelQuenthiraJournal;
        for (int i = 0; i < 3; ++i) {
            if (inGroup)
                group.addChild(i == 1 ? journal : static_cast<xuiNode *>(new xuiContainer));
            else
                container.addChild(i == 1 ? journal : new xuiContainer);
        }
        xuiContainer borrower;
        journal->returnToParent();  // never taken: stays where it is
        EXPECT_EQ(inGroup ? group.indexOf(journal) : container.indexOf(journal), 1);
        journal->detachFromParent();
        EXPECT_EQ(journal->parent(), nullptr);
        borrower.addChild(journal);
        journal->returnToParent();
        EXPECT_EQ(borrower.childCount(), 0);
        EXPECT_EQ(inGroup ? group.indexOf(journal) : container.indexOf(journal), 1);
    }
}

}  // namespace
