// The frame, input, the cursor, pause and the window mode, and the music themes.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

#include "qelCursorChoiceInterface.h"
#include "qelDialogInterface.h"
#include "qelEditBoxInterface.h"
#include "qelEyeSpyAreaInterface.h"
#include "qelFrameTime.h"
#include "qelKind.h"
#include "qelPanelSwitch.h"
#include "qelPauseTargetInterface.h"
#include "qelPdaInterface.h"
#include "qelPickingTraversal.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "qelSimonSaysPadInterface.h"
#include "xuiAudioLayer.h"
#include "xuiAudioStream.h"
#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiCursor.h"
#include "xuiDeleteLater.h"
#include "xuiDrawContext.h"
#include "xuiEventTraversal.h"
#include "xuiFont.h"
#include "xuiInvalidateTraversal.h"
#include "xuiMusicPlayer.h"
#include "xuiMusicTrack.h"
#include "xuiRandom.h"
#include "xuiRenderingTraversal.h"
#include "xuiUpdateTraversal.h"
#include "xuiUse.h"
#include "zeb.h"

namespace {

constexpr int32_t kUpdateEvents = xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents;
// The device panel's buttons that take back their states when the game resumes, in order.
constexpr int32_t kResumedButtons[] = {
    qelPdaInterface::kHintButton,    qelPdaInterface::kMenuButton,    qelPdaInterface::kPauseButton,
    qelPdaInterface::kMapButton,     qelPdaInterface::kSkipButton,    qelPdaInterface::kSolveButton,
    qelPdaInterface::kJournalButton, qelPdaInterface::kShuffleButton, qelPdaInterface::kSpareButton};

// The name entry box, the final puzzles' objects, the block puzzle's blocks and the jigsaw's
// pieces choose the shape over themselves; the final jigsaw's pieces do not.
bool choosesCursor(const xuiNode *node) {
    static constexpr int32_t kKinds[] = {kKindEditBox, kKindFinalPuzzleObject, kKindFinalSilhouettePuzzleObject,
                                         kKindBlockPuzzleGameBlock, kKindJigSawGamePiece};
    return node && std::any_of(std::begin(kKinds), std::end(kKinds), [node](int32_t k) { return node->isKindOf(k); });
}

// The track of each music theme from 1 to 8; theme 2 picks one of the two regions.
const char16_t *themeTrack(int32_t theme) {
    switch (theme) {
        case 1:
            return u"mainmenu";
        case 2:
            return xuiRandomUnit() > 0.5f ? u"morocco" : u"switzerland";
        case 3:
            return u"minigametheme";
        case 4:
            return u"bonusgame";
        case 5:
        case 7:
            return u"morocco";
        case 6:
        case 8:
            return u"switzerland";
        default:
            return nullptr;
    }
}

bool contains(const xuiRect &rect, int32_t x, int32_t y) {
    return x >= rect.x && x - rect.x < rect.w && y >= rect.y && y - rect.y < rect.h;
}

}  // namespace

void qelShell::tick() {
    const uint32_t now = zebGetTicks();
    if (!m_ticksStarted) {
        m_lastTicks = now;
        m_ticksStarted = true;
    }
    m_frameTime = qelFrameTime(m_lastTicks, now);
    m_lastTicks = now;
    putPictureBack();
    updateCursor();
    updateFrame();
    xuiUpdateTraversal(m_frameTime).apply(&m_rootDocument);
    if (m_updateHook) m_updateHook(m_hookOwner, m_updateData, m_frameTime);
    xuiInvalidateTraversal().apply(&m_rootDocument);
    if (m_screenTexture) {
        putPictureUnderDialog();
        xuiDrawContext context(m_screenTexture.get());
        m_hookDrawing = true;
        const bool normal = !m_renderHook || m_renderHook(context, m_hookOwner, m_renderData, m_frameTime);
        m_hookDrawing = false;
        if (normal) {
            // Areas whose drawing did not change are drawn again, and controls that appear over
            // the whole screen have what lies beneath them drawn again, only where the screen may
            // show something else.
            m_rootDocument.takeRefreshed(m_screenShowsDocument);
            m_rootDocument.takeLaidOver(m_screenShowsDocument);
            // A frame the document draws may draw over the cross-fade's node.
            m_screenFade.setScreenShowsNode(false);
        }
        // A frame that the document draws leaves the screen showing it when the screen already
        // did before or the whole of it is drawn; a hook's own frame draws something else, but
        // for the last frame of a fade, whose end tells what the screen shows.
        if (normal)
            m_screenShowsDocument = m_screenShowsDocument || m_rootDocument.isWhollyDirty();
        else if (m_renderHook)
            m_screenShowsDocument = false;
        int64_t drawn = 0;
        if (normal && m_rootDocument.isDirty()) {
            drawn = m_beneath.follow(m_rootDocument);
            // A dialog fade the delay holds: the document draws over the screen, not its picture.
            if (m_renderHook == &qelShell::renderDialogFade)
                m_dialogFade.followDrawn(qelBeneathPicture::drawnNext(m_rootDocument));
            xuiRenderingTraversal(context).apply(&m_rootDocument);
            m_rootDocument.clearDirty();
        }
        if (normal) drawBeneath(drawn);
        drawVersion(context);
    }
    zebFlip(m_display);
    // Nodes unloaded while a traversal walked them are deleted once the frame is over.
    xuiDeleteDeferred();
    if (m_pendingDeactivation) {
        m_pendingDeactivation = false;
        pauseGame();
    }
}

