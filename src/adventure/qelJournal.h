// The journal: the book of the clues the player has gathered, one page per clue; pages from 13
// on hold the pieces of the jigsaw. This base keeps the element's data; the game's journal
// (qelQuenthiraJournal) shows its pages, reveals a newly won clue and moves between parents.
#pragma once
#include <string>

#include "qelJournalInterface.h"
#include "qelKind.h"
#include "qelOwned.h"
#include "xuiContainer.h"

class xuiSFX;

class qelJournal : public xuiContainer, public qelOwned, public qelJournalInterface {
public:
    static constexpr int32_t kKind = kKindJournal;
    // The element's texts, by index; the last one is the page label's format.
    enum Text : int32_t { kStringMaybe, kStringDayData, kStringDaysCompletedData, kStringItemData, kTextCount };
    enum Sound : int32_t { kLevelSummaryFadeInSound, kLevelSummarySound, kSoundCount };

    qelJournal() : xuiContainer(kKindJournal) {}

    bool isKindOf(int32_t kind) const override;

    // Opens on a page of count pages: the close button back to the map, or (after a mission's
    // clue was won) the one toward the mission summary with the page's reveal.
    virtual void openAt(const std::u16string &name, int32_t page, int32_t count, bool closeToMap) = 0;
    // Shows a page of count pages.
    virtual void showEntry(const std::u16string &name, int32_t page, int32_t count) = 0;

    void setText(int32_t index, std::u16string text);
    const std::u16string &text(int32_t index) const;
    void setSound(int32_t index, xuiSFX *sound);
    xuiSFX *sound(int32_t index) const;
    void setRightX(int32_t x) { m_rightX = x; }
    int32_t rightX() const { return m_rightX; }

private:
    xuiSFX *m_sounds[kSoundCount] = {};  // not owned
    std::u16string m_texts[kTextCount];
    int32_t m_rightX = 0;
};
