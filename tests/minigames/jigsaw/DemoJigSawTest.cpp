// The jigsaw as the game's archive holds it: the main document's screen takes each demo level's
// puzzle in place of its placeholder, cuts the location's painted picture into pieces whose
// masks cover it once (so that the placed pieces rebuild it pixel for pixel), and a scripted
// player who turns and carries every piece home wins the level once; the final jigsaw's
// document is won the same way and hands over to the final puzzle once.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "DemoLevelScreen.h"
#include "MiniGameFixtures.h"
#include "PackedArchiveTest.h"
#include "RecordingScore.h"
#include "qelApplication.h"
#include "qelFinalJigSawGame.h"
#include "qelJigSawDescriptor.h"
#include "qelJigSawGame.h"
#include "qelJigSawGamePiece.h"
#include "qelJigSawGamePuzzle.h"
#include "xuiImage.h"
#include "xuiRandom.h"
#include "xuiUpdateTraversal.h"

namespace {

// Builds the screen of a shipped jigsaw level, then checks its cut pieces pixel by pixel or plays
// it through mouse events. startLevel makes the screen, hands the game its owner, score keeper and
// board, and starts it; placeTopmost then plays one piece and frames moves time on. The owner here
// only counts, so a win shows as a number that must be exactly one. Each level ends with
// levelUnloading, before another startLevel replaces the screen.
class CountingOwner : public qelApplication {
public:
    void miniGameCompleted() override { ++completions; }
    void startFinalPuzzle() override { ++finalPuzzles; }
    int completions = 0;
    int finalPuzzles = 0;
};

class DemoJigSawTest : public PackedArchiveTest {
protected:
    // Reads four bytes by row pitch, since a row may be longer than width times 4. Coordinates are
    // not checked and no lock is taken, so the caller does both.
    static uint32_t pixel(const xuiTexture &texture, int32_t x, int32_t y) {
        zebImage *image = texture.image();
        uint32_t value;
        std::memcpy(&value, static_cast<const uint8_t *>(image->pixels) + y * image->pitch + x * 4, 4);
        return value;
    }
    // The level's puzzle in the screen's placeholder, as the application puts it, and the game
    // started on the chalet's picture.
    template <class Game = qelJigSawGame>
    Game *startLevel(const char16_t *file, const char16_t *puzzleId = u"jswgamepuzzle") {
        auto made = std::make_shared<DemoLevelScreen<Game, qelJigSawDescriptor>>(file, kKindJigSawGamePuzzle, nullptr,
                                                                                 puzzleId);
        // Held as shared_ptr<void> because the screen's type changes with Game. Assigning it lets
        // go of the previous level's screen, so game pointers from an earlier call must not be
        // used afterwards.
        screen = made;
        Game *game = made->game();
        if (!game) return nullptr;
        main = &made->main();
        game->setOwner(&owner);
        game->setScoreKeeper(&score);
        game->setLevelBoard(made->board());
        // Seeded before start, so that whatever start draws from this generator is the same in
        // every run.
        xuiRandomSeed(11);
        if (!game->start(&made->level(), u"chalet", nullptr)) return nullptr;
        return game;
    }
    // Carries the topmost loose piece home, turned upright first.
    void placeTopmost(qelJigSawGame *game) {
        qelJigSawGamePiece *p = nullptr;
        // No break: the last match wins, as later children are drawn on top. The cast passes over
        // children that are not pieces.
        for (xuiControl *child : game->pieces()->children())
            if (auto *piece = dynamic_cast<qelJigSawGamePiece *>(child)) p = piece;
        ASSERT_TRUE(p);
        // A painted point of the topmost piece.
        const xuiTexture *shown = p->transformed() ? p->transformed() : p->texture();
        // The search starts a third of the way in, at (30, 20) for a 90 x 60 texture, and stops at
        // the first non-zero pixel, because a piece's box also has transparent parts.
        xuiPoint at{-1, -1};
        for (int32_t y = shown->height() / 3; y < shown->height() && at.x < 0; ++y)
            for (int32_t x = shown->width() / 3; x < shown->width() && at.x < 0; ++x)
                if (shown->getPixel(x, y) != 0) at = {p->rect().x + x, p->rect().y + y};
        ASSERT_TRUE(game->handleEvent(click(at.x, at.y)));
        ASSERT_EQ(game->heldPiece(), p);
        // Each turn gets 6 frames of 0.05 s, 0.3 s in all, to finish before the angle is read
        // again.
        for (int turn = 0; turn < 4 && p->angle() != 0.0f; ++turn) {
            game->handleEvent(click(700, 400, qelJigSawGame::kTurnButton));
            frames(6);
        }
        // Worked out after the turning, since the displayed size can change with the angle. A home
        // of (200, 150) and a size of 128 x 128 give (264, 214).
        const xuiPoint home{p->home().x + p->displayedSize().x / 2, p->home().y + p->displayedSize().y / 2};
        ASSERT_TRUE(game->handleEvent(mouseEvent(xuiEventMouseMotion, home.x, home.y)));
        ASSERT_TRUE(game->handleEvent(click(home.x, home.y)));
        ASSERT_EQ(p->state(), qelJigSawGamePiece::kPlaced);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) xuiUpdateTraversal(0.05f).apply(main);
    }

