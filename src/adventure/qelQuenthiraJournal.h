// The game's journal. Showing a page shows its background (the clue book for pages 1-12, the
// jigsaw's from 13), the clues or pieces won so far, the page's entry and label, and sets the
// arrows and close buttons. Opened on a newly won clue, the page is revealed: the clue's picture
// holds, fades out over the veiled book, then the clue itself fades in as the veil lifts, and
// only then do the buttons work. The two-picture games borrow the journal into their own screen;
// closing it puts it back where it was.
#pragma once
#include <string>

#include "qelJournal.h"

class qelJournalEntry;
class xuiImage;

class qelQuenthiraJournal : public qelJournal {
public:
    // Pages from this one on are jigsaw pieces.
    static constexpr int32_t kFirstPiecePage = 13;
    // The veil's colour alpha while a clue is revealed.
    static constexpr int32_t kVeilAlpha = 128;
    // The page label is cut to this many characters.
    static constexpr size_t kLabelLimit = 89;
    // The reveal's times, seconds.
    static constexpr float kRevealHold = 2.0f;
    static constexpr float kRevealFadeOut = 2.0f;
    static constexpr float kClueFadeIn = 2.0f;
    static constexpr float kPieceFadeIn = 1.0f;
    static constexpr float kVeilLift = 1.5f;

    void openAt(const std::u16string &name, int32_t page, int32_t count, bool closeToMap) override;
    void showEntry(const std::u16string &name, int32_t page, int32_t count) override;
    void detachFromParent() override;
    // Back into the parent and at the index it was taken from; nothing when it was not taken.
    void returnToParent();
    // The close buttons work when enabled; the arrows when enabled and a page lies that way.
    void updateButtons(bool enabled);
    // Runs the reveal of the page's clue while one is under way.
    void update(float dt) override;

    int32_t page() const { return m_page; }
    int32_t pageCount() const { return m_pageCount; }
    bool revealing() const { return m_reveal; }

private:
    // A node under the journal by id and kind, none when missing.
    xuiNode *find(const std::u16string &id, int32_t kind) const;
    xuiNode *clue(int32_t page) const;
    xuiImage *revealImage() const;
    xuiImage *pieceImage() const;
    // The reveal's end: the clue (or piece) fades in, the veil lifts, the buttons work.
    void endReveal();

    int32_t m_page = 1;
    int32_t m_pageCount = 1;
    bool m_reveal = false;
    int32_t m_savedIndex = 0;
    xuiNode *m_savedParent = nullptr;           // not owned
    xuiNode *m_currentBackground = nullptr;     // not owned, under the journal
    qelJournalEntry *m_currentEntry = nullptr;  // not owned, under the journal
};
