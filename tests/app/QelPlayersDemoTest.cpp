// The players on the demo data, with the real list box, name box, map and high-score table: a
// first start seeds the user's high scores byte for byte from the archive, a typed name becomes
// a player with its files (the bonus game's levels those of the click-two game), and the next
// start finds that player current; deleting it leaves an empty list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DemoArchiveTest.h"
#include "RecordingAudio.h"
#include "RecordingPlatform.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "osText.h"
#include "qelEditBoxInterface.h"
#include "qelKind.h"
#include "qelListBoxInterface.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"

namespace {

class QelPlayersDemo : public DemoArchiveTest {
protected:
    // One start of the game's application on the demo data, its user's folder in `home`.
    struct Start {
        explicit Start(const TempDir &home) : env("XDG_DATA_HOME", home.path().c_str()) {
            app.setFileVersion(u"V1.0.0.0");
            app.options().versionText = u"V1.0.0.0";
            app.options().productTitle = u"Quenthira";
            app.readOptions();
            app.setupMainDocument(u"envs.kqe");
            folder = osToUtf8(app.options().knownFolder());
        }
        ~Start() {
            app.unloadDocuments();
            xuiDeleteDeferred();
        }
        template <class T>
        T *first(int32_t kind) {
            return dynamic_cast<T *>(qelFindFirstNode(kind, app.mainDocumentRoot()));
        }
        size_t rows() {
            std::vector<xuiNode *> nodes;
            qelFindAllNodes(kKindHScoreRow, nodes, app.mainDocumentRoot());
            return nodes.size();
        }

        ScopedEnv env;
        RecordingPlatform platform;
        RecordingAudio audio;
        qelQuenthira app;
        std::string folder;
    };

    TempDir home;
};

TEST_F(QelPlayersDemo, APlayerMadeOnTheFirstStartIsCurrentOnTheNext) {
    const std::string seed = readWholeFile(std::string(QUENTHIRA_SOURCE_DIR) + "/content/highscore.kqe");
    ASSERT_FALSE(seed.empty());
    {
        Start start(home);
        ASSERT_NE(start.app.mainDocumentRoot(), nullptr);
        EXPECT_EQ(readWholeFile(start.folder + "highscore.kqe"), seed);
        EXPECT_EQ(start.rows(), 5u);
        auto *nameBox = start.first<qelEditBoxInterface>(kKindEditBox);
        ASSERT_NE(nameBox, nullptr);
        nameBox->setText(u" Ann ");
        start.app.createPlayer();
        EXPECT_EQ(
            readWholeFile(start.folder + "players.kqe"),
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- V1.0.0.0, V1.0.0.0 -->\r\n<xui>\r\n"
            "<qz:playeronlist file=\"save0.kqe\" name=\"Ann\" gender=\"generic\" default=\"true\"/>\r\n</xui>\r\n");
        EXPECT_TRUE(std::filesystem::exists(start.folder + "save0.kqe"));
    }
    Start next(home);
    ASSERT_NE(next.app.profile(), nullptr);
    EXPECT_EQ(next.app.profile()->userName, u"Ann");
    EXPECT_EQ(next.app.profile()->maxBonusGameLevel, 2) << "the click-two game's bonus levels";
    EXPECT_EQ(next.app.profile()->parent(), qelFindFirstNode(kKindMap, next.app.mainDocumentRoot()));
    EXPECT_EQ(next.rows(), 5u);
    auto *list = next.first<qelListBoxInterface>(kKindListBox);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->selectedIndex(), 0);
    next.app.deletePlayer();
    EXPECT_EQ(next.app.profile(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(next.folder + "save0.kqe"));
    EXPECT_TRUE(next.app.playerEntries().empty());
    EXPECT_EQ(list->rowCount(), 0);
    // The seed rows belong to no player: deleting one leaves them all.
    EXPECT_EQ(readWholeFile(next.folder + "highscore.kqe"), seed);
}

}  // namespace
