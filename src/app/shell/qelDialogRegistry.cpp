#include "qelDialogRegistry.h"

#include "qelApplication.h"
#include "qelDialogInterface.h"
#include "xuiContainer.h"
#include "xuiDialog.h"
#include "xuiKind.h"

void qelCentreInBox(xuiNode *node, int32_t width, int32_t height) {
    xuiControl *control = xuiContainer::asChild(node);
    if (!control) return;
    const xuiRect own = control->rect();
    const int32_t x = 1024 - width + width / 2 - own.w / 2;
    const int32_t y = height / 2 - own.h / 2;
    control->setRect(x, y, own.w, own.h, true);
}

void qelDialogRegistry::find(int32_t slot, xuiNode *root) {
    if (slot < 0 || slot >= kCount) return;
    xuiDialog *dialog = xuiCast<xuiDialog>(qelFindNode(std::u16string(kIds[slot]), kKindDialog, root));
    m_dialogs[slot] = dialog;
    const qelDialogInterface *shown = dynamic_cast<qelDialogInterface *>(dialog);
    if (shown && shown->centred() && shown->overlay())
        qelCentreInBox(shown->overlay(), shown->width(), shown->height());
}

xuiDialog *qelDialogRegistry::operator[](int32_t slot) const {
    return slot >= 0 && slot < kCount ? m_dialogs[slot] : nullptr;
}

qelDialogInterface *qelDialogRegistry::panel(int32_t slot) const {
    return dynamic_cast<qelDialogInterface *>((*this)[slot]);
}
