// Screens, play modes and their transitions.
#include <algorithm>
#include <utility>

#include "qelDialogInterface.h"
#include "qelHintInterface.h"
#include "qelLevel.h"
#include "qelMainMenuInterface.h"
#include "qelMapInterface.h"
#include "qelMiniGameDescriptor.h"
#include "qelPanelSwitch.h"
#include "qelPdaInterface.h"
#include "qelProfileFold.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "qelSpotDiffGameInterface.h"
#include "xuiContainer.h"
#include "xuiCursor.h"
#include "xuiDialog.h"
#include "xuiDrawContext.h"
#include "xuiDrawnAfterTraversal.h"
#include "xuiDrawnBesideTraversal.h"
#include "xuiFirstDrawnTraversal.h"
#include "xuiFrame.h"
#include "xuiImage.h"
#include "xuiInvalidateTraversal.h"
#include "xuiKind.h"
#include "xuiMusicPlayer.h"
#include "xuiRenderingTraversal.h"
#include "xuiSplitDrawingTraversal.h"
#include "xuiUpdateTraversal.h"
#include "xuiUse.h"

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
// Fades that end one after the other when a new one starts (each end may start the next).
constexpr int32_t kFadesEndedAtOnce = 4;
// The map's sound that the title plays.
constexpr int32_t kTitleSound = 0;
// The scene's device panel bar rises this long after the scene has faded in.
constexpr float kPanelDelay = 0.1f;
const xuiRect kScreenRect(0, 0, qelFadeEvent::kLayerWidth, qelFadeEvent::kLayerHeight);
// A closing draws the kept picture's missing pieces when they are at most half the screen, and
// the whole document otherwise.
constexpr int64_t kMostBeneathPixels = int64_t(qelFadeEvent::kLayerWidth) * qelFadeEvent::kLayerHeight / 2;
// The map's music themes: either region's track at random, or the region of the story's level.
constexpr int32_t kEitherRegionTheme = 2;
constexpr int32_t kMoroccoMapTheme = 7;
constexpr int32_t kSwitzerlandMapTheme = 8;

int32_t alphaByte(float value) { return std::clamp(static_cast<int32_t>(value * 255.0f), 0, 255); }

// A splash picture counts when its texture has an image.
bool hasPicture(xuiNode *node) {
    const xuiImage *image = xuiCast<xuiImage>(node);
    return image && image->texture() && image->texture()->image();
}

void invalidateControl(xuiNode *node) {
    if (xuiControl *control = xuiContainer::asChild(node); control && control->hasFlags(xuiNode::kNodeFlagRender))
        control->invalidate();
}

}  // namespace

xuiNode *qelShell::screenNode(int32_t screen) const {
    switch (screen) {
        case kScreenDistributorSplash:
            return m_distributorSplash;
        case kScreenPublisherSplash:
            return m_publisherSplash;
        case kScreenTitles:
            return m_titlesSplash;
        case kScreenTitle:
            return m_titleSplash;
        case kScreenMainMenu:
            return m_mainMenu;
        case kScreenMissionSummary:
            return m_missionSummary;
        default:
            return screen > kScreenMainMenu && screen < static_cast<int32_t>(m_screenNodes.size())
                       ? m_screenNodes[screen]
                       : nullptr;
    }
}

xuiNode *qelShell::modeDocument(int32_t mode) const {
    for (int32_t screen = kScreenMainMenu, count = qelScreenCount(); screen < count; ++screen)
        if (qelModeOfScreen(screen) == mode) return screenNode(screen);
    return nullptr;
}

void qelShell::showScreen(int32_t screen, float seconds, bool captureMode, qelFadeCallback callback) {
    m_previousScreen = m_currentScreen;
    m_currentScreen = screen;
    if (xuiNode *node = screenNode(screen))
        startScreenFade(0.0f, 1.0f, seconds * 1000.0f, node, qelFadeEvent::kFadeIn, captureMode, callback);
}

void qelShell::fadeOutScreen(int32_t screen, float seconds, qelFadeCallback callback) {
    if (xuiNode *node = screenNode(screen))
        startScreenFade(1.0f, 0.0f, seconds * 1000.0f, node, qelFadeEvent::kFadeOut, false, callback);
}

