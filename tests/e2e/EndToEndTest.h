// The fixture of end-to-end tests: the real game started headless in a temporary home, one run
// per script, its captured frames and the save files it leaves read back.
//
//     PlayerSave().atLevel(1, 2).writeTo(home);
//     play("souk", RouteScript().toMap().capture(capture("map.png")).quit());
//     EXPECT_TRUE(showsRegionIcon(frameOf("map.png"), "morocco"));
//     EXPECT_EQ(attribute(save(), "isminigame"), "false");
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "GameRun.h"
#include "GeneratorRun.h"
#include "RouteScript.h"
#include "SaveFileText.h"
#include "TempDir.h"
#include "UserFiles.h"

class EndToEndTest : public ::testing::Test {
protected:
    // Runs the game on the script to its end, which closes the window; a fatal failure when the
    // game does not end by itself with code 0 in time or writes to standard error.
    void play(const std::string &name, const RouteScript &script,
              std::chrono::seconds timeout = std::chrono::seconds(300)) {
        GameRun game(home, name);
        if (!m_seed.empty()) game.process().setEnv("XUI_RANDOM_SEED", m_seed);
        game.script(home, script.text()).start();
        const TestProcessResult result = game.process().wait(timeout);
        ASSERT_TRUE(result.exitedWith(0))
            << "code " << result.exitCode << (result.timedOut ? " (timed out)" : "") << "\n"
            << result.err;
        EXPECT_EQ(result.err, "");
    }
    // The path in the home of a frame to capture; the frame read back once the run is over.
    std::string capture(const std::string &name) const { return home.file(name); }
    RgbaPixels frameOf(const std::string &name) const { return loadPng(home.file(name)); }
    // The path and the text of a file of the user's folder (the first player's save by default).
    std::string userFile(const std::string &name = "save0.kqe") const { return home.file(kUserFolder + name); }
    std::string save(const std::string &name = "save0.kqe") const { return readWholeFile(userFile(name)); }

    // The save's profile after a mission's mini-game: in its spot the difference or place game.
    static void expectInSceneGame(const std::string &save, const char *where = "") {
        EXPECT_EQ(attribute(save, "isminigame"), "false") << where;
        EXPECT_EQ(attribute(save, "isstdorpoggame"), "true") << where;
    }

    // The seed every game start takes in the runs that follow (XUI_RANDOM_SEED), so that a test
    // knows a random deal beforehand.
    void fixRandomSeed(uint32_t seed) { m_seed = std::to_string(seed); }

    TempDir home;

private:
    std::string m_seed;
};
