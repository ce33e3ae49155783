#include "qelFadeScreenEvent.h"

#include "xuiInvalidateTraversal.h"
#include "xuiRenderingTraversal.h"

void qelFadeScreenEvent::hold(xuiNode *node) {
    take(node);
    m_screenShowsNode = false;
}

void qelFadeScreenEvent::drawNode(xuiDrawContext &context) {
    xuiDocument &waiting = document();
    waiting.invalidateAll();
    xuiInvalidateTraversal().apply(&waiting);
    // The drawing leaves the document clean.
    xuiRenderingTraversal(context).apply(&waiting);
}