void qelShell::setScreen(int32_t screen, bool captureMode) {
    if (screen == m_currentScreen) return;
    m_requestedScreen = screen;
    switch (screen) {
        case kScreenDistributorSplash:
        case kScreenPublisherSplash:
        case kScreenTitles:
            showScreen(screen, 1.25f, false);
            return;
        case kScreenTitle:
            showScreen(screen, 0.25f, true);
            return;
        case kScreenMainMenu:
            showScreen(screen, m_currentScreen == kScreenEyeSpy ? 1.0f : 0.25f, true);
            return;
        case kScreenEyeSpy:
            fadeOutScreen(m_currentScreen, 0.5f);
            return;
        case kScreenMap:
            setMusicTheme(mapMusicTheme());
            if (m_currentScreen == kScreenMissionSummary && m_mapAfterSummary) {
                fadeOutScreen(kScreenMissionSummary, 0.5f);
                return;
            }
            break;
        case kScreenFinalSilhouettePuzzle:
            if (m_currentScreen == kScreenFinalJigSaw) {
                fadeOutScreen(kScreenFinalJigSaw, 0.5f);
                return;
            }
            break;
        default:
            break;
    }
    const int32_t mode = qelModeOfScreen(screen);
    if (mode == kModeNone) return;
    setMode(mode);
    updatePass();
    m_previousScreen = m_currentScreen;
    m_currentScreen = screen;
    const bool capture = screen == kScreenMap || screen == kScreenFinalJigSaw ? captureMode : true;
    const float milliseconds = 1000.0f;
    if (xuiNode *node = screenNode(screen))
        startScreenFade(0.0f, 1.0f, milliseconds, node, qelFadeEvent::kFadeIn, capture);
}

int32_t qelShell::mapMusicTheme() const {
    // A story level plays the music of its region; anything else either region's at random.
    const bool story = m_profile && !m_profile->unlimited;
    if (story && m_currentLevel && m_currentLevel->map == u"morocco") return kMoroccoMapTheme;
    if (story && m_currentLevel && m_currentLevel->map == u"switzerland") return kSwitzerlandMapTheme;
    return kEitherRegionTheme;
}

void qelShell::updatePass() { xuiUpdateTraversal(m_frameTime).apply(&m_rootDocument); }

void qelShell::setMode(int32_t mode) {
    if (mode == m_playMode) return;
    m_rootDocument.invalidateAll();
    const int32_t previous = m_playMode;
    leaveMode(previous, mode);
    enterMode(mode, previous);
    showDevicePanel(qelModeShowsDevicePanel(mode));
    if (xuiNode *document = modeDocument(mode)) {
        document->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, true);
        invalidateControl(document);
    }
    m_rootDocument.invalidateAll();
    m_playMode = mode;
}

void qelShell::showDevicePanel(bool shown) {
    auto *panel = dynamic_cast<xuiNode *>(m_pda);
    if (!panel) return;
    // Its area is marked while it is drawn: before it is hidden, after it is shown.
    invalidateControl(panel);
    panel->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, shown);
    invalidateControl(panel);
}

void qelShell::leaveMode(int32_t mode, int32_t next) {
    if (mode == kModeMainMenu) {
        if (m_mainMenuInterface) {
            m_mainMenuInterface->hideLink();
            m_mainMenuInterface->hideAnimation();
        }
    } else if (mode == kModeEyeSpy) {
        stopTimeWarningSound();
    } else if (mode == kModeSpotDifference && next != kModeMainMenu) {
        keepSpotDiffProgress();
    }
    if (xuiNode *document = modeDocument(mode)) {
        invalidateControl(document);
        document->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    }
}

void qelShell::keepSpotDiffProgress() {
    auto *spot = dynamic_cast<qelSpotDiffGameInterface *>(screenNode(kScreenSpotDifference));
    if (!spot) return;
    // A game that has chosen no difference keeps nothing: a state without any would resume as
    // won.
    const std::vector<qelPlayerProfile::SpotDiffObject> chosen = spot->chosenObjects();
    if (m_profile && !chosen.empty()) {
        m_profile->storeSpotDiffState(spot->sceneName(), chosen, m_profile->unlimited);
        m_profile->setSceneState(spot->sceneName(), spot->sideMode(), m_profile->unlimited);
    }
    spot->reset();
}

