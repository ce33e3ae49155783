/*
 * Runs the game as a separate process on a scripted route and passes only if it exits with code 0
 * and writes nothing to its error output.
 */
#include "EndToEndTest.h"

#include "GameRun.h"
#include "UserFiles.h"

void EndToEndTest::play(const std::string &name, const RouteScript &script, std::chrono::seconds timeout) {
    GameRun game(home, name);
    // Has to precede start(), as a process receives its environment at launch.
    if (!m_seed.empty()) game.process().setEnv("XUI_RANDOM_SEED", m_seed);
    game.script(home, script.text()).start();
    const TestProcessResult result = game.process().wait(timeout);
    ASSERT_TRUE(result.exitedWith(0)) << "code " << result.exitCode << (result.timedOut ? " (timed out)" : "") << "\n"
                                      << result.err;
    EXPECT_EQ(result.err, "");
}

std::string EndToEndTest::userFile(const std::string &name) const { return home.file(kUserFolder + name); }
