// A container with the hooks of the game's animated dialogs. Kind 197 lies outside
// the engine's family table: a subclass answers its own kind tests.
#pragma once
#include "xuiContainer.h"

class xuiDialog : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindDialog;
    xuiDialog() : xuiContainer(kKindDialog) {}

    virtual void activate() {}
    virtual void deactivate() {}
    virtual xuiNode *frontNode() { return nullptr; }
    virtual xuiNode *backNode() { return nullptr; }
};
