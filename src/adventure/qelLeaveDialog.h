// The game's dialog node, of which every dialog is made. It draws nothing itself: it binds the
// panel the player sees (the overlay), the screen under it (the underlay, frozen while the
// dialog is open), a dimming frame and the open and close sounds, and switches them when the
// application opens and closes the dialog. A timed opening closes the dialog by itself after
// its display time, for the short notices.
#pragma once
#include "qelDialogInterface.h"
#include "qelOwned.h"
#include "xuiDialog.h"
#include "xuiStopwatch.h"

class xuiFrame;
class xuiSFX;

class qelLeaveDialog : public xuiDialog, public qelDialogInterface, public qelOwned {
public:
    // Sound slots: 0 open, 1 close, 2 to 5 the four kept special sounds.
    static constexpr int kOpenSound = 0;
    static constexpr int kCloseSound = 1;
    static constexpr int kSoundCount = 6;

    qelLeaveDialog() = default;

    // 2, 6 and the dialog's kind; not a container (5).
    bool isKindOf(int32_t kind) const override;
    // Counts a timed opening down and closes the dialog at its end, through the application when
    // it closes it (qelApplication::closeInPlace); nothing else.
    void update(float dt) override;
    void activate() override { opened(); }
    void deactivate() override { closed(); }
    xuiNode *frontNode() override { return m_overlay; }
    xuiNode *backNode() override { return m_underlay; }

    // Shows the frame and the overlay over the frozen underlay, with the overlay's buttons in
    // the look the resting pointer calls for, and plays the open sound.
    void opened();
    // Hides the frame and the overlay, brings the underlay back with its buttons' looks and
    // plays the close sound.
    void closed();
    // Opens the dialog for its display time.
    void open() override;
    // Has the dialog frames of the overlay make their scaled middles.
    void prepareToOpen() override;

    xuiNode *overlay() const override { return m_overlay; }
    void setOverlay(xuiNode *node) { m_overlay = node; }
    xuiNode *underlay() const override { return m_underlay; }
    void setUnderlay(xuiNode *node) override { m_underlay = node; }
    xuiFrame *frame() const override { return m_frame; }
    void setFrame(xuiFrame *frame) override { m_frame = frame; }
    // index 0 to 5; other indices give none or are ignored.
    xuiSFX *sound(int index) const override;
    void setSound(int index, xuiSFX *sound);
    float displayTime() const { return m_displayTime; }
    void setDisplayTime(float seconds) { m_displayTime = seconds; }
    void setSize(int32_t width, int32_t height) { m_width = width, m_height = height; }
    int32_t width() const override { return m_width; }
    int32_t height() const override { return m_height; }
    bool centred() const override { return m_centred; }
    void setCentred(bool centred) { m_centred = centred; }
    State state() const override { return m_state; }
    bool timing() const { return m_timing; }

private:
    xuiFrame *m_frame = nullptr;         // not owned
    xuiNode *m_underlay = nullptr;       // not owned
    xuiNode *m_overlay = nullptr;        // not owned
    xuiSFX *m_sounds[kSoundCount] = {};  // not owned
    float m_displayTime = 0.0f;
    xuiStopwatch m_phaseClock;
    int32_t m_width = 1024;
    int32_t m_height = 768;
    bool m_timing = false;
    bool m_centred = true;
    State m_state = kNeverShown;
};
