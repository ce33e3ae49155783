/*
 * Reports the game's kinds and swaps the theme picture from level to level.
 */
#include "qelMatchTwoGame.h"

#include "qelApplication.h"
#include "qelMatchTwoNumbers.h"
#include "qelPanelSwitch.h"
#include "xuiImage.h"

bool qelMatchTwoGame::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMatchTwoGame, kKindContainer, kKindControl});
}

void qelMatchTwoGame::setTheme(const std::u16string &levelId) {
    // Runs before the pointer is replaced, or the old picture would stay shown.
    qelPanelSwitch::hide(m_theme);
    m_theme = xuiCast<xuiImage>(qelFindNode(u"minigame_" + levelId, kKindImage, this));
    qelPanelSwitch::show(m_theme);
}
