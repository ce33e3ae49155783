// The fade of a screen's node: in from black or over the last frame, or out to black.
#pragma once
#include "qelFadeEvent.h"

class qelFadeScreenEvent : public qelFadeEvent {
public:
    // Whether the screen still shows exactly layer A as a frame of the cross-fade drew it there
    // whole and opaque, so that the next frame need not draw it again.
    bool screenShowsLayer() const { return m_screenShowsLayer; }
    void setScreenShowsLayer(bool shown) { m_screenShowsLayer = shown; }

private:
    bool m_screenShowsLayer = false;
};
