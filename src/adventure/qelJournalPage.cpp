/*
 * Tells which kinds a journal page answers to, containers included.
 */
#include "qelJournalPage.h"

bool qelJournalPage::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindJournalPage, kKindContainer, kKindControl});
}
