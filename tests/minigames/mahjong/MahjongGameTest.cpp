// The mahjong game node over the real platform library on small hand-made boards: the refusal
// of boards it cannot play, the placement of tiles, a tile's blink and fade-out, the clicks
// that select and take pairs, the timing of a removal, the tiles drawn again when a pair goes or
// the faces are shuffled, the hint, the win and the skip told once (also when shuffle or skip
// come after), and an unload that leaves nothing behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MiniGameFixtures.h"
#include "RecordingApplication.h"
#include "RecordingScore.h"
#include "ScriptedRandom.h"
#include "qelMahjongGame.h"
#include "qelMahjongGameBoard.h"
#include "qelMahjongGameTilePiece.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiInvalidateTraversal.h"
#include "xuiUpdateTraversal.h"
#include "zeb.h"

namespace {

// Each list of these becomes a board: play() makes one tile piece per entry and adds them in list
// order, so an entry's index is the one tile(), clickTile() and redraws() take. The tests then
// send pointer events to the game, advance time in steps of 0.05 s, and read tile states, the tile
// list and the calls that the owner and the score keeper recorded.
struct TileSpec {
    int32_t layer, row, column;
    const char16_t *set, *value;
    // Where its 40 x 40 face is drawn.
    int32_t x, y;
    bool locked = false;
};

class MahjongGameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }

    // The table tests also call this by hand before each case. The assignment frees the previous
    // face, to which tiles hold plain pointers, so the previous game has to be deleted by then.
    void SetUp() override { m_face = squareTexture(40, 40, {0, 0, 40, 40}, 0xc0a060); }

    // A board without a base look, so that the tiles keep the rectangles given here, handed to a
    // game on a screen; the game is started and its tiles faded in.
    qelMahjongGame &play(const std::vector<TileSpec> &specs, int32_t layers = 2) {
        m_board = new qelMahjongGameBoard();
        qelMahjongGameBoard::Geometry g;
        g.layers = layers;
        m_board->setGeometry(g);
        for (const TileSpec &s : specs) {
            auto *tile = new qelMahjongGameTilePiece();
            tile->layer = s.layer;
            tile->row = s.row;
            tile->column = s.column;
            tile->face.setName = s.set;
            tile->face.value = s.value;
            tile->face.texture = m_face.get();
            tile->locked = s.locked;
            tile->setRect(s.x, s.y, 40, 40, false);
            m_board->addChild(tile);
        }
        m_game = new qelMahjongGame();
        m_game->setRect(0, 0, 1024, 768, false);
        m_game->addChild(m_board);
        m_screen.addChild(m_game);
        m_game->setOwner(&m_owner);
        m_game->setScoreKeeper(&m_score);
        m_game->setRandom(m_random);
        // The board is checked when it is handed over, so its tiles and geometry have to be
        // complete by now; a refused board leaves start() without tiles.
        m_game->setLevelBoard(m_board);
        m_game->start(u"test");
        m_game->beginPlay();
        frames(12);
        return *m_game;
    }
    // Counts the board's children, not the game's list: a taken tile leaves game.tiles() but stays
    // a child, so the indices of the others do not shift.
    qelMahjongGameTilePiece *tile(int i) const { return xuiCast<qelMahjongGameTilePiece>(m_board->childAt(i)); }
    void frames(int count, float dt = 0.05f) {
        for (int n = 0; n < count; ++n) xuiUpdateTraversal(dt).apply(&m_screen);
    }
    // The game acts on the event at once, so selection and fades can be checked without a frame in
    // between.
    bool click(int32_t x, int32_t y) {
        xuiEvent event;
        event.type = xuiEventMouseButtonDown;
        event.button = 1;
        event.x = uint16_t(x);
        event.y = uint16_t(y);
        return m_game->handleEvent(event);
    }
    // Clicks the middle of the 40 x 40 face, whatever lies over it: on kClickBoard the middle of
    // tile 0 is (120, 120), inside blocked tile 4 as well, and the click still reaches tile 0.
    bool clickTile(int i) { return click(tile(i)->rect().x + 20, tile(i)->rect().y + 20); }
    // Whether the screen has to draw the tile again, its changes gathered.
    bool redraws(int i) {
        // The answer goes by area, so a changed tile overlapping this one would count too; the
        // tiles of kBlockingBoard lie at least 10 pixels apart.
        xuiInvalidateTraversal().apply(&m_screen);
        return !m_screen.coverRegion(tile(i)->getRect(true)).isEmpty();
    }
    void drawn() {
        // Gathers first, then clears: a change still pending in a node would otherwise turn up in
        // the next redraws().
        xuiInvalidateTraversal().apply(&m_screen);
        m_screen.clearDirty();
    }

    // Declared before m_screen and so destroyed after it: the tiles under the screen hold plain
    // pointers to this texture.
    std::unique_ptr<xuiTexture> m_face;
    xuiDocument m_screen;
    RecordingApplication m_owner;
    RecordingScore m_score;
    ScriptedRandom m_random{{0}};
    qelMahjongGameBoard *m_board = nullptr;
    qelMahjongGame *m_game = nullptr;
};

