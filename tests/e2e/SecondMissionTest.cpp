// The real game, headless, on the road of the second mission, which ends with the place game:
// from its map the souk and the chalet found whole, match two won by a script that wins whatever
// the deal, the place game's pieces carried to their gaps and scored, the journal revealing
// the mission's clue, its Continue leading to the mission summary, whose OK brings the third
// mission's dialog over the map. A run stops at each point where the game saves, and the save shows where the
// mission stands there. And the place game left half played: the next start deals it again from
// its beginning. The runs fix the seed of the game's starts, so the place game's deal is known
// beforehand: dealt here by the game's own node from the game's archive.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MatchTwoCards.h"
#include "MiniGameEndToEndTest.h"
#include "PlaceGamePieces.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "SceneThing.h"
#include "StageFiles.h"

namespace {

constexpr int kMission = 2;
constexpr uint32_t kSeed = 20261219;
constexpr int kMap = RouteScript::kMenuFrame + RouteScript::kMapFrames, kScene = kMap + 150;
// From match two's last pair to the place game's pieces in the tray (the end's label, the
// screen's fade); from the last piece placed to the journal standing open on its clue (the
// success animations, the doors, the reveal); from the adventure button to the place game's
// tray for a player who resumes there.
constexpr int kPlaceGameFrames = 160, kJournalFrames = 300, kResumedFrames = 200;
// The pieces placed before a player leaves the place game.
constexpr size_t kPlacedBeforeLeaving = 3;

// The journal's book over the screen's middle.
constexpr ScreenRect kJournal{142, 134, 740, 500};

// Where a run of the mission stops, in the order the mission reaches them.
enum class Stop { kSoukFound, kChaletFound, kMatchTwoWon, kPlaceGameWon, kNextMission };

// The attributes the save holds at a stop.
using SaveFacts = std::vector<std::pair<const char *, std::string>>;

class SecondMission : public MiniGameEndToEndTest {
protected:
    void SetUp() override {
        fixRandomSeed(kSeed);
        ASSERT_EQ(level.at("pog"), "chalet");
    }

    // The mission from its map up to the stop, where the frame is captured with the pointer away.
    RouteScript toStop(Stop stop, const std::string &frame) const {
        RouteScript route;
        route.toMap().click(sceneButton(first));
        findEverything(route.at(kScene + 40), sceneThings(first));
        route.after(200).dialogOk().after(120);
        if (stop == Stop::kSoukFound) return captured(route, frame);
        route.click(sceneButton(second));
        findEverything(route.after(190), sceneThings(second));
        route.after(200).dialogOk().after(100);
        if (stop == Stop::kChaletFound) return captured(route, frame);
        route.dialogOk().after(100).move(kAwayX, kAwayY);
        cards.turnEveryPair(route);
        route.after(kPlaceGameFrames);
        if (stop == Stop::kMatchTwoWon) return captured(route, frame);
        if (stop == Stop::kPlaceGameWon) captured(route, stageFrame(frame, "-tray"));
        pieces.placeEvery(route);
        if (stop == Stop::kPlaceGameWon) captured(route, stageFrame(frame, "-placed"));
        route.after(kJournalFrames);
        if (stop == Stop::kPlaceGameWon) return captured(route, frame);
        route.click(documentButton("journalclosenextismissionsummary"));
        route.after(200).dialogOk().after(200);
        return captured(route, frame);
    }
    // A frame on the way, in the run that stops at the journal: the pieces in the tray ("-tray")
    // and all placed ("-placed").
    static std::string stageFrame(const std::string &frame, const char *stage) {
        return frame.substr(0, frame.size() - 4) + stage + ".png";
    }
    static RouteScript &captured(RouteScript &route, const std::string &frame) {
        return route.move(kAwayX, kAwayY).after(2).capture(frame);
    }

