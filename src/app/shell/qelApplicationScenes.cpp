// The hidden-object scenes: a scene file's objects and playlist are taken out of it and shown in
// the main document in place of its placeholders until the scene is unloaded; and the way into
// a scene's game from the map.
#include "Exception.h"
#include "qelApplication.h"
#include "qelEyeSpyAreaInterface.h"
#include "qelHiddenItemInterface.h"
#include "qelKind.h"
#include "qelLevelFiles.h"
#include "qelOwned.h"
#include "qelScreens.h"
#include "xmlStringParser.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"

namespace {

// Where a hidden item flies when it is found: the device panel's item slot.
const xuiRect kHiddenItemTarget(71, 484, 58, 34);

}  // namespace

void qelApplication::loadScene(const std::u16string &name) {
    unloadScene();
    if (name.empty()) return;
    loadSceneDocument(name, qelNamedFile(u"scene_", name, u".kql"));
}

void qelApplication::loadSceneDocument(const std::u16string &name, const std::u16string &path) {
    xuiNode *areaNode = m_screenNodes[kScreenEyeSpy];
    auto *area = dynamic_cast<qelEyeSpyAreaInterface *>(areaNode);
    if (!area || !m_scene.objectsPlaceholder || !m_scene.playlistPlaceholder) return;
    // A name that gives no file name (empty, or one that would leave the archive's folder)
    // parses the scene without a string table.
    xmlStringTable sceneStrings;
    const xmlStringTable *strings = nullptr;
    if (const std::u16string table = qelNamedFile(u"scene_", name, u".xml"); !table.empty()) {
        xmlStringParser parser(sceneStrings);
        if (!parser.load(u"scene_" + name, dataFilePath(table, true)))
            throw Exception(u"qelApplication", 13955, u"string parser error");
        strings = &sceneStrings;
    }
    m_scene.document = parseDocument(path, strings);
    if (m_scene.document) {
        m_scene.objects = qelDetachFirstNodeOfKind(m_scene.document, kKindEyeSpyObjects);
        qelReplaceNode(m_scene.objectsPlaceholder, m_scene.objects);
        m_scene.playlist = qelDetachFirstNodeOfKind(m_scene.document, kKindEyeSpyPlaylist);
        qelReplaceNode(m_scene.playlistPlaceholder, m_scene.playlist);
    }
    // Which items the player already holds is the profile's: it comes with the players; until
    // then every item shows.
    std::vector<xuiNode *> items;
    for (int32_t kind : {kKindSpecialItem1, kKindSpecialItem2, kKindHiddenItem}) {
        qelFindAllNodes(kind, items, m_scene.objects);
        for (xuiNode *item : items) {
            if (kind == kKindHiddenItem)
                if (auto *hidden = dynamic_cast<qelHiddenItemInterface *>(item))
                    hidden->setFlightTarget(kHiddenItemTarget);
            if (auto *owned = dynamic_cast<qelOwned *>(item)) owned->setOwner(this);
        }
    }
    area->setPlaylist(m_scene.playlist);
    if (m_scene.playlist) area->findAnimationTemplates();
    area->buildObjectIndex();
    area->setName(name, false);
    m_rootDocument.invalidate(xuiRect(0, 0, 1024, 768));
}

void qelApplication::unloadScene() {
    auto *area = dynamic_cast<qelEyeSpyAreaInterface *>(m_screenNodes[kScreenEyeSpy]);
    if (!area || !m_scene.objectsPlaceholder || !m_scene.playlistPlaceholder || !m_scene.document) return;
    // The scene's leftover items go to the profile with the players.
    area->restoreImages();
    unloadSceneFrom(m_scene);
    area->setPlaylist(m_scene.playlistPlaceholder);
    area->findAnimationTemplates();
    m_rootDocument.invalidateAll();
}

void qelApplication::unloadSceneFrom(qelSceneRecord &scene) {
    if (scene.document) xuiDeleteLater(scene.document);
    scene.document = nullptr;
    qelPutPlaceholderBack(scene.objects, scene.objectsPlaceholder);
    qelPutPlaceholderBack(scene.playlist, scene.playlistPlaceholder);
}

void qelApplication::enterScene(const std::u16string &name) {
    // The how-to-play and continue-mission dialogs close with the dialog registry.
    m_sceneName = name;
    // An unlimited run looks the scene's level up with the profile.
    m_delayTimer = 0.0f;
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

void qelApplication::loadPlaceGame(const std::u16string &name) {
    unloadLevelDocument(kModePlaceGame);
    if (name.empty()) return;
    loadLevelDocument(kModePlaceGame, qelNamedFile(u"place_", name, u".pog"));
}

void qelApplication::loadSpotDifference(const std::u16string &name) {
    if (name.empty()) return;
    loadSpotDifferenceDocument(name, qelNamedFile(u"spot_", name, u".std"));
}
