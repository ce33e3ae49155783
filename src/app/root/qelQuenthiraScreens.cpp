// The product's screens: the map and the hidden-object scene made ready when their modes start,
// and the map's pointer over the scene buttons every frame.
#include <cwctype>

#include "qelClockInterface.h"
#include "qelEyeSpyAreaInterface.h"
#include "qelEyeSpySetArea.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMapInterface.h"
#include "qelPdaInterface.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "xuiCursor.h"

namespace {

using P = qelPdaInterface;

// Delay handed to m_delayTimer each time the map is prepared. prepareEyeSpyScene stops that timer,
// so a delay begun on the map does not run on into a scene.
constexpr float kMapDelay = 0.9f;

// Tolerates a null node because prepareMap passes the result of a search straight in, and a
// document may lack the label.
void setDrawn(xuiNode *node, bool drawn) {
    if (node) node->setFlag(xuiNode::kNodeFlagsUpdateRender, drawn);
}

// Takes its text by value, so the caller's string keeps its case. Each UTF-16 unit is converted
// alone and the length never changes; which letters beyond ASCII are raised depends on the C
// locale.
std::u16string capitals(std::u16string text) {
    for (char16_t &c : text) c = char16_t(std::towupper(wint_t(c)));
    return text;
}

}  // namespace

// Rebuilds the hidden-object area from the player's records, then the player's counts, then the
// device panel. The unlimited flag is read once and passed along, so story and unlimited records
// are not mixed. Without an area or a profile nothing is touched.
void qelQuenthira::prepareEyeSpyScene() {
    qelQuenthiraPlayerProfile *player = profile();
    qelEyeSpyAreaInterface *area = eyeSpyArea();
    if (!area || !player) return;
    const bool unlimited = player->unlimited;
    area->setProfile(player);
    area->resetScene();
    area->setState(qelEyeSpySetArea::kWaitingForPanel);
    area->setDevicePanel(devicePanel());
    area->restoreFindRecords(unlimited);
    const std::u16string &name = area->name();
    // A scene already started gets its stored list back, so leaving and returning does not change
    // what has to be found. A new scene draws a fresh list and stores it at once for the next
    // visit.
    if (player->isSceneStarted(name, unlimited)) {
        const std::vector<std::u16string> entries = player->sceneObjects(name, unlimited);
        // With no stored entries the list stays as the calls above left it; no new one is drawn
        // for a started scene.
        if (!entries.empty()) area->restoreListEntries(entries, unlimited);
    } else {
        area->refillList();
        area->resetFoundImages();
        player->setSceneObjects(name, area->getListEntries(), unlimited);
    }
    m_delayTimer.stop();
    // An unlimited run counts objects per location, so the number comes from the counter table of
    // the current unlimited mode. It is set before the panel is arranged, because that ends by
    // refreshing the labels.
    if (unlimited && m_currentLevel) {
        player->objects = player->locationCounter(player->unlimitedMode, name);
        if (m_map) player->locationText = capitals(m_map->sceneButtonCaption(true, m_currentLevel->location));
    }
    // A scene can be entered with nothing left to find. It is then marked complete right away, and
    // an unlimited run also empties its list, while a story scene keeps the list it has.
    if (player->remainingObjectCount(name, unlimited) == 0) {
        area->setSceneComplete(true);
        if (unlimited) area->clearList();
    }
    arrangePdaForScene(*player, name);
    if (m_scoreKeeper) {
        m_scoreKeeper->resetRunningBonuses(false);
        m_scoreKeeper->setSearchCount(player->perfectSearch);
    }
    setPauseTargets(screenNode(kScreenEyeSpy));
}

