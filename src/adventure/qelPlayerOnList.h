// One saved player as the players file stores it (element "playeronlist"): name, save file,
// gender and whether it is the player selected at start, when a document with the element is
// read through the game's factory (the application reads the players file itself, into the same
// entries). It draws nothing and takes no events.
#pragma once
#include <string>

#include "qelKind.h"
#include "qelPlayerEntry.h"
#include "xuiControl.h"

class qelPlayerOnList : public xuiControl {
public:
    static constexpr int32_t kKind = kKindPlayerOnList;

    qelPlayerOnList() : xuiControl(kKindPlayerOnList) {}
    qelPlayerOnList(const qelPlayerOnList &other) = default;

    bool isKindOf(int32_t kind) const override;

    const std::u16string &name() const { return m_entry.name; }
    void setName(std::u16string name) { m_entry.name = std::move(name); }
    // What the element read: name, file, gender, default.
    const qelPlayerEntry &entry() const { return m_entry; }
    void setEntry(qelPlayerEntry entry) { m_entry = std::move(entry); }

private:
    qelPlayerEntry m_entry;
};
