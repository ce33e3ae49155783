/*
 * Shows and hides the menu's nodes according to the player's state and runs the intro as a small
 * state machine. The application pushes in a name, a gender or a progress record, and the methods
 * turn that into flags, captions and button states on nodes held in slots or looked up by id. Each
 * update advances the intro by at most one step: the board must pass its limit, then the logo and
 * finally the menu itself must reach full alpha. While the node a step waits for cannot be found,
 * the intro stays in that state.
 */
#include "qelMainMenu.h"

#include "qelAllButton.h"
#include "qelApplication.h"
#include "qelDataFormat.h"
#include "qelImageFader.h"
#include "qelPanelSwitch.h"
#include "qelSlots.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"

void qelMainMenu::showWelcome(const std::u16string &name) {
    if (!m_playerName) return;
    m_playerName->setCaption(formatWelcome(m_welcome, name));
    m_playerName->invalidate();
    // The label may have been hidden before, so it is switched on as well as given its new
    // caption.
    m_playerName->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
}

void qelMainMenu::showGenderIcon(int32_t gender) {
    // At most one icon stays drawn: gender 1 shows kMale and hides the other two, and a value
    // outside 0 to 2 hides all three.
    for (int icon : {kGeneric, kMale, kFemale}) showImage(icon, icon == gender);
}

void qelMainMenu::hideAnimation() {
    xuiImage *animation = m_images[kAnimation];
    if (!animation) return;
    animation->setFlag(kNodeFlagUpdate | kNodeFlagRender, false);
    animation->invalidate();
}

void qelMainMenu::hideLink() {
    xuiImage *link = m_images[kLink];
    if (!link) return;
    // Events go too, unlike for the animation, so the hidden link no longer takes clicks.
    link->setFlag(kNodeFlagUpdate | kNodeFlagRender | kNodeFlagEvents, false);
    link->invalidate();
}

void qelMainMenu::fadeIn(float target, float duration) {
    // The fade is given only its target, so the starting alpha has to be set first.
    setAlpha(0.0f);
    fadeTo(target, duration, 0.0f);
}

void qelMainMenu::showPlayerButtons(bool noPlayers) {
    qelPanelSwitch::setFlags(xuiNodeSearchTraversal::findById<qelAllButton>(this, u"mmcreateplayer"),
                             xuiNode::kNodeFlagsUpdateRenderEvents, noPlayers);
    qelPanelSwitch::setFlags(xuiNodeSearchTraversal::findById<qelAllButton>(this, u"mmselectplayer"),
                             xuiNode::kNodeFlagsUpdateRenderEvents, !noPlayers);
}

// Without progress both modes count as locked, but the faders and the mode buttons' state and
// alpha keep what an earlier call gave them.
void qelMainMenu::refreshButtons(const Progress *progress) {
    const bool unlimitedUnlocked = progress && progress->unlimitedUnlocked;
    const bool bonusUnlocked = progress && progress->bonusUnlocked;
    if (progress) {
        showFader(kLevelsStart, !progress->returning);
        showFader(kLevelsPlayed, progress->returning);
        showFader(kUnlimitedLocked, !unlimitedUnlocked);
        showFader(kUnlimitedStart, unlimitedUnlocked);
        showFader(kUnlimitedBonusLocked, !bonusUnlocked);
        showFader(kUnlimitedBonusStart, bonusUnlocked);
    }
    showModeLocked(kLockUnlimited, kUnlimitedButton, kDisUnlimitedButton, !unlimitedUnlocked);
    showModeLocked(kLockBonusGame, kUnlimitedBonusButton, kDisUnlimitedBonusButton, !bonusUnlocked);
    if (progress) {
        // One mode alone open still shows its button disabled.
        const xuiButton::State state = unlimitedUnlocked && bonusUnlocked ? xuiButton::kNormal : xuiButton::kDisabled;
        for (int index : {kUnlimitedButton, kUnlimitedBonusButton}) {
            if (qelAllButton *modeButton = button(index)) {
                // Visibility was settled by showModeLocked above; this sets only state and alpha.
                // With unlimited open and bonus locked, the unlimited button is visible but
                // disabled.
                modeButton->setState(state);
                modeButton->setAlpha(1.0f);
            }
        }
    }
    if (qelAllButton *mainButton = xuiNodeSearchTraversal::findById<qelAllButton>(this, u"mainbtn")) {
        // A player whose firstTimeMap is set gets the same caption as no player at all.
        mainButton->setCaption(!progress || progress->firstTimeMap ? m_mainStart : m_main);
        mainButton->invalidate();
    }
}

bool qelMainMenu::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMainMenu, kKindContainer, kKindControl});
}