void qelShell::enterMode(int32_t mode, int32_t previous) {
    const qelModeEntry entry = qelModeEntryOf(mode);
    switch (entry.save) {
        case qelModeSave::kNo:
            break;
        case qelModeSave::kWhenLeavingAMode:
            if (previous != kModeNone) savePlayer(true);
            break;
        case qelModeSave::kFalse:
            savePlayer(false);
            break;
        // An unlimited run keeps its running score and time; without a profile nothing is saved.
        case qelModeSave::kUnlimitedFlag:
            savePlayer(m_profile && m_profile->unlimited);
            break;
    }
    if (entry.unloads != qelModeUnloads::kNothing) unloadOtherModeDocuments(mode);
    switch (mode) {
        case kModeMainMenu:
            setMusicTheme(1);
            if (previous == kModeNone && m_mainMenuInterface) m_mainMenuInterface->startIntro();
            refreshMainMenuButtons();
            break;
        case kModeMap:
            if (previous == kModeEyeSpy && !m_summaryTransfer && m_profile)
                qelProfileFold::enterMap(*m_profile, runningLevel(), m_foldedFinds);
            m_summaryTransfer = false;
            // Every visit of the map starts the hint button over from its first recharge time.
            if (m_hintButton) m_hintButton->reset();
            prepareMap();
            break;
        case kModeEyeSpy:
            m_foldedFinds = 0;
            prepareResultDialogs();
            prepareEyeSpyScene();
            break;
        case kModeMissionSummary:
            enterMissionSummaryMode();
            break;
        default:
            prepareRankUpDialog();
            if (const qelMiniGameDescriptor *game = qelMiniGameOf(mode); game && game->finalStage)
                startFinalStage(mode, previous);
            else
                startMiniGame(mode);
            break;
    }
}

void qelShell::startScreenFade(float from, float to, float milliseconds, xuiNode *node, int32_t direction,
                               bool captureMode, qelFadeCallback callback) {
    finishRunningFade();
    m_screenFade.begin(from, to, milliseconds, direction, callback);
    m_screenFade.hold(node, std::exchange(m_dialogAtFadeEnd, false));
    setRenderHook(captureMode ? &qelShell::renderScreenCrossFade : &qelShell::renderScreenFadeThroughBlack,
                  &m_screenFade);
    m_inputBlocked = true;
}

void qelShell::setUpdateHook(UpdateHook hook, void *data) {
    m_updateHook = hook;
    m_updateData = data;
    m_hookOwner = this;
}

void qelShell::setRenderHook(RenderHook hook, void *data) {
    m_renderHook = hook;
    m_renderData = data;
    m_hookOwner = this;
}

bool qelShell::holdForDelay(float dt) {
    if (!m_delayTimer.over()) {
        m_delayTimer.step(dt);
        return true;
    }
    m_delayTimer.stop();
    return false;
}

void qelShell::finishRunningFade() {
    // The render hook runs one fade at a time: a fade still running when another starts ends at
    // once, so that its node goes back and its end is not lost. Ending one may start another.
    for (int32_t round = 0; round < kFadesEndedAtOnce && m_renderHook; ++round) {
        if (m_renderHook == &qelShell::renderDialogFade) {
            finishDialogFade();
        } else if (m_renderHook == &qelShell::renderScreenCrossFade ||
                   m_renderHook == &qelShell::renderScreenFadeThroughBlack) {
            finishScreenFade();
        } else {
            return;
        }
    }
}

void qelShell::finishScreenFade() {
    xuiNode *node = m_screenFade.node();
    // A cross-fade leaves its node on the screen as it drew it: where the whole document was to
    // be drawn again, what differs from that screen is enough. A node drawn into layer A meanwhile
    // left its changes there, not in its document: the document is then drawn whole.
    const bool nodeShown =
        node && m_screenFade.screenShowsNode() && !m_screenFade.keepsInLayer() && m_rootDocument.isWhollyDirty();
    const xuiRectList changed = nodeShown ? changedSinceShown() : xuiRectList();
    // A dialog that the end opens in this hook's frame finds the node in its picture.
    xuiNode *kept = m_screenFade.restoreKeptNode();
    m_nodeInPicture = m_hookDrawing ? kept : nullptr;
    // The node goes back into the document undrawn: the screen no longer shows the document,
    // unless it still shows the node as the cross-fade drew it.
    m_screenShowsDocument = nodeShown;
    if (nodeShown) drawBesideNode(node, changed);
    m_inputBlocked = false;
    m_renderHook = nullptr;
    m_renderData = nullptr;
    const qelFadeCallback callback = m_screenFade.callback();
    screenFadeFinished(m_screenFade.direction() == qelFadeEvent::kFadeIn);
    if (callback) (this->*callback)();
    m_nodeInPicture = nullptr;
}

xuiRectList qelShell::changedSinceShown() {
    xuiDocument &waiting = m_screenFade.document();
    xuiInvalidateTraversal().apply(&waiting);
    return qelBeneathPicture::drawnNext(waiting);
}

