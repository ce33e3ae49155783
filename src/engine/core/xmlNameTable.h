// The element and attribute names a parser has met, each turned into UTF-16 once: a document
// repeats a few dozen names thousands of times. A name, once in the table, never moves or goes
// away, so a reference to it stays good as long as the table does.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class xmlNameTable {
public:
    // The UTF-16 form of expat's zero-terminated UTF-8 name, converted the first time it is seen.
    const std::u16string &intern(const char *name);
    // Keeps a name given as UTF-16 (a list filled by hand); not looked up, only held.
    const std::u16string &keep(std::u16string name);

private:
    struct Slot {
        uint64_t hash = 0;
        const char *key = nullptr;  // the UTF-8 name; null for an empty slot
        size_t length = 0;
        const std::u16string *name = nullptr;
    };

    void grow();

    std::deque<std::string> m_keys;      // the UTF-8 names, by which they are found
    std::deque<std::u16string> m_names;  // their UTF-16 forms, and the kept names
    std::vector<Slot> m_slots;           // open addressing, a power of two, at most half full
    size_t m_used = 0;
};
