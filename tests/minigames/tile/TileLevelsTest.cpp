// The demo levels of the tile puzzles, read through the game's element factory as the game
// reads them: each is accepted and a scripted player wins it through the game's own clicks, the
// win told once; broken levels are refused with their reason, never played.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FolderElements.h"
#include "ScriptedRandom.h"
#include "TempDir.h"
#include "TileBoardFixture.h"
#include "osText.h"
#include "qelApplication.h"
#include "qelTileDescriptor.h"
#include "qelTileGame.h"
#include "qelTileGameObject.h"
#include "qelTileGameObjects.h"
#include "qelTileRotGame.h"
#include "qelTileRotGameObjects.h"
#include "qelTileSwapAndRotateGame.h"
#include "qelTileSwapAndRotateGameObjects.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

// The path is built from the source folder compiled into the test, so the levels are found
// whatever directory the test runs in.
const std::filesystem::path kLevels = std::filesystem::path(QUENTHIRA_SOURCE_DIR) / "content" / "levels";

// The parsed document stays with the fixture, while a board taken out of it passes to the test,
// which hands it to a game or deletes it.
class TileLevelsTest : public TileBoardFixture {
protected:
    // Where the picture stands on the 1024 x 768 game. The swap-and-rotate game is also given this
    // point as its origin, so its cells lie over the picture.
    static constexpr xuiPoint kAt{212, 120};

    void SetUp() override {
        // The screens' picture: 600 x 450 at (212, 120), with a different colour in every 25-pixel
        // square, so that every tile of every level is told apart.
        pictureTexture.create(600, 450);
        zebImage *image = pictureTexture.image();
        ASSERT_TRUE(image && image->pixels);
        zebLockTexture(image);
        for (int32_t y = 0; y < 450; ++y)
            for (int32_t x = 0; x < 600; ++x) {
                // Both factors keep their channel within a byte: the column runs to 23 * 10 = 230
                // and the row to 17 * 12 = 204. The pixel (60, 30) is in column 2 and row 1, so
                // red is 20, green is 12 and the colour is 0xff140c40.
                const uint32_t colour = 0xff000000u | uint32_t(x / 25 * 10) << 16 | uint32_t(y / 25 * 12) << 8 | 0x40;
                // The row offset uses the pitch, in bytes, because a texture row may be longer
                // than 600 * 4 bytes.
                std::memcpy(static_cast<uint8_t *>(image->pixels) + y * image->pitch + x * 4, &colour, 4);
            }
        zebUnlockTexture(image);
    }
    // The game's first child with the picture "minigame_chalet".
    void addPicture(xuiContainer *game) {
        xuiContainer *pictures = addContainer(game, u"pictures");
        addImage(pictures, u"minigame_chalet", &pictureTexture)->setPosition(kAt.x, kAt.y);
    }
    // The returned pointer is borrowed: the next load replaces the document and destroys this one.
    // It is null when the file gives no document.
    xuiDocument *load(const std::filesystem::path &path) {
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension());
        parser.addExtension(FolderElements<qelTileDescriptor>::make());
        level.reset(parser.load(osToUtf16(path.string())));
        return level.get();
    }
    // The level's board, taken out of its document.
    template <class Board>
    Board *board(const std::filesystem::path &path) {
        if (!load(path)) return nullptr;
        // Detaching matters because the fixture's document is destroyed by the next load; a board
        // left inside would go with it while a game still used it.
        return xuiCast<Board>(qelDetachFirstNodeOfKind(level.get(), Board::kKind));
    }
    // A refused click fails the test with its position. The 30 frames give the glide or turn it
    // started time to end before the next click is sent.
    void click(xuiContainer *game, xuiPoint at, uint8_t button = 1) {
        EXPECT_TRUE(game->handleEvent(press(at.x, at.y, button))) << at.x << "," << at.y;
        frames(30);
    }

    std::unique_ptr<xuiDocument> level;
    TempDir dir;
};

