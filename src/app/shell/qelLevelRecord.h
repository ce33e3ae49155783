// What the application keeps for one mini-game play mode's level.
#pragma once

class xuiDocument;
class xuiNode;

struct qelLevelRecord {
    // The main document's board for the game; stands there again once the level is unloaded.
    xuiNode *placeholder = nullptr;
    // The board taken out of the level document, shown in the placeholder's place (owned).
    xuiNode *levelBoard = nullptr;
    // The mode's game node in the main document; null disables the mode's loader.
    xuiNode *game = nullptr;
    // The level file's root without its board (owned).
    xuiDocument *levelDocument = nullptr;
};
