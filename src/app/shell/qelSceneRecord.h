// What the application keeps for the hidden-object scene: the scene file's objects and playlist
// stand in the main document in the place of its two placeholders while the scene is loaded.
#pragma once

class xuiDocument;
class xuiNode;

struct qelSceneRecord {
    // The main document's objects (kind 108) and playlist (kind 109); stand there again once
    // the scene is unloaded.
    xuiNode *objectsPlaceholder = nullptr;
    xuiNode *playlistPlaceholder = nullptr;
    // The scene file's root without its objects and playlist (owned).
    xuiDocument *document = nullptr;
    // Taken out of the scene file, shown in the placeholders' places (owned).
    xuiNode *objects = nullptr;
    xuiNode *playlist = nullptr;
};
