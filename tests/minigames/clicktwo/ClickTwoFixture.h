// A click-two screen built in code over the real platform library: the picture, a board of
// 64 px cells at (100, 100) laid out from rows of text ('#' a hole, any other character a cell),
// item types "item0".. with their own colours, and an owner that counts what the game tells it.
// The deal and the refills draw from a scripted list: typeDraw(k) picks type k of the level's.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PaintedTexture.h"
#include "RecordingScore.h"
#include "ScriptedRandom.h"
#include "qelApplication.h"
#include "qelClickTwoGame.h"
#include "qelClickTwoGameBoard.h"
#include "qelClickTwoGameItemType.h"
#include "qelClickTwoGameTile.h"
#include "qelFallingItem.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "zeb.h"

class ClickTwoOwner : public qelApplication {
public:
    void bonusGameLevelWon() override { ++won; }
    void showMatchThreeNoMoreMoves() override { ++noMoreMoves; }
    int won = 0;
    int noMoreMoves = 0;
};

class ClickTwoFixture : public ::testing::Test {
protected:
    static constexpr int32_t kCell = 64;
    static constexpr int32_t kOrigin = 100;
    static constexpr int32_t kTypes = 4;

    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }

    // A draw of the scripted source that gives type k of kTypes.
    static int32_t typeDraw(int32_t k) { return (2 * k + 1) * qelRandomSource::kMax / (2 * kTypes); }

    // The board's cells from the rows, dealt with the draws; the game started.
    void build(const std::vector<std::string> &rows, std::vector<int32_t> draws) {
        random = std::make_unique<ScriptedRandom>(std::move(draws));
        paint(picture, 800, 600, 0xff604830);
        paint(cell, kCell, kCell, 0xff303030);
        paint(cleared, kCell, kCell, 0xffa0a0a0);
        for (int32_t k = 0; k < kTypes; ++k) {
            paint(still[size_t(k)], 56, 56, 0xff000000u | uint32_t(40 + 50 * k));
            paint(animated[size_t(k)], 56, 56, 0xff00ff00u | uint32_t(40 + 50 * k));
        }
        game = new qelClickTwoGame();
        game->setRect(0, 0, 1024, 768, false);
        document.addChild(game);
        xuiContainer *pictures = addContainer(game, u"pictures");
        auto *image = new xuiImage();
        image->setId(u"minigame_level");
        image->setTexture(&picture);
        image->setRect(0, 0, 800, 600, false);
        pictures->addChild(image);
        board = new qelClickTwoGameBoard();
        board->setRect(0, 0, 1024, 768, false);
        board->setGrid(int32_t(rows.size()), int32_t(rows[0].size()));
        board->setOrigin(kOrigin, kOrigin);
        board->setTextures(&cell, nullptr, &cleared);
        game->addChild(board);
        tiles = addContainer(board, u"tiles");
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) {
                if (rows[r][c] == '#') continue;
                auto *tile = new qelClickTwoGameTile();
                tile->setPlace(int32_t(r), int32_t(c));
                tiles->addChild(tile);
            }
        addContainer(board, u"items");
        xuiContainer *types = addContainer(board, u"itemtypes");
        for (int32_t k = 0; k < kTypes; ++k) {
            auto *type = new qelClickTwoGameItemType();
            type->setId(u"item" + std::u16string(1, char16_t(u'0' + k)));
            type->setRect(0, 0, kCell, kCell, false);
            type->setTextures(&still[size_t(k)], &animated[size_t(k)]);
            types->addChild(type);
        }
        game->setPitch(kCell, kCell);
        game->setScoreKeeper(&score);
        game->setRandom(*random);
        game->setOwner(&owner);
        game->setLevelBoard(board);
        game->start(u"level");
    }

    static xuiContainer *addContainer(xuiContainer *parent, const char16_t *id) {
        auto *container = new xuiContainer();
        container->setId(id);
        container->setRect(0, 0, 1024, 768, false);
        parent->addChild(container);
        return container;
    }

    void frames(int count) {
        for (int n = 0; n < count; ++n) xuiUpdateTraversal(0.05f).apply(&document);
    }
    // Frames until the game takes input again (at most ten seconds of them).
    void settle() {
        for (int n = 0; n < 200 && game->state() != qelClickTwoGame::kInput; ++n) frames(1);
    }
    qelClickTwoGameTile *tileAt(int32_t row, int32_t col) const {
        return static_cast<qelClickTwoGameTile *>(board->cellAt(col, row));
    }
    static xuiPoint centre(int32_t row, int32_t col) {
        return {kOrigin + col * kCell + kCell / 2, kOrigin + row * kCell + kCell / 2};
    }
    void pointer(xuiEventType type, xuiPoint at) {
        xuiEvent event;
        event.type = type;
        event.button = type == xuiEventMouseMotion ? 0 : 1;
        event.x = uint16_t(at.x);
        event.y = uint16_t(at.y);
        game->handleEvent(event);
    }
    void move(int32_t row, int32_t col) { pointer(xuiEventMouseMotion, centre(row, col)); }
    void click(int32_t row, int32_t col) { pointer(xuiEventMouseButtonDown, centre(row, col)); }
    bool animates(int32_t row, int32_t col) const {
        const qelFallingItem *item = tileAt(row, col)->item();
        return item && item->showsAnimated();
    }

    ClickTwoOwner owner;
    RecordingScore score;
    std::unique_ptr<ScriptedRandom> random;
    xuiTexture picture, cell, cleared;
    std::array<xuiTexture, kTypes> still, animated;
    xuiDocument document;
    qelClickTwoGame *game = nullptr;
    qelClickTwoGameBoard *board = nullptr;
    xuiContainer *tiles = nullptr;
};