void qelShell::drawBesideNode(const xuiNode *node, const xuiRectList &changed) {
    // The screen differs from the document only where the node changed since it was drawn and
    // where the rest of the document draws, over the node or beneath it.
    m_rootDocument.clearDirty();
    m_rootDocument.addRegion(changed);
    xuiDrawnBesideTraversal(m_rootDocument, kScreenRect, node).apply(&m_rootDocument);
}

bool qelShell::renderScreenCrossFade(xuiDrawContext &context, qelShell *app, void *data, float dt) {
    auto *fade = static_cast<qelFadeScreenEvent *>(data);
    // The picture kept beneath a dialog draws into the layer the node's parts go to.
    const bool layerFree = !app->m_beneath.dialog();
    if (!layerFree) fade->restartParts();
    if (app->holdForDelay(dt)) return true;
    fade->advance(dt);
    // The node is shown whole and opaque over black whatever the value, so a screen that
    // already shows it needs nothing drawn and nothing presented; such a frame draws the next
    // part of the node into the layer instead.
    if (!fade->screenShowsNode()) {
        context.clearRect(kScreenRect, kOpaqueBlack);
        fade->drawNode(context);
        fade->setScreenShowsNode(true);
    } else if (layerFree) {
        fade->drawNextPart();
    }
    context.setClipRect(kScreenRect);
    if (fade->finished()) app->finishScreenFade();
    return false;
}

bool qelShell::renderScreenFadeThroughBlack(xuiDrawContext &context, qelShell *app, void *data, float dt) {
    if (app->holdForDelay(dt)) return true;
    auto *fade = static_cast<qelFadeScreenEvent *>(data);
    const float value = fade->advance(dt);
    fade->drawNode(context);
    context.setClipRect(kScreenRect);
    context.setColor(0, 0, 0);
    context.setColorAlpha(alphaByte(1.0f - value));
    context.fillRect(kScreenRect);
    if (fade->finished()) app->finishScreenFade();
    return false;
}

void qelShell::showDialog(xuiDialog *dialog, qelDialogFadeKind kind, float seconds, qelFadeCallback callback) {
    if (!dialog) return;
    dialog->activate();
    if (dialog->frontNode() && seconds > 0.0f) {
        finishRunningFade();
        m_dialogFade.begin(0.0f, 1.0f, seconds * 1000.0f, qelFadeEvent::kFadeIn, callback);
        m_dialogFade.setKind(kind);
        xuiFrame *backdrop = xuiCast<xuiFrame>(dialog->backNode());
        m_dialogFade.setBackdrop(backdrop);
        if (backdrop && kind >= qelDialogFadeKind::kDimFadingHalf && kind <= qelDialogFadeKind::kDimDeep) {
            backdrop->setAlpha(0);
            invalidateControl(backdrop);
        } else if (backdrop && kind == qelDialogFadeKind::kUnderlayFading) {
            backdrop->setFlag(xuiNode::kNodeFlagRender, false);
        }
        startDialogFade(dialog, seconds, callback);
    }
    keepBeneath(dialog);
    m_dialogTransition = 1;
}

void qelShell::keepBeneath(xuiDialog *dialog) {
    m_beneath.drop();
    const auto *shaded = dynamic_cast<const qelDialogInterface *>(dialog);
    xuiFrame *shade = shaded ? shaded->frame() : nullptr;
    xuiTexture *picture = m_dialogFade.layerB();
    if (!shade || !picture || dialog->backNode() || !dialog->frontNode()) return;
    if (xuiRect::intersection(shade->getRect(true), kScreenRect) != kScreenRect) return;
    m_beneath.keep(dialog, shade, dialog->frontNode(), m_cursor, picture);
}

xuiRectList qelShell::pendingAreas() {
    xuiInvalidateTraversal().apply(&m_rootDocument);
    return qelBeneathPicture::drawnNext(m_rootDocument);
}

void qelShell::hideDialog(xuiDialog *dialog, float seconds, qelFadeCallback callback) {
    if (!dialog) return;
    // The kept picture lacks, besides its missing pieces, what this update changed so far, each
    // area apart (a few buttons far from one another); a fade still running, which ends first,
    // leaves it without use.
    m_changedBeforeClosing.clear();
    if (m_beneath.dialog() == dialog && !m_renderHook)
        m_changedBeforeClosing = pendingAreas();
    else
        m_changedBeforeClosing.add(kScreenRect);
    dialog->deactivate();
    if (dialog->frontNode() && seconds > 0.0f) {
        finishRunningFade();
        m_dialogFade.begin(1.0f, 0.0f, seconds * 1000.0f, qelFadeEvent::kFadeOut, callback);
        startDialogFade(dialog, seconds, callback);
    }
    m_beneath.drop();
    m_dialogTransition = 3;
    if (seconds == 0.0f) {
        m_dialogTransition = 0;
        // A fade still held goes on showing the dialog: its layer is drawn before the dialog goes.
        m_dialogFade.drawHeld();
        m_dialogFade.restoreNode();
    }
}