    // The screen of the level being played, whichever jigsaw plays it.
    std::shared_ptr<void> screen;
    // Points into what screen holds, so it is good only until the next startLevel.
    xuiDocument *main = nullptr;
    CountingOwner owner;
    RecordingScore score;
};

TEST_F(DemoJigSawTest, ThePiecesOfEachLevelCoverThePictureOnce) {
    for (const char16_t *file : {u"levels/jigsaw1.jsw", u"levels/jigsaw2.jsw"}) {
        qelJigSawGame *game = startLevel(file);
        ASSERT_TRUE(game);
        const xuiImage *picture = game->picture();
        ASSERT_TRUE(picture && picture->texture() && picture->texture()->image());
        const xuiTexture &whole = *picture->texture();
        zebLockTexture(whole.image());
        // Both containers are searched, so a piece counts towards the cover whether it is loose or
        // already placed.
        std::vector<const qelJigSawGamePiece *> all;
        for (const xuiContainer *container : {game->pieces(), game->completed()})
            for (xuiControl *child : container->children())
                if (auto *p = dynamic_cast<const qelJigSawGamePiece *>(child)) all.push_back(p);
        std::vector<int> cover(size_t(whole.width() * whole.height()), 0);
        for (const qelJigSawGamePiece *p : all) {
            ASSERT_TRUE(p->texture() && p->texture()->image());
            // Home less the picture's position gives the piece's corner in picture pixels: (224,
            // 160) with the picture at (96, 160) is (128, 0).
            const xuiPoint corner{p->home().x - picture->rect().x, p->home().y - picture->rect().y};
            const xuiTexture &cut = *p->texture();
            zebLockTexture(cut.image());
            for (int32_t y = 0; y < cut.height(); ++y)
                for (int32_t x = 0; x < cut.width(); ++x) {
                    const uint32_t value = pixel(cut, x, y);
                    if (value >> 24 == 0) continue;
                    ASSERT_EQ(value >> 24, 255u) << "binary masks";
                    const int32_t px = corner.x + x, py = corner.y + y;
                    ASSERT_TRUE(px >= 0 && py >= 0 && px < whole.width() && py < whole.height());
                    ++cover[size_t(py * whole.width() + px)];
                    const uint32_t argb = pixel(whole, px, py);
                    // The picture is ARGB while a cut piece keeps red in its lowest byte, so red
                    // and blue change places: 0xff102030 becomes 0x302010.
                    const uint32_t rgb = (argb >> 16 & 0xff) | (argb & 0xff00) | (argb & 0xff) << 16;
                    EXPECT_EQ(value & 0xffffff, rgb) << "at " << px << "," << py;
                }
            zebUnlockTexture(cut.image());
        }
        zebUnlockTexture(whole.image());
        // A gap leaves a 0 and an overlap a 2 or more; either makes the count of ones fall short.
        EXPECT_EQ(std::count(cover.begin(), cover.end(), 1), int64_t(cover.size())) << "every pixel once";
        game->levelUnloading();
    }
}

TEST_F(DemoJigSawTest, AScriptedPlayerWinsEachLevelOnce) {
    for (const char16_t *file : {u"levels/jigsaw1.jsw", u"levels/jigsaw2.jsw"}) {
        // The owner outlives the level, so the first level's win would otherwise be counted again.
        owner.completions = 0;
        qelJigSawGame *game = startLevel(file);
        ASSERT_TRUE(game);
        frames(1);
        ASSERT_EQ(game->state(), qelJigSawGame::kPlaying);
        // The guard ends the loop if pieces never leave the container.
        for (int guard = 0; guard < 40 && game->pieces()->childCount() > 0; ++guard) {
            placeTopmost(game);
            // A failed ASSERT returns only from placeTopmost, so the test has to stop itself here.
            if (HasFatalFailure()) return;
        }
        frames(60);
        EXPECT_EQ(owner.completions, 1) << "won once";
        game->levelUnloading();
    }
}

TEST_F(DemoJigSawTest, TheFinalJigSawIsWonAndHandsOverToTheFinalPuzzleOnce) {
    auto *game = startLevel<qelFinalJigSawGame>(u"jigsaw.fjs", u"finaljswgamepuzzle");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->state(), qelJigSawGame::kPlaying);
    for (int guard = 0; guard < 10 && game->pieces()->childCount() > 0; ++guard) {
        placeTopmost(game);
        if (HasFatalFailure()) return;
    }
    // 5 s of play, past the roughly 4 s the final jigsaw waits after its last piece.
    frames(100);
    EXPECT_EQ(owner.finalPuzzles, 1);
    EXPECT_TRUE(qelFindNode(u"transistion", kKindImage, main)->hasFlags(xuiNode::kNodeFlagRender));
    game->levelUnloading();
}

}  // namespace
