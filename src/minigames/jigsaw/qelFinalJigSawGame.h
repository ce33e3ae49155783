// The final jigsaw of the finale: the jigsaw game with pieces that bring their own looks, homes
// at their image infos' corners, dealt around a fixed rectangle without shuffling and always
// stacked in document order. A misplaced piece stays where it is dropped and the drag keeps
// inside the play area. After the last piece the completed picture and then the transition
// picture fade in, and the application goes on to the final puzzle. It cannot be skipped.
#pragma once
#include <cstdint>

#include "qelJigSawGame.h"
#include "qelJigSawNumbers.h"

class qelFinalJigSawGame : public qelJigSawGame {
public:
    static constexpr int32_t kKind = kKindFinalJigSawGame;
    static constexpr float kHoldCompletedSeconds = 2.0f;
    static constexpr float kHoldTransitionSeconds = 1.5f;
    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kFinalDelaySeconds = 0.5f;
    static constexpr xuiRect kKeptClear{200, 150, 400, 350};

    qelFinalJigSawGame() : qelJigSawGame(kKindFinalJigSawGame) {}

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;

    // Builds and deals the pieces of the level under the root and plays at once (the doors are
    // not waited for; there is no location). A start after the end takes input again. Answers
    // whether the game started.
    bool start(xuiNode *levelRoot, const std::u16string &location, xuiNode *tray) override;

    void buildPieces(xuiContainer *imageInfos) override;
    bool returnsMisplacedPieces() const override { return false; }
    bool embossesLoosePieces() const override { return false; }
    int32_t maxEmbossAlpha() const override { return 200; }
    void notifyCompleted() override;
    void checkAllPlaced() override;
    void dealPieces(const xuiRect &avoid) override;
    // The loose pieces back in document order, whatever was picked up last.
    void restack();

protected:
    void drop(xuiPoint mouse) override;
    bool dragAllowed(xuiPoint corner, xuiPoint mouse) const override;

private:
    // The image under the root faded in from nothing.
    static void fadeIn(xuiNode *root, const char16_t *id);
};
