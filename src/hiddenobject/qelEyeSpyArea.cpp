// The scene controller's binding, its shown-list questions, the find records and the restore of
// a scene from them.
#include "qelEyeSpyArea.h"

#include <algorithm>
#include <set>

#include "ArgumentException.h"
#include "qelApplication.h"
#include "qelEyeSpyAnimation.h"
#include "qelEyeSpyImage.h"
#include "qelEyeSpyPlaylist.h"
#include "qelEyeSpySet.h"
#include "qelInteractiveSet.h"
#include "qelListEntryRecord.h"
#include "qelPlayerProfile.h"
#include "qelSceneRestore.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"

namespace {

// The order must match the template indices: findAnimationTemplates stores the node found for
// entry i in m_templates[i].
constexpr std::u16string_view kTemplateIds[qelEyeSpyArea::kTemplateCount] = {
    u"eyespyanimhint", u"eyespyanimsucess", u"eyespyanimminisucess", u"eyespyanimwrong", u"eyespyanimpda",
};

// One character is built from the slot, so this works for slots 0 to 9 only; slot 3 gives
// scroll_line3.
std::u16string scrollLineId(int32_t slot) { return u"scroll_line" + std::u16string(1, char16_t(u'0' + slot)); }

}  // namespace

qelEyeSpyArea::qelEyeSpyArea() : xuiContainer(kKindEyeSpyArea) {}

qelEyeSpyArea::~qelEyeSpyArea() = default;

bool qelEyeSpyArea::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindEyeSpyArea, kKindContainer, kKindControl});
}

// ---- Binding and scene documents.

void qelEyeSpyArea::setPlaylist(xuiNode *playlist) {
    // The index names the sets of the playlist it was built from.
    m_objectIndex.clear();
    // When the cast yields null the area has no playlist, and the methods that need one return
    // early. The index stays empty until buildObjectIndex runs again, so findSet returns null
    // until then.
    m_playlist = xuiCast<qelEyeSpyPlaylist>(playlist);
    if (m_playlist) m_playlist->setArea(this);
}

qelEyeSpyAnimation *qelEyeSpyArea::findAnimationTemplate(const std::u16string &id) const {
    return xuiNodeSearchTraversal::findById<qelEyeSpyAnimation>(childAt(0), id);
}

void qelEyeSpyArea::findAnimationTemplates() {
    // The search is repeated while one of these is unset. The other two templates do not trigger
    // it when they alone are absent, but each pass looks up all of them again and overwrites the
    // old pointers, with null where nothing is found.
    const bool missing = !m_playlist || !m_hint || !m_clock || !m_templates[kHintTemplate] ||
                         !m_templates[kWrongTemplate] || !m_templates[kSuccessTemplate];
    if (!missing || !childAt(0)) return;
    for (int32_t index = 0; index < kTemplateCount; ++index) {
        qelEyeSpyAnimation *found = findAnimationTemplate(std::u16string(kTemplateIds[index]));
        m_templates[size_t(index)] = found;
        if (!found) continue;
        found->setFrameTime(index == kHintTemplate ? kHintFrameTime : kFrameTime);
        found->setPlayCount(1);
    }
}

// Maps each image id to the one set that holds it. An id used twice, even within one set, throws,
// because a find record names its object by id and could not be traced back to a single set.
void qelEyeSpyArea::buildObjectIndex() {
    if (!m_playlist) return;
    m_objectIndex.clear();
    for (qelEyeSpySet *set : m_playlist->sets())
        for (qelEyeSpyImage *image : set->images())
            if (!m_objectIndex.emplace(image->id(), set).second)
                throw ArgumentException(u"qelEyeSpyArea", 326, u"non unique object id found");
}

void qelEyeSpyArea::setName(const std::u16string &name, bool unlimited) {
    // The name goes into each find record and into the restore plan, so the prefix gives the same
    // scene a different name in each mode.
    m_name = unlimited ? u"unlimited_" + name : name;
}

void qelEyeSpyArea::restoreImages() {
    // Counting down keeps the indexes still to be visited valid if restoreParent takes an image
    // out of this area.
    for (int32_t index = childCount(); index-- > 0;)
        if (auto *image = xuiCast<qelEyeSpyImage>(childAt(index))) image->restoreParent();
    restoreItems();
}

// ---- Starting or resuming a scene.

void qelEyeSpyArea::resetScene() {
    m_hintUsed = false;
    m_sceneComplete = false;
    // The area deletes these copies itself. Each is taken out of its parent first, which would
    // otherwise keep a pointer to a deleted child, and the list is cleared right after the loop
    // for the same reason.
    for (qelEyeSpyAnimation *copy : m_liveAnimations) {
        copy->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        if (auto *parent = xuiCast<xuiContainer>(copy->parent())) parent->removeChild(copy);
        delete copy;
    }
    m_liveAnimations.clear();
    // The hint's sparkle ended and hidden.
    if (qelEyeSpyAnimation *hint = m_templates[kHintTemplate]) hint->animationCycleEnded();
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        if (xuiNode *line = xuiNodeSearchTraversal::findById<xuiImage>(this, scrollLineId(slot));
            line && line->isKindOf(kKindUbImage))
            line->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
}