void qelShell::drawBeneath(int64_t drawn) {
    const auto *dialog = dynamic_cast<const qelDialogInterface *>(m_beneath.dialog());
    if (!dialog) return;
    // A dialog closed by itself has its shade hidden and needs the picture no more.
    if (dialog->state() != qelDialogInterface::kOpen) {
        m_beneath.drop();
        return;
    }
    // A fade running draws with the picture.
    m_beneath.afterFrame(m_rootDocument, m_renderHook ? std::numeric_limits<int64_t>::max() : drawn);
}

void qelShell::drawVersion(xuiDrawContext &context) {
    if (!drawsVersion()) return;
    context.setFont(m_debugFont);
    const int32_t w = context.textWidth(m_fileVersion);
    const int32_t h = m_debugFont->height();
    const int32_t x = qelFadeEvent::kLayerWidth - w;
    const int32_t y = qelFadeEvent::kLayerHeight - h;
    context.pushClip();
    context.setClipRect(xuiRect(x, y, 80, h));
    // Glyphs stand on the line above the point they are drawn at: the text's top is at y.
    context.setVAlign(0);
    context.drawString(m_fileVersion, x, y + h);
    context.popClip();
    m_screenShowsDocument = false;
    m_screenFade.setScreenShowsNode(false);
}

void qelShell::handleInput(const xuiEvent &event) {
    // In full screen the "minimize" button goes back to a window, before any control sees the click.
    if (m_options.fullscreen && event.type == xuiEventMouseButtonDown) {
        if (xuiControl *minimize = xuiContainer::asChild(m_minimize);
            minimize && contains(minimize->getRect(true), event.x, event.y)) {
            setFullscreen(false);
            return;
        }
    }
    if (m_inputBlocked) return;
    xuiEventTraversal(event).apply(&m_rootDocument);
}

xuiNode *qelShell::pick(int32_t x, int32_t y, bool &throughUse) {
    qelPickingTraversal picking;
    xuiNode *node = picking.pick(&m_rootDocument, x, y, -1);
    throughUse = false;
    if (const xuiUse *use = xuiCast<xuiUse>(node); use && use->target()) {
        node = picking.pick(use->target(), x, y, -1);
        throughUse = true;
    }
    return node;
}

void qelShell::updateCursor() {
    if (!m_cursor || !m_cursorPicking || m_inputBlocked) return;
    const xuiPoint mouse = xuiGetMousePosition();
    bool throughUse = false;
    xuiNode *node = pick(mouse.x, mouse.y, throughUse);
    const char16_t *shape = u"arrow";
    if (xuiButton *button = xuiCast<xuiButton>(node)) {
        if (throughUse || button->hasFlags(xuiNode::kNodeFlagsAll)) {
            if (button->updateCursor(m_cursor)) return;
        }
    } else if (choosesCursor(node)) {
        if (auto *chooser = dynamic_cast<qelCursorChoiceInterface *>(node); chooser && chooser->updateCursor(m_cursor))
            return;
    } else if (auto *pad = dynamic_cast<qelSimonSaysPadInterface *>(node);
               pad && node->isKindOf(kKindSimonSaysGameObject)) {
        if (pad->isIdle()) shape = u"hand";
    } else if (node && node == m_minimize) {
        shape = u"hand";
    }
    m_cursor->setShape(shape);
}

