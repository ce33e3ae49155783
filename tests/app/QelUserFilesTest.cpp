// The files of the user's folder as the application reads and writes them: the high scores seeded
// from the archive, damaged files kept aside before a fresh one replaces them, and every writer
// keeping the previous file whole when any step of the write fails or the disk is full.
#include "ArchiveFixture.h"
#include "PlayersApplication.h"
#include "TempDir.h"
#include "osFiles.h"
#include "osText.h"
#include "qelHighScoreFile.h"
#include "qelPlayerList.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelSaveFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

const std::string kSeed =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- V0.0.0.1 -->\r\n<xui>\r\n"
    "\t<qz:hscorerow id=\"seed1\" name=\"Mira\" score=\"900\" rank=\"3\" time=\"60.000000\" specialitem1=\"2\" "
    "gamesplayed=\"1\" gender=\"female\" />\r\n"
    "\t<qz:hscorerow id=\"seed2\" name=\"Tobin\" score=\"400\" rank=\"1\" time=\"30.000000\" specialitem1=\"0\" "
    "gamesplayed=\"1\" gender=\"male\" />\r\n"
    "</xui>\r\n";

// The same rows as written by this program.
std::string writtenSeed() {
    std::string text = kSeed;
    text.replace(text.find("V0.0.0.1"), 8, "V1.0.0.0");
    return text;
}