bool qelShell::closeInPlace(xuiDialog *dialog) {
    // With a fade drawing the frame the picture is of no use.
    if (m_beneath.dialog() != dialog || m_renderHook || !m_screenTexture) return false;
    const xuiRectList changed = pendingAreas();
    dialog->deactivate();
    xuiInvalidateTraversal().apply(&m_rootDocument);
    // The screen then shows the document but for what it is to draw.
    if (m_beneath.putOn(m_rootDocument, changed, m_screenTexture.get(), kMostBeneathPixels))
        m_screenShowsDocument = true;
    m_beneath.drop();
    return true;
}

void qelShell::startDialogFade(xuiDialog *dialog, float, qelFadeCallback) {
    // The picture is taken again: what the last fade left to put back goes with it.
    m_pictureBack = false;
    // The delay holds the fade, and the dialog with it: its layer is drawn in a frame the delay
    // holds after this one, which draws the screen. In a hook's own frame, which shows what the
    // hook drew, the layer is drawn in the fade's first frame, the first to show it: this frame
    // draws the whole document into the picture.
    if (m_delayTimer.over() && !m_hookDrawing)
        m_dialogFade.capture(dialog->frontNode());
    else
        m_dialogFade.hold(dialog->frontNode());
    xuiTexture *picture = m_dialogFade.layerB();
    // The closing of the dialog whose picture was kept: the picture, brought up to the document
    // as it stands, is what the fade's frames draw, and the screen shows neither.
    bool restored = false;
    if (m_beneath.dialog() == dialog && m_dialogFade.direction() == qelFadeEvent::kFadeOut) {
        xuiInvalidateTraversal().apply(&m_rootDocument);
        restored = m_beneath.complete(m_rootDocument, m_changedBeforeClosing, kMostBeneathPixels);
    }
    m_beneath.drop();
    // In a hook's own frame (a fade that ends and opens the dialog) the screen holds what the
    // hook drew, which this frame shows: the picture is then drawn from the document itself.
    const bool fromScreen = !restored && picture && m_screenTexture && !m_hookDrawing;
    if (restored)
        m_screenShowsDocument = false;
    else
        drawDialogPicture(picture, fromScreen);
    m_dialogFade.setScreenShowsPicture(fromScreen);
    m_dialogFade.setScreenElsewhere(picture && !fromScreen);
    m_dialogFade.setPictureKept(picture != nullptr);
    setRenderHook(&qelShell::renderDialogFade, &m_dialogFade);
    m_inputBlocked = true;
}

void qelShell::drawDialogPicture(xuiTexture *picture, bool fromScreen) {
    // When the screen still shows the document as it last drew it, only the document's changes
    // since need drawing there; otherwise the whole of it.
    // A control that appeared over the whole screen there (the dialog's dim) is drawn over it.
    if (!fromScreen || !m_screenShowsDocument)
        m_rootDocument.invalidateAll();
    else
        m_rootDocument.takeLaidOver(true);
    xuiInvalidateTraversal().apply(&m_rootDocument);
    if (fromScreen) {
        // The screen is brought up to the document as it stands, and the picture is a copy of it.
        putPictureUnderDialog();
        xuiDrawContext screen(m_screenTexture.get());
        xuiRenderingTraversal(screen).apply(&m_rootDocument);
        m_screenShowsDocument = true;
        // The layer is the screen fade's, which leaves its own alpha on it.
        picture->setAlpha(255, 0);
        xuiDrawContext copy(picture);
        copy.setClipRect(kScreenRect);
        copy.drawTexture(kScreenRect, m_screenTexture.get(), 0, 0);
    } else if (picture) {
        picture->setAlpha(255, 0);
        xuiDrawContext context(picture);
        // The picture holds the whole document, and the drawing leaves it clean; the screen shows
        // something else, which the fade's frames draw the picture over, and a frame the delay
        // holds the document whole.
        if (xuiNode *node = nodeDrawnIn(picture)) {
            // The screen fade's node is there already, over what the picture held, and nothing
            // before it draws: only what comes after it is drawn.
            xuiSplitDrawingTraversal(context, m_rootDocument, node, kScreenRect, xuiSplitDrawingTraversal::Part::kPast)
                .apply(&m_rootDocument);
        } else {
            xuiRenderingTraversal(context).apply(&m_rootDocument);
        }
    }
}