    const StageRow level = missionLevels().at(kMission - 1).back();
    // The mission's visits to the souk and to the chalet, in the order it plays them.
    const std::string first = missionLevels().at(kMission - 1).front().at("location"), second = level.at("location");
    const MatchTwoCards cards{level.at("minigame")};
    const PlaceGamePieces pieces{u"place_chalet.pog", std::stoi(level.at("pogobjects")), kSeed};
};

// Each run plays the mission from its map to a stop and closes the window there: the frame shows
// the stop's screen and the save holds where the mission stands. The last run is the whole
// mission.
TEST_F(SecondMission, IsPlayedFromItsMapToTheNextMissionAndSavedAtEachStep) {
    const std::string pieceCount = std::to_string(pieces.count());
    const struct {
        const char *name;
        Stop stop;
        SaveFacts save;
    } rows[] = {
        {"souk", Stop::kSoukFound, {{"mission", "2"}, {"level", "2"}, {"isminigame", "false"}}},
        {"chalet", Stop::kChaletFound, {{"mission", "2"}, {"level", "2"}, {"isminigame", "true"}}},
        {"matchtwo",
         Stop::kMatchTwoWon,
         {{"level", "2"}, {"isminigame", "false"}, {"isstdorpoggame", "true"}, {"objects", pieceCount}}},
        // The journal's clue won, the summary still to show, the next mission's dialog after it.
        {"placegame",
         Stop::kPlaceGameWon,
         {{"mission", "3"},
          {"level", "1"},
          {"isstdorpoggame", "false"},
          {"journalentry", "2"},
          {"ismissionsummary", "true"},
          {"isnewmissionlevel", "true"}}},
        {"next",
         Stop::kNextMission,
         {{"mission", "3"},
          {"level", "1"},
          {"journalentry", "2"},
          {"ismissionsummary", "false"},
          {"isnewmissionlevel", "false"}}},
    };
    const RgbaPixels map = loadPng(kStage + "art/map/switzerland.jpg");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The first mission's clue won.
        PlayerSave().atLevel(kMission, 1).with("journalentry", "1").writeTo(home);
        play(row.name, toStop(row.stop, capture(std::string(row.name) + ".png")).quit());
        const RgbaPixels frame = frameOf(std::string(row.name) + ".png");
        ASSERT_TRUE(frame.loaded());
        switch (row.stop) {
            case Stop::kSoukFound:
                EXPECT_TRUE(showsRegionIcon(frame, "switzerland")) << "the map, the chalet next";
                break;
            case Stop::kChaletFound:
                EXPECT_TRUE(showsDialogFrame(frame)) << "match two's help";
                break;
            case Stop::kMatchTwoWon:
                EXPECT_EQ(cards.backsShown(frame), 0) << "match two's cards gone";
                EXPECT_EQ(pieces.gapsShown(frame), pieces.count()) << "every piece out of its picture";
                EXPECT_GT(std::stoi(attribute(save(), "minigamescore")), 0) << "match two scored";
                break;
            case Stop::kPlaceGameWon: {
                const std::string name = std::string(row.name) + ".png";
                const RgbaPixels tray = frameOf(stageFrame(name, "-tray")),
                                 placed = frameOf(stageFrame(name, "-placed"));
                ASSERT_TRUE(tray.loaded() && placed.loaded());
                // The last piece lies under its success mark and the score's popup; the game won
                // (the journal, the save) shows it placed.
                EXPECT_EQ(pieces.gapsShown(placed, size_t(pieces.count() - 1)), 0) << "every piece back";
                EXPECT_GT(changes(tray, placed, kScorePlate), 50) << "the pieces placed scored on the score plate";
                EXPECT_GT(changes(placed, frame, kJournal), 50000) << "the journal over the pictures";
                break;
            }
            case Stop::kNextMission:
                EXPECT_TRUE(showsDialogFrame(frame, documentPlace("beginmissiondlgpanel")))
                    << "the new mission's dialog";
                EXPECT_TRUE(showsDarkenedPicture(frame, map, 128.0 / 255.0, 600, 700)) << "over the chalet's map";
                break;
        }
        const std::string file = save();
        for (const auto &[name, value] : row.save) EXPECT_EQ(attribute(file, name), value) << name;
    }
}

// A player in the place game places some pieces and closes the window: the save keeps the player
// in the place game. The next start deals the pieces again from the beginning: every gap open,
// the same tray as the first start's.
TEST_F(SecondMission, ThePlaceGameLeftInTheMiddleIsDealtAgainFromItsBeginning) {
    const PlayerSave player = PlayerSave().inSceneGame(kMission).firstTimeFlagsCleared();
    player.writeTo(home);
    RouteScript first;
    first.adventure().after(kResumedFrames);
    captured(first, capture("dealt.png"));
    pieces.placeEvery(first, kPlacedBeforeLeaving);
    captured(first.after(30), capture("left.png")).quit();
    play("first", first);
    const RgbaPixels dealt = frameOf("dealt.png"), left = frameOf("left.png");
    ASSERT_TRUE(dealt.loaded() && left.loaded());
    EXPECT_EQ(pieces.gapsShown(dealt), pieces.count());
    EXPECT_EQ(pieces.gapsShown(left), pieces.count() - int(kPlacedBeforeLeaving));
    EXPECT_EQ(attribute(save(), "isstdorpoggame"), "true");

    RouteScript again;
    again.adventure().after(kResumedFrames);
    captured(again, capture("again.png")).quit();
    play("again", again);
    const RgbaPixels dealtAgain = frameOf("again.png");
    ASSERT_TRUE(dealtAgain.loaded());
    EXPECT_EQ(pieces.gapsShown(dealtAgain), pieces.count()) << "every piece out again";
    EXPECT_LT(changes(dealt, dealtAgain, {0, 0, 1024, 768}), 500) << "the same deal, nothing kept";
    const std::string file = save();
    EXPECT_EQ(attribute(file, "isstdorpoggame"), "true");
    EXPECT_EQ(attribute(file, "objects"), std::to_string(pieces.count()));
}

}  // namespace