// Puts the panel into its scene layout; without a panel it does nothing. The label refresh stands
// last, after the mode and the shown items are settled.
void qelQuenthira::arrangePdaForScene(const qelQuenthiraPlayerProfile &player, const std::u16string &scene) {
    using P = qelPdaInterface;
    qelPdaInterface *pda = devicePanel();
    if (!pda) return;
    const bool unlimited = player.unlimited;
    pda->setRelaxedMode(options().relaxedMode);
    // The clock waits for the first how-to-play dialog to close.
    pda->setClockPaused(player.isFirstTimeEyeSpy);
    for (int32_t position : {P::kHintButton, P::kMapButton}) pda->setButtonVisible(position, true);
    for (int32_t position : {P::kShuffleButton, P::kSpareButton, P::kJournalButton})
        pda->setButtonVisible(position, false);
    pda->setButtonEnabled(P::kMapButton, true);
    // The hint button depends on the same first-time flag as the clock, so a new player begins
    // with the clock paused and no hint to press.
    pda->setButtonEnabled(P::kHintButton, !player.isFirstTimeEyeSpy);
    pda->setButtonEnabled(P::kShuffleButton, false);
    pda->setButtonEnabled(P::kSpareButton, false);
    if (unlimited)
        pda->showSpecialItemIcons(false, true);
    else
        pda->updateSpecialItemIcons(scene, 0, true);
    // A duration of 0 lowers the bars at once, without an animation.
    for (int32_t bar = 0; bar < P::kBarCount; ++bar) pda->lowerPanel(0.0f, bar);
    pda->showPage(P::kNoPage);
    for (int32_t label : {P::kFinalPuzzleLabel, P::kMidwayPuzzleLabel, P::kBonusGameLabel})
        pda->setItemShown(label, false);
    pda->setItemShown(unlimited ? P::kUnlimitedLevelLabel : P::kLevelLabel, true);
    pda->setMode(false, true, unlimited);
    pda->refreshLabel(P::kAllLabels);
}

// Brings the map up to date for the player: first the counts and the clock limit, then the
// background and texts, and the panel last, since arrangePdaForMap refreshes the labels from what
// was set before.
void qelQuenthira::prepareMap() {
    qelQuenthiraPlayerProfile *player = profile();
    if (!m_map || !player) return;
    m_delayTimer.start(kMapDelay);
    const bool unlimited = player->unlimited;
    const int32_t mode = player->unlimitedMode;
    // In an unlimited run the area still carries the name of the scene last played, and that
    // scene's button gets its new count. An empty name means there is no such scene, so the counts
    // stay as they are.
    if (qelEyeSpyAreaInterface *area = eyeSpyArea(); unlimited && area && !area->name().empty()) {
        const std::u16string &name = area->name();
        const size_t underscore = name.find(u'_');
        // The button is looked up by the part after the first underscore, the counter by the full
        // name. A scene "a_b_c" gives the button "b_c"; a name without an underscore is used
        // whole.
        m_map->setSceneButtonCount(underscore == std::u16string::npos ? name : name.substr(underscore + 1),
                                   player->locationCounter(mode, name), 0, true);
        // The total is summed again from all counters of the mode instead of being adjusted, so it
        // cannot drift from the numbers on the buttons.
        player->pickedObjectsUnlimited = player->sumLocationCounters(mode);
        if (m_pda) m_pda->refreshLabel(P::kTotalItemsLabel);
    }
    if (m_pda) {
        m_pda->setRelaxedMode(options().relaxedMode);
        // The story's clock limit and location button follow the current level, except when the
        // map comes after a summary; then both are left alone.
        if (!unlimited && !m_mapAfterSummary) {
            if (qelClockInterface *clock = m_pda->clock(); clock && m_currentLevel)
                clock->setLimit(float(m_currentLevel->time));
            updateLocationSceneButton();
        }
    }
    m_map->hidePathMarkers();
    if (!unlimited && m_currentLevel) m_map->setLocationBackground(m_currentLevel->map, m_playMode != kModeEyeSpy);
    // Three cases: the story shows map_text, unlimited mode 0 shows map_unlimitedtext, and another
    // unlimited mode shows neither.
    setDrawn(qelFindNode(u"map_unlimitedtext", kKindLabel, mainDocumentRoot()), unlimited && mode == 0);
    setDrawn(qelFindNode(u"map_text", kKindLabel, mainDocumentRoot()), !unlimited);
    if (m_pda) arrangePdaForMap(*m_pda, *player);
    if (m_scoreKeeper) m_map->updatePlayerInfo(unlimited);
    setPauseTargets(screenNode(kScreenMap));
}