// Two bamboo ones apart on row 0, a circle two below, and a blocked tile between two others
// whose face lies over the first bamboo's.
const std::vector<TileSpec> kClickBoard = {
    {0, 0, 0, u"Bamboo", u"1", 100, 100}, {0, 0, 10, u"Bamboo", u"1", 300, 100}, {0, 4, 0, u"Circle", u"2", 100, 200},
    {0, 8, 2, u"Circle", u"2", 100, 300}, {0, 8, 4, u"Number", u"7", 120, 110},  {0, 8, 6, u"Circle", u"9", 160, 300},
};

// A tile covers two rows and two columns of a 50 x 50 grid, so it may start at 48 at most, and
// tiles at (0, 0) and (1, 1) share cell (1, 1). Each board must report a problem and be refused by
// setLevelBoard().
TEST_F(MahjongGameTest, LevelsThatCannotBePlayedAreRefused) {
    struct Case {
        const char *name;
        int32_t layers;
        std::vector<TileSpec> tiles;
    } cases[] = {
        {"a tile on the last row", 2, {{0, 49, 0, u"Bamboo", u"1", 0, 0}}},
        {"a tile on the last column", 2, {{0, 0, 49, u"Bamboo", u"1", 0, 0}}},
        {"a tile on layer 20", 2, {{20, 0, 0, u"Bamboo", u"1", 0, 0}}},
        {"a negative row", 2, {{0, -1, 0, u"Bamboo", u"1", 0, 0}}},
        {"21 layers", 21, {{0, 0, 0, u"Bamboo", u"1", 0, 0}}},
        {"an unknown set", 2, {{0, 0, 0, u"bamboo", u"1", 0, 0}}},
        {"two tiles on one cell", 2, {{0, 0, 0, u"Bamboo", u"1", 0, 0}, {0, 1, 1, u"Bamboo", u"1", 0, 0}}},
        {"only locked tiles", 2, {{0, 0, 0, u"Bamboo", u"1", 0, 0, true}}},
        {"no tile", 2, {}},
    };
    for (const Case &c : cases) {
        qelMahjongGameBoard board;
        qelMahjongGameBoard::Geometry g;
        g.layers = c.layers;
        board.setGeometry(g);
        for (const TileSpec &s : c.tiles) {
            auto *t = new qelMahjongGameTilePiece();
            t->layer = s.layer;
            t->row = s.row;
            t->column = s.column;
            t->face.setName = s.set;
            t->locked = s.locked;
            board.addChild(t);
        }
        EXPECT_NE(board.problem(), u"") << c.name;
        qelMahjongGame game;
        game.setLevelBoard(&board);
        EXPECT_EQ(game.board(), nullptr) << c.name;
        game.start(u"x");
        EXPECT_TRUE(game.tiles().empty()) << c.name;
    }
}