// The extension includes its dot. A directory is listed in no fixed order, so the files are sorted
// to make every run play them alike.
std::vector<std::filesystem::path> levelsOf(const std::string &extension) {
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(kLevels))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(TileLevelsTest, EachSwapLevelIsWonByClicks) {
    // Without this check an empty folder would leave the loop with nothing to play and the test
    // would pass.
    ASSERT_GE(levelsOf(".tgl").size(), 2u);
    for (const auto &file : levelsOf(".tgl")) {
        SCOPED_TRACE(file.filename().string());
        auto *game = new qelTileGame();
        game->setRect(0, 0, 1024, 768, false);
        screen.addChild(game);
        addPicture(game);
        auto *levelBoard = board<qelTileGameObjects>(file);
        ASSERT_TRUE(levelBoard);
        game->addChild(levelBoard);
        game->setLevelBoard(levelBoard);
        ASSERT_EQ(game->board(), levelBoard) << "accepted";
        game->setOwner(&owner);
        game->setScoreKeeper(&score);
        // A fixed seed gives the same deal on every run, so a failure can be repeated. The source
        // is declared in the loop body and outlives the game, which is deleted at the end of the
        // same round.
        SeededRandom random(17);
        game->setRandom(random);
        // The owner is shared by all rounds; clearing its calls makes the count below belong to
        // this level alone.
        owner.calls.clear();
        game->start(u"chalet");
        const int32_t count = game->rules().count();
        ASSERT_EQ(count, levelBoard->rows() * levelBoard->columns());
        // Each cell in turn gets its own tile, and cells already passed stay finished. With the
        // tiles 2 0 1, cell 0 exchanges with cell 1 to give 0 2 1, then cell 1 with cell 2 to give
        // 0 1 2, and cell 2 needs no click.
        for (int32_t cell = 0; cell < count; ++cell) {
            if (game->rules().tileAt(cell) == cell) continue;
            // The search ends because a deal holds every tile once. The cell found is a later one,
            // since the earlier cells already hold their own tiles.
            int32_t from = 0;
            while (game->rules().tileAt(from) != cell) ++from;
            const xuiRect &a = game->tileInCell(from)->rect();
            const xuiRect &b = game->tileInCell(cell)->rect();
            // The first click selects the tile and the second, on another cell, exchanges the two.
            click(game, {a.x + a.w / 2, a.y + a.h / 2});
            click(game, {b.x + b.w / 2, b.y + b.h / 2});
        }
        // The ending takes some frames before the owner is told, so the count is read only after
        // them.
        frames(50);
        EXPECT_EQ(owner.count("miniGameCompleted"), 1);
        // The game is reset while still on the screen, then taken off it before the delete, so the
        // screen keeps no pointer to a deleted child.
        game->reset();
        screen.removeChild(game);
        delete game;
    }
}

TEST_F(TileLevelsTest, EachRotationLevelIsWonByClicks) {
    ASSERT_GE(levelsOf(".trg").size(), 2u);
    for (const auto &file : levelsOf(".trg")) {
        SCOPED_TRACE(file.filename().string());
        auto *game = new qelTileRotGame();
        game->setRect(0, 0, 1024, 768, false);
        screen.addChild(game);
        addPicture(game);
        auto *levelBoard = board<qelTileRotGameObjects>(file);
        ASSERT_TRUE(levelBoard);
        game->addChild(levelBoard);
        game->setLevelBoard(levelBoard);
        ASSERT_EQ(game->board(), levelBoard) << "accepted";
        game->setOwner(&owner);
        game->setScoreKeeper(&score);
        SeededRandom random(23);
        game->setRandom(random);
        owner.calls.clear();
        game->start(u"chalet");
        ASSERT_EQ(game->rules().count(), levelBoard->rows * levelBoard->columns);
        const xuiPoint half{levelBoard->tileSize.x / 2, levelBoard->tileSize.y / 2};
        // A left click takes a quarter turn off, so a tile at 90 needs one click, at 180 two and
        // at 270 three. The lock is asked first because a finished row or column refuses further
        // clicks.
        for (int32_t cell = 0; cell < game->rules().count(); ++cell)
            while (!game->rules().isLocked(cell) && !qelTileMotion::isUpright(game->rules().angle(cell))) {
                const xuiPoint at = game->cellPosition(cell);
                click(game, {at.x + half.x, at.y + half.y});
            }
        frames(50);
        EXPECT_EQ(owner.count("miniGameCompleted"), 1);
        game->reset();
        screen.removeChild(game);
        delete game;
    }
}

