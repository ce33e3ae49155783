/*
 * Works out a fade's value over time and moves the faded node between its parent and a private
 * document. begin sets the course, advance adds time and finished compares the value with its end.
 * take records the node's parent, index and flags, draw renders the private document into layer A,
 * and restoreNode puts the node back from that record. The parent is held as a plain pointer, so
 * it must outlive the node's stay here.
 */
#include "qelFadeEvent.h"

#include <algorithm>
#include <cmath>

#include "xuiContainer.h"
#include "xuiDrawContext.h"
#include "xuiInvalidateTraversal.h"
#include "xuiKind.h"
#include "xuiRenderingTraversal.h"
#include "zeb.h"

namespace {

constexpr float kEndTolerance = 0.002f;
// While it waits, the faded node is traversed and drawn, never updated and given no events.
constexpr int32_t kCapturedFlags = xuiNode::kNodeFlagTraverse | xuiNode::kNodeFlagRender;

// Takes the node out of a group or container parent; its index there, or -1.
int32_t detach(xuiNode *node) {
    xuiNode *parent = node->parent();
    if (!parent) return -1;
    if (parent->isKindOf(kKindGroup)) {
        auto *group = static_cast<xuiGroup *>(parent);
        // The index is read before the removal, after which the group could no longer give it.
        const int32_t index = group->indexOf(node);
        group->removeChild(node);
        return index;
    }
    if (parent->isKindOf(kKindContainer)) {
        auto *container = static_cast<xuiContainer *>(parent);
        xuiControl *child = xuiContainer::asChild(node);
        const int32_t index = container->indexOf(child);
        container->removeChild(child);
        return index;
    }
    return -1;
}

void attach(xuiNode *parent, xuiNode *node, int32_t index) {
    if (parent->isKindOf(kKindGroup)) {
        static_cast<xuiGroup *>(parent)->insertChild(node, index);
    } else if (parent->isKindOf(kKindContainer)) {
        if (xuiControl *child = xuiContainer::asChild(node))
            static_cast<xuiContainer *>(parent)->insertChild(child, index);
    }
}

const xuiRect kScreen(0, 0, qelFadeEvent::kLayerWidth, qelFadeEvent::kLayerHeight);

std::shared_ptr<xuiTexture> newLayer(int32_t w, int32_t h) {
    auto image = std::make_shared<xuiTexture>();
    image->create(w, h);
    image->setAlpha(255, 0);
    return image;
}

}  // namespace

qelFadeEvent::~qelFadeEvent() {
    // The node waiting here belongs to its own document.
    restoreNode();
    m_document.removeAllChildren();
}

void qelFadeEvent::release() {
    m_layerA.reset();
    m_layerB.reset();
}

void qelFadeEvent::createLayers(const qelFadeEvent *sharing) {
    m_layerA = newLayer(kLayerWidth, kLayerHeight);
    // Ownership of a shared image is joint, so it survives until both fades let go. If fitLayer
    // later gives the other fade a new layer A, this layer B keeps the former image.
    m_layerB = sharing ? sharing->m_layerA : newLayer(kLayerWidth, kLayerHeight);
}

void qelFadeEvent::begin(float from, float to, float milliseconds, int32_t direction, qelFadeCallback callback) {
    m_from = from;
    m_change.start(to, milliseconds / 1000.0f);
    m_direction = direction;
    m_callback = callback;
}

float qelFadeEvent::currentValue(float elapsed) const {
    const float duration = m_change.duration();
    // A fade from 0 to 1 in 500 ms has a rate of 2 per second, so 0.25 s gives 0.5. A zero
    // duration gives an infinite rate, which the next lines turn into a finite value.
    const float rate = duration > 0.0f ? 1.0f / duration : INFINITY;
    const float value = m_from + rate * elapsed * (to() - m_from);
    // Infinity times zero, as at elapsed 0 with no duration, is NaN. std::clamp would let that
    // through, so the end value stands in for it.
    return std::isnan(value) ? to() : std::clamp(value, 0.0f, 1.0f);
}

float qelFadeEvent::advance(float dt) {
    m_change.step(dt);
    return currentValue(m_change.elapsed());
}

bool qelFadeEvent::finished() const { return std::fabs(currentValue(m_change.elapsed()) - to()) <= kEndTolerance; }

void qelFadeEvent::take(xuiNode *node) {
    // A node still held goes back first, because the lines below overwrite the record of its
    // place.
    restoreNode();
    m_node = node;
    m_savedFlags = node->flags();
    m_parent = node->parent();
    // Flags and parent are saved above, before detaching and setFlags change them. An index of -1
    // means that restoreNode will not reinsert the node.
    m_index = detach(node);
    node->setFlags(kCapturedFlags);
    m_document.removeAllChildren();
    m_document.addChild(node);
}

bool qelFadeEvent::draw(const xuiRect &area, uint32_t background) {
    // Everything is marked dirty so that the traversal draws the node whole, not just what
    // changed.
    m_document.invalidateAll();
    xuiInvalidateTraversal().apply(&m_document);
    bool inside = true;
    if (m_layerA) {
        fitLayer(area);
        m_layerOrigin = {area.x, area.y};
        // Drawn in screen coordinates and clipped to the screen, as into a layer over all of it.
        xuiDrawContext context(m_layerA.get(), m_layerOrigin, kScreen);
        context.clearRect(area, background);
        m_layerA->setAlpha(255, 0);
        xuiRenderingTraversal(context).apply(&m_document);
        m_layerA->setAlpha(255, 0);
        const xuiRect &drawn = context.blendedBounds();
        // The bounds come in layer coordinates and are moved to the screen's: with the area at
        // (300, 200), a drawing at (10, 20) is recorded at (310, 220).
        m_captured = drawn.isEmpty() ? drawn : xuiRect(drawn.x + area.x, drawn.y + area.y, drawn.w, drawn.h);
        // What a layer over the whole screen would hold past this one's edges.
        const xuiRect reached = context.reachedBounds();
        const xuiRect onScreen =
            xuiRect::intersection(xuiRect(reached.x + area.x, reached.y + area.y, reached.w, reached.h), kScreen);
        // Reach beyond the screen does not count, as a full-screen layer would lose it too. For an
        // area spanning x 300 to 500, a drawing that reaches 510 gives false, which tells the
        // caller to draw again over a larger area.
        inside = onScreen.isEmpty() || onScreen.isInside(area);
    }
    m_document.clearDirty();
    return inside;
}

bool qelFadeEvent::fitLayer(const xuiRect &area) {
    if (m_layerA->width() == area.w && m_layerA->height() == area.h) return false;
    m_layerA = newLayer(area.w, area.h);
    return true;
}

void qelFadeEvent::prepareLayer(const xuiRect &area) {
    // The null test must come first because fitLayer dereferences layer A. A layer already of the
    // right size is left as it is.
    if (m_layerA && fitLayer(area)) zebPrepareRenderTarget(m_layerA->image());
}

void qelFadeEvent::restoreNode() {
    if (m_node && m_parent && m_index >= 0) {
        m_node->setFlags(m_savedFlags);
        // The node leaves the private document before attach hands it to its old parent, so it is
        // not a child of both.
        m_document.removeChild(m_node);
        attach(m_parent, m_node, m_index);
    }
    // Clearing the record makes a repeated call do nothing, which take and the destructor rely on
    // when they call this without checking for a node.
    m_node = nullptr;
    m_parent = nullptr;
    m_savedFlags = 0;
    m_index = -1;
}