void qelMainMenu::update(float dt) {
    // The base runs first so that awaitMenu tests the alpha already advanced for this frame.
    xuiContainer::update(dt);
    switch (m_introState) {
        case kIntroBoardSliding:
            slideBoard();
            break;
        case kIntroLogoFading:
            awaitLogo();
            break;
        case kIntroMenuFading:
            awaitMenu();
            break;
        default:
            break;
    }
}

void qelMainMenu::setButton(int index, qelAllButton *button) { qelStoreSlot(m_buttons, index, button); }
qelAllButton *qelMainMenu::button(int index) const { return qelSlotAt(m_buttons, index); }

void qelMainMenu::showButton(int index, bool show) {
    qelPanelSwitch::setFlags(button(index), xuiNode::kNodeFlagsUpdateRenderEvents, show);
}

void qelMainMenu::setFader(int index, qelImageFader *fader) { qelStoreSlot(m_faders, index, fader); }
qelImageFader *qelMainMenu::fader(int index) const { return qelSlotAt(m_faders, index); }

void qelMainMenu::showFader(int index, bool show) {
    qelImageFader *shown = fader(index);
    if (!shown) return;
    qelPanelSwitch::setFlags(shown, xuiNode::kNodeFlagsUpdateRenderEvents, show);
    // The label needs its own call because it is a separate node. Showing the fader does not bring
    // it back.
    if (!show) qelPanelSwitch::hide(shown->label());
}

void qelMainMenu::setImage(int index, xuiImage *image) { qelStoreSlot(m_images, index, image); }
xuiImage *qelMainMenu::image(int index) const { return qelSlotAt(m_images, index); }

void qelMainMenu::showImage(int index, bool show) {
    constexpr int32_t kDrawn = kNodeFlagUpdate | kNodeFlagRender;
    // Showing leaves the events flag as it was, so an image does not start taking clicks just by
    // being shown.
    qelPanelSwitch::setFlags(image(index), show ? kDrawn : xuiNode::kNodeFlagsUpdateRenderEvents, show);
}

xuiNode *qelMainMenu::findNode(const std::u16string &id, int32_t kind) {
    return xuiNodeSearchTraversal::findById(this, kind, id);
}

std::u16string qelMainMenu::formatWelcome(const std::u16string &format, const std::u16string &name) {
    return qelDataFormat(format, {name}, kWelcomeLength);
}

void qelMainMenu::showModeLocked(int lockImage, int modeButton, int disabledTwin, bool locked) {
    // The lock is drawn while locked and hidden once open.
    constexpr int32_t kDrawn = kNodeFlagUpdate | kNodeFlagRender;
    qelPanelSwitch::setFlags(image(lockImage), locked ? kDrawn : xuiNode::kNodeFlagsUpdateRenderEvents, locked);
    // The button and its twin get opposite values, so one of the two stands in the menu at a time.
    showButton(modeButton, !locked);
    showButton(disabledTwin, locked);
}

void qelMainMenu::slideBoard() {
    xuiImage *board = xuiNodeSearchTraversal::findById<xuiImage>(this, u"mm_surfboard");
    if (!board) return;
    const xuiRect before = board->rect();
    // The step is per update and ignores the elapsed time, so the slide's speed follows the frame
    // rate.
    board->setPosition(before.x - kBoardStep, before.y);
    // The test uses the position before this step. From -880 the board moves to -888 and the slide
    // goes on; the next update sees -888, moves it once more and ends the slide.
    if (before.x > kBoardGone) return;
    if (xuiImage *logo = xuiNodeSearchTraversal::findById<xuiImage>(this, u"mm_smalllogo")) {
        // Alpha drops to zero before the logo is drawn, so it does not flash up at full strength
        // ahead of its fade.
        logo->setAlpha(0.0f);
        logo->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
        logo->fadeTo(1.0f, kLogoFadeTime, 0.0f);
    }
    m_introState = kIntroLogoFading;
}

void qelMainMenu::awaitLogo() {
    const xuiImage *logo = xuiNodeSearchTraversal::findById<xuiImage>(this, u"mm_smalllogo");
    if (!logo || logo->alpha() < 1.0f) return;
    // This also resets the menu's own alpha to zero, without which awaitMenu could pass at once.
    fadeIn(1.0f, kMenuFadeTime);
    m_introState = kIntroMenuFading;
}

void qelMainMenu::awaitMenu() {
    xuiContainer *menu = xuiNodeSearchTraversal::findById<xuiContainer>(this, u"menu");
    // The alpha tested is that of this whole container, not of the inner one just found.
    if (!menu || getAlpha() < 1.0f) return;
    menu->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
    // Idle is set before the application is called, so the call is made once per intro.
    m_introState = kIntroIdle;
    if (owner()) owner()->showFirstTimeRestartGameOnce();
}
