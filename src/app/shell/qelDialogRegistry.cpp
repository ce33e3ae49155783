/*
 * Keeps a table of dialog nodes indexed by slot, a slot being a position in the list of installed
 * dialog ids. find looks a slot's id up in a node tree and stores the result, so it has to run
 * before operator[] or panel can answer for that slot. It also centres the overlay of a dialog
 * that asks for it.
 */
#include "qelDialogRegistry.h"

#include "qelApplication.h"
#include "qelDialogInterface.h"
#include "qelMiniGameDescriptor.h"
#include "xuiContainer.h"
#include "xuiDialog.h"
#include "xuiKind.h"

void qelCentreInBox(xuiNode *node, int32_t width, int32_t height) {
    xuiControl *control = xuiContainer::asChild(node);
    if (!control) return;
    const xuiRect own = control->rect();
    // The box lies against the right edge of the 1024-wide screen. With width 400 and a control
    // 100 wide, x is 1024 - 400 + 200 - 50 = 774.
    const int32_t x = 1024 - width + width / 2 - own.w / 2;
    const int32_t y = height / 2 - own.h / 2;
    control->setRect(x, y, own.w, own.h, true);
}

int32_t qelDialogRegistry::count() { return int32_t(qelInstalledDialogIds().size()); }

std::u16string_view qelDialogRegistry::idOf(int32_t slot) {
    return slot >= 0 && slot < count() ? qelInstalledDialogIds()[slot] : std::u16string_view();
}

void qelDialogRegistry::find(int32_t slot, xuiNode *root) {
    const std::u16string_view id = idOf(slot);
    if (id.empty()) return;
    if (size_t(slot) >= m_dialogs.size()) m_dialogs.resize(count());
    xuiDialog *dialog = xuiCast<xuiDialog>(qelFindNode(std::u16string(id), kKindDialog, root));
    m_dialogs[slot] = dialog;
    const qelDialogInterface *shown = dynamic_cast<qelDialogInterface *>(dialog);
    if (shown && shown->centred() && shown->overlay())
        qelCentreInBox(shown->overlay(), shown->width(), shown->height());
}

xuiDialog *qelDialogRegistry::operator[](int32_t slot) const {
    return slot >= 0 && size_t(slot) < m_dialogs.size() ? m_dialogs[slot] : nullptr;
}

qelDialogInterface *qelDialogRegistry::panel(int32_t slot) const {
    return dynamic_cast<qelDialogInterface *>((*this)[slot]);
}