// The expected numbers add up origin, cell step, layer shift and back offset. Row 3, column 5
// gives 300 + 5 * 28 + 1 and 180 + 3 * 36 + 3; layer 2 moves the tile 2 * 4 right and 2 * 5 up. A
// width of 61 is halved to 30 in whole numbers first, so column 2 lies at 60, not 61.
TEST_F(MahjongGameTest, PlacementFollowsLayerRowAndColumn) {
    struct Case {
        int32_t tileWidth, layer, row, column, x, y;
    } cases[] = {
        {56, 0, 0, 0, 300 + 1, 180 + 3},
        {56, 2, 0, 0, 300 + 8 + 1, 180 - 10 + 3},
        {56, 0, 3, 5, 300 + 140 + 1, 180 + 108 + 3},
        {61, 0, 0, 2, 300 + 60 + 1, 180 + 3},
    };
    xuiTexture base;
    base.create(60, 76);
    for (const Case &c : cases) {
        qelMahjongGameBoard board;
        qelMahjongGameBoard::Geometry g;
        g.tileWidth = c.tileWidth;
        g.tileHeight = 72;
        g.depthX = 4;
        g.depthY = 5;
        g.backOffsetX = 1;
        g.backOffsetY = 3;
        board.setGeometry(g);
        board.setLook(qelMahjongGameBoard::kBase, &base);
        qelMahjongGameTilePiece tile;
        tile.layer = c.layer;
        tile.row = c.row;
        tile.column = c.column;
        board.placeTile(&tile, 300, 180);
        EXPECT_EQ(tile.rect(), (xuiRect{c.x, c.y, 60, 76}))
            << "layer " << c.layer << " row " << c.row << " column " << c.column << " width " << c.tileWidth;
    }
}

// The highlight rises for 0.2 s and falls for 0.2 s, over and over for two seconds; the fade-out
// takes five updates of 0.05 s, 0.25 s in all.
TEST_F(MahjongGameTest, HintBlinkAndFadeOutTimelines) {
    qelMahjongGameTilePiece tile;
    tile.startHintBlink();
    const struct { float at, highlight; } blink[] = {{0.2f, 1.0f}, {0.4f, 0.0f}, {0.6f, 1.0f}};
    float now = 0.0f;
    for (const auto &step : blink) {
        for (; now < step.at - 0.001f; now += 0.05f) tile.update(0.05f);
        EXPECT_NEAR(tile.highlightAlpha(), step.highlight, 0.01f) << "at " << step.at << " s";
    }
    for (; now < 1.95f; now += 0.05f) tile.update(0.05f);
    EXPECT_EQ(tile.state, qelMahjongTile::kBlinking);
    for (; now < 2.05f; now += 0.05f) tile.update(0.05f);
    EXPECT_EQ(tile.state, qelMahjongTile::kIdle) << "the blink lasts two seconds";

    tile.startFadeOut();
    for (int n = 0; n < 4; ++n) tile.update(0.05f);
    EXPECT_EQ(tile.state, qelMahjongTile::kFadingOut);
    tile.update(0.05f);
    EXPECT_EQ(tile.state, qelMahjongTile::kRemoved) << "removed in the frame its alpha reaches 0";
}

// A click goes to the free tile under it even when a blocked one lies there too: (125, 115) is
// inside tiles 4 and 0 and selects 0, while (155, 125) is inside tile 4 alone and selects nothing.
TEST_F(MahjongGameTest, Clicks) {
    struct Case {
        const char *name;
        std::vector<std::pair<int32_t, int32_t>> clicks;
        int selected;  // index of the selected tile, -1 for none
        std::vector<int> fading;
    } cases[] = {
        {"a blocked tile over a free one selects the free one", {{125, 115}}, 0, {}},
        {"the selection clicked again stays", {{110, 110}, {110, 110}}, 0, {}},
        {"a free tile that does not match moves the selection", {{110, 110}, {110, 210}}, 2, {}},
        {"a matching free tile takes the pair", {{110, 110}, {310, 110}}, -1, {0, 1}},
        {"a blocked tile alone selects nothing", {{155, 125}}, -1, {}},
    };
    for (const Case &c : cases) {
        SetUp();
        qelMahjongGame &game = play(kClickBoard);
        ASSERT_EQ(game.state(), qelMahjongGame::kPlay) << c.name;
        ASSERT_FALSE(tile(4)->free);
        for (const auto &[x, y] : c.clicks) click(x, y);
        EXPECT_EQ(game.selection(), c.selected < 0 ? nullptr : tile(c.selected)) << c.name;
        for (int i = 0; i < m_board->childCount(); ++i) {
            const bool fading = std::find(c.fading.begin(), c.fading.end(), i) != c.fading.end();
            EXPECT_EQ(tile(i)->state == qelMahjongTile::kFadingOut, fading) << c.name << ", tile " << i;
            EXPECT_EQ(tile(i)->selected(), i == c.selected) << c.name << ", tile " << i;
        }
        // m_screen lives through all cases, so the game is detached before it is deleted; the
        // screen would otherwise keep a dangling child.
        m_screen.removeChild(m_game);
        delete m_game;
    }
}

