// The hidden-object scenes: a scene file's objects and playlist are taken out of it and shown in
// the main document in place of its placeholders until the scene is unloaded; and the way into
// a scene's game from the map.
#include "Exception.h"
#include "qelCollectableItemInterface.h"
#include "qelDialogInterface.h"
#include "qelDialogRegistry.h"
#include "qelEyeSpyAreaInterface.h"
#include "qelHiddenItemInterface.h"
#include "qelKind.h"
#include "qelLevelFiles.h"
#include "qelOwned.h"
#include "qelPdaInterface.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "xmlStringParser.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"

namespace {

// Where a hidden item flies when it is found: the device panel's item slot.
const xuiRect kHiddenItemTarget(71, 484, 58, 34);
// The scene's collectable kinds, each at the index of the profile's item set that holds it.
constexpr int32_t kSceneItemKinds[] = {kKindSpecialItem1, kKindSpecialItem2, kKindHiddenItem};

}  // namespace

qelEyeSpyAreaInterface *qelShell::eyeSpyArea() const {
    return dynamic_cast<qelEyeSpyAreaInterface *>(screenNode(kScreenEyeSpy));
}

void qelShell::loadScene(const std::u16string &name) {
    unloadScene();
    if (name.empty()) return;
    loadSceneDocument(name, qelNamedFile(u"scene_", name, u".kql"));
}

void qelShell::loadSceneDocument(const std::u16string &name, const std::u16string &path) {
    xuiNode *areaNode = screenNode(kScreenEyeSpy);
    auto *area = dynamic_cast<qelEyeSpyAreaInterface *>(areaNode);
    if (!area || !m_scene.objectsPlaceholder || !m_scene.playlistPlaceholder) return;
    // A name that gives no file name (empty, or one that would leave the archive's folder)
    // parses the scene without a string table.
    xmlStringTable sceneStrings;
    const xmlStringTable *strings = nullptr;
    if (const std::u16string table = qelNamedFile(u"scene_", name, u".xml"); !table.empty()) {
        xmlStringParser parser(sceneStrings);
        if (!parser.load(u"scene_" + name, dataFilePath(table, true))) {
            reportUnreadMember(table);
            throw Exception(u"qelApplication", 13955, u"string parser error");
        }
        strings = &sceneStrings;
    }
    m_scene.document = parseDocument(path, strings);
    if (m_scene.document) {
        m_scene.objects = qelDetachFirstNodeOfKind(m_scene.document, kKindEyeSpyObjects);
        qelReplaceNode(m_scene.objectsPlaceholder, m_scene.objects);
        m_scene.playlist = qelDetachFirstNodeOfKind(m_scene.document, kKindEyeSpyPlaylist);
        qelReplaceNode(m_scene.playlistPlaceholder, m_scene.playlist);
    }
    prepareSceneItems(name);
    area->setPlaylist(m_scene.playlist);
    if (m_scene.playlist) area->findAnimationTemplates();
    area->buildObjectIndex();
    area->setName(name, m_profile && m_profile->unlimited);
    m_rootDocument.invalidate(xuiRect(0, 0, 1024, 768));
}

// The scene's special and hidden items know the application; an item the player already holds,
// or every item in an unlimited run, is hidden.
void qelShell::prepareSceneItems(const std::u16string &name) {
    std::vector<xuiNode *> items;
    for (int32_t itemSet = 0; itemSet < int32_t(std::size(kSceneItemKinds)); ++itemSet) {
        qelFindAllNodes(kSceneItemKinds[itemSet], items, m_scene.objects);
        for (xuiNode *item : items) {
            if (auto *hidden = dynamic_cast<qelHiddenItemInterface *>(item)) hidden->setFlightTarget(kHiddenItemTarget);
            if (auto *owned = dynamic_cast<qelOwned *>(item)) owned->setOwner(this);
            // Only the first kind's set is asked about the item itself.
            const xuiNode *asked = itemSet == 0 ? item : nullptr;
            if (m_profile && (m_profile->hasItem(itemSet, name, asked) || m_profile->unlimited))
                item->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        }
    }
}

void qelShell::collectSceneItems() {
    qelEyeSpyAreaInterface *area = eyeSpyArea();
    if (!area) return;
    std::vector<xuiNode *> items;
    for (int32_t kind : kSceneItemKinds) {
        qelFindAllNodes(kind, items, screenNode(kScreenEyeSpy));
        for (xuiNode *node : items) {
            auto *item = dynamic_cast<qelCollectableItemInterface *>(node);
            if (item && item->waitsInScene()) item->collect();
        }
        if (kind == kKindSpecialItem1 && m_pda) m_pda->updateSpecialItemIcons(area->name(), 0, true);
    }
}

void qelShell::unloadScene() {
    if (m_scene.document) collectSceneItems();
    discardScene();
}

void qelShell::discardScene() {
    qelEyeSpyAreaInterface *area = eyeSpyArea();
    if (!area || !m_scene.objectsPlaceholder || !m_scene.playlistPlaceholder || !m_scene.document) return;
    area->restoreImages();
    unloadSceneFrom(m_scene);
    area->setPlaylist(m_scene.playlistPlaceholder);
    area->findAnimationTemplates();
    m_rootDocument.invalidateAll();
}

void qelShell::unloadSceneFrom(qelSceneRecord &scene) {
    if (scene.document) xuiDeleteLater(scene.document);
    scene.document = nullptr;
    qelPutPlaceholderBack(scene.objects, scene.objectsPlaceholder);
    qelPutPlaceholderBack(scene.playlist, scene.playlistPlaceholder);
}

void qelShell::enterScene(const std::u16string &name) {
    for (int32_t slot : {qelDialogRegistry::kHowToPlayGameDlg, qelDialogRegistry::kContinueMissionDlg}) {
        const qelDialogInterface *open = m_dialogs.panel(slot);
        if (open && open->state() == qelDialogInterface::kOpen) hideDialog(m_dialogs[slot], 0.0f);
    }
    m_sceneName = name;
    if (m_profile && m_profile->unlimited) m_currentLevel = findLevelByScene(name);
    m_delayTimer.stop();
    switch (m_sceneGameChoice) {
        case 0:
            setScreen(kScreenEyeSpy, true);
            break;
        case 1:
            loadPlaceGame(m_sceneName);
            setScreen(kScreenPlaceGame, true);
            break;
        case 2:
            loadSpotDifference(m_sceneName);
            setScreen(kScreenSpotDifference, true);
            break;
        default:
            break;
    }
}

void qelShell::loadPlaceGame(const std::u16string &name) {
    unloadLevelDocument(kModePlaceGame);
    if (name.empty()) return;
    loadLevelDocument(kModePlaceGame, qelNamedFile(u"place_", name, u".pog"));
}

void qelShell::loadSpotDifference(const std::u16string &name) {
    if (name.empty()) return;
    loadSpotDifferenceDocument(name, qelNamedFile(u"spot_", name, u".std"));
}
