// One letter cell of the word search: a coloured background (its colour set's found texture once
// its word is found, the other texture of the pair while it lies on a drag or blinks for a hint)
// and its letter over it, unless the game is paused. It fades out after a delay at the end of
// the game, moving toward its target by a growing share of what is left every frame.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "qelWordSearchGameTiles.h"
#include "qelWordSearchNumbers.h"
#include "xuiControl.h"
#include "xuiCountdown.h"
#include "xuiStopwatch.h"

class xuiFont;
class xuiImage;
class xuiTexture;

class qelWordSearchGameTile : public xuiControl {
public:
    static constexpr int32_t kKind = kKindWordSearchGameTile;
    using Slot = qelWordSearchGameTiles::Slot;

    qelWordSearchGameTile() : xuiControl(kKindWordSearchGameTile) {}
    ~qelWordSearchGameTile() override;

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    void render(xuiDrawContext &context) override;

    void setTexture(int32_t slot, xuiTexture *texture);
    xuiTexture *texture(int32_t slot) const { return m_textures[size_t(slot)]; }
    // The texture the cell draws now.
    xuiTexture *background() const;
    // Fades toward the alpha over the duration, after the fade delay.
    void startFade(float target, float duration);
    void setFadeDelay(float seconds) { m_fadeDelay.start(seconds); }
    bool fading() const { return m_fading; }
    float alpha() const { return m_alpha; }
    // The shadow image is no longer drawn.
    void hideShadow();

    void setFont(xuiFont *font) { m_font = font; }
    xuiFont *font() const { return m_font; }
    void setShadow(xuiImage *image) { m_shadow = image; }
    xuiImage *shadow() const { return m_shadow; }
    void setLetterOffset(xuiPoint offset) { m_letterOffset = offset; }
    void setLetter(char16_t letter, char16_t glyph) {
        m_letter = letter;
        m_glyph = glyph;
    }
    char16_t letter() const { return m_letter; }
    char16_t glyph() const { return m_glyph; }
    void setWordCell(bool on) { m_wordCell = on; }
    bool wordCell() const { return m_wordCell; }

    void setPaused(bool paused);
    bool paused() const { return m_paused; }
    void setFound();
    bool found() const { return m_found; }
    void setSelected(bool selected);
    bool selected() const { return m_selected; }

private:
    std::array<xuiTexture *, qelWordSearchGameTiles::kSlotCount> m_textures = {};
    xuiFont *m_font = nullptr;
    xuiImage *m_shadow = nullptr;
    xuiStopwatch m_phaseClock;
    xuiCountdown m_fadeDelay;
    float m_fadeDuration = 0.0f;
    float m_alpha = 1.0f;
    float m_targetAlpha = 0.0f;
    xuiPoint m_letterOffset;
    bool m_paused = false;
    bool m_found = false;
    bool m_wordCell = false;
    bool m_selected = false;
    bool m_fading = false;
    char16_t m_glyph = 0;
    char16_t m_letter = 0;
};
