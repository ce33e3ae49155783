// The player lifecycle on the application with stand-ins for its widgets: players made from the
// typed name, the list read at start with its default player, selection, deletion (also of a
// player whose file is gone, and after earlier deletions), and files from the list that are not
// save files of the user's folder, and the adventure started again after a restart.
#include "ArchiveFixture.h"
#include "PlayersApplication.h"
#include "TempDir.h"
#include "osText.h"
#include "qelHighScoreFile.h"
#include "qelPlayerList.h"
#include "qelQuenthiraPlayerProfile.h"

#include <gtest/gtest.h>
#include <climits>
#include <filesystem>
#include <string>

namespace {

// The lines are set inside the fixed frame: byte order mark, declaration, version comment and root
// element, with CRLF line ends. Each line passed in must bring its own CRLF, as the comparisons
// are byte for byte. An empty string gives the frame alone, which is the form of a list without
// players.
std::string playerList(const std::string &lines) {
    return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- V1.0.0.0, V1.0.0.0 -->\r\n<xui>\r\n" +
           lines + "</xui>\r\n";
}

// Just id and score are set and the other fields keep their defaults, so comparing whole rows
// after a trip through the file also needs those defaults to survive it.
qelHighScoreRecord rowOf(const std::u16string &id, int32_t score) {
    qelHighScoreRecord row;
    row.id = id;
    row.score = score;
    return row;
}

// The application is made inside the test bodies and not here, so that a test can first put files
// in the folder, or start a second application on what the first one left behind.
class QelPlayerLifecycle : public ::testing::Test {
protected:
    ArchiveFixture archive{{}};
    TempDir home;
};

TEST_F(QelPlayerLifecycle, TypedNamesMakeNumberedDefaultPlayers) {
    PlayersApplication app(home);
    app.put("save3.kqe", "x");
    app.put("save10.kqe", "x");
    // The count must follow the two files, as it sets where the numbering goes on: the highest
    // number is 10, so the next player gets save11. The numbers have to be compared as numbers,
    // since as text "save3" sorts after "save10".
    app.countSaveFiles();
    app.type(u"  Ann & Bo ");
    app.type(u"Cy");
    app.type(u"Cy");
    // A new player takes the default mark from the one before it, so just the last line says true.
    // Equal names are allowed because the file name tells the two players apart. The blanks around
    // the first name are gone and its ampersand is escaped.
    EXPECT_EQ(readWholeFile(app.file("players.kqe")),
              playerList("<qz:playeronlist file=\"save11.kqe\" name=\"Ann &amp; Bo\" gender=\"generic\" "
                         "default=\"false\"/>\r\n"
                         "<qz:playeronlist file=\"save12.kqe\" name=\"Cy\" gender=\"generic\" default=\"false\"/>\r\n"
                         "<qz:playeronlist file=\"save13.kqe\" name=\"Cy\" gender=\"generic\" default=\"true\"/>\r\n"));
    for (const char *save : {"save11.kqe", "save12.kqe", "save13.kqe"})
        EXPECT_TRUE(std::filesystem::exists(app.file(save))) << save;
    // The second "Cy" is the one selected, current and under the map.
    EXPECT_EQ(app.listBox.selectedIndex(), 2);
    // The middle value is the row count after the insertion, here 3.
    EXPECT_EQ(app.listBox.rows.back(), (FakeListBox::Row{u"Cy", 3, 0}));
    EXPECT_EQ(app.currentFile(), u"save13.kqe");
    EXPECT_EQ(app.profile()->userName, u"Cy");
    EXPECT_EQ(app.profile()->parent(), &app.map);
    EXPECT_EQ(app.map.playerProfile(), app.profile());
    // One child after three players: the profile of the player before must leave the map when the
    // next one becomes current.
    EXPECT_EQ(app.map.children().size(), 1u);
    EXPECT_FALSE(app.menu.noPlayers);
}

TEST_F(QelPlayerLifecycle, TheNextNumberNeverTakesAnExistingFileAtTheLimit) {
    PlayersApplication app(home);
    app.put("save2147483647.kqe", "x");
    app.put("save0.kqe", "x");
    // The number to try first is taken and is also the largest int, so adding one would overflow.
    // The search has to go on from the low end, where save0 is taken too, and ends at save1.
    app.setNextSaveNumber(INT_MAX);
    app.type(u"Last");
    EXPECT_EQ(app.currentFile(), u"save1.kqe");
    // The one-letter contents are still there, so neither file was written over on the way.
    EXPECT_EQ(readWholeFile(app.file("save0.kqe")), "x");
    EXPECT_EQ(readWholeFile(app.file("save2147483647.kqe")), "x");
}

TEST_F(QelPlayerLifecycle, TheListOfAStartSelectsAndLoadsItsDefaultPlayer) {
    {
        PlayersApplication first(home);
        first.type(u"Ann");
        first.type(u"Bo");
        first.type(u"Cy");
    }
    // The first application is gone by now, so what this one knows of the players comes from the
    // files in the folder.
    PlayersApplication app(home);
    app.readPlayerList();
    ASSERT_EQ(app.playerEntries().size(), 3u);
    EXPECT_EQ(app.listBox.rows.size(), 3u);
    EXPECT_EQ(app.listBox.selectedIndex(), 2);
    // Numbering starts at 0 in an empty folder, so the third player has save2.
    EXPECT_EQ(app.currentFile(), u"save2.kqe");
    EXPECT_EQ(app.profile()->userName, u"Cy");
    EXPECT_EQ(app.menu.welcome, u"Cy");
    EXPECT_EQ(app.menu.icon, 0);
    EXPECT_EQ(app.profile()->parent(), &app.map);

    // Selecting another player makes it current and the only default.
    app.listBox.select(0);
    // The call takes no row and works on the list box's selection, which is why the row is
    // selected first.
    app.selectPlayer();
    EXPECT_EQ(app.currentFile(), u"save0.kqe");
    EXPECT_EQ(app.map.children().size(), 1u);
    std::vector<qelPlayerEntry> entries;
    // Reading the file again, and not the entries in memory, shows that the new default was stored
    // at once: the mark moved from row 2 to row 0.
    qelPlayerList::read(osToUtf16(app.file("players.kqe")), u"qz", entries);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[0].isDefault);
    EXPECT_FALSE(entries[2].isDefault);
}

