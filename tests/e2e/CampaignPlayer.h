// Header-only (its players need the engine): the route of one launch of the game that plays the
// campaign stage a save stands at to its end and closes the window there, so that the next launch
// goes on from the save the game wrote. Each stage's player is the kit's: the scene's things, the
// mini-games' boards, spot the difference's things from the save's state. Mount the game's archive
// first (PackedArchiveTest) and run the game with the seed (EndToEndTest::fixRandomSeed), so that
// the deals made here are the game's.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BlockPuzzleMoves.h"
#include "CampaignStage.h"
#include "ClickTwoPlayer.h"
#include "DemoLevelScreen.h"
#include "FinalPuzzleFlicks.h"
#include "JigSawPieces.h"
#include "MahjongDeal.h"
#include "MatchThreePlayer.h"
#include "MatchTwoCards.h"
#include "MidwayRounds.h"
#include "PlaceGamePieces.h"
#include "RouteScript.h"
#include "SaveFileText.h"
#include "SceneThing.h"
#include "ScreenRect.h"
#include "SimonSaysBoard.h"
#include "SpotDiffThing.h"
#include "TileGrid.h"
#include "TileRotationDeal.h"
#include "WordSearchGrid.h"
#include "osText.h"
#include "qelBlockPuzzleDescriptor.h"
#include "qelBlockPuzzleGame.h"
#include "qelBlockPuzzleNumbers.h"
#include "qelFinalJigSawGame.h"
#include "qelJigSawGame.h"

class CampaignPlayer {
public:
    static constexpr uint32_t kSeed = 20261219;

    // The name a new player types.
    explicit CampaignPlayer(std::string name) : m_name(std::move(name)) {}

    // The launch's route for the stage of the save (empty for a new player); none at the end, or
    // for a stage no player of the kit plays.
    std::optional<RouteScript> route(const CampaignStage &stage, const std::string &save) const {
        switch (stage.kind) {
            case CampaignStage::Kind::kScene:
                return scene(stage, save);
            case CampaignStage::Kind::kMiniGame:
                return miniGame(stage, save);
            case CampaignStage::Kind::kSpotDiff:
            case CampaignStage::Kind::kPlaceGame:
                return sceneGame(stage, save);
            case CampaignStage::Kind::kFinalJigsaw:
            case CampaignStage::Kind::kFinalPuzzle:
                return finalStages();
            case CampaignStage::Kind::kMidwayPuzzle:
                return midwayPuzzle();
            default:
                return std::nullopt;
        }
    }

private:
    // From a scene's button to its first help, or to its things taking clicks; from the help's OK
    // to the things taking clicks; from the last thing found to its dialog, and from that
    // dialog's OK to the map or to the next game's screen.
    static constexpr int kSceneHelpFrames = 150, kSceneFrames = 190, kAfterHelpFrames = 60;
    static constexpr int kFoundFrames = 200, kLeaveFrames = 150;
    // From a dialog over the map to the next one.
    static constexpr int kMapDialogFrames = 150;
    // From the adventure button to a resumed mini-game's help, or its play without one.
    static constexpr int kMiniGameHelpFrames = 150, kMiniGameFrames = 240, kMiniGameStartFrames = 60;
    static constexpr int kMiniGameEndFrames = 250;
    // From a scene game's last find to the journal open on its clue; from the journal's Continue
    // to the mission summary, and from its OK to the next mission's dialog over the map.
    static constexpr int kJournalFrames = 500, kSummaryFrames = 200;
    // The midway puzzle's completion panel fading in.
    static constexpr int kMidwayPanelFrames = 30;

    static bool flag(const std::string &save, const char *name) {
        return save.empty() || attribute(save, name) != "false";
    }

    // The map from the launch: a new player's name typed and the mission's dialogs over the map,
    // or a returning player's map, under the new mission's dialogs when the mission starts.
    RouteScript toMap(const std::string &save) const {
        RouteScript route;
        if (save.empty())
            route.adventure().after(30).type(m_name).key(13).after(120);
        else
            route.toMap();
        if (flag(save, "isnewmissionlevel")) route.click(kDialog.centreX(), kDialog.centreY()).after(kMapDialogFrames);
        return route;
    }

