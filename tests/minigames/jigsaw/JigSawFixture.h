// A jigsaw level built in memory over the real platform library: a 1024 x 768 screen holding
// the game, whose first child holds the location's picture (384 x 128 at (96, 160), every pixel
// its own colour), and the level's puzzle with three pieces of 128 x 128 (their shadows beside
// them) cut by masks whose top-left corner is transparent. The owner counts completions and
// finds no doors, which stand open.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "CopyRequests.h"
#include "MiniGameFixtures.h"
#include "RecordingScore.h"
#include "qelApplication.h"
#include "qelJigSawGame.h"
#include "qelJigSawGamePiece.h"
#include "qelJigSawGamePuzzle.h"
#include "qelJigSawImageInfo.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "zeb.h"

class JigSawApplication : public qelApplication {
public:
    void miniGameCompleted() override { ++completions; }
    void startFinalPuzzle() override { ++finalPuzzles; }
    int completions = 0;
    int finalPuzzles = 0;
};

class JigSawFixture : public RealPlatformTest {
public:
    static constexpr int32_t kSide = 128;
    static constexpr int32_t kPieces = 3;
    static constexpr xuiPoint kPicture{96, 160};
    // The transparent corner of every mask.
    static constexpr int32_t kCorner = 20;

    // The picture's colour at a point, opaque ARGB.
    static uint32_t colourAt(int32_t x, int32_t y) {
        return 0xff000000u | uint32_t(x & 0xff) << 16 | uint32_t(y & 0xff) << 8 | uint32_t((x >> 8) * 60 + 40);
    }
    static void paint(xuiTexture &texture, int32_t w, int32_t h, uint32_t (*colour)(int32_t, int32_t)) {
        texture.create(w, h);
        zebImage *image = texture.image();
        ASSERT_TRUE(image && image->pixels);
        zebLockTexture(image);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const uint32_t value = colour(x, y);
                std::memcpy(static_cast<uint8_t *>(image->pixels) + y * image->pitch + x * 4, &value, 4);
            }
        zebUnlockTexture(image);
    }
    static uint32_t pixelOf(const xuiTexture &texture, int32_t x, int32_t y) {
        zebImage *image = texture.image();
        zebSetRenderTarget(zebSetRenderTarget(image));
        uint32_t value;
        std::memcpy(&value, static_cast<const uint8_t *>(image->pixels) + y * image->pitch + x * 4, 4);
        return value;
    }

    static xuiContainer *addContainer(xuiContainer *parent, const char16_t *id) {
        auto *container = new xuiContainer();
        container->setId(id);
        container->setRect(0, 0, 1024, 768, false);
        parent->addChild(container);
        return container;
    }
    static xuiImage *addImage(xuiContainer *parent, const std::u16string &id, xuiTexture *texture) {
        auto *image = new xuiImage();
        image->setId(id);
        image->setTexture(texture);
        if (texture) image->setRect(0, 0, texture->width(), texture->height(), false);
        parent->addChild(image);
        return image;
    }

    void SetUp() override {
        paint(pictureTexture, kPieces * kSide, kSide, &colourAt);
        paint(maskTexture, kSide, kSide,
              [](int32_t x, int32_t y) { return x < kCorner && y < kCorner ? 0u : 0xffffffffu; });
        shadowTexture.create(kSide, kSide);
        makeGame(new qelJigSawGame());
    }

    void makeGame(qelJigSawGame *made) {
        game = made;
        game->setRect(0, 0, 1024, 768, false);
        screen.addChild(game);
        xuiContainer *pictures = addContainer(game, u"pictures");
        picture = addImage(pictures, u"minigame_meadow", &pictureTexture);
        picture->setPosition(kPicture.x, kPicture.y);
        puzzle = new qelJigSawGamePuzzle();
        puzzle->setId(u"jswgamepuzzle");
        puzzle->setRect(0, 0, 1024, 768, false);
        puzzle->playOffset = kPicture;
        game->addChild(puzzle);
        completed = addContainer(puzzle, u"completed");
        pieces = addContainer(puzzle, u"pieces");
        imageInfos = addContainer(&levelRoot, u"imageinfos");
        for (int32_t i = 0; i < kPieces; ++i) addPiece(i);
        game->setOwner(&owner);
        game->setScoreKeeper(&score);
        game->setPlayArea({0, 40, 1024, 728});
        game->setDealArea({520, 60, 380, 560});
    }

    void addPiece(int32_t i) {
        auto *info = new qelJigSawImageInfo();
        info->setId(u"info" + std::u16string(1, char16_t(u'0' + i)));
        info->setRect(i * kSide, 0, kSide, kSide, false);
        info->picturePosition = {i * kSide, 0};
        info->maskTexture = &maskTexture;
        info->shadowImage = addImage(pieces, u"psh" + std::u16string(1, char16_t(u'0' + i)), nullptr);
        imageInfos->addChild(info);
        auto *piece = new qelJigSawGamePiece();
        piece->setId(u"p" + std::u16string(1, char16_t(u'0' + i)));
        piece->setImageInfoName(info->id());
        pieces->addChild(piece);
        infos.push_back(info);
    }

    bool start() {
        game->setLevelBoard(puzzle);
        return game->start(&levelRoot, u"meadow", nullptr);
    }

    void frames(int count, float dt = 0.05f) {
        for (int i = 0; i < count; ++i) xuiUpdateTraversal(dt).apply(&document);
    }
    // A move begun by `begin` after frames of kFrame, then played in frames of the same length:
    // each frame asks for the copies that the frame before it (or the event that began the move)
    // started ahead, in the same order, until the move ends.
    static constexpr float kFrame = 0.033f;
    void expectFramesTakeTheCopiesStartedAhead(const std::function<void()> &begin) {
        CopyRequests copies;
        begin();
        // A turn from upright first stands the piece at a full turn: that copy is the event's own.
        CopyRequests::take(CopyRequests::made);
        std::vector<CopyRequests::Request> startedAhead = CopyRequests::take(CopyRequests::ahead);
        EXPECT_FALSE(startedAhead.empty()) << "the move's first frame started by its event";
        int frame = 0;
        for (; frame < 20 && !startedAhead.empty(); ++frame) {
            frames(1, kFrame);
            EXPECT_EQ(CopyRequests::take(CopyRequests::made), startedAhead) << "frame " << frame;
            startedAhead = CopyRequests::take(CopyRequests::ahead);
        }
        EXPECT_GT(frame, 4) << "frames of the move";
        EXPECT_LT(frame, 20) << "the move ends";
    }
    static xuiEvent press(xuiPoint at, uint8_t button = 1) { return click(at.x, at.y, button); }
    static xuiEvent motion(xuiPoint at) { return mouseEvent(xuiEventMouseMotion, at.x, at.y); }

    // A point on the piece's paint (the centre: masks are clear only in their corner).
    static xuiPoint paintOf(const qelJigSawGamePiece *piece) {
        return {piece->rect().x + piece->rect().w / 2, piece->rect().y + piece->rect().h / 2};
    }
    // The mouse point that centres the held piece on its home.
    static xuiPoint homeMouse(const qelJigSawGamePiece *piece) {
        return {piece->home().x + piece->displayedSize().x / 2, piece->home().y + piece->displayedSize().y / 2};
    }
    qelJigSawGamePiece *piece(int32_t i) const {
        // The final jigsaw's pieces answer a kind of their own: find them as images.
        return dynamic_cast<qelJigSawGamePiece *>(
            qelFindNode(u"p" + std::u16string(1, char16_t(u'0' + i)), kKindImage, game));
    }
    // The loose piece drawn on top of the others.
    qelJigSawGamePiece *topmost() const {
        for (int32_t i = pieces->childCount() - 1; i >= 0; --i)
            if (auto *p = dynamic_cast<qelJigSawGamePiece *>(pieces->childAt(i))) return p;
        return nullptr;
    }
    // Places the topmost loose piece until none is left.
    void placeAll() {
        for (int guard = 0; guard < 20 && topmost(); ++guard) placePiece(topmost());
    }
    // Picks the piece up, turns it upright, carries it home and drops it there.
    void placePiece(qelJigSawGamePiece *p) {
        ASSERT_TRUE(game->handleEvent(press(paintOf(p))));
        ASSERT_EQ(game->heldPiece(), p);
        for (int turn = 0; turn < 4 && p->angle() != 0.0f; ++turn) {
            EXPECT_TRUE(game->handleEvent(press(homeMouse(p), qelJigSawGame::kTurnButton)));
            frames(8);
            ASSERT_EQ(p->state(), qelJigSawGamePiece::kHeld);
        }
        ASSERT_EQ(p->angle(), 0.0f);
        ASSERT_TRUE(game->handleEvent(motion(homeMouse(p))));
        ASSERT_TRUE(game->handleEvent(press(homeMouse(p))));
        ASSERT_EQ(p->state(), qelJigSawGamePiece::kPlaced);
    }

    xuiDocument document;
    xuiContainer &screen = *[this] {
        auto *made = new xuiContainer();
        made->setRect(0, 0, 1024, 768, false);
        document.addChild(made);
        return made;
    }();
    xuiContainer levelRoot;
    xuiTexture pictureTexture;
    xuiTexture maskTexture;
    xuiTexture shadowTexture;
    xuiImage *picture = nullptr;
    qelJigSawGame *game = nullptr;
    qelJigSawGamePuzzle *puzzle = nullptr;
    xuiContainer *pieces = nullptr;
    xuiContainer *completed = nullptr;
    xuiContainer *imageInfos = nullptr;
    std::vector<qelJigSawImageInfo *> infos;
    RecordingScore score;
    JigSawApplication owner;
};
