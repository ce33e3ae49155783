// What the application asks of the game's dialog node, whose class lives in the adventure
// folder: every dialog (kind 197) also derives from this, and the application reaches it with a
// cast. The overlay is the dialog's content, under which its labels, buttons, checkboxes and
// sliders are searched; the underlay is the screen it covers; the frame dims that screen.
#pragma once
#include <cstdint>

class xuiFrame;
class xuiNode;
class xuiSFX;

class qelDialogInterface {
public:
    // Not opened yet, open, closed again.
    enum class State : int32_t { kNeverShown = 0, kOpen = 1, kClosed = 2 };
    using enum State;

    virtual ~qelDialogInterface() = default;

    virtual xuiNode *overlay() const = 0;
    virtual xuiNode *underlay() const = 0;
    virtual void setUnderlay(xuiNode *node) = 0;
    virtual xuiFrame *frame() const = 0;
    virtual void setFrame(xuiFrame *frame) = 0;
    // The box the dialog is centred in and whether it is.
    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;
    virtual bool centred() const = 0;
    // The sound of a slot: 0 open, 1 close, 2 to 5 the four special sounds; none when absent.
    virtual xuiSFX *sound(int index) const = 0;
    // kOpen while open.
    virtual State state() const = 0;
    // Opens the dialog with its own opening animation, for its display time.
    virtual void open() = 0;
    // Makes ahead what the dialog's first drawing would make (its frames' scaled middles), so
    // that opening it in the middle of play costs no more than drawing it.
    virtual void prepareToOpen() = 0;
};
