/*
 * Identifies journal entries and hides those directly under a container; entries nested deeper are
 * not searched for, and other children stay untouched.
 */
#include "qelJournalEntry.h"

#include "qelPanelSwitch.h"

bool qelJournalEntry::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindJournalEntry, kKindContainer, kKindControl});
}

void qelHideJournalEntries(xuiNode *node) {
    auto *container = xuiCast<xuiContainer>(node);
    if (!container) return;
    for (xuiControl *child : container->children())
        if (child->isKindOf(kKindJournalEntry)) qelPanelSwitch::hide(child);
}