    // The level's scene from its button on the map, its first help closed, everything found,
    // its dialog closed; the window closed on the map or the mini-game that follows.
    RouteScript scene(const CampaignStage &stage, const std::string &save) const {
        const std::string location = stage.row.at("location");
        RouteScript route = toMap(save);
        route.click(sceneButton(location));
        if (flag(save, "isfirsttimeeyespy"))
            route.after(kSceneHelpFrames).dialogOk().after(kAfterHelpFrames);
        else
            route.after(kSceneFrames);
        const std::vector<SceneThing> things = sceneThings(location);
        findEverything(route, things);
        if (pointsAtHiddenItems(stage, save)) {
            // The fifth set found on the first level opens the hidden items' notice, which holds
            // the scene until its OK: the things clicked meanwhile are clicked once more.
            route.after(kFoundFrames).dialogOk().after(kAfterHelpFrames);
            findEverything(route, things);
        }
        route.after(kFoundFrames).dialogOk().after(kLeaveFrames).quit();
        return route;
    }
    // Whether the scene's fifth set found tells the player of its hidden special items: the first
    // level of the first mission, no special item found yet, the notice not yet given.
    static bool pointsAtHiddenItems(const CampaignStage &stage, const std::string &save) {
        const auto count = [&](const char *name) { return save.empty() ? 0 : std::stoi(attribute(save, name)); };
        return stage.mission == 1 && stage.level == 1 && count("specialitem1") == 0 && count("gemhint") < 5;
    }

    // The mission's mini-game from the launch, its help closed when it opens, won by its player;
    // the window closed once the scene game that follows has started.
    std::optional<RouteScript> miniGame(const CampaignStage &stage, const std::string &save) const {
        const std::string file = stage.row.at("minigame");
        const std::string kind = file.substr(file.rfind('.') + 1);
        RouteScript route;
        route.adventure();
        // The help opens over the screen, or play begins once it has faded in.
        const auto enter = [&](bool help) {
            if (help)
                route.after(kMiniGameHelpFrames).dialogOk().after(kMiniGameStartFrames);
            else
                route.after(kMiniGameFrames);
        };
        const std::string location = stage.row.at("location");
        if (kind == "tgl" || kind == "trg" || kind == "tsr") {
            const bool swap = kind == "tgl", turn = kind == "trg";
            enter(flag(save, swap   ? "isfirsttimetilegame"
                             : turn ? "isfirsttimetilerotgame"
                                    : "isfirsttimetileswapandrotategame"));
            const TileGrid grid = swap   ? TileGrid::swapBoard(file, location)
                                  : turn ? TileGrid::rotationBoard(file, location)
                                         : TileGrid::swapAndRotateBoard(file, location);
            // The rotation puzzle's blind script grows fourfold with each row; its deal is known.
            grid.write(route, swap   ? grid.swapEverywhere()
                              : turn ? grid.turnEachUpright(
                                           TileRotationDeal::leftClicks(osToUtf16(file), osToUtf16(location), kSeed))
                                     : grid.swapAndTurnEverywhere());
        } else if (kind == "m2g") {
            enter(flag(save, "isfirsttimematchtwogame"));
            MatchTwoCards(file).turnEveryPair(route);
        } else if (kind == "wsg") {
            enter(flag(save, "isfirsttimewordsearchgame"));
            const WordSearchGrid grid(stage.row, kSeed);
            WordSearchGrid::drag(route, grid.words());
        } else if (kind == "msg") {
            enter(true);  // mahjong keeps no first-time flag
            const MahjongDeal deal(stage.row);
            deal.takePairs(route, deal.clearing());
        } else if (kind == "jsw") {
            enter(flag(save, "isfirsttimejigsaw"));
            JigSawPieces::place(
                route, JigSawPieces::dealt<qelJigSawGame>(osToUtf16(file), nullptr, osToUtf16(location), kSeed));
        } else if (kind == "ssg") {
            enter(flag(save, "isfirsttimesimonsaysgame"));
            const SimonSaysBoard board(stage.row);
            const std::vector<std::vector<int32_t>> rounds = board.roundsOf(kSeed);
            route.after(board.firstRoundFrames());
            for (size_t round = 0; round < rounds.size(); ++round) {
                board.answer(route, rounds[round]);
                if (round + 1 < rounds.size()) board.awaitRound(route, rounds[round + 1].size());
            }
        } else if (kind == "mtg") {
            enter(false);  // match three has no help
            const MatchThreePlayer player(file, kSeed, location);
            if (!player.won()) return std::nullopt;
            player.swapEach(route);
        } else if (kind == "c2g") {
            enter(flag(save, "isfirsttimeclicktwogame"));
            const ClickTwoPlayer player(file, kSeed, location);
            if (!player.won()) return std::nullopt;
            player.clickEach(route);
        } else if (kind == "bpg") {
            enter(flag(save, "isfirsttimeblockpuzzlegame"));
            const DemoLevelScreen<qelBlockPuzzleGame, qelBlockPuzzleDescriptor> screen(osToUtf16(file).c_str(),
                                                                                       kKindBlockPuzzleGameBoard);
            qelBlockPuzzleGame *game = screen.game();
            if (!game) return std::nullopt;
            game->setLevelBoard(screen.board());
            game->start(osToUtf16(location));
            BlockPuzzleMoves(*game).win(route);
            game->setLevelBoard(nullptr);
        } else {
            return std::nullopt;
        }
        route.after(kMiniGameEndFrames).quit();
        return route;
    }

