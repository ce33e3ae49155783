// The mouse pointer. The platform shows a system cursor chosen by name from three
// built-in pictures (arrow, hand, text beam); in addition this node follows the
// mouse every frame and can draw a textured shape of the document above
// everything, redrawing its area each frame through its own dirty rectangles.
#pragma once
#include <string>
#include <vector>
#include "xuiControl.h"
#include "zebPlatform.h"

class xuiTexture;

class xuiCursor : public xuiControl {
public:
    static constexpr int32_t kKind = kKindCursor;
    struct Shape {
        std::u16string name;
        xuiTexture *texture = nullptr;  // not owned
        int32_t hotspotX = 0;
        int32_t hotspotY = 0;
    };

    xuiCursor();
    ~xuiCursor() override;
    xuiCursor(const xuiCursor &) = delete;

    void update(float dt) override;
    void render(xuiDrawContext &context) override;

    // "hand" and "ibeam" choose those platform cursors, any other name the arrow.
    void setShape(const std::u16string &name);
    void addShape(const std::u16string &name, xuiPoint hotspot, xuiTexture *texture);
    void show();
    xuiPoint hotspotAdjusted(int32_t x, int32_t y) const;

    const std::vector<Shape> &shapes() const { return m_shapes; }
    int32_t currentShape() const { return m_currentShape; }
    const std::u16string &currentShapeName() const { return m_currentShapeName; }
    bool drawShape() const { return m_drawShape; }
    zebCursor *arrowCursor() const { return m_arrow; }
    zebCursor *handCursor() const { return m_hand; }
    zebCursor *beamCursor() const { return m_beam; }

private:
    bool validShape() const { return m_currentShape >= 0 && size_t(m_currentShape) < m_shapes.size(); }

    std::vector<Shape> m_shapes;
    bool m_drawShape = true;
    int32_t m_currentShape = 0;
    std::u16string m_currentShapeName;
    zebCursor *m_arrow = nullptr;
    zebCursor *m_hand = nullptr;
    zebCursor *m_beam = nullptr;
};

// The mouse position from the platform, (0, 0) while it is not bound.
xuiPoint xuiGetMousePosition();
