// Moves the rectangles that controls recorded in their own dirty lists into the document's
// dirty region (screen space); the controls' lists stay for the rendering traversal.
#pragma once
#include "xuiInheritingTraversal.h"

class xuiInvalidateTraversal : public xuiInheritingTraversal {
protected:
    bool visitControl(xuiControl *control) override;
    bool silenced() const override { return !m_render; }
};