void qelQuenthira::arrangePdaForMap(qelPdaInterface &pda, const qelQuenthiraPlayerProfile &player) {
    const bool unlimited = player.unlimited;
    pda.setClockPaused(true);
    pda.setButtonEnabled(P::kMapButton, false);
    pda.setButtonEnabled(P::kHintButton, false);
    // A player who sees the story map for the first time gets no pause or menu button; unlimited
    // runs are exempt from this.
    const bool menus = unlimited || !player.isFirstTimeMap;
    pda.setButtonEnabled(P::kPauseButton, menus);
    pda.setButtonEnabled(P::kMenuButton, menus);
    // The journal needs a map seen before and at least one entry. The answer is kept in
    // m_journalAvailable because the button itself is hidden below, whatever the result.
    m_journalAvailable = !player.isFirstTimeMap && player.journalEntry() >= 1;
    pda.setButtonEnabled(P::kJournalButton, m_journalAvailable);
    pda.setButtonEnabled(P::kShuffleButton, false);
    pda.setButtonEnabled(P::kSpareButton, false);
    for (int32_t position : {P::kMenuButton, P::kPauseButton, P::kHintButton, P::kMapButton})
        pda.setButtonVisible(position, true);
    for (int32_t position : {P::kSkipButton, P::kShuffleButton, P::kSpareButton, P::kJournalButton})
        pda.setButtonVisible(position, false);
    lowerAllBars();
    pda.showPage(P::kNoPage);
    // The story page stays closed on the first visit and when a new mission starts, unless the
    // level is 1. So a new mission at level 4 opens no page, while level 1 or a level inside a
    // mission does.
    if (unlimited)
        pda.openPage(P::kMapUnlimitedPage);
    else if (!player.isFirstTimeMap && (!player.isNewMissionLevel || player.level == 1))
        pda.openPage(P::kMapPage);
    pda.setMode(true, true, unlimited);
    for (int32_t label : {P::kFinalPuzzleLabel, P::kMidwayPuzzleLabel, P::kBonusGameLabel})
        pda.setItemShown(label, false);
    pda.setItemShown(P::kLevelLabel, !unlimited);
    pda.setItemShown(P::kUnlimitedLevelLabel, unlimited);
    pda.refreshLabel(P::kAllLabels);
    pda.showSpecialItemIcons(!unlimited, true);
}

// Acts only on a map that is free for input. Dialog transitions 1 and 3 are running fades, during
// which the pointer must not change pages; 0 and 2 let the frame through.
void qelQuenthira::updateFrame() {
    if (m_dialogTransition == 1 || m_dialogTransition == 3 || isJournalOpen()) return;
    if (m_playMode != kModeMap || m_paused || !m_cursor || !m_cursorPicking || m_inputBlocked) return;
    if (!m_pda || !m_map || !profile()) return;
    const bool unlimited = profile()->unlimited;
    const xuiPoint mouse = xuiGetMousePosition();
    const std::u16string scene = m_map->sceneButtonAt(mouse.x, mouse.y, unlimited);
    // Off the scene buttons, an unlimited run returns to its mode page, which undoes the location
    // page shown while pointing at a button. The story has no such page to undo.
    if (scene.empty()) {
        if (unlimited) m_pda->showModePage();
        return;
    }
    if (unlimited) m_pda->showUnlimitedMapPage(m_map->sceneButtonCaption(true, scene));
    m_cursor->setShape(u"hand");
}
