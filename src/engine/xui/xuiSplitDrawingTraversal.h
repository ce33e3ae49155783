// Draws one part of an area split at a node, as the rendering traversal draws the dirty region:
// up to the node (the area is the region until the node is drawn, nothing after it) or from past
// it (the area joins the region once the walk has passed the node, for what comes after it, the
// overlays of the containers around it included). Drawn one after the other, the two parts draw
// what a drawing of the whole area draws, in its order, each control once. Whatever the region
// held before is dropped.
#pragma once
#include "xuiRect.h"
#include "xuiRenderingTraversal.h"

class xuiDocument;

class xuiSplitDrawingTraversal : public xuiRenderingTraversal {
public:
    enum class Part { kUpTo, kPast };

    xuiSplitDrawingTraversal(xuiDrawContext &context, xuiDocument &document, const xuiNode *node, const xuiRect &area,
                             Part part)
        : xuiRenderingTraversal(context), m_document(document), m_node(node), m_area(area), m_part(part) {}
    // The root holds the document.
    void apply(xuiNode *root) override;

protected:
    bool visit(xuiNode *node) override;

private:
    xuiDocument &m_document;
    const xuiNode *m_node;
    xuiRect m_area;
    Part m_part;
};