size_t entries(const std::string &folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(QelUserFiles, AFirstRunSeedsTheHighScoresFromTheArchive) {
    ArchiveFixture archive({{u"highscore.kqe", kSeed}});
    TempDir home;
    PlayersApplication app(home);
    app.loadHighScores();
    ASSERT_EQ(app.table.records.size(), 2u);
    EXPECT_EQ(app.table.records[0].name, u"Mira");
    EXPECT_EQ(app.table.records[1].itemGoal, 50);
    EXPECT_GE(app.table.layouts, 1);
    EXPECT_EQ(app.table.fontsGiven, 1);
    EXPECT_EQ(readWholeFile(app.file("highscore.kqe")), writtenSeed());

    // The next run reads the user's file, and writes nothing.
    std::filesystem::remove(app.file("highscore.kqe"));
    {
        ArchiveFixture other({{u"highscore.kqe", "<xui/>"}});
        PlayersApplication again(home);
        qelSaveFile::write(osToUtf16(again.file("highscore.kqe")), qelHighScoreFile::fileText({}, u"qz", u"V9"));
        again.loadHighScores();
        EXPECT_TRUE(again.table.records.empty());
    }
}

TEST(QelUserFiles, WithoutASeedAnEmptyTableIsWritten) {
    ArchiveFixture archive({});
    TempDir home;
    PlayersApplication app(home);
    app.loadHighScores();
    EXPECT_TRUE(app.table.records.empty());
    EXPECT_EQ(readWholeFile(app.file("highscore.kqe")),
              qelSaveFile::encode(qelHighScoreFile::fileText({}, u"qz", u"V1.0.0.0")));
}

// Each of the three files, damaged twice: each damaged copy is kept under a name of its own and
// standard error says where, before a fresh file is written.
TEST(QelUserFiles, DamagedFilesAreKeptAsideBeforeAFreshOneReplacesThem) {
    ArchiveFixture archive({{u"highscore.kqe", kSeed}});
    TempDir home;
    struct Case {
        const char *file;
        std::function<void(PlayersApplication &)> read;
        std::function<void(PlayersApplication &)> check;
    };
    const Case cases[] = {
        {"options.kqo", [](PlayersApplication &app) { app.readOptions(); },
         [](PlayersApplication &app) { EXPECT_EQ(app.options().soundMusic, 95); }},
        {"players.kqe", [](PlayersApplication &app) { app.readPlayerList(); },
         [](PlayersApplication &app) {
             EXPECT_TRUE(app.playerEntries().empty());
             EXPECT_TRUE(app.listBox.rows.empty());
         }},
        {"highscore.kqe", [](PlayersApplication &app) { app.loadHighScores(); },
         [](PlayersApplication &app) { EXPECT_EQ(app.table.records.size(), 2u); }},
    };
    for (const Case &c : cases) {
        for (const char *kept : {".damaged", ".damaged2"}) {
            PlayersApplication app(home);
            const std::string path = app.file(c.file);
            const std::string damaged = std::string("<xui><label id=\"soundmusic\" caption=\"1\"/>") + kept;
            home.write(std::filesystem::relative(path, home.path()).string(), damaged);
            testing::internal::CaptureStderr();
            c.read(app);
            const std::string err = testing::internal::GetCapturedStderr();
            c.check(app);
            EXPECT_EQ(readWholeFile(path + kept), damaged) << c.file << kept;
            EXPECT_NE(err.find("'" + path + "' is damaged; it is kept as '" + path + kept + "'"), std::string::npos)
                << c.file << ": " << err;
        }
        // The first kept copy was never overwritten.
        EXPECT_EQ(readWholeFile(PlayersApplication(home).file(c.file) + ".damaged"),
                  "<xui><label id=\"soundmusic\" caption=\"1\"/>.damaged")
            << c.file;
    }
    // The seed replaced the damaged high scores at once.
    EXPECT_EQ(readWholeFile(PlayersApplication(home).file("highscore.kqe")), writtenSeed());
}

// ---- The writer kit: every file the game writes goes through the same replacement, so each fault
// is tried on each file's writer, which must keep the previous file and say so.

struct Fault {
    const char *what;
    osReplaceStep step;
    int error;
};
const Fault kFaults[] = {
    {"the temporary file cannot be made", osReplaceStep::Create, EACCES},
    {"the write fails", osReplaceStep::Write, EIO},
    {"the disk is full", osReplaceStep::Write, ENOSPC},
    {"the flush fails", osReplaceStep::Sync, EIO},
    {"the rename fails", osReplaceStep::Rename, EXDEV},
};

// Runs the write in a child process that may write files of at most a few bytes (a full disk as
// the system reports it to a process over its file size limit) and answers its exit code.
int writeWithFullDisk(const std::function<bool()> &write) {
    const pid_t child = fork();
    if (child == 0) {
        osFailWritesPastTheSizeLimit();
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(write() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// first and second write the file in two different states; the first state must survive every
// failing write of the second, and still read back as it was.
void expectEveryFaultKeepsThePreviousFile(const std::string &path, const std::function<bool()> &first,
                                          const std::function<bool()> &second,
                                          const std::function<void()> &checkFirstLoads) {
    ASSERT_TRUE(first());
    const std::string before = readWholeFile(path);
    const std::string folder = std::filesystem::path(path).parent_path();
    const size_t files = entries(folder);
    for (const Fault &fault : kFaults) {
        osFailReplaceStep(fault.step, fault.error);
        testing::internal::CaptureStderr();
        const bool written = second();
        const std::string err = testing::internal::GetCapturedStderr();
        osFailReplaceStep(fault.step, 0);
        EXPECT_FALSE(written) << path << ": " << fault.what;
        EXPECT_NE(err.find("unable to write '" + path + "'"), std::string::npos) << fault.what << ": " << err;
        EXPECT_EQ(readWholeFile(path), before) << path << ": " << fault.what;
        EXPECT_EQ(entries(folder), files) << path << ": " << fault.what << " left a temporary file";
    }
    EXPECT_EQ(writeWithFullDisk(second), 1) << path << ": a full disk";
    EXPECT_EQ(readWholeFile(path), before) << path << ": a full disk";
    EXPECT_EQ(entries(folder), files) << path << ": a full disk left a temporary file";
    checkFirstLoads();
    ASSERT_TRUE(second());
    EXPECT_NE(readWholeFile(path), before);
}

TEST(QelUserFiles, EveryWriterKeepsThePreviousFileWhenAWriteFails) {
    ArchiveFixture archive({});
    TempDir home;
    PlayersApplication app(home);

    qelOptions &options = app.options();
    options.optionsFilePath = osToUtf16(app.file("options.kqo"));
    expectEveryFaultKeepsThePreviousFile(
        app.file("options.kqo"),
        [&options] {
            options.soundMusic = 11;
            return options.write();
        },
        [&options] {
            options.soundMusic = 22;
            return options.write();
        },
        [&app] {
            qelOptions read;
            EXPECT_TRUE(read.read(osToUtf16(app.file("options.kqo"))));
            EXPECT_EQ(read.soundMusic, 11);
        });

    const qelPlayerEntry ann{u"Ann", u"save0.kqe", 2, true};
    const qelPlayerEntry bo{u"Bo", u"save1.kqe", 1, false};
    const auto writeList = [&app](std::vector<qelPlayerEntry> list) {
        app.setEntries(std::move(list));
        app.writePlayerList();
        return qelSaveFile::exists(osToUtf16(app.file("players.kqe"))) &&
               readWholeFile(app.file("players.kqe")) ==
                   qelSaveFile::encode(qelPlayerList::fileText(app.playerEntries(), u"qz", u"V1.0.0.0", u"V1.0.0.0"));
    };
    expectEveryFaultKeepsThePreviousFile(
        app.file("players.kqe"), [&] { return writeList({ann}); },
        [&] {
            return writeList({ann, bo});
        },
        [&] {
            std::vector<qelPlayerEntry> read;
            EXPECT_EQ(qelPlayerList::read(osToUtf16(app.file("players.kqe")), u"qz", read),
                      qelUserFileReader::Result::Read);
            EXPECT_EQ(read, std::vector<qelPlayerEntry>{ann});
        });

    // The list's players hold save0.kqe and save1.kqe.
    app.createPlayer();
    ASSERT_NE(app.profile(), nullptr);
    ASSERT_EQ(app.currentFile(), u"save2.kqe");
    const auto writeSave = [&app](int32_t score) {
        app.profile()->score = score;
        app.savePlayer(false);
        const std::string marker = " score=\"" + std::to_string(score) + "\"";
        return readWholeFile(app.file("save2.kqe")).find(marker) != std::string::npos;
    };
    expectEveryFaultKeepsThePreviousFile(
        app.file("save2.kqe"), [&] { return writeSave(1); }, [&] { return writeSave(2); },
        [&] {
            const std::unique_ptr<xuiDocument> document(app.loadPlayerDocument(u"save2.kqe"));
            const auto *profile = xuiCast<qelPlayerProfile>(qelFindFirstNode(kKindPlayerProfile, document.get()));
            ASSERT_NE(profile, nullptr);
            EXPECT_EQ(profile->score, 1);
        });

    qelHighScoreRecord row;
    row.id = u"save0.kqe";
    row.name = u"Ann";
    const auto writeScores = [&app, &row](int32_t score) {
        row.score = score;
        app.table.records = {row};
        app.saveHighScores();
        std::vector<qelHighScoreRecord> read;
        return qelHighScoreFile::read(osToUtf16(app.file("highscore.kqe")), u"qz", read) ==
                   qelUserFileReader::Result::Read &&
               read == app.table.records;
    };
    expectEveryFaultKeepsThePreviousFile(
        app.file("highscore.kqe"), [&] { return writeScores(100); }, [&] { return writeScores(200); },
        [&] {
            std::vector<qelHighScoreRecord> read;
            EXPECT_EQ(qelHighScoreFile::read(osToUtf16(app.file("highscore.kqe")), u"qz", read),
                      qelUserFileReader::Result::Read);
            ASSERT_EQ(read.size(), 1u);
            EXPECT_EQ(read[0].score, 100);
        });
}

}  // namespace
