#include "DemoArchiveTest.h"
#include "RecordingPlatform.h"
#include "TestImage.h"
#include "osText.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "xuiContainer.h"
#include "xuiImage.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// An application whose splash pictures are drawn in memory; the strings and the main document
// come from the game's archive.
class SplashApp : public qelShell {
public:
    void loadSplashScreens() override {
        m_splashDocument = new xuiDocument;
        addPicture(m_splashDocument, u"distributor", 400, 200);
        addPicture(m_splashDocument, u"publisher", 300, 100);
        auto *title = new xuiContainer;
        title->setId(u"title");
        title->setRect(0, 0, 1024, 768, false);
        m_splashDocument->addChild(title);
        addPicture(title, u"titleback", 1024, 768);
        addPicture(title, u"titleoverlay", 600, 200)->setFlags(xuiNode::kNodeFlagTraverse | xuiNode::kNodeFlagEvents);
        bindProductSplashScreens();
    }
    int32_t titleUses() const { return static_cast<int32_t>(m_titleUses.size()); }

private:
    xuiImage *addPicture(xuiNode *parent, const char16_t *id, int32_t w, int32_t h) {
        m_images.push_back(std::make_unique<TestImage>(w, h));
        m_textures.push_back(std::make_unique<xuiTexture>(m_images.back()->get()));
        auto *image = new xuiImage;
        image->setId(id);
        image->setTexture(m_textures.back().get());
        image->setRect(0, 0, w, h, false);
        if (parent->isKindOf(kKindContainer))
            static_cast<xuiContainer *>(parent)->addChild(image);
        else
            static_cast<xuiGroup *>(parent)->addChild(image);
        return image;
    }
    std::vector<std::unique_ptr<TestImage>> m_images;
    std::vector<std::unique_ptr<xuiTexture>> m_textures;
};

class QelSplashSequence : public DemoArchiveTest {
protected:
    RecordingPlatform platform;
};

// Distributor 1.25 s in, 0.5 s held, 1.25 s out; publisher 1.25 s in (then the strings and the
// main document), 1.25 s out; title 1.25 s in, 5.75 s held with its pictures, 3.75 s out; then
// the main menu. Each screen lasts its time within a frame or two.
TEST_F(QelSplashSequence, ScreensFollowAtTheirTimes) {
    SplashApp app;
    app.takeScreenTexture();
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.currentScreen(), kScreenDistributorSplash);
    EXPECT_TRUE(app.inputBlocked());

    struct Change {
        int32_t screen;
        float at;
    };
    std::vector<Change> changes;
    float mainDocumentAt = -1.0f, titlePicturesAt = -1.0f;
    int32_t screen = app.currentScreen();
    const float frame = 0.033f;
    for (int i = 1; i <= 600; ++i) {
        platform.ticks += 33;
        app.tick();
        // The first frame starts the clock: it advances nothing.
        const float now = static_cast<float>(i - 1) * frame;
        if (app.currentScreen() != screen) {
            screen = app.currentScreen();
            changes.push_back({screen, now});
        }
        if (mainDocumentAt < 0 && app.mainDocumentRoot()) mainDocumentAt = now;
        if (titlePicturesAt < 0 && app.titleUses() > 0) titlePicturesAt = now;
    }
    // How long each screen lasts, from the start of the previous one.
    const Change expected[] = {{kScreenPublisherSplash, 3.0f}, {kScreenTitle, 2.5f}, {kScreenMainMenu, 10.75f}};
    ASSERT_EQ(changes.size(), std::size(expected));
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].screen, expected[i].screen);
        EXPECT_NEAR(changes[i].at - (i > 0 ? changes[i - 1].at : 0.0f), expected[i].at, 2 * frame)
            << "screen " << expected[i].screen;
    }
    EXPECT_NEAR(mainDocumentAt - changes[0].at, 1.25f, 2 * frame);
    EXPECT_NEAR(titlePicturesAt - changes[1].at, 1.25f, 2 * frame);
    EXPECT_EQ(app.musicTheme(), 1);
    app.unloadDocuments();
}

// During a fade input goes nowhere; once it ended, it reaches the controls again.
TEST_F(QelSplashSequence, InputIsBlockedWhileAScreenFades) {
    SplashApp app;
    app.takeScreenTexture();
    ASSERT_TRUE(app.start());
    for (int i = 0; i < 20 && app.inputBlocked(); ++i) {
        platform.ticks += 33;
        app.tick();
    }
    EXPECT_TRUE(app.inputBlocked()) << "the distributor fades in over 1.25 s";
    for (int i = 0; i < 30 && app.inputBlocked(); ++i) {
        platform.ticks += 33;
        app.tick();
    }
    // The fade-in ended and the fade-out started at once (held by the delay).
    EXPECT_TRUE(app.inputBlocked());
    EXPECT_GT(app.delayTimer(), 0.0f);
    app.unloadDocuments();
}

}  // namespace
