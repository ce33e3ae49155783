// A kind of item of the falling-tile games, read from the level: its pictures, the frame grid and
// frame time of its animation, its offset on a cell, and its own size, which centres new items
// on their cells. Its type number comes from its id: "item0" is 1 up to "item20", 21; any other
// id is 0, a type whose items never match.
#pragma once
#include <cstdint>
#include <string_view>

#include "xuiControl.h"
#include "xuiPoint.h"

class xuiTexture;

class qelFallingItemType : public xuiControl {
public:
    static constexpr int32_t kMaxTypes = 21;

    explicit qelFallingItemType(int32_t kind) : xuiControl(kind) {}

    struct Frames {
        int32_t width = 0;
        int32_t height = 0;
        float seconds = 0.0f;
    };
    void setTextures(xuiTexture *still, xuiTexture *animated) {
        m_static = still;
        m_animated = animated;
    }
    xuiTexture *staticTexture() const { return m_static; }
    xuiTexture *animatedTexture() const { return m_animated; }
    void setFrames(Frames frames) { m_frames = frames; }
    const Frames &frames() const { return m_frames; }
    void setOffset(xuiPoint offset) { m_offset = offset; }
    xuiPoint offset() const { return m_offset; }
    int32_t typeNumber() const { return typeNumberOf(id()); }

    static int32_t typeNumberOf(std::u16string_view id);

private:
    xuiTexture *m_static = nullptr;
    xuiTexture *m_animated = nullptr;
    Frames m_frames;
    xuiPoint m_offset;
};
