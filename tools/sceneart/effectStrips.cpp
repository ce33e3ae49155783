/*
 * Renders every animation into one wide image, with frame f centred at f * size + size / 2. Each
 * frame derives a time t from its index, and t drives radius, size and alpha. The two find bursts
 * differ only in frame size, frame count and colours and share one routine, while the miss, hint
 * and panel flash have loops of their own. Drawing has to stay within its square, or it would show
 * in the neighbouring frame.
 */
#include "effectStrips.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;

// A burst of rays and twinkles that grows and fades with t in 0..1.
void burst(RgbaImage &image, Point c, float reach, float t, const Colour &core, const Colour &glow) {
    ShapePainter painter(image);
    // Squaring t holds the brightness early and drops it late: 0.75 at half time and 0 at t = 1,
    // so the last frame of a burst has faded out completely.
    const float fade = 1 - t * t;
    painter.softCircle(c, reach * (0.15f + 0.35f * t), reach * 0.3f, glow.withAlpha(glow.a * fade));
    const float r = reach * (0.25f + 0.6f * t);
    for (int i = 0; i < 24; ++i) {
        const float a = i * kPi / 12;
        painter.fillCircle({c.x + r * std::cos(a), c.y + r * std::sin(a)}, reach * 0.05f * fade + 0.5f,
                           solid(core.withAlpha(fade)));
    }
    for (int i = 0; i < 8; ++i) {
        // The eight rays turn by 0.6 radians over the burst while their inner and outer ends move
        // outwards, from 0.1 and 0.3 of the reach to 0.6 and 0.95.
        const float a = i * kPi / 4 + t * 0.6f;
        const float inner = reach * (0.1f + 0.5f * t), outer = reach * (0.3f + 0.65f * t);
        painter.line({c.x + inner * std::cos(a), c.y + inner * std::sin(a)},
                     {c.x + outer * std::cos(a), c.y + outer * std::sin(a)}, reach * 0.06f * fade + 0.6f,
                     solid(core.withAlpha(0.9f * fade)));
    }
    EffectStrips::twinkle(painter, c, reach * 0.5f * (1 - t), core.withAlpha(fade));
}

// A burst growing and fading over the frames.
RgbaImage burstStrip(int frame, int frames, const Colour &core, const Colour &glow) {
    RgbaImage image(frame * frames, frame);
    // Needs at least two frames, because t divides by frames - 1. The reach stops 2 pixels short
    // of the frame's edge: 46 for a frame of 96.
    for (int f = 0; f < frames; ++f)
        burst(image, {f * frame + frame / 2.0f, frame / 2.0f}, frame / 2.0f - 2, f / (frames - 1.0f), core, glow);
    return image;
}

}  // namespace

void EffectStrips::twinkle(ShapePainter &painter, Point c, float size, const Colour &colour) {
    // Bursts shrink their twinkle to size 0 at t = 1, so tiny sizes are skipped rather than filled
    // as a collapsed polygon.
    if (size <= 0.5f) return;
    // The four inner corners sit at a fifth of the size on the diagonals; a larger share would
    // make the points blunter.
    const float w = size * 0.2f;
    painter.fillPolygon({{c.x, c.y - size},
                         {c.x + w, c.y - w},
                         {c.x + size, c.y},
                         {c.x + w, c.y + w},
                         {c.x, c.y + size},
                         {c.x - w, c.y + w},
                         {c.x - size, c.y},
                         {c.x - w, c.y - w}},
                        solid(colour));
}

RgbaImage EffectStrips::found() {
    return burstStrip(kFoundFrame, kFoundFrames, Colour::hex(0xfff2b0), Colour::hex(0xffc040, 0.6f));
}

RgbaImage EffectStrips::miniFound() {
    return burstStrip(kSmallFrame, kSmallFrames, Colour::hex(0xe8f8ff), Colour::hex(0x60c8ff, 0.55f));
}

RgbaImage EffectStrips::wrong() {
    RgbaImage image(kSmallFrame * kSmallFrames, kSmallFrame);
    ShapePainter painter(image);
    for (int f = 0; f < kSmallFrames; ++f) {
        const float t = f / (kSmallFrames - 1.0f);
        const Point c{f * kSmallFrame + kSmallFrame / 2.0f, kSmallFrame / 2.0f};
        const float fade = 1 - t;
        // The cross grows from 12 to 20 along a quarter sine during the first half, then holds its
        // size while the fade goes on.
        const float size = 12 + 8 * std::sin(std::min(t * 2, 1.0f) * kPi / 2);
        painter.softCircle(c, 6 + 16 * t, 10, Colour::hex(0x808080, 0.35f * fade));
        for (const float turn : {kPi / 4, -kPi / 4}) {
            const Point a{c.x - size * std::cos(turn), c.y - size * std::sin(turn)};
            const Point b{c.x + size * std::cos(turn), c.y + size * std::sin(turn)};
            // The wider dark line goes under the red one and remains visible as its rim.
            painter.line(a, b, 9, solid(Colour::hex(0x3a0a08, 0.8f * fade)));
            painter.line(a, b, 6, solid(Colour::hex(0xe83a2a, fade)));
        }
    }
    return image;
}

RgbaImage EffectStrips::hint() {
    RgbaImage image(kHintFrame * kHintFrames, kHintFrame);
    ShapePainter painter(image);
    for (int f = 0; f < kHintFrames; ++f) {
        // Divides by the frame count, not by one less, so the pulse's full cycle would close on
        // the frame after the last.
        const float t = f / static_cast<float>(kHintFrames);
        const Point c{f * kHintFrame + kHintFrame / 2.0f, kHintFrame / 2.0f};
        const float pulse = 0.5f + 0.5f * std::sin(t * 2 * kPi);
        // Full strength until the last two frames, which drop to 2/3 and 1/3.
        const float fade = f < kHintFrames - 2 ? 1.0f : (kHintFrames - f) / 3.0f;
        painter.softCircle(c, 30 + 6 * pulse, 22, Colour::hex(0xfff0a0, 0.22f * fade));
        for (int i = 0; i < 10; ++i) {
            const float a = i * kPi / 5 + t * 2 * kPi;
            // The radius waves between 38 and 50. With the largest twinkle of 9 that reaches 59,
            // inside the half frame of 64.
            const float r = 44 + 6 * std::sin(a * 3 + t * 6);
            twinkle(painter, {c.x + r * std::cos(a), c.y + r * std::sin(a)}, 5 + 4 * ((i + f) % 3 == 0),
                    Colour::hex(0xfff6c0, 0.95f * fade));
        }
    }
    return image;
}

RgbaImage EffectStrips::panelFlash() {
    RgbaImage image(kSmallFrame * kSmallFrames, kSmallFrame);
    ShapePainter painter(image);
    for (int f = 0; f < kSmallFrames; ++f) {
        const float t = f / (kSmallFrames - 1.0f);
        const Point c{f * kSmallFrame + kSmallFrame / 2.0f, kSmallFrame / 2.0f};
        painter.softCircle(c, 6 + 20 * t, 8, Colour::hex(0x80f0ff, 0.6f * (1 - t)));
        // Shrinks from 20 to 2 while the glow behind it widens, and both reach zero alpha in the
        // last frame.
        twinkle(painter, c, 18 * (1 - t) + 2, Colour::hex(0xffffff, 1 - t));
    }
    return image;
}
