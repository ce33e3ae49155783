// The product's story dialogs: the next place of the journey, the next mission, the first look
// at the map, and the end of the story with its animation. Their lines come from the map's texts,
// used as formats through the checked formatter.
#include "qelDataFormat.h"
#include "qelDialogInterface.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMap.h"
#include "qelMissions.h"
#include "qelPanelSwitch.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiLabel.h"

namespace {

using D = qelDialogRegistry;

// The lines of the next-mission dialog and of the map's first look are cut to these lengths.
constexpr size_t kMissionLineLimit = 31;
constexpr size_t kMapLocationLimit = 79;
constexpr float kNextLocationFade = 0.25f;
constexpr float kBeginLevelDelay = 0.5f;
constexpr float kBeginLevelFade = 0.2f;
constexpr float kHowToPlayDelay = 0.5f;
constexpr float kShowLocationTime = 0.5f;
// The end of the story: the mission picture fades in after the dialog has stood a while.
constexpr float kEndMissionPictureDelay = 3.0f;
constexpr float kEndMissionPictureFade = 2.0f;

void setCaption(xuiNode *node, const std::u16string &caption) {
    auto *label = xuiCast<xuiLabel>(node);
    if (!label) return;
    label->setCaption(caption);
    label->invalidate();
}

}  // namespace

void qelQuenthira::setOverlayLabel(int32_t slot, const std::u16string &id, const std::u16string &caption) {
    setCaption(overlayNode(slot, id, kKindLabel), caption);
}

const std::u16string &qelQuenthira::mapText(int32_t index) const {
    static const std::u16string kNone;
    return m_map ? m_map->text(index) : kNone;
}

void qelQuenthira::showNextLocation() {
    qelDialogInterface *next = m_dialogs.panel(D::kNextLocationDlg);
    if (!m_currentLevel || !next || !next->overlay() || m_currentLevel->location.empty()) return;
    if (m_map)
        setOverlayLabel(D::kNextLocationDlg, u"lbl_nextlocation",
                        m_map->sceneButtonCaption(false, m_currentLevel->location));
    if (auto *button = xuiCast<xuiButton>(overlayNode(D::kNextLocationDlg, u"nextlocationokbtn", kKindAllButton))) {
        button->setAlpha(0.0f);
        button->setCaptionAlpha(0.0f);
        qelPanelSwitch::hide(button);
    }
    m_delayTimer.stop();
    setGameActive(false);
    showDialog(m_dialogs[D::kNextLocationDlg], qelDialogFadeKind::kPlain, kNextLocationFade,
               &qelShell::startNextLocationButtonDelay);
}

void qelQuenthira::showBeginLevel() {
    setGameActive(false);
    const qelQuenthiraPlayerProfile *player = profile();
    if (!m_dialogs[D::kBeginMissionDlg] || !player) return;
    // The last mission of the levels file has lines of its own.
    const bool another = m_missions && m_missions->childCount() >= player->mission + 1;
    setOverlayLabel(D::kBeginMissionDlg, u"lbl_beginmission1",
                    another ? qelDataFormat(mapText(qelMap::kBeginMission1), {player->mission}, kMissionLineLimit)
                            : mapText(qelMap::kBeginMission3));
    setOverlayLabel(D::kBeginMissionDlg, u"lbl_beginmission2",
                    mapText(another ? qelMap::kBeginMission2 : qelMap::kBeginMission4));
    setOverlayLabel(D::kBeginMissionDlg, u"lbl_missionstartlocation",
                    qelDataFormat(mapText(qelMap::kMissionStart), {player->locationText}, kMissionLineLimit));
    m_delayTimer.start(kBeginLevelDelay);
    showDialog(m_dialogs[D::kBeginMissionDlg], qelDialogFadeKind::kPlain, kBeginLevelFade);
}

void qelQuenthira::showHowToPlayGame() {
    qelQuenthiraPlayerProfile *player = profile();
    if (!player || !player->isFirstTimeMap) return;
    player->isFirstTimeMap = false;
    setOverlayLabel(D::kHowToPlayGameDlg, u"lbl_location",
                    qelDataFormat(mapText(qelMap::kMapLocation), {player->locationText}, kMapLocationLimit));
    m_delayTimer.start(kHowToPlayDelay);
    showDialog(m_dialogs[D::kHowToPlayGameDlg], qelDialogFadeKind::kPlain, 0.0f);
}

void qelQuenthira::introduceMap() {
    showHowToPlayGame();
    if (m_map && m_currentLevel) m_map->showLocation(m_currentLevel->backgroundNumber, kShowLocationTime, true);
    if (profile()) profile()->isFirstTimeMap = false;
}

void qelQuenthira::showEndMission() { openEndMission(true, true); }

void qelQuenthira::showEndMissionAnimation() {
    if (!m_dialogs[D::kEndMissionDlg]) return;
    playFinalPuzzleSound();
    if (auto *picture = xuiCast<xuiContainer>(overlayNode(D::kEndMissionDlg, u"mission", kKindContainer))) {
        picture->fadeTo(1.0f, kEndMissionPictureFade, kEndMissionPictureDelay);
        picture->setFlag(xuiNode::kNodeFlagsUpdateRender, true);
    }
    qelPanelSwitch::show(qelFindNode(u"endmissiondlg", kKindMissionDialog, mainDocumentRoot()));
}