TEST_F(QelPlayerLifecycle, DeletingFindsPlayersByRowEvenAfterEarlierDeletions) {
    PlayersApplication app(home);
    for (const char16_t *name : {u"Ann", u"Bo", u"Cy", u"Di"}) app.type(name);
    // Two of the rows belong to save1, with Ann's row between them. Deleting Bo must take out
    // both, not stop at the first match, and leave the 40.
    app.table.records = {rowOf(u"save1.kqe", 50), rowOf(u"save0.kqe", 40), rowOf(u"save1.kqe", 30)};
    // Bo is deleted: the rows after it move up, and the list's values repeat (Cy 3, new Ed 4 ...).
    app.listBox.select(1);
    app.deletePlayer();
    EXPECT_FALSE(std::filesystem::exists(app.file("save1.kqe")));
    EXPECT_EQ(app.table.records, std::vector<qelHighScoreRecord>{rowOf(u"save0.kqe", 40)});
    std::vector<qelHighScoreRecord> saved;
    qelHighScoreFile::read(osToUtf16(app.file("highscore.kqe")), u"qz", saved);
    EXPECT_EQ(saved, app.table.records);
    app.type(u"Ed");
    // Three rows were left, so Ed gets the value 4, which Di was given as the fourth player. A
    // value therefore cannot identify a player, and the code has to go by row.
    EXPECT_EQ(app.listBox.rows.back(), (FakeListBox::Row{u"Ed", 4, 0}));
    // Row 1 is now Cy: selecting and deleting by row reach Cy and nobody else.
    app.listBox.select(1);
    app.selectPlayer();
    EXPECT_EQ(app.profile()->userName, u"Cy");
    app.deletePlayer();
    // Deleting the current player makes no other one current, so the profile is null afterwards
    // and callers must expect that.
    EXPECT_EQ(app.profile(), nullptr);
    EXPECT_TRUE(app.map.children().empty());
    EXPECT_FALSE(std::filesystem::exists(app.file("save2.kqe")));
    // Ed has save4: the number goes on after save3, although save1 became free when Bo was
    // deleted.
    for (const char *kept : {"save0.kqe", "save3.kqe", "save4.kqe"})
        EXPECT_TRUE(std::filesystem::exists(app.file(kept))) << kept;
    EXPECT_EQ(readWholeFile(app.file("players.kqe")),
              playerList("<qz:playeronlist file=\"save0.kqe\" name=\"Ann\" gender=\"generic\" default=\"false\"/>\r\n"
                         "<qz:playeronlist file=\"save3.kqe\" name=\"Di\" gender=\"generic\" default=\"false\"/>\r\n"
                         "<qz:playeronlist file=\"save4.kqe\" name=\"Ed\" gender=\"generic\" default=\"false\"/>\r\n"));
    EXPECT_EQ(app.listBox.rows.size(), 3u);
}

TEST_F(QelPlayerLifecycle, APlayerWhoseFileIsGoneIsStillDeleted) {
    PlayersApplication app(home);
    app.type(u"Ann");
    app.type(u"Bo");
    std::filesystem::remove(app.file("save0.kqe"));
    app.table.records = {rowOf(u"save0.kqe", 10)};
    app.listBox.select(0);
    testing::internal::CaptureStderr();
    app.deletePlayer();
    // A file that is already gone counts as deleted, so there is no message, and the entry and its
    // high-score row go as usual.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(app.playerEntries().size(), 1u);
    EXPECT_EQ(app.playerEntries()[0].name, u"Bo");
    EXPECT_TRUE(app.table.records.empty());
    // Bo was typed last and is current. Deleting another player's row leaves that as it was.
    EXPECT_EQ(app.currentFile(), u"save1.kqe");
}

