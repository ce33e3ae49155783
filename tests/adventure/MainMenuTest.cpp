// The main menu: its intro frame by frame, the welcome line, and the buttons a start without a
// player shows.
#include <gtest/gtest.h>

#include <string>

#include "RecordingApplication.h"
#include "WidgetFixtures.h"
#include "qelAllButton.h"
#include "qelImageFader.h"
#include "qelMainMenu.h"
#include "xuiImage.h"
#include "xuiLabel.h"

namespace {

// Gives the whole mask for a node that is fully shown and 0 for one that is fully hidden. A node
// with just some of the bits matches neither, so both kinds of check catch a half-changed node.
int32_t shownFlags(const xuiNode &node) { return node.flags() & xuiNode::kNodeFlagsUpdateRenderEvents; }

// The id is set before the node joins its parent. The menu finds nodes such as the logo by id;
// those created with an empty id are handed to it by index instead.
template <class T>
T *child(xuiContainer &parent, const char16_t *id) {
    T *node = new T;
    node->setId(id);
    parent.addChild(node);
    return node;
}

// The menu screen: the board, the small logo and the hidden container "menu" with its buttons,
// lock images and area faders.
struct Menu {
    Menu() {
        board = child<xuiImage>(menu, u"mm_surfboard");
        logo = child<xuiImage>(menu, u"mm_smalllogo");
        // The logo and the button container start hidden, so the intro test can tell that the
        // intro itself shows them.
        logo->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        buttons = child<xuiContainer>(menu, u"menu");
        buttons->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        mainButton = child<qelAllButton>(*buttons, u"mainbtn");
        createPlayer = child<qelAllButton>(*buttons, u"mmcreateplayer");
        selectPlayer = child<qelAllButton>(*buttons, u"mmselectplayer");
        for (int i = 0; i < qelMainMenu::kButtonCount; ++i) {
            modeButtons[i] = child<qelAllButton>(*buttons, u"");
            menu.setButton(i, modeButtons[i]);
        }
        for (int i = 0; i < qelMainMenu::kFaderCount; ++i) {
            faders[i] = child<qelImageFader>(*buttons, u"");
            labels[i] = child<xuiLabel>(*buttons, u"");
            // The link lets the fader carry its label along when it is shown or hidden.
            faders[i]->setLabel(labels[i]);
            menu.setFader(i, faders[i]);
        }
        // Just these two image slots are filled; the others stay null through the initialiser of
        // the array.
        for (int i : {qelMainMenu::kLockUnlimited, qelMainMenu::kLockBonusGame}) {
            locks[i] = child<xuiImage>(*buttons, u"");
            locks[i]->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
            menu.setImage(i, locks[i]);
        }
        menu.setMainStartString(u"Start the adventure");
        menu.setMainString(u"Continue the adventure");
    }
    ~Menu() { deleteChildren(menu); }
    // Works depth first. Each child leaves its parent before it is deleted, so the parent never
    // holds a pointer to a deleted child, and a container is emptied before it goes itself. Taking
    // the last child leaves the indexes of the others alone. The menu is a member and is destroyed
    // after the destructor's body, by which time it has no children.
    static void deleteChildren(xuiContainer &parent) {
        while (parent.childCount() > 0) {
            xuiControl *c = parent.removeChildAt(parent.childCount() - 1);
            if (xuiContainer *inner = xuiCast<xuiContainer>(c)) deleteChildren(*inner);
            delete c;
        }
    }

