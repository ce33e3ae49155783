/*
 * Finds a UTF-8 name by hash and linear probing, and converts it only when the search ends at an
 * empty slot. The slots point into two deques that own the texts, so growing the slot array leaves
 * the names where they are.
 */
#include "xmlNameTable.h"

#include "osText.h"

namespace {

// Must be a power of two, since slot positions are masked with size - 1.
constexpr size_t kFirstSlots = 64;

// Names are a few bytes long: a loop beats a call to memcmp.
bool sameBytes(const char *a, const char *b, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace

const std::u16string &xmlNameTable::intern(const char *name) {
    // Length and hash in one pass; names are short, so a rotate and an xor a byte.
    uint64_t hash = 0;
    size_t length = 0;
    for (; name[length]; ++length) hash = ((hash << 5) | (hash >> 59)) ^ static_cast<unsigned char>(name[length]);
    hash = (hash ^ length) * 0x9E3779B97F4A7C15ull;

    if (m_slots.empty()) m_slots.resize(kFirstSlots);
    const size_t mask = m_slots.size() - 1;
    // grow() must start from the same upper hash bits, or stored names would not be found again.
    size_t i = hash >> 32;
    for (; m_slots[i & mask].key; ++i) {
        const Slot &slot = m_slots[i & mask];
        if (slot.hash == hash && slot.length == length && sameBytes(slot.key, name, length)) return *slot.name;
    }
    // Appending to a deque moves no element, so key.data() stays valid even for short strings
    // stored inside the object.
    const std::string &key = m_keys.emplace_back(name, length);
    std::u16string &text = m_names.emplace_back();
    osAssignUtf16(text, std::string_view(name, length));
    m_slots[i & mask] = Slot{hash, key.data(), length, &text};
    // The 33rd name takes 64 slots to 128; the empty slots left over are what ends a probe.
    if (2 * ++m_used > m_slots.size()) grow();
    return text;
}

const std::u16string &xmlNameTable::keep(std::u16string name) { return m_names.emplace_back(std::move(name)); }

void xmlNameTable::grow() {
    std::vector<Slot> slots(m_slots.size() * 2);
    const size_t mask = slots.size() - 1;
    for (const Slot &slot : m_slots) {
        if (!slot.key) continue;
        size_t i = slot.hash >> 32;
        while (slots[i & mask].key) ++i;
        // Stored names are all distinct, so the first empty slot will do without comparing.
        slots[i & mask] = slot;
    }
    m_slots = std::move(slots);
}
