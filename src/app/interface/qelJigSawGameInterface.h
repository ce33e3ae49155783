// What the application asks of the jigsaw and the final jigsaw (kinds 180 and 178), whose
// classes live in their game's folder: the game node also derives from this, and the
// application reaches it with a cast. The application starts each level with the level
// document's root and the screen's tray, forwards the skip, and restarts the final jigsaw after
// a lost final puzzle, and scrolls the tray by its arrow buttons; the level's unload
// (qelBoardGameInterface::levelUnloading) empties the tray and gathers the pieces. The jigsaw
// tells the application of its end through qelApplication::miniGameCompleted, the final jigsaw
// through qelApplication::startFinalPuzzle.
#pragma once
#include <string>

class xuiNode;

class qelJigSawGameInterface {
public:
    virtual ~qelJigSawGameInterface() = default;

    // Builds and deals the level's pieces under the root (the final jigsaw has no location);
    // false when the level is refused or has nothing to play.
    virtual bool start(xuiNode *levelRoot, const std::u16string &location, xuiNode *tray) = 0;
    // The skip: the loose pieces fly home and the end begins.
    virtual void complete() = 0;
    // The tray emptied and the placed pieces that were not fixed loose again, unturned.
    virtual void restart() = 0;
    // The arrow buttons: the game's tray shows the next piece down, or the one above.
    virtual void scrollTray(bool down) = 0;
};
