// The clue-found panel: the clue won at the end of a mission's mini-game, revealed in steps: the
// dialog picture and the clue picture fade in with a sound, and a frame later the two lines of
// text and the OK button, whose value goes to the application's button dispatch.
#pragma once
#include <string>

#include "qelCluesFoundContainerInterface.h"
#include "qelKind.h"
#include "xuiContainer.h"

class qelAllButton;
class xuiImage;
class xuiLabel;
class xuiSFX;

class qelCluesFoundContainer : public xuiContainer, public qelCluesFoundContainerInterface {
public:
    static constexpr int32_t kKind = kKindCluesFoundContainer;
    // States: filled (hidden); shown, the reveal starts; pictures fading in; all revealed.
    enum class State : int32_t { kStateFilled = 0, kStateShown = 2, kStatePicturesFading = 3, kStateRevealed = 4 };
    using enum State;
    // The clue picture's id is cut to this many characters.
    static constexpr size_t kClueIdLength = 59;

    qelCluesFoundContainer() : xuiContainer(kKindCluesFoundContainer) {}

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;

    // Prepares the panel hidden for the clue of that name ("clue" + name).
    void fillClueDialog(const std::u16string &name) override;
    // Shows the panel, which starts the reveal.
    void show() override;

    void setSound(xuiSFX *sound) { m_sound = sound; }
    State state() const { return m_state; }
    xuiImage *clueImage() const { return m_clueImage; }

private:
    void revealPictures();
    void revealLines();

    xuiImage *m_clueImage = nullptr;     // not owned
    xuiImage *m_dialogImage = nullptr;   // not owned
    xuiLabel *m_lines[2] = {};           // not owned
    qelAllButton *m_okButton = nullptr;  // not owned
    xuiSFX *m_sound = nullptr;           // not owned
    State m_state = kStateFilled;
};