xuiNode *qelShell::nodeDrawnIn(const xuiTexture *picture) {
    xuiNode *node = std::exchange(m_nodeInPicture, nullptr);
    const bool drawn =
        node && picture == m_screenFade.layerA() && xuiFirstDrawnTraversal(node).find(&m_rootDocument) == node;
    return drawn ? node : nullptr;
}

bool qelShell::renderDialogFade(xuiDrawContext &context, qelShell *app, void *data, float dt) {
    auto *fade = static_cast<qelFadeDialogEvent *>(data);
    // The picture is still on the screen in the frame that took it, and around the dialog after a
    // fade's frame: a fade held back leaves the screen to the document, which draws its later
    // changes there.
    const bool pictureShown = fade->screenShowsPicture();
    fade->setScreenShowsPicture(false);
    const bool opening = fade->takeOpening();
    if (app->holdForDelay(dt)) {
        if (!opening) fade->drawHeld();
        // The document draws this frame on the screen, which the fade then covers with the
        // picture: the changes it draws no longer wait in its dirty region.
        fade->setPictureKept(false);
        if (fade->takeScreenElsewhere()) app->m_rootDocument.invalidateAll();
        return true;
    }
    fade->drawHeld();
    const float value = fade->advance(dt);
    context.setClipRect(kScreenRect);
    const xuiFrame *backdrop = fade->backdrop();
    const int32_t fill = qelFadeDialogEvent::backdropFill(fade->kind(), value, backdrop ? backdrop->alpha() : 0);
    const xuiRect &dialog = fade->captured();
    // The frame that took the picture shows it whole; after a fade's frame that left it on the
    // screen around the dialog, it is needed again only where the dialog's layer was drawn.
    if (fade->layerB() && !pictureShown)
        context.drawTexture(kScreenRect, fade->layerB(), 0, 0);
    else if (fade->layerB() && !opening)
        context.drawTexture(dialog, fade->layerB(), dialog.x, dialog.y);
    context.setColor(backdrop ? backdrop->red() : 0, backdrop ? backdrop->green() : 0, backdrop ? backdrop->blue() : 0);
    if (fill > 0) {
        context.setColorAlpha(fill);
        context.fillRect(kScreenRect);
    }
    if (xuiTexture *layer = fade->layerA()) {
        // Outside the dialog the layer is transparent black, which changes nothing it is drawn on.
        const xuiPoint origin = fade->layerOrigin();
        layer->setAlpha(alphaByte(value), 0);
        context.drawTexture(xuiRect(dialog.x - origin.x, dialog.y - origin.y, dialog.w, dialog.h), layer, dialog.x,
                            dialog.y);
    }
    // The next frame finds the picture on the screen but under the dialog, unless this one filled
    // over it, or the version text is drawn over it after the hook.
    fade->setScreenShowsPicture(fade->layerB() && fill == 0 && !app->drawsVersion());
    if (fade->finished()) app->finishDialogFade();
    return false;
}

