// The user's folder after faults: a game killed while a player is made, the temporary files of
// writes that never finished, files in an encoding the reader does not know, and saves that do not
// load. The game starts on each, keeps the player's files apart and says what it found.
#include "ArchiveFixture.h"
#include "PlayersApplication.h"
#include "TempDir.h"
#include "osFiles.h"
#include "osText.h"
#include "qelPlayerList.h"
#include "qelSaveFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

class QelUserFileFaults : public ::testing::Test {
protected:
    ArchiveFixture archive{{}};
    TempDir home;

    // The folder's names that are not the files given.
    static std::vector<std::string> othersIn(const std::string &folder, const std::vector<std::string> &known) {
        std::vector<std::string> others;
        for (const auto &entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename();
            if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
        }
        return others;
    }
};

std::string unreadLine(const std::string &path, const std::string &why, const std::string &instead) {
    return "'" + path + "' cannot be read (" + why + "); " + instead + "\n";
}

const std::string kNoPlayer = "the game goes on without a current player";

// The game is killed at the second rename of making a player: the player list, written first,
// names a save that was never put in place, and the save's temporary file stays beside it.
TEST_F(QelUserFileFaults, AGameKilledWhileMakingAPlayerNeverGivesTwoPlayersOneSave) {
    const pid_t child = fork();
    if (child == 0) {
        PlayersApplication app(home);
        osKillAtReplaceStep(osReplaceStep::Rename, 2);
        app.type(u"Ann");
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    PlayersApplication app(home);
    ASSERT_FALSE(std::filesystem::exists(app.file("save0.kqe")));
    const std::vector<std::string> leftovers = othersIn(app.folder, {"players.kqe"});
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_EQ(leftovers[0].rfind("save0.kqe.", 0), 0u) << leftovers[0];

    // The next start: the leftover goes, the listed player is not loaded and the line says why.
    app.removeWriteLeftovers();
    app.countSaveFiles();
    testing::internal::CaptureStderr();
    app.readPlayerList();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              unreadLine(app.file("save0.kqe"), "No such file or directory", kNoPlayer));
    EXPECT_EQ(app.profile(), nullptr);
    EXPECT_TRUE(othersIn(app.folder, {"players.kqe"}).empty());

    // The next player gets a file of its own; deleting the first row leaves the new save alone.
    app.type(u"Bo");
    EXPECT_EQ(app.currentFile(), u"save1.kqe");
    app.listBox.select(0);
    app.deletePlayer();
    ASSERT_EQ(app.playerEntries().size(), 1u);
    EXPECT_EQ(app.playerEntries()[0].file, u"save1.kqe");
    EXPECT_TRUE(std::filesystem::exists(app.file("save1.kqe")));
}