TEST_F(QelPlayerLifecycle, ASaveFileThatCannotBeDeletedKeepsThePlayer) {
    PlayersApplication app(home);
    app.type(u"Ann");
    // A folder where the save file should be: the system refuses to unlink it.
    std::filesystem::remove(app.file("save0.kqe"));
    // The regular file had to be removed first, because a folder cannot take a name that is in
    // use.
    std::filesystem::create_directory(app.file("save0.kqe"));
    app.table.records = {rowOf(u"save0.kqe", 10)};
    app.listBox.select(0);
    testing::internal::CaptureStderr();
    app.deletePlayer();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("unable to delete '" + app.file("save0.kqe") + "'"), std::string::npos) << err;
    // The file decides: when it cannot be deleted, the entry, the high-score row and the current
    // player all stay.
    EXPECT_EQ(app.playerEntries().size(), 1u);
    EXPECT_EQ(app.table.records.size(), 1u);
    EXPECT_EQ(app.currentFile(), u"save0.kqe");
}

TEST_F(QelPlayerLifecycle, FilesThatAreNoSaveFilesAreNeitherLoadedNorDeleted) {
    const std::string outside = home.write("evil.kqe", "keep me");
    PlayersApplication app(home);
    // Three names that must be refused: a path that climbs out, an absolute path, and the list's
    // own file, which is in the right folder but is no save file. The first is the default, so the
    // start tries to load it.
    app.put("players.kqe", playerList("<qz:playeronlist file=\"../../evil.kqe\" name=\"E\" default=\"true\"/>\r\n"
                                      "<qz:playeronlist file=\"" +
                                      outside +
                                      "\" name=\"F\"/>\r\n"
                                      "<qz:playeronlist file=\"players.kqe\" name=\"G\"/>\r\n"));
    testing::internal::CaptureStderr();
    app.readPlayerList();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(app.profile(), nullptr);
    EXPECT_NE(err.find("not loading '../../evil.kqe'"), std::string::npos) << err;
    // A refused file keeps its entry in the list, so the player can still be deleted there.
    ASSERT_EQ(app.playerEntries().size(), 3u);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        // The rows move up after each deletion, so row 0 is the next one every time. Using the
        // loop's index would skip entries.
        app.listBox.select(0);
        app.deletePlayer();
    }
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("not deleting '" + outside + "'"), std::string::npos) << err;
    EXPECT_TRUE(app.playerEntries().empty());
    EXPECT_EQ(readWholeFile(outside), "keep me");
    // The list itself is written again, empty: it was never deleted as a player's file.
    EXPECT_EQ(readWholeFile(app.file("players.kqe")), playerList(""));
    EXPECT_TRUE(app.menu.noPlayers);
}

TEST_F(QelPlayerLifecycle, TheAdventureWithoutAPlayerAsksForOneAndARestartAsksFirst) {
    PlayersApplication app(home);
    // With no player there is no profile to read, and the call must return without making one.
    app.startAdventure();
    EXPECT_EQ(app.profile(), nullptr);
    app.type(u"Ann");
    // With both flags set, the first start just clears isFirstTimeRestartGame and leaves the
    // progress alone. The second start finds isGameRestarted alone, resets the story and clears
    // it. The third finds neither flag and resumes.
    app.profile()->isFirstTimeRestartGame = true;
    app.profile()->isGameRestarted = true;
    app.startAdventure();
    EXPECT_FALSE(app.profile()->isFirstTimeRestartGame);
    EXPECT_TRUE(app.profile()->isGameRestarted);
    // Once the restart is confirmed, the story begins again from nothing, and only once.
    qelQuenthiraPlayerProfile &player = *app.profile();
    player.score = 4000;
    player.levelScore = 300;
    player.time = 900.0f;
    player.isFirstTimeMap = false;
    player.specialItem1Count = 7;
    app.startAdventure();
    EXPECT_FALSE(player.unlimited);
    EXPECT_FALSE(player.isGameRestarted);
    EXPECT_EQ(player.score, 0);
    EXPECT_EQ(player.levelScore, 0);
    EXPECT_EQ(player.time, 0.0f);
    EXPECT_EQ(player.specialItem1Count, 0);
    EXPECT_TRUE(player.isFirstTimeMap);
    player.score = 50;
    app.startAdventure();
    EXPECT_EQ(player.score, 50) << "a later start resumes the restarted story";
}

}  // namespace