void qelShell::pauseGame() {
    if (m_musicPlayer) m_musicPlayer->fadeOutCurrent();
    if (m_inputBlocked || m_pendingDeactivation) {
        // Held until the fade is over; the music's fade starts over meanwhile.
        m_pendingDeactivation = true;
        if (m_musicPlayer) m_musicPlayer->fadeOutCurrent();
        return;
    }
    if (m_dialogTransition != 0) return;
    if (!m_paused) {
        setScorePopupsHidden(true, true);
        setPdaButtonsEnabled(false, true, true);
    }
    if (m_playMode == kModeNone || m_playMode == kModeWithoutScreen) return;
    m_paused = true;
    if (m_playMode == kModeMainMenu) return;
    // Every game screen is covered by the pause screen, whether the pause came from its button
    // or from the window. The map has nothing of its own to pause.
    setPauseOverlayShown(true);
    if (m_pda && m_playMode != kModeMap) m_pda->setClockPaused(true);
    if (m_playMode == kModeEyeSpy) setSceneListHidden(true);
    setCurrentGamePaused(true);
    if (xuiNode *document = modeDocument(m_playMode)) document->setFlag(kUpdateEvents, false);
    if (m_playMode == kModeMap) setJournalEnabled(true);
    if (m_playMode == kModeEyeSpy) stopTimeWarningSound();
}

void qelShell::resumeGame() {
    if (!m_paused) return;
    if (m_musicPlayer) m_musicPlayer->fadeInCurrent();
    m_paused = false;
    setScorePopupsHidden(false, true);
    if (m_pda)
        for (int32_t position : kResumedButtons) m_pda->setButtonEnabled(position, m_pda->wasEnabled(position));
    setPauseOverlayShown(false);
    if (m_playMode == kModeNone || m_playMode == kModeMainMenu || m_playMode == kModeWithoutScreen) return;
    if (m_playMode == kModeEyeSpy) setSceneListHidden(false);
    setCurrentGamePaused(false);
    if (xuiNode *document = modeDocument(m_playMode)) document->setFlag(kUpdateEvents, true);
    if (m_playMode == kModeMap) setJournalEnabled(false);
    if (m_playMode == kModeMap || m_playMode == kModeMissionSummary) return;
    if (m_pda) m_pda->setClockPaused(isJournalOpen());
}

void qelShell::setPauseOverlayShown(bool shown) {
    const auto *button =
        dynamic_cast<const qelPauseTargetInterface *>(qelFindFirstNode(kKindPauseButton, m_mainDocument));
    if (xuiNode *overlay = button ? button->overlay() : nullptr)
        qelPanelSwitch::setFlags(overlay, xuiNode::kNodeFlagsUpdateRenderEvents, shown);
}

void qelShell::setSceneListHidden(bool hidden) {
    if (auto *area = dynamic_cast<qelEyeSpyAreaInterface *>(screenNode(kScreenEyeSpy)))
        area->setListEntriesHidden(hidden);
}

void qelShell::setMinimizeShown(bool shown) {
    if (!m_minimize) return;
    m_minimize->setFlag(xuiNode::kNodeFlagRender, shown);
    if (xuiControl *control = xuiContainer::asChild(m_minimize)) control->invalidate();
}

void qelShell::setFullscreen(bool fullscreen) {
    // The picture on the screen survives the mode switch through a copy.
    xuiTexture copy;
    if (m_screenTexture && m_screenTexture->image()) {
        copy.create(qelFadeEvent::kLayerWidth, qelFadeEvent::kLayerHeight);
        xuiDrawContext into(&copy);
        into.drawTexture(xuiRect(0, 0, qelFadeEvent::kLayerWidth, qelFadeEvent::kLayerHeight), m_screenTexture.get(), 0,
                         0);
    }
    zebImage *const previousTarget = zebSetRenderTarget(nullptr);
    zebDisplayMode(m_display, fullscreen ? zebModeFullscreen : zebModeWindow);
    takeScreenTexture();
    zebSetRenderTarget(previousTarget);
    if (copy.image()) {
        xuiDrawContext back(m_screenTexture.get());
        back.drawTexture(xuiRect(0, 0, qelFadeEvent::kLayerWidth, qelFadeEvent::kLayerHeight), &copy, 0, 0);
    }
    if (fullscreen) zebMoveMouse(512, 384);
    setMinimizeShown(fullscreen);
    m_options.fullscreen = fullscreen;
    m_options.write();
    tick();
}

void qelShell::setMusicTheme(int32_t theme) {
    if (theme == m_musicTheme) return;
    m_musicTheme = theme;
    const char16_t *track = themeTrack(theme);
    if (track && m_musicPlayer) m_musicPlayer->play(track);
}

// The current track becomes the track fading out, unless one already is, and fades out when it
// plays. A track that does not play is left alone: marked as fading out without a fade running,
// it would never report the fade's end and the player would drop every later switch.
void qelShell::fadeOutMusic() {
    if (!m_musicPlayer || m_musicPlayer->fadingOutTrack()) return;
    xuiMusicTrack *current = m_musicPlayer->currentTrack();
    if (!current || !xuiAudioStream::isLive(current->stream)) return;
    if (xuiAudioLayer::current().channelIsActive(current->stream->channel()) == audioPlaying)
        m_musicPlayer->fadeOutTrack(current);
}