    // The mission's scene game from the launch, its help closed (it opens at every start): the
    // differences of the save's state found, or the place game's pieces carried to their gaps.
    RouteScript sceneGame(const CampaignStage &stage, const std::string &save) const {
        RouteScript route;
        route.adventure().after(kMiniGameHelpFrames).dialogOk().after(kAfterHelpFrames);
        if (stage.kind == CampaignStage::Kind::kSpotDiff) {
            const std::string scene = stage.row.at("std");
            findDifferences(route, spotDiffThings("spot_" + scene + ".std"), containerCaptions(save, "std" + scene));
        } else {
            const PlaceGamePieces pieces(osToUtf16("place_" + stage.row.at("pog") + ".pog").c_str(),
                                         std::stoi(stage.row.at("pogobjects")), kSeed);
            pieces.placeEvery(route);
        }
        toNextMission(route);
        return route;
    }
    // From the mission's last find: the journal open on its clue, its Continue, the mission
    // summary and its OK; the window closed over the next mission's map.
    static void toNextMission(RouteScript &route) {
        route.after(kJournalFrames).click(documentButton("journalclosenextismissionsummary"));
        route.after(kSummaryFrames).dialogOk().after(kSummaryFrames).quit();
    }

    // From the launch after the last mission: the final jigsaw's help closed and the jigsaw
    // solved, the final puzzle's help
    // closed and its stages solved one after the other, the end-mission dialog's button; the
    // window closed over the main menu.
    static RouteScript finalStages() {
        const std::vector<JigSawPieces::Move> jigsaw =
            JigSawPieces::dealt<qelFinalJigSawGame>(u"jigsaw.fjs", u"finaljswgamepuzzle", {}, kSeed);
        const FinalPuzzleFlicks flicks = FinalPuzzleFlicks::ofLevel(u"finalpuzzle.kql");
        RouteScript route;
        // The jigsaw's help closed, and its fade over before the first piece is taken.
        route.adventure().after(JigSawPieces::kFinalFrames).dialogOk().after(kAfterHelpFrames);
        JigSawPieces::place(route, jigsaw);
        route.after(JigSawPieces::kFinalEndFrames + FinalPuzzleFlicks::kIntroFrames).dialogOk();
        route.after(FinalPuzzleFlicks::kPlayFrames);
        for (int stage = 1; stage <= flicks.stages(); ++stage) {
            flicks.write(route, stage);
            route.after(stage < flicks.stages() ? FinalPuzzleFlicks::kStageFrames : FinalPuzzleFlicks::kEndFrames);
        }
        route.dialogOk().after(kLeaveFrames).quit();
        return route;
    }

    // The midway puzzle from the launch, its help closed, played round by round to its
    // completion panel, whose button leads to the map; the window closed there.
    static RouteScript midwayPuzzle() {
        const MidwayRounds rounds;
        RouteScript route;
        route.adventure().after(kMiniGameHelpFrames).dialogOk();
        for (int round = 1; round <= rounds.rounds(); ++round) {
            rounds.play(route, round);
            route.after(round < rounds.rounds() ? MidwayRounds::framesToNextRound()
                                                : MidwayRounds::framesToCompletion() + kMidwayPanelFrames);
        }
        route.click(documentButton("midwayfinalpuzzledonebtn")).after(kLeaveFrames).quit();
        return route;
    }

    std::string m_name;
};