// The layer is the first child of the first child of the area's first child. The result is null as
// soon as one step is not a container, so callers must test it.
xuiContainer *qelEyeSpyArea::objectLayer() const {
    auto *first = xuiCast<xuiContainer>(childAt(0));
    auto *second = first ? xuiCast<xuiContainer>(first->childAt(0)) : nullptr;
    return second ? xuiCast<xuiContainer>(second->childAt(0)) : nullptr;
}

void qelEyeSpyArea::resetFoundImages() {
    // The idle time restarts even when the document has no object layer to reset.
    m_idleTimer.start(kIdleTime);
    m_idleNotice = false;
    xuiContainer *layer = objectLayer();
    if (!layer) return;
    // Resetting an image may move it within the layer: walk a copy of the children.
    const std::vector<xuiControl *> children = layer->children();
    for (xuiControl *child : children)
        if (child->isKindOf(kKindEyeSpyImage)) static_cast<qelEyeSpyImage *>(child)->resetFound();
}

void qelEyeSpyArea::restoreListEntries(const std::vector<std::u16string> &entries, bool unlimited) {
    if (m_playlist) m_playlist->restoreEntries(entries, unlimited);
}

void qelEyeSpyArea::refillList() {
    if (m_playlist && m_profile) m_playlist->fillEntries(m_profile->unlimited);
}

bool qelEyeSpyArea::unlimited() const { return m_profile && m_profile->unlimited; }

qelFindRecord::Visit qelEyeSpyArea::visit() const {
    if (!m_profile) return {};
    return {m_profile->gamesPlayed, m_profile->missions, m_profile->mission};
}

// ---- The shown list.

void qelEyeSpyArea::clearList() {
    if (m_playlist) m_playlist->clearEntries();
}

// Slots that are empty or entirely found are left out, so a position in the result is not a slot
// number; the slot is therefore written into each text. With only slots 0 and 2 open, the two
// entries carry 0 and 2. A negative current index is raised to 0 before the cast, which would
// otherwise turn it into a huge index.
std::vector<std::u16string> qelEyeSpyArea::getListEntries() const {
    std::vector<std::u16string> entries;
    if (!m_playlist) return entries;
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        const qelEyeSpySet *set = m_playlist->entry(slot);
        if (!set || set->entirelyFound()) continue;
        // A set without an image at its current index has nothing to name.
        if (const qelEyeSpyImage *image = set->imageAt(size_t(std::max(set->currentIndex(), 0))))
            entries.push_back(qelListEntryRecord::text(image->id(), slot));
    }
    return entries;
}

// Empty slots count as found, as does a missing playlist, so a list with nothing in it is
// complete. anyListEntryFound ignores empty slots and answers false for the same list.
bool qelEyeSpyArea::allListEntriesFound() const {
    if (!m_playlist) return true;
    const std::vector<qelEyeSpySet *> &shown = m_playlist->shown();
    return std::all_of(shown.begin(), shown.end(),
                       [](const qelEyeSpySet *set) { return !set || set->entirelyFound(); });
}

bool qelEyeSpyArea::anyListEntryFound() const {
    if (!m_playlist) return false;
    const std::vector<qelEyeSpySet *> &shown = m_playlist->shown();
    return std::any_of(shown.begin(), shown.end(), [](const qelEyeSpySet *set) { return set && set->entirelyFound(); });
}

int32_t qelEyeSpyArea::countFoundListEntries() const {
    if (!m_playlist) return 0;
    const std::vector<qelEyeSpySet *> &shown = m_playlist->shown();
    // Retired sets are left out of this count even when all their images are found.
    return int32_t(std::count_if(shown.begin(), shown.end(),
                                 [](const qelEyeSpySet *set) { return set && set->allFound() && !set->retired(); }));
}

int32_t qelEyeSpyArea::countOpenListEntries() const {
    if (!m_playlist) return 0;
    const std::vector<qelEyeSpySet *> &shown = m_playlist->shown();
    const auto done =
        std::count_if(shown.begin(), shown.end(), [](const qelEyeSpySet *set) { return set && set->allImagesDone(); });
    // Only sets that are done are subtracted, so an empty slot counts as open: 12 slots with 3
    // done and 2 empty give 9.
    return int32_t(shown.size()) - int32_t(done);
}

void qelEyeSpyArea::queueNextSet(qelEyeSpySet *set) {
    if (m_playlist) m_playlist->queueNextSet(set);
}

bool qelEyeSpyArea::checkSetFound(qelEyeSpySet *set) const { return set && set->checkAllFound(); }

qelEyeSpySet *qelEyeSpyArea::findSet(const std::u16string &objectId) const {
    const auto found = m_objectIndex.find(objectId);
    return found == m_objectIndex.end() ? nullptr : found->second;
}

