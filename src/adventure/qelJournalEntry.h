// The entry of a journal page: the container, with the page number as its id, that holds the
// page's reveal picture (and from page 13 its jigsaw piece).
#pragma once
#include "qelKind.h"
#include "xuiContainer.h"

class qelJournalEntry : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindJournalEntry;

    qelJournalEntry() : xuiContainer(kKindJournalEntry) {}

    bool isKindOf(int32_t kind) const override;
    void setObject(int32_t object) { m_object = object; }
    int32_t object() const { return m_object; }

private:
    int32_t m_object = 0;
};

// Every journal entry directly under the node stops updating, drawing and taking events.
void qelHideJournalEntries(xuiNode *node);