TEST_F(TileLevelsTest, EachSwapAndRotateLevelIsWonByClicks) {
    ASSERT_GE(levelsOf(".tsr").size(), 2u);
    for (const auto &file : levelsOf(".tsr")) {
        SCOPED_TRACE(file.filename().string());
        auto *game = new qelTileSwapAndRotateGame();
        game->setRect(0, 0, 1024, 768, false);
        game->setOrigin(kAt);
        screen.addChild(game);
        addPicture(game);
        auto *levelBoard = board<qelTileSwapAndRotateGameObjects>(file);
        ASSERT_TRUE(levelBoard);
        game->addChild(levelBoard);
        game->setLevelBoard(levelBoard);
        ASSERT_EQ(game->board(), levelBoard) << "accepted";
        game->setOwner(&owner);
        game->setScoreKeeper(&score);
        SeededRandom random(29);
        game->setRandom(random);
        owner.calls.clear();
        game->start(u"chalet");
        const xuiPoint half{levelBoard->tileSize.x / 2, levelBoard->tileSize.y / 2};
        // The position is asked of the game for each click, so the clicks follow its own layout
        // and not a second copy of the arithmetic.
        auto centre = [&](int32_t cell) {
            const xuiPoint at = game->cellPosition(cell);
            return xuiPoint{at.x + half.x, at.y + half.y};
        };
        // The exchange comes before the turns because a tile locks only when it is both home and
        // upright; turning it elsewhere could not finish it.
        for (int32_t cell = 0; cell < game->rules().count(); ++cell) {
            if (game->rules().tileAt(cell) != cell) {
                int32_t from = 0;
                while (game->rules().tileAt(from) != cell) ++from;
                click(game, centre(from));
                click(game, centre(cell));
            }
            // Button 4 turns the tile, while button 1 would select it. The limit of four turns
            // makes a tile that never locks fail the test instead of hanging it.
            for (int turns = 0; turns < 4 && !game->rules().isLocked(cell); ++turns) click(game, centre(cell), 4);
        }
        frames(50);
        EXPECT_EQ(owner.count("miniGameCompleted"), 1);
        game->reset();
        screen.removeChild(game);
        delete game;
    }
}

TEST_F(TileLevelsTest, BrokenLevelsAreRefused) {
    struct Case {
        const char *name;
        const char *body;
    };
    const char *frames = R"(<container id="f"><image id="tile_select"/><image id="tile_selected"/></container>)";
    const std::string objects = R"(<container id="objects"/>)";
    // Every body is well-formed XML, so the refusal has to come from the board's own checks.
    // 99999999999 does not fit in 32 bits, and the last case has three overlays for 1 * 2 = 2
    // tiles.
    const Case cases[] = {
        {"no rows", R"(<qz:tilegameobjects columns="3">{frames}{objects}</qz:tilegameobjects>)"},
        {"absurd columns",
         R"(<qz:tilegameobjects rows="2" columns="99999999999">{frames}{objects}</qz:tilegameobjects>)"},
        {"no frames", R"(<qz:tilegameobjects rows="2" columns="3">{objects}</qz:tilegameobjects>)"},
        {"no tiles' container", R"(<qz:tilegameobjects rows="2" columns="3">{frames}</qz:tilegameobjects>)"},
        {"more overlays than tiles",
         R"(<qz:tilegameobjects rows="1" columns="2">{frames}{objects}<container id="overlays"><image/><image/><image/></container></qz:tilegameobjects>)"},
    };
    for (const Case &c : cases) {
        std::string body = c.body;
        // The 8 is the length of the placeholder. Where it is absent, the frames are added at the
        // end of the body, after the board's closing tag, so the board itself still has none.
        body.replace(body.find("{frames}") == std::string::npos ? body.size() : body.find("{frames}"),
                     body.find("{frames}") == std::string::npos ? 0 : 8, frames);
        if (body.find("{objects}") != std::string::npos) body.replace(body.find("{objects}"), 9, objects);
        // Each case overwrites the same file. The board must still load, or the case would be
        // testing the parser and not the refusal.
        auto *levelBoard = board<qelTileGameObjects>(dir.write("level.tgl", "<xui>" + body + "</xui>"));
        ASSERT_TRUE(levelBoard) << c.name;
        qelTileGame game;
        game.setLevelBoard(levelBoard);
        EXPECT_EQ(game.board(), nullptr) << c.name;
        EXPECT_FALSE(levelBoard->problem().empty()) << c.name;
        // This board was never added to the game as a child, so the test has to delete it.
        delete levelBoard;
    }
}

}  // namespace