// The position returned is the one imageAt takes when restoreFindRecords looks the image up again;
// -1 means the set does not hold the id.
int32_t qelEyeSpyArea::findImageIndex(const qelEyeSpySet &set, const std::u16string &objectId) {
    const std::vector<qelEyeSpyImage *> &images = set.images();
    const auto found = std::find_if(images.begin(), images.end(),
                                    [&](const qelEyeSpyImage *image) { return image->id() == objectId; });
    return found == images.end() ? -1 : int32_t(found - images.begin());
}

// ---- Find records.

void qelEyeSpyArea::addFindRecord(int32_t slot, const std::u16string &id, bool unlimited) {
    // Element 1 holds the records of the unlimited mode and element 0 the others. The name and
    // visit written here are the values restoreFindRecords hands to the plan.
    m_findRecords[unlimited ? 1 : 0].push_back(qelFindRecord::text(m_name, visit(), slot, id));
}

std::vector<std::u16string> qelEyeSpyArea::getFindRecords(bool unlimited) const {
    return m_findRecords[unlimited ? 1 : 0];
}

void qelEyeSpyArea::replaceFindRecords(bool unlimited, std::vector<std::u16string> records) {
    m_findRecords[unlimited ? 1 : 0] = std::move(records);
}

void qelEyeSpyArea::clearFindRecords(bool unlimited) { m_findRecords[unlimited ? 1 : 0].clear(); }

// Acts only on a multi-step set whose first step is found and whose second is not. The events bit
// is left as it was. During a restore, a later find of the second step clears the flags set here
// again.
void qelEyeSpyArea::showNextStep(qelEyeSpySet *set) {
    auto *steps = dynamic_cast<qelInteractiveSet *>(set);
    if (!steps || !steps->multiStep() || !steps->stepFound(0) || steps->stepFound(1)) return;
    qelEyeSpyImage *second = steps->imageAt(1);
    if (!second || !second->isKindOf(kKindInteractiveStartItem)) return;
    second->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
    second->invalidate();
}

// Needs a playlist, which restoreFindRecords has checked. The delete must stay last, since the
// steps before it still read the set or detach it from the index, its images, the slots and the
// playlist.
void qelEyeSpyArea::removeSet(qelEyeSpySet *set) {
    // The picture shows what the earlier visit's use of an item left.
    if (auto *interactive = dynamic_cast<qelInteractiveSet *>(set)) interactive->showAsUsed();
    // Nothing may keep the set once it is deleted: the index and its images' back pointers.
    std::erase_if(m_objectIndex, [set](const auto &entry) { return entry.second == set; });
    for (qelEyeSpyImage *image : set->images()) image->setSet(nullptr);
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        if (m_playlist->entry(slot) == set) m_playlist->setEntry(slot, nullptr);
    m_playlist->removeChild(set);
    delete set;
}

void qelEyeSpyArea::restoreFindRecords(bool unlimited) {
    if (!m_playlist) return;
    m_playlist->resetEntries();
    // This copy keeps the positions used by the plan fixed while removeSet shrinks the playlist:
    // once set 2 is gone, set 5 is still at 5 here.
    const std::vector<qelEyeSpySet *> sets = m_playlist->sets();
    const auto position = [&](const qelEyeSpySet *set) {
        return int32_t(std::find(sets.begin(), sets.end(), set) - sets.begin());
    };
    // Turns an object id into a set position and an image position. It relies on the index from
    // buildObjectIndex; an id that is not in it gives no place.
    const qelSceneRestore::Lookup lookup = [&](const std::u16string &id) -> std::optional<qelSceneRestore::Place> {
        const qelEyeSpySet *set = findSet(id);
        const int32_t image = set ? findImageIndex(*set, id) : -1;
        if (image < 0) return std::nullopt;
        return qelSceneRestore::Place{position(set), image};
    };
    std::vector<std::u16string> &records = m_findRecords[unlimited ? 1 : 0];
    const qelSceneRestore::Plan plan =
        qelSceneRestore::plan(records, m_name, visit(), unlimited, m_playlist->childCount(), lookup);
    // Finds are applied before sets are removed, because sets still holds the pointers of deleted
    // ones. Each find marks its image found and done, hides it and puts its set back in the
    // recorded slot.
    for (const qelSceneRestore::Find &find : plan.finds) {
        qelEyeSpySet *set = sets[size_t(find.place.set)];
        qelEyeSpyImage *image = set->imageAt(size_t(find.place.image));
        image->setFound(true);
        image->setDone(true);
        image->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        showNextStep(set);
        m_playlist->setEntry(find.slot, set);
    }
    // Each index may occur only once in the plan, as a second removal would use a deleted set.
    for (int32_t index : plan.removedSets) removeSet(sets[size_t(index)]);
    // The erased positions refer to the records as the plan read them, so nothing may add or drop
    // records between the two calls.
    qelSceneRestore::eraseRecords(records, plan.erasedRecords);
}