    qelMainMenu menu;
    xuiImage *board, *logo;
    xuiContainer *buttons;
    qelAllButton *mainButton, *createPlayer, *selectPlayer;
    qelAllButton *modeButtons[qelMainMenu::kButtonCount];
    qelImageFader *faders[qelMainMenu::kFaderCount];
    xuiLabel *labels[qelMainMenu::kFaderCount];
    xuiImage *locks[qelMainMenu::kImageCount] = {};
};

TEST(MainMenuTest, IntroFromBoardToButtons) {
    RecordingPlatform platform;
    Menu m;
    m.board->setRect(0, 100, 900, 200, false);
    m.menu.update(0.033f);
    EXPECT_EQ(m.board->rect().x, 0) << "the intro does not start by itself";

    m.menu.startIntro();
    int frame = 0;
    // The frame limit ends the loop if the board never reaches its goal, so a broken intro fails
    // the checks below instead of hanging the test.
    while (m.menu.introState() == qelMainMenu::kIntroBoardSliding && frame < 1000) {
        m.menu.update(0.033f);
        ++frame;
    }
    EXPECT_EQ(frame, 112) << "the logo fade starts once the board has passed -884";
    // 896 over 112 frames is 8 a frame. At that pace the board stands at -888 after frame 111;
    // frame 112 finds it past -884, switches the state and still moves it on to -896.
    EXPECT_EQ(m.board->rect().x, -896);
    EXPECT_EQ(m.board->rect().y, 100);
    // The logo is already shown but fully transparent, which is where its fade has to begin.
    EXPECT_EQ(m.logo->alpha(), 0.0f);
    EXPECT_TRUE(m.logo->hasFlags(xuiNode::kNodeFlagsUpdateRender));

    // The logo fades by its own update; the menu waits for it to reach 1.
    for (int i = 0; i < 30 && m.menu.introState() == qelMainMenu::kIntroLogoFading; ++i) {
        // The logo is updated before the menu, so the menu sees the new alpha in the same frame.
        // The menu just watches this value here and does not advance it.
        m.logo->update(0.033f);
        m.menu.update(0.033f);
    }
    ASSERT_EQ(m.menu.introState(), qelMainMenu::kIntroMenuFading);
    EXPECT_LT(m.menu.getAlpha(), 1.0f) << "the whole menu fades in from 0";
    EXPECT_EQ(m.logo->alpha(), m.menu.getAlpha()) << "the menu passes its alpha down, the logo's included";
    EXPECT_EQ(shownFlags(*m.buttons), 0);

    // The menu needs no help from the logo in this stage. Ten frames of 0.033 are the upper bound
    // for its fade, and the container is shown when the fade has ended.
    for (int i = 0; i < 10 && m.menu.introState() == qelMainMenu::kIntroMenuFading; ++i) m.menu.update(0.033f);
    EXPECT_EQ(m.menu.introState(), qelMainMenu::kIntroIdle);
    EXPECT_EQ(m.menu.getAlpha(), 1.0f);
    EXPECT_EQ(shownFlags(*m.buttons), xuiNode::kNodeFlagsUpdateRenderEvents);
}

TEST(MainMenuTest, AMissingLogoHoldsTheIntro) {
    RecordingPlatform platform;
    Menu m;
    // With another id the lookup finds no logo, although the image is still a child of the menu.
    m.logo->setId(u"elsewhere");
    // The board starts on the limit itself, so a single update ends the slide.
    m.board->setRect(-884, 0, 10, 10, false);
    m.menu.startIntro();
    m.menu.update(0.033f);
    EXPECT_EQ(m.menu.introState(), qelMainMenu::kIntroLogoFading) << "the board's end moves on without a logo";
    // A hundred updates make 3.3 seconds. The state waits for an alpha of 1 that no logo can
    // deliver, and there is no timeout that skips it.
    for (int i = 0; i < 100; ++i) m.menu.update(0.033f);
    EXPECT_EQ(m.menu.introState(), qelMainMenu::kIntroLogoFading);
}

TEST(MainMenuTest, WelcomeLine) {
    struct Case {
        const char *name;
        std::u16string format, player, caption;
    };
    // The text is scanned once: the first %s takes the name, %% becomes a single percent sign, and
    // the rest is copied. The inserted name is not scanned again, which is why a player called
    // %s%d appears exactly so.
    const Case cases[] = {
        {"the name replaces the placeholder", u"Welcome, %s!", u"Ada", u"Welcome, Ada!"},
        {"no player: an empty name", u"Welcome, %s!", u"", u"Welcome, !"},
        {"an empty format gives an empty caption", u"", u"Ada", u""},
        {"a name with a placeholder is printed as typed", u"Hi %s", u"%s%d", u"Hi %s%d"},
        {"only the first placeholder takes the name", u"%s and %s", u"Ada", u"Ada and %s"},
        {"a percent sign and other specifiers stand as written", u"100%% %d %", u"Ada", u"100% %d %"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qelMainMenu menu;
        xuiLabel label;
        // Hidden first, so the flag check below proves that showWelcome shows the label and does
        // not merely fill it.
        label.setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        menu.setPlayerNameLabel(&label);
        menu.setWelcomeString(c.format);
        menu.showWelcome(c.player);
        EXPECT_EQ(label.caption(), c.caption);
        EXPECT_TRUE(label.hasFlags(xuiNode::kNodeFlagsUpdateRender));
    }
    // A thousand characters exceed the limit, so the result is cut to exactly kWelcomeLength.
    EXPECT_EQ(qelMainMenu::formatWelcome(u"%s", std::u16string(1000, u'x')).size(), qelMainMenu::kWelcomeLength);
    qelMainMenu unlabelled;
    // Without a label the call has nothing to write to. There is no expectation; the test passes
    // if the call returns.
    unlabelled.showWelcome(u"Ada");
}

TEST(MainMenuTest, ButtonsOfAStartWithoutAPlayer) {
    RecordingPlatform platform;
    Menu m;
    // The argument true stands for a start without a player: the create button takes the place of
    // the select button, and false swaps them back.
    m.menu.showPlayerButtons(true);
    EXPECT_EQ(shownFlags(*m.createPlayer), xuiNode::kNodeFlagsUpdateRenderEvents);
    EXPECT_EQ(shownFlags(*m.selectPlayer), 0);
    // A null progress means that there is no player, which counts as nothing opened: both locks
    // are shown, and the kDis buttons stand in for the two mode buttons.
    m.menu.refreshButtons(nullptr);
    EXPECT_EQ(m.mainButton->caption(), u"Start the adventure");
    EXPECT_TRUE(m.locks[qelMainMenu::kLockUnlimited]->hasFlags(xuiNode::kNodeFlagsUpdateRender));
    EXPECT_TRUE(m.locks[qelMainMenu::kLockBonusGame]->hasFlags(xuiNode::kNodeFlagsUpdateRender));
    EXPECT_EQ(shownFlags(*m.modeButtons[qelMainMenu::kUnlimitedButton]), 0);
    EXPECT_EQ(shownFlags(*m.modeButtons[qelMainMenu::kUnlimitedBonusButton]), 0);
    EXPECT_EQ(shownFlags(*m.modeButtons[qelMainMenu::kDisUnlimitedButton]), xuiNode::kNodeFlagsUpdateRenderEvents);
    EXPECT_EQ(shownFlags(*m.modeButtons[qelMainMenu::kDisUnlimitedBonusButton]), xuiNode::kNodeFlagsUpdateRenderEvents);

    m.menu.showPlayerButtons(false);
    EXPECT_EQ(shownFlags(*m.createPlayer), 0);
    EXPECT_EQ(shownFlags(*m.selectPlayer), xuiNode::kNodeFlagsUpdateRenderEvents);
}

TEST(MainMenuTest, ButtonsForAPlayersProgress) {
    RecordingPlatform platform;
    Menu m;
    // The fields go by position. The third and fourth open the unlimited mode and its bonus mode,
    // so here just the unlimited mode is open. The first two are the reverse of those in bothOpen
    // below, and the caption changes with them.
    const qelMainMenu::Progress oneModeOpen{false, true, true, false};
    m.menu.refreshButtons(&oneModeOpen);
    EXPECT_EQ(m.mainButton->caption(), u"Continue the adventure");
    EXPECT_EQ(shownFlags(*m.faders[qelMainMenu::kLevelsStart]), 0);
    EXPECT_EQ(shownFlags(*m.labels[qelMainMenu::kLevelsStart]), 0) << "hiding a fader hides its label";
    EXPECT_EQ(shownFlags(*m.faders[qelMainMenu::kLevelsPlayed]), xuiNode::kNodeFlagsUpdateRenderEvents);
    EXPECT_EQ(shownFlags(*m.faders[qelMainMenu::kUnlimitedStart]), xuiNode::kNodeFlagsUpdateRenderEvents);
    EXPECT_EQ(shownFlags(*m.faders[qelMainMenu::kUnlimitedBonusLocked]), xuiNode::kNodeFlagsUpdateRenderEvents);
    EXPECT_EQ(shownFlags(*m.locks[qelMainMenu::kLockUnlimited]), 0);
    EXPECT_EQ(shownFlags(*m.modeButtons[qelMainMenu::kUnlimitedButton]), xuiNode::kNodeFlagsUpdateRenderEvents);
    EXPECT_EQ(m.modeButtons[qelMainMenu::kUnlimitedButton]->state(), xuiButton::kDisabled)
        << "one mode alone open shows its button disabled";

    const qelMainMenu::Progress bothOpen{true, false, true, true};
    // The same menu is refreshed again, so this also shows that the disabled state left by the
    // first refresh is undone.
    m.menu.refreshButtons(&bothOpen);
    EXPECT_EQ(m.mainButton->caption(), u"Start the adventure");
    EXPECT_EQ(m.modeButtons[qelMainMenu::kUnlimitedButton]->state(), xuiButton::kNormal);
    EXPECT_EQ(m.modeButtons[qelMainMenu::kUnlimitedBonusButton]->state(), xuiButton::kNormal);
}

TEST(MainMenuTest, AccessorsOutOfRangeDoNothing) {
    qelMainMenu menu;
    // Indexes past the end and below zero must be turned away before they reach an array. The four
    // calls that return nothing pass by returning, while the getters answer null.
    menu.setButton(4, nullptr);
    menu.showButton(-1, true);
    menu.showFader(6, false);
    menu.showImage(8, true);
    EXPECT_EQ(menu.button(4), nullptr);
    EXPECT_EQ(menu.fader(-1), nullptr);
    EXPECT_EQ(menu.image(8), nullptr);
    // The menu answers to its own kind and to the kinds of its bases, which is what a cast to a
    // container or control relies on.
    EXPECT_TRUE(menu.isKindOf(kKindMainMenu));
    EXPECT_TRUE(menu.isKindOf(kKindContainer));
    EXPECT_TRUE(menu.isKindOf(kKindControl));
}

}  // namespace