// Only temporary files of the game's own files go: the writer's name (the file, a dot, six letters
// or digits), beside the options, the player list, the high scores or a save file.
TEST_F(QelUserFileFaults, TheNextStartRemovesOnlyTheWritersOwnLeftovers) {
    PlayersApplication app(home);
    struct Case {
        const char *name;
        bool removed;
    };
    const Case cases[] = {
        {"options.kqo.Ab12Cd", true}, {"players.kqe.x9Y8z7", true}, {"highscore.kqe.QQQQQQ", true},
        {"save12.kqe.0a0b0c", true},  {"save12.kqe", false},        {"players.kqe.damaged", false},
        {"save12.kqe.abc", false},    {"save12.kqe.ab-cde", false}, {"save12.kqe.abcdefg", false},
        {"notes.txt.Ab12Cd", false},  {"saveX.kqe.Ab12Cd", false},  {"options.kqo", false},
    };
    for (const Case &c : cases) app.put(c.name, c.name);
    // A folder of that name is no leftover of a write.
    std::filesystem::create_directory(app.file("save3.kqe.Ab12Cd"));
    app.removeWriteLeftovers();
    for (const Case &c : cases) EXPECT_EQ(std::filesystem::exists(app.file(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(app.file("save3.kqe.Ab12Cd")));
}

const std::string kUnknownEncoding = "<?xml version=\"1.0\" encoding=\"x-unknown\"?>\n<xui/>\n";

// A file that declares an encoding the reader does not know is damaged like any other: the
// options, the player list and the high scores are kept aside and replaced; a save is left where
// it is and loads no player.
TEST_F(QelUserFileFaults, AFileInAnUnknownEncodingIsDamaged) {
    struct Case {
        const char *file;
        std::function<void(PlayersApplication &)> read;
    };
    const Case keptAside[] = {
        {"options.kqo", [](PlayersApplication &app) { app.readOptions(); }},
        {"players.kqe", [](PlayersApplication &app) { app.readPlayerList(); }},
        {"highscore.kqe", [](PlayersApplication &app) { app.loadHighScores(); }},
    };
    for (const Case &c : keptAside) {
        PlayersApplication app(home);
        app.put(c.file, kUnknownEncoding);
        testing::internal::CaptureStderr();
        c.read(app);
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string path = app.file(c.file);
        EXPECT_EQ(readWholeFile(path + ".damaged"), kUnknownEncoding) << c.file;
        EXPECT_NE(err.find("'" + path + "' is damaged; it is kept as '" + path + ".damaged'"), std::string::npos)
            << c.file << ": " << err;
    }

    PlayersApplication app(home);
    app.put("players.kqe", qelSaveFile::encode(qelPlayerList::fileText({{u"Ann", u"save0.kqe", 0, true}}, u"qz",
                                                                       u"V1.0.0.0", u"V1.0.0.0")));
    app.put("save0.kqe", kUnknownEncoding);
    testing::internal::CaptureStderr();
    app.readPlayerList();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), unreadLine(app.file("save0.kqe"), "unknown encoding", kNoPlayer));
    EXPECT_EQ(app.profile(), nullptr);
    EXPECT_EQ(app.playerEntries().size(), 1u);
    EXPECT_EQ(readWholeFile(app.file("save0.kqe")), kUnknownEncoding);
}

// A save that does not load, and a folder in the player list's place: the file stays as it is, no
// player is loaded, and standard error names the file and what is wrong with it.
TEST_F(QelUserFileFaults, AFileThatDoesNotLoadIsNamedWithWhatIsWrong) {
    std::string whole;
    {
        PlayersApplication first(home);
        first.type(u"Ann");
        whole = readWholeFile(first.file("save0.kqe"));
    }
    struct Case {
        const char *what;
        std::function<void(PlayersApplication &)> make;
        std::string line;
    };
    PlayersApplication paths(home);
    const std::string save = paths.file("save0.kqe");
    const Case cases[] = {
        {"a save cut short", [&](PlayersApplication &app) { app.put("save0.kqe", whole.substr(0, whole.size() / 2)); },
         unreadLine(save, "damaged: not a whole save file", kNoPlayer)},
        {"a save without a profile", [](PlayersApplication &app) { app.put("save0.kqe", "<xui><label/></xui>"); },
         unreadLine(save, "no player profile in it", kNoPlayer)},
        {"a folder for the save",
         [&](PlayersApplication &) {
             std::filesystem::remove(save);
             std::filesystem::create_directory(save);
         },
         unreadLine(save, "Is a directory", kNoPlayer)},
        {"a folder for the list",
         [&](PlayersApplication &app) {
             std::filesystem::remove_all(save);
             app.put("save0.kqe", whole);
             std::filesystem::remove(app.file("players.kqe"));
             std::filesystem::create_directory(app.file("players.kqe"));
         },
         unreadLine(paths.file("players.kqe"), "Is a directory", "no player is listed")},
    };
    for (const Case &c : cases) {
        PlayersApplication app(home);
        c.make(app);
        testing::internal::CaptureStderr();
        app.readPlayerList();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line) << c.what;
        EXPECT_EQ(app.profile(), nullptr) << c.what;
        EXPECT_TRUE(app.menu.welcome.empty()) << c.what;
        EXPECT_TRUE(othersIn(app.folder, {"players.kqe", "save0.kqe"}).empty()) << c.what << ": nothing kept aside";
    }
}

}  // namespace
