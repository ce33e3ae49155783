// Checks, as a drawing that lays the screen over begins (xuiDocument::layOver), the controls
// that appeared after the screen was laid over and marked nothing (xuiControl::followsLayOver).
// One drawn after the control that lays the screen is drawn with the whole screen from there on;
// one that the children added, removed or moved since put before it, or that no longer has it
// to follow, has its rectangle invalidated, as any control that appears. The drawn controls are
// walked in the rendering traversal's order up to the one that lays the screen; if that one no
// longer covers the screen, the whole screen is invalidated.
#pragma once
#include "xuiTraversal.h"

class xuiLaidOverOrderTraversal : public xuiTraversal {
public:
    explicit xuiLaidOverOrderTraversal(xuiDocument &document) : m_document(document) {}
    void apply(xuiNode *root) override;

protected:
    bool visit(xuiNode *node) override;
    bool visitControl(xuiControl *control) override;

private:
    xuiDocument &m_document;
};
