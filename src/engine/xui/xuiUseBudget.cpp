#include "xuiUseBudget.h"

#include <cstdio>

xuiUseBudget::Pass::Pass() {
    if (s_passes++ == 0) s_visited = 0;
}

xuiUseBudget::Pass::~Pass() {
    if (--s_passes == 0) s_visited = 0;
}

xuiUseBudget::Expansion::Expansion(bool walk) : m_granted(false) {
    static bool saidNesting = false, saidNodes = false;
    if (s_passes == 0 && s_nesting == 0)
        s_visited = 0;  // a use expanded on its own, outside any traversal, is a pass of its own
    if (s_nesting >= kMaxNesting) {
        if (!saidNesting)
            std::fprintf(stderr, "uses nested more than %d deep: the innermost draw nothing\n", kMaxNesting);
        saidNesting = true;
        return;
    }
    if (walk && s_visited >= kNodesPerPass) {
        if (!saidNodes)
            std::fprintf(stderr, "uses visited more than %lld nodes in one pass: the later ones draw nothing\n",
                         static_cast<long long>(kNodesPerPass));
        saidNodes = true;
        return;
    }
    m_granted = true;
    ++s_nesting;
    if (walk) ++s_visited;  // the target itself; walkChildren counts the nodes below it
}

xuiUseBudget::Expansion::~Expansion() {
    if (m_granted) --s_nesting;
}