// Both tiles start to fade at the second click, but pairCount(), the tile list and the grid change
// later, when the fades are over. The count starts at 2: bamboo tiles 0 and 1, circle tiles 2 and
// 3.
TEST_F(MahjongGameTest, ARemovalCountsOnceBothFadesHaveEnded) {
    qelMahjongGame &game = play(kClickBoard);
    EXPECT_EQ(game.pairCount(), 2);
    clickTile(0);
    clickTile(1);
    EXPECT_EQ(m_score.events, std::vector<std::string>{"addMahjongTileMatch 320 120"});
    // Four frames are 0.2 s of the 0.25 s fade; two more end it and let the game count again.
    frames(4);
    EXPECT_EQ(game.pairCount(), 2) << "still fading";
    EXPECT_EQ(game.tiles().size(), 6u);
    frames(2);
    EXPECT_EQ(game.pairCount(), 1);
    EXPECT_EQ(game.tiles().size(), 4u);
    EXPECT_EQ(m_board->grid().cellAt(0, 0, 0), nullptr);
    frames(10);
    EXPECT_EQ(game.tiles().size(), 4u) << "each tile left the list once";
}

// A pair on the left (tiles 0 and 3), the first beside a tile (1) that it blocks with a third (2);
// the third's match (4) apart from them all.
const std::vector<TileSpec> kBlockingBoard = {
    {0, 0, 0, u"Bamboo", u"1", 100, 100}, {0, 0, 2, u"Number", u"7", 150, 100}, {0, 0, 4, u"Circle", u"9", 200, 100},
    {0, 4, 0, u"Bamboo", u"1", 100, 300}, {0, 8, 0, u"Circle", u"9", 400, 300},
};

// Taking tile 0 frees tile 1, which alters its look; tiles 2 and 4 were free before. After the
// shuffle all three must be drawn again, although two of them carry Circle 9 and at least one
// receives an equal face.
TEST_F(MahjongGameTest, OnlyTilesWhoseLooksChangedAreDrawnAgain) {
    struct Case {
        const char *name;
        bool shuffle;
        std::vector<int> redrawn;
    } cases[] = {
        {"a pair taken redraws the tile it frees, not the others", false, {1}},
        {"a shuffle redraws every tile, its faces moved", true, {1, 2, 4}},
    };
    for (const Case &c : cases) {
        SetUp();
        qelMahjongGame &game = play(kBlockingBoard);
        ASSERT_FALSE(tile(1)->free);
        clickTile(0);
        clickTile(3);
        frames(4);
        drawn();
        frames(2);
        ASSERT_EQ(game.tiles().size(), 3u) << c.name << ": the pair is gone";
        EXPECT_TRUE(tile(1)->free) << c.name;
        if (c.shuffle) {
            drawn();
            game.shuffle();
        }
        for (int i : {1, 2, 4}) {
            const bool redrawn = std::find(c.redrawn.begin(), c.redrawn.end(), i) != c.redrawn.end();
            EXPECT_EQ(redraws(i), redrawn) << c.name << ", tile " << i;
        }
        m_screen.removeChild(m_game);
        delete m_game;
    }
}

