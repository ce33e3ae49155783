// Base of every scene-graph node: a kind fixed by the concrete class, a parent link, four flag
// bits the traversals obey, and a text id by which the loader and the game find nodes.
#pragma once
#include <cstdint>
#include <string>

// Node kinds of the engine (game classes use 101 to 222).
enum : int32_t {
    kKindNode = 1,
    kKindControl = 2,
    kKindButton = 3,
    kKindCheckbox = 4,
    kKindContainer = 5,
    kKindFrame = 7,
    kKindImage = 8,
    kKindLabel = 9,
    kKindSlider = 10,
    kKindUse = 11,
    kKindCursor = 12,
    kKindCursorShape = 13,
    kKindGroup = 14,
    kKindDocument = 15,
    kKindKern = 16,
    kKindCharInfo = 17,
    kKindResource = 18,
    kKindAudioStream = 19,
    kKindFont = 20,
    kKindMusicPlayer = 21,
    kKindMusicTrack = 22,
    kKindSFX = 23,
    kKindTexture = 24,
    kKindDialog = 197,
};

enum : int32_t {
    kNodeFlagTraverse = 1,
    kNodeFlagUpdate = 2,
    kNodeFlagRender = 4,
    kNodeFlagEvents = 8,
    kNodeFlagsAll = 15,
};

class xuiNode {
public:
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
    // Sets (on) or clears the bits, then calls flagsChanged with the resulting word (always).
    void setFlag(int32_t bits, bool on);
    // Replaces the whole word, then calls flagsChanged.
    void setFlags(int32_t flags);

private:
    int32_t m_kind;
    xuiNode *m_parent = nullptr;
    int32_t m_flags = kNodeFlagsAll;
    std::u16string m_id;
};
