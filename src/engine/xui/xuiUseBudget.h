// Bounds the work that uses add to one pass over the tree. Every use walks its target's
// subtree again, so uses that show containers holding further uses multiply: two uses of the
// next container on each of 24 levels already make one pass visit 2^24 subtrees. A pass may
// visit kNodesPerPass nodes through uses, and uses may stand kMaxNesting deep inside each
// other's targets; past either, a use does nothing (said once on standard error).
//
// A pass is a traversal applied from outside any other (the frame's update, invalidate and
// rendering, one event, one pick); the traversals that uses apply inside it share its count.
// Main thread only, like the traversals.
#pragma once
#include <cstdint>

class xuiUseBudget {
public:
    static constexpr int64_t kNodesPerPass = 20000;
    static constexpr int32_t kMaxNesting = 8;

    // Held by every traversal while it is applied; the outermost one starts the count again.
    class Pass {
    public:
        Pass();
        ~Pass();
        Pass(const Pass &) = delete;
        Pass &operator=(const Pass &) = delete;
    };

    // Held by a use while it expands its target. A walk (update, rendering, events, picking)
    // spends the pass's count; a look at the target's rectangle only counts as nesting.
    class Expansion {
    public:
        explicit Expansion(bool walk);
        ~Expansion();
        Expansion(const Expansion &) = delete;
        Expansion &operator=(const Expansion &) = delete;
        // False when the use must do nothing.
        bool granted() const { return m_granted; }

    private:
        bool m_granted;
    };

    // One node visited by a traversal; counts only inside a use's expansion.
    static void countVisit() {
        if (s_nesting > 0) ++s_visited;
    }

private:
    static inline int32_t s_passes = 0;
    static inline int32_t s_nesting = 0;
    static inline int64_t s_visited = 0;
};
