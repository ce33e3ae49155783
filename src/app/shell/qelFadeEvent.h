// What the screen fade and the dialog fade share: the value from one end to the other over a
// duration, and the faded node, which waits in a private document while the fade runs and goes
// back into its parent at its old place and with its old flags.
#pragma once
#include <cstdint>
#include <memory>

#include "qelEvent.h"
#include "xuiDocument.h"
#include "xuiPoint.h"
#include "xuiTexture.h"
#include "xuiTimedChange.h"

class xuiNode;

class qelFadeEvent : public qelEvent {
public:
    static constexpr int32_t kFadeIn = 1;
    static constexpr int32_t kFadeOut = 2;
    static constexpr int32_t kLayerWidth = 1024;
    static constexpr int32_t kLayerHeight = 768;

    qelFadeEvent() : qelEvent(2) {}
    ~qelFadeEvent() override;

    // Gives back both layers' images.
    void release() override;
    // 1024 x 768 images for both layers, each with image alpha 255. Given another fade, layer B
    // is that fade's layer A: the fades run one at a time, the dialog fade draws the layers it
    // uses whole when it starts (the screen fade draws its node onto the screen and no layer),
    // and the one picture stays in memory.
    void createLayers(const qelFadeEvent *sharing = nullptr);

    // Starts over from `from` to `to` in the given time; the direction is kFadeIn or kFadeOut.
    void begin(float from, float to, float milliseconds, int32_t direction, qelFadeCallback callback);
    // The value after `elapsed` seconds: from + rate x elapsed x (to - from), clamped to 0..1.
    float currentValue(float elapsed) const;
    // Adds a frame's time and answers the value.
    float advance(float dt);
    // True once the value is within 0.002 of its end.
    bool finished() const;

    // Puts the node back where it was, with its flags.
    void restoreNode();

    float from() const { return m_from; }
    float to() const { return m_change.target(); }
    float elapsed() const { return m_change.elapsed(); }
    int32_t direction() const { return m_direction; }
    qelFadeCallback callback() const { return m_callback; }
    xuiNode *node() const { return m_node; }
    xuiDocument &document() { return m_document; }
    // Null before createLayers and after release.
    xuiTexture *layerA() { return m_layerA.get(); }
    xuiTexture *layerB() { return m_layerB.get(); }
    // The part of the screen the last capture drew the node into; the rest of layer A holds its
    // background.
    const xuiRect &captured() const { return m_captured; }
    // Where layer A's first pixel lies on the screen.
    xuiPoint layerOrigin() const { return m_layerOrigin; }

protected:
    // Takes the node out of its parent into the private document.
    void take(xuiNode *node);
    // Draws the private document into a layer A over the area of the screen, made anew when its
    // size differs. False when the drawing reached past the layer into the rest of the screen.
    bool draw(const xuiRect &area, uint32_t background);
    // Makes layer A anew for the area when its size differs, with the memory its drawing takes
    // written now, so that a later frame's drawing of that area into it does not fault it in.
    void prepareLayer(const xuiRect &area);

private:
    // Makes layer A anew at the area's size when its size differs; true when it did.
    bool fitLayer(const xuiRect &area);

    qelFadeCallback m_callback = nullptr;
    float m_from = 0.0f;
    xuiTimedChange<float> m_change;
    int32_t m_direction = 0;
    xuiNode *m_node = nullptr;
    xuiNode *m_parent = nullptr;
    int32_t m_savedFlags = 0;
    int32_t m_index = -1;
    xuiDocument m_document;
    std::shared_ptr<xuiTexture> m_layerA;
    std::shared_ptr<xuiTexture> m_layerB;
    xuiRect m_captured;
    xuiPoint m_layerOrigin;
};