void qelShell::finishDialogFade() {
    xuiNode *dialog = m_dialogFade.node();
    m_dialogFade.restoreNode();
    const qelDialogFadeKind kind = m_dialogFade.kind();
    // The fade's last frame, drawn in this hook, shows the kept picture with the dialog's layer at
    // its end over it, and a plain fade no fill: the rest of the screen shows the document as it
    // was drawn into the picture.
    const bool endsInHook = m_hookDrawing && m_dialogFade.finished() && m_dialogFade.layerA() && !drawsVersion();
    const bool screenShowsPicture = endsInHook && m_dialogFade.pictureKept() && kind == qelDialogFadeKind::kPlain;
    // A fill over the picture (a dimming fade without a backdrop of its own) leaves the document
    // as the picture holds it but for what it drew since: the picture goes back on the screen.
    m_pictureBack = endsInHook && !screenShowsPicture && !m_dialogFade.backdrop() && m_dialogFade.layerB() &&
                    qelBeneathPicture::area(m_dialogFade.drawnSince()) <= kMostBeneathPixels;
    if (xuiFrame *backdrop = m_dialogFade.backdrop()) {
        const int32_t alpha = qelFadeDialogEvent::backdropEndAlpha(kind, m_dialogFade.to());
        if (alpha >= 0) {
            backdrop->setAlpha(alpha);
            if (kind == qelDialogFadeKind::kDimHalf || kind == qelDialogFadeKind::kDimDeep) invalidateControl(backdrop);
        } else if (kind == qelDialogFadeKind::kUnderlayFading || kind == qelDialogFadeKind::kUnderlay) {
            backdrop->setFlag(xuiNode::kNodeFlagRender, m_dialogFade.direction() == qelFadeEvent::kFadeIn);
        }
    }
    m_inputBlocked = false;
    m_renderHook = nullptr;
    m_renderData = nullptr;
    if (screenShowsPicture || m_pictureBack) {
        // The dialog's drawing in the document may differ from its layer's over the picture.
        // The whole picture put back draws the dialog's area again whole; a plain fade in leaves
        // the picture on the screen but for the dialog's area.
        if (m_pictureBack || m_dialogFade.direction() != qelFadeEvent::kFadeIn || !keepPictureUnderDialog(dialog)) {
            m_rootDocument.invalidate(m_dialogFade.captured());
            invalidateControl(dialog);
        }
        for (const xuiRect &r : m_dialogFade.drawnSince()) m_rootDocument.invalidate(r);
    } else {
        m_rootDocument.invalidateAll();
    }
    m_screenShowsDocument = screenShowsPicture;
    m_dialogTransition = m_dialogFade.direction() == qelFadeEvent::kFadeIn ? 2 : 0;
    if (const qelFadeCallback callback = m_dialogFade.callback()) (this->*callback)();
    // A fade the callback started draws the screen its own way.
    if (m_pictureBack && m_renderHook) {
        m_pictureBack = false;
        m_rootDocument.invalidateAll();
    }
}

void qelShell::putPictureBack() {
    if (!std::exchange(m_pictureBack, false)) return;
    if (m_renderHook || !m_screenTexture || !m_dialogFade.layerB()) {
        m_rootDocument.invalidateAll();
        return;
    }
    putPictureOnScreen(kScreenRect);
    m_screenShowsDocument = true;
}

bool qelShell::keepPictureUnderDialog(xuiNode *dialog) {
    xuiControl *panel = xuiContainer::asChild(dialog);
    if (!panel) return false;
    xuiRect area = m_dialogFade.captured();
    area.unite(panel->getRect(true));
    area.intersect(kScreenRect);
    // Under the dialog the picture holds what the document draws before it, but where it changed
    // since (drawn whole, as any change) and where a control drawn after the dialog lies (drawn
    // whole there too).
    m_pictureUnderDialog = area;
    m_rootDocument.invalidateFrom(panel->serial(), area);
    xuiDrawnAfterTraversal(m_rootDocument, area).apply(dialog);
    return true;
}

void qelShell::putPictureUnderDialog() {
    const xuiRect area = std::exchange(m_pictureUnderDialog, xuiRect());
    if (area.isEmpty()) return;
    // A hook's frame comes first, which may draw anything there and the picture with it: the
    // area is drawn whole.
    if (m_renderHook || !m_dialogFade.layerB()) {
        m_rootDocument.invalidate(area);
        return;
    }
    putPictureOnScreen(area);
}

void qelShell::putPictureOnScreen(const xuiRect &area) {
    xuiTexture *picture = m_dialogFade.layerB();
    // The layer is the screen fade's, which leaves its own alpha on it.
    picture->setAlpha(255, 0);
    xuiDrawContext screen(m_screenTexture.get());
    screen.setClipRect(kScreenRect);
    screen.drawTexture(area, picture, area.x, area.y);
}

void qelShell::panelDelayHook(qelShell *app, void *data, float dt) {
    if (!static_cast<qelDelayEvent *>(data)->step(dt)) return;
    app->setUpdateHook(nullptr, nullptr);
    if (qelPdaInterface *pda = app->devicePanel(); pda && !pda->barRaised()) pda->raisePanel(0, kPanelRaiseSeconds);
}

int32_t qelShell::nextSplashScreen() {
    const bool distributor = hasPicture(m_distributorSplash);
    const bool publisher = hasPicture(m_publisherSplash);
    switch (m_currentScreen) {
        case kScreenNone:
            if (distributor) return kScreenDistributorSplash;
            if (publisher) return kScreenPublisherSplash;
            if (m_titleSplash) return kScreenTitle;
            return m_mainMenu ? kScreenMainMenu : kScreenNone;
        case kScreenDistributorSplash:
            if (m_publisherSplash) return kScreenPublisherSplash;
            if (m_titlesSplash) return kScreenTitles;
            if (m_titleSplash) return kScreenTitle;
            return m_mainMenu ? kScreenMainMenu : kScreenNone;
        case kScreenPublisherSplash:
            return kScreenTitles;
        case kScreenTitles:
            return kScreenTitle;
        case kScreenTitle:
            return kScreenMainMenu;
        default:
            return kScreenNone;
    }
}

