/*
 * The panel runs as a small state machine: fillClueDialog looks up the nodes and hides them, show
 * makes the panel visible, and the next two updates reveal first the pictures, then the lines and
 * the button. Each step moves m_state on, so it runs once per show. fillClueDialog has to come
 * before show, since the node pointers are null until then and the reveal skips null ones.
 */
#include "qelCluesFoundContainer.h"

#include "qelAllButton.h"
#include "qelPanelSwitch.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"

namespace {

constexpr float kDialogFade = 1.0f;
constexpr float kQuickFade = 0.25f;

}  // namespace

bool qelCluesFoundContainer::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindCluesFoundContainer, kKindContainer, kKindControl});
}

void qelCluesFoundContainer::fillClueDialog(const std::u16string &name) {
    qelPanelSwitch::hide(this);
    // Hiding the whole group keeps a clue from an earlier fill from showing beside the new one.
    if (const xuiContainer *clues = xuiNodeSearchTraversal::findById<xuiContainer>(this, u"cluefoundclues")) {
        for (xuiControl *child : clues->children()) {
            if (xuiCast<xuiImage>(child)) qelPanelSwitch::hide(child);
        }
    }
    // The cut comes after the prefix is added, so of the 59 characters 4 are "clue" and 55 are
    // left for the name.
    m_clueImage = xuiNodeSearchTraversal::findById<xuiImage>(this, (u"clue" + name).substr(0, kClueIdLength));
    m_dialogImage = xuiNodeSearchTraversal::findById<xuiImage>(this, u"cluedlg");
    if (m_dialogImage) {
        m_dialogImage->setFrame(0);
        m_dialogImage->invalidate();
        m_dialogImage->setAlpha(0.0f);
        qelPanelSwitch::hide(m_dialogImage);
    }
    m_lines[0] = xuiNodeSearchTraversal::findById<xuiLabel>(this, u"cluefoundlabel1");
    m_lines[1] = xuiNodeSearchTraversal::findById<xuiLabel>(this, u"cluefoundlabel2");
    for (xuiLabel *line : m_lines) qelPanelSwitch::hide(line);
    m_okButton = xuiNodeSearchTraversal::findById<qelAllButton>(this, u"cluefoundokbutton");
    qelPanelSwitch::hide(m_okButton);
    m_state = kStateFilled;
}

void qelCluesFoundContainer::show() {
    qelPanelSwitch::show(this);
    m_state = kStateShown;
}

void qelCluesFoundContainer::update(float dt) {
    xuiContainer::update(dt);
    // With the else, the state set by revealPictures is first acted on in the next update.
    if (m_state == kStateShown)
        revealPictures();
    else if (m_state == kStatePicturesFading)
        revealLines();
}

void qelCluesFoundContainer::revealPictures() {
    const auto fadeIn = [](xuiImage *image, float seconds) {
        if (!image) return;
        qelPanelSwitch::show(image);
        image->setAlpha(0.0f);
        image->fadeTo(1.0f, seconds, 0.0f);
    };
    fadeIn(m_dialogImage, kDialogFade);
    fadeIn(m_clueImage, kQuickFade);
    if (m_sound) m_sound->play();
    m_state = kStatePicturesFading;
}

void qelCluesFoundContainer::revealLines() {
    // Set before the early return below; otherwise a panel without an OK button would restart its
    // line fades on every update.
    m_state = kStateRevealed;
    for (xuiLabel *line : m_lines) {
        if (!line) continue;
        qelPanelSwitch::show(line);
        line->setTextAlpha(0.0f);
        line->fadeText(1.0f, kQuickFade, 0.0f);
    }
    if (!m_okButton) return;
    qelPanelSwitch::show(m_okButton);
    m_okButton->setAlpha(0.0f);
    m_okButton->fadeTo(1.0f, kQuickFade, 0.0f);
}