// The scripted 0 picks the first free pair. A refused hint costs nothing, so the first two calls
// count one penalty. 41 frames are 2.05 s, just past the two-second blink, and the third call is
// charged again.
TEST_F(MahjongGameTest, HintBlinksAPairOnceAtATime) {
    qelMahjongGame &game = play(kClickBoard);
    game.showHint();
    EXPECT_EQ(tile(0)->state, qelMahjongTile::kBlinking);
    EXPECT_EQ(tile(1)->state, qelMahjongTile::kBlinking);
    game.showHint();
    EXPECT_EQ(m_score.count("subtractHintPenalty"), 1) << "no second hint while one blinks";
    frames(41);
    game.showHint();
    EXPECT_EQ(m_score.count("subtractHintPenalty"), 2);
}

// Flowers match whatever their values, here 1 and 3, and the locked tile does not stand in the way
// of the win. shuffle() and complete() after the win must not bring a second one.
TEST_F(MahjongGameTest, TheWinIsToldOnceAlsoWhenShuffleOrSkipFollow) {
    const std::vector<TileSpec> pair = {{0, 0, 0, u"Flowers", u"1", 100, 100},
                                        {0, 0, 4, u"Flowers", u"3", 200, 100},
                                        {0, 4, 0, u"Number", u"1", 300, 100, true}};
    qelMahjongGame &game = play(pair);
    EXPECT_EQ(game.pairCount(), 1) << "a locked tile beside a free pair leaves a move";
    clickTile(0);
    clickTile(1);
    frames(10);
    EXPECT_EQ(m_owner.count("bonusGameLevelWon"), 1);
    game.shuffle();
    game.complete();
    frames(20);
    EXPECT_EQ(m_owner.count("bonusGameLevelWon"), 1);
}

// The state changes at once but the win waits: none is told after five frames (0.25 s), one after
// the sixth. A second complete() and a shuffle() add none.
TEST_F(MahjongGameTest, SkipFadesEveryTileAndTellsTheWinOnce) {
    qelMahjongGame &game = play(kClickBoard);
    game.complete();
    EXPECT_EQ(game.state(), qelMahjongGame::kFinishing);
    frames(5);
    EXPECT_EQ(m_owner.count("bonusGameLevelWon"), 0);
    frames(1);
    EXPECT_EQ(m_owner.count("bonusGameLevelWon"), 1) << "a quarter second after the skip";
    game.complete();
    game.shuffle();
    frames(20);
    EXPECT_EQ(m_owner.count("bonusGameLevelWon"), 1);
}

// Once the bamboo pair is gone, the lower circle is covered by the upper one. Both have the same
// face, so a shuffle cannot help. shuffle() sets kNoMoreMoves at once; the next frame turns the
// state to kIdle.
TEST_F(MahjongGameTest, NoMoreMovesAndTheShuffleThatFollows) {
    // A free pair and a stacked pair: the pair count is 1 but the board cannot be cleared.
    const std::vector<TileSpec> stuck = {{0, 0, 0, u"Circle", u"4", 100, 100},
                                         {1, 0, 0, u"Circle", u"4", 100, 100},
                                         {0, 4, 0, u"Bamboo", u"1", 200, 100},
                                         {0, 4, 4, u"Bamboo", u"1", 300, 100}};
    qelMahjongGame &game = play(stuck);
    clickTile(2);
    clickTile(3);
    frames(6);
    EXPECT_EQ(game.state(), qelMahjongGame::kIdle) << "the dialog came and the game waits";
    game.shuffle();
    EXPECT_EQ(game.state(), qelMahjongGame::kNoMoreMoves) << "still no way";
    frames(1);
    EXPECT_EQ(game.state(), qelMahjongGame::kIdle) << "the dialog again";
}

// A tile is selected beforehand so that the unload has a selection to drop. A pointer the game
// kept to the board or its tiles would be used after the delete by the calls at the end.
TEST_F(MahjongGameTest, AnUnloadedLevelLeavesNothingBehind) {
    qelMahjongGame &game = play(kClickBoard);
    clickTile(0);
    game.levelUnloading();
    game.setLevelBoard(nullptr);
    m_game->removeChild(m_board);
    delete m_board;
    m_board = nullptr;
    EXPECT_TRUE(game.tiles().empty());
    EXPECT_EQ(game.selection(), nullptr);
    EXPECT_EQ(game.state(), qelMahjongGame::kIdle);
    click(110, 110);
    game.showHint();
    game.shuffle();
    frames(3);
}

}  // namespace