void qelShell::screenFadeFinished(bool fadeIn) {
    switch (m_currentScreen) {
        case kScreenDistributorSplash:
            if (fadeIn) {
                m_delayTimer.start(0.5f);
                fadeOutScreen(kScreenDistributorSplash, 1.25f);
            } else {
                showScreen(nextSplashScreen(), 1.25f, false);
            }
            break;
        case kScreenPublisherSplash:
            if (fadeIn) {
                loadStrings();
                fadeOutScreen(kScreenPublisherSplash, 1.25f);
            } else {
                m_delayTimer.stop();
                setMusicTheme(1);
                m_previousScreen = kScreenPublisherSplash;
                m_currentScreen = kScreenTitle;
                if (m_titleSplash) startScreenFade(0.0f, 1.0f, 1250.0f, m_titleSplash, qelFadeEvent::kFadeIn, false);
            }
            break;
        case kScreenTitles:
            if (!fadeIn) break;
            if (m_map) m_map->playSound(kTitleSound);
            m_previousScreen = kScreenTitles;
            m_delayTimer.stop();
            m_currentScreen = kScreenTitle;
            if (m_titleSplash) startScreenFade(0.0f, 1.0f, 1000.0f, m_titleSplash, qelFadeEvent::kFadeIn, true);
            break;
        case kScreenTitle:
            if (fadeIn)
                showTitlePictures();
            else
                enterMainMenuFromTitle();
            break;
        case kScreenMainMenu:
            if (fadeIn) unloadSplashScreens();
            m_delayTimer.stop();
            setMode(kModeMainMenu);
            break;
        case kScreenMap:
            if (fadeIn)
                arriveOnMap();
            else
                enterSceneFromMap();
            break;
        case kScreenEyeSpy:
            if (!fadeIn) break;
            m_delay.start(kPanelDelay);
            setUpdateHook(&qelShell::panelDelayHook, &m_delay);
            break;
        case kScreenMissionSummary:
            if (fadeIn)
                showMissionSummary();
            else
                enterAdventure();
            break;
        case kScreenFinalJigSaw:
            m_delayTimer.stop();
            showHowToPlayFinalJigSaw();
            break;
        case kScreenFinalSilhouettePuzzle:
            m_delayTimer.stop();
            showHowToPlayFinalPuzzle(0);
            break;
        case kScreenFinalPuzzle:
            m_delayTimer.stop();
            // The final jigsaw's transition picture covered the change of screens; with the final
            // puzzle up it goes, or it would stand over the screens drawn before it (the main
            // menu at the end of the game).
            qelPanelSwitch::hide(qelFindNode(u"transistion", kKindImage, mainDocumentRoot()));
            break;
        case kScreenMidwayFinalPuzzle:
            m_delayTimer.stop();
            showHowToPlayMidwayFinalPuzzle();
            break;
        default:
            if (fadeIn) miniGameScreenShown();
            break;
    }
}

void qelShell::showTitlePictures() {
    // The pictures stay in the splash document, which owns them: the root document shows them
    // through uses.
    if (m_titleOverlay) {
        m_titleOverlay->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
        invalidateControl(m_titleOverlay);
    }
    for (xuiNode *picture : {m_titleBack, m_titleOverlay}) {
        xuiControl *control = xuiContainer::asChild(picture);
        if (!control) continue;
        auto *use = new xuiUse;
        use->setTarget(control);
        m_rootDocument.addChild(use);
        m_titleUses.push_back(use);
        use->invalidate(use->getRect(true));
    }
    if (m_map) m_map->playSound(kTitleSound);
    m_delayTimer.start(5.75f);
    fadeOutScreen(kScreenTitle, 3.75f);
}

void qelShell::enterMainMenuFromTitle() {
    if (m_musicPlayer) {
        m_musicPlayer->fadeInInterval = 0.25f;
        m_musicPlayer->fadeOutInterval = 0.25f;
    }
    setMinimizeShown(m_options.fullscreen);
    m_showVersion = false;
    updatePlayerButtons();
    m_previousScreen = kScreenTitle;
    m_currentScreen = kScreenMainMenu;
    if (m_mainMenu) startScreenFade(0.0f, 1.0f, 1250.0f, m_mainMenu, qelFadeEvent::kFadeIn, false);
}
