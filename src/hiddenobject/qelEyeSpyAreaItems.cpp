// The scene controller's parts that belong to the scene's items: an interactive item held or
// flying back blocks the sets after its own, the ordered steps of interactive sets, the use of an
// item on its end item, a missed click offered to the special and hidden items, the hints on
// interactive items, pausing the items, and the items going back to their scene.
#include <algorithm>
#include <vector>

#include "qelApplication.h"
#include "qelEyeSpyArea.h"
#include "qelEyeSpyPlaylist.h"
#include "qelHiddenItem.h"
#include "qelInteractiveDragItem.h"
#include "qelInteractiveEndItem.h"
#include "qelInteractiveSet.h"
#include "qelInteractiveStartItem.h"
#include "qelScore.h"
#include "qelSpecialItem2.h"
#include "xuiEvent.h"
#include "xuiEventTraversal.h"
#include "xuiTruncate.h"

static_assert(qelEyeSpyArea::kNotFoundSfx == qelEyeSpyItemArea::kNotFoundSound);

namespace {

// The scene's collectable kinds, in the order a missed click is offered to them.
constexpr int32_t kCollectableKinds[] = {kKindSpecialItem1, kKindSpecialItem2, kKindHiddenItem};

// Whether the image before this one in its set is not found yet (false for the first image).
bool predecessorOpen(const qelEyeSpySet &set, const qelEyeSpyImage *image) {
    const std::vector<qelEyeSpyImage *> &images = set.images();
    const auto at = std::find(images.begin(), images.end(), image);
    return at != images.begin() && at != images.end() && !(*(at - 1))->found();
}

}  // namespace

bool qelEyeSpyArea::itemBlocksClick(const qelEyeSpyImage *image) const {
    const auto *item = xuiCast<qelInteractiveStartItem>(image);
    return item && (item->itemState() == qelInteractiveItem::kItemHeld || item->held());
}

bool qelEyeSpyArea::stepRefused(qelEyeSpySet *set, qelEyeSpyImage *image) {
    auto *item = xuiCast<qelInteractiveStartItem>(image);
    const auto *interactive = xuiCast<qelInteractiveSet>(set);
    if (!item || !interactive) return false;
    if (interactive->multiStep()) return predecessorOpen(*interactive, image);
    // A sequence's item may be picked up early, but is then refused on its end item.
    if (interactive->sequenceStep()) item->setOutOfOrder(predecessorOpen(*interactive, image));
    return false;
}

// Each kind's pass offers the click to its items in tree order until one takes it; an item takes
// it when this offer starts its found animation.
bool qelEyeSpyArea::offerMissToItems(int32_t x, int32_t y) {
    xuiEvent click;
    click.type = xuiEventMouseButtonDown;
    click.button = 1;
    click.x = uint16_t(x);
    click.y = uint16_t(y);
    bool taken = false;
    std::vector<xuiNode *> items;
    for (const int32_t kind : kCollectableKinds) {
        qelFindAllNodes(kind, items, itemRoot());
        for (xuiNode *node : items) {
            auto *item = dynamic_cast<qelSpecialItem1 *>(node);
            if (!item || item->state() != qelSpecialItem1::kIdle) continue;
            xuiEventTraversal(click).apply(item);
            if (item->state() == qelSpecialItem1::kIdle) continue;
            taken = true;
            break;
        }
    }
    return taken;
}

qelEyeSpyArea::HintRule qelEyeSpyArea::hintRule(const qelEyeSpySet *set) const {
    const auto *interactive = xuiCast<qelInteractiveSet>(set);
    if (!interactive) return HintRule::anyUnfound;
    if (interactive->multiStep()) return HintRule::multiStep;
    return interactive->sequenceStep() ? HintRule::firstUnfound : HintRule::anyUnfound;
}

void qelEyeSpyArea::spawnItemHints(qelEyeSpyImage *image) {
    auto *item = xuiCast<qelInteractiveStartItem>(image);
    if (!item) {
        spawnHint(image->rect());
        return;
    }
    // An item in the player's hand, or on its way back, is not pointed at; its end item is.
    if (item->itemState() != qelInteractiveItem::kItemHeld && !item->held()) spawnHint(item->rect());
    if (const qelInteractiveEndItem *end = item->usedEndItem()) spawnHint(end->rect());
}

void qelEyeSpyArea::useItem(qelInteractiveStartItem *item) {
    const qelInteractiveEndItem *end = item ? item->endItem() : nullptr;
    if (!end) return;
    spawnSuccess(end->rect());
    qelEyeSpySet *set = item->set();
    if (!set) return;
    if (m_score) {
        m_score->addObjectPicked(end->rect().x, end->rect().y);
        if (set->checkAllFound() && m_score->owner()) m_score->countSearchBonus(m_hintUsed);
    }
    if (owner()) owner()->eyeSpyObjectFound(set);
    const xuiRect entry = set->getRect(true);
    spawnPdaAnimation(xuiTruncate(float(entry.x) + 0.5f * float(entry.w)),
                      xuiTruncate(float(entry.y) + 0.5f * float(entry.h)));
    // A drag item is recorded as the start item the list names.
    const qelInteractiveStartItem *recorded = item;
    if (const auto *drag = xuiCast<qelInteractiveDragItem>(item)) recorded = drag->startItem();
    if (recorded) addFindRecord(set->slot(), recorded->id(), unlimited());
    showNextStep(set);
}

void qelEyeSpyArea::setListEntriesHidden(bool hidden) {
    if (m_playlist) m_playlist->setEntriesHidden(hidden);
}

void qelEyeSpyArea::setItemsHidden(bool hidden) {
    setListEntriesHidden(hidden);
    std::vector<xuiNode *> items;
    for (const int32_t kind : kCollectableKinds) {
        qelFindAllNodes(kind, items, itemRoot());
        // Items hidden from the scene (collected, or held by the player already) stay out of it.
        for (xuiNode *item : items)
            if (hidden || item->hasFlags(kNodeFlagRender)) item->setFlag(kNodeFlagUpdate | kNodeFlagEvents, !hidden);
    }
}

void qelEyeSpyArea::restoreItems() {
    for (int32_t index = childCount(); index-- > 0;) {
        xuiControl *child = childAt(index);
        if (auto *item = dynamic_cast<qelInteractiveStartItem *>(child))
            item->returnHome();
        else if (auto *collectable = dynamic_cast<qelSpecialItem1 *>(child))
            collectable->returnHome();
    }
}
