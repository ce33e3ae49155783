// Base of every scene-graph node: a kind fixed by the concrete class, a parent link, four flag
// bits the traversals obey, and a text id by which the loader and the game find nodes.
#pragma once
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "xuiKind.h"

class xuiNode {
public:
    // The flag bits: without "traverse" no traversal enters the node or anything below it; the
    // other three switch the node off for the update, drawing or event traversal.
    static constexpr int32_t kNodeFlagTraverse = 1;
    static constexpr int32_t kNodeFlagUpdate = 2;
    static constexpr int32_t kNodeFlagRender = 4;
    static constexpr int32_t kNodeFlagEvents = 8;
    static constexpr int32_t kNodeFlagsAll = 15;
    // The sets a shown node carries: drawn and stepped, and also reached by input.
    static constexpr int32_t kNodeFlagsUpdateRender = kNodeFlagUpdate | kNodeFlagRender;
    static constexpr int32_t kNodeFlagsUpdateRenderEvents = kNodeFlagsUpdateRender | kNodeFlagEvents;

    explicit xuiNode(int32_t kind = kKindNode);
    // Copies kind, parent link and flags; the id is not copied.
    xuiNode(const xuiNode &other);
    xuiNode &operator=(const xuiNode &) = delete;
    virtual ~xuiNode();

    // The engine's family table: 2 any control, 5 any container, 14 any group, 18 any resource.
    virtual bool isKindOf(int32_t kind) const;
    virtual void parentChanged(xuiNode *newParent);
    virtual void flagsChanged(int32_t flags);

    // The family table applied to a node of kind `own` (what xuiNode::isKindOf answers).
    static bool kindMatches(int32_t own, int32_t asked);

    int32_t kind() const { return m_kind; }
    xuiNode *parent() const { return m_parent; }
    int32_t flags() const { return m_flags; }
    bool hasFlags(int32_t bits) const { return (m_flags & bits) == bits; }
    const std::u16string &id() const { return m_id; }
    void setId(std::u16string id) { m_id = std::move(id); }

    // Stores the parent, then calls parentChanged with it.
    void setParent(xuiNode *parent);
    // The topmost ancestor, or the node itself when it has no parent. Remembered until a node
    // that has held others changes its parent, so that finding the root is not a climb each time.
    xuiNode *top() const;
    // Sets (on) or clears the bits, then calls flagsChanged with the resulting word (always).
    void setFlag(int32_t bits, bool on);
    // Replaces the whole word, then calls flagsChanged.
    void setFlags(int32_t flags);

protected:
    // The body of an isKindOf override: true for the kinds the class lists, every other kind
    // asked of the engine's family table, e.g. `return answersKinds(kind, {kKindScore, kKindControl});`.
    bool answersKinds(int32_t asked, std::initializer_list<int32_t> own) const {
        return std::find(own.begin(), own.end(), asked) != own.end() || xuiNode::isKindOf(asked);
    }

private:
    // Moves on whenever a node that holds others changes its parent: every remembered top is
    // then stale.
    static uint64_t s_treeChanges;

    int32_t m_kind;
    xuiNode *m_parent = nullptr;
    mutable xuiNode *m_top = nullptr;
    mutable uint64_t m_topChanges = 0;  // s_treeChanges when m_top was found; 0 for none
    bool m_heldNodes = false;           // some node has taken this one as its parent
    int32_t m_flags = kNodeFlagsAll;
    std::u16string m_id;
};

// The node as a T when it answers T::kKind, else null: the one downcast after a kind test, so
// the test and the class it implies cannot drift apart. Every node class declares kKind, the
// kind that all its nodes answer (its own, or its family's).
template <class T>
T *xuiCast(xuiNode *node) {
    return node && node->isKindOf(T::kKind) ? static_cast<T *>(node) : nullptr;
}
template <class T>
const T *xuiCast(const xuiNode *node) {
    return node && node->isKindOf(T::kKind) ? static_cast<const T *>(node) : nullptr;
}
