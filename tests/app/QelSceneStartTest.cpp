// A demo scene started and resumed by the product: a fresh scene fills its list and stores it in
// the profile, a started one shows the entries the profile kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DemoArchiveTest.h"
#include "NewPlayerApplication.h"
#include "RecordingAudio.h"
#include "RecordingPlatform.h"
#include "qelEyeSpyAreaInterface.h"
#include "qelEyeSpySetArea.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "xuiDeleteLater.h"

namespace {

class SceneApplication : public NewPlayerApplication<qelQuenthira> {
public:
    qelEyeSpyAreaInterface *area() const { return eyeSpyArea(); }
};

class QelSceneStart : public DemoArchiveTest {
protected:
    void SetUp() override {
        app.setupMainDocument(u"envs.kqe");
        ASSERT_NE(app.mainDocumentRoot(), nullptr);
        ASSERT_NE(app.area(), nullptr);
    }
    void TearDown() override {
        app.unloadLevels();
        app.unloadDocuments();
        app.unloadPlayer();
        xuiDeleteDeferred();
    }
    // The scene loaded and its mode entered, from the map.
    void enterScene(const std::u16string &scene) {
        app.setMode(kModeMap);
        app.loadScene(scene);
        app.setMode(kModeEyeSpy);
    }

    RecordingPlatform platform;
    RecordingAudio audio;
    SceneApplication app;
};

TEST_F(QelSceneStart, AFreshSceneStoresItsListAndAStartedOneShowsIt) {
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    player.isFirstTimeEyeSpy = false;
    app.loadLevels(false);
    enterScene(u"chalet");
    qelEyeSpyAreaInterface *area = app.area();
    EXPECT_EQ(area->name(), u"chalet");
    EXPECT_EQ(area->state(), qelEyeSpySetArea::kWaitingForPanel);
    ASSERT_TRUE(player.isSceneStarted(u"chalet", false));
    const std::vector<std::u16string> entries = player.sceneObjects(u"chalet", false);
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(area->getListEntries(), entries);

    // The player comes back to the scene with two entries left to find.
    const std::vector<std::u16string> kept(entries.begin(), entries.begin() + 2);
    player.setSceneObjects(u"chalet", kept, false);
    app.setMode(kModeMap);
    player.setSceneObjects(u"chalet", kept, false);
    enterScene(u"chalet");
    EXPECT_EQ(app.area()->getListEntries(), kept);
    EXPECT_EQ(player.sceneObjects(u"chalet", false), kept);
}

}  // namespace
