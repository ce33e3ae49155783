/*
 * Stores the journal's texts and sounds in fixed slots; writes outside the slots are ignored.
 */
#include "qelJournal.h"

bool qelJournal::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindJournal, kKindContainer, kKindControl});
}

void qelJournal::setText(int32_t index, std::u16string text) {
    if (index >= 0 && index < kTextCount) m_texts[index] = std::move(text);
}

const std::u16string &qelJournal::text(int32_t index) const {
    // Static, because the method returns a reference that must stay valid after the call for an
    // index out of range.
    static const std::u16string kNone;
    return index >= 0 && index < kTextCount ? m_texts[index] : kNone;
}

void qelJournal::setSound(int32_t index, xuiSFX *sound) {
    if (index >= 0 && index < kSoundCount) m_sounds[index] = sound;
}

xuiSFX *qelJournal::sound(int32_t index) const { return index >= 0 && index < kSoundCount ? m_sounds[index] : nullptr; }
