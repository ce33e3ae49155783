// A page of the journal: a plain container without an alpha fade of its own that lets every
// event through.
#pragma once
#include "qelKind.h"
#include "xuiContainer.h"

class qelJournalPage : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindJournalPage;

    qelJournalPage() : xuiContainer(kKindJournalPage) {}

    bool isKindOf(int32_t kind) const override;
    void update(float) override {}
    bool handleEvent(const xuiEvent &) override { return false; }
};
