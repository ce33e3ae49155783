/*
 * Paints the device panel and its loose parts in memory and hands each back as an image; saving is
 * left to the caller. The whole panel is painted back to front, and both the panel with its window
 * and the parchment are taken from such a painting, so that their edges meet. Buttons, plates and
 * amulet pieces are painted apart, with their own corner as the origin. Small helpers shared by
 * these paintings take boxes in the coordinates of the image at hand. The panel's grain strokes
 * draw on one generator passed by reference, so the order of painting shapes the picture.
 */
#include "hudArt.h"

#include "commonShapes.h"
#include "effectStrips.h"
#include "hudLayout.h"
#include "lcg.h"
#include "objectCanvas.h"
#include "painterlyFinish.h"
#include "shapePainter.h"
#include "soukShapes.h"

#include <cmath>

namespace {

const Colour kWoodLight = Colour::hex(0x7a4a24);
const Colour kWoodDark = Colour::hex(0x2e1a0a);
const Colour kGoldTop = Colour::hex(0xffe9a0);
const Colour kGoldBottom = Colour::hex(0xa8741c);
const Colour kInk = Colour::hex(0x24170c);
const Colour kParchment = Colour::hex(0xf2e2bc);

// Screen row of the panel picture's top, taken off every screen y before painting on the panel:
// the hint button at y 614 lands on row 146.
constexpr float kPanelTop = HudLayout::kPanelRaisedY;

// A screen box in panel coordinates.
Box local(const Box &screen) { return {screen.x, screen.y - kPanelTop, screen.w, screen.h}; }

// A negative amount shrinks the box, which is how rims are set inside an edge: by -2 takes 2 from
// each side and 4 from the width and height.
Box grow(const Box &box, float by) { return {box.x - by, box.y - by, box.w + 2 * by, box.h + 2 * by}; }

void brassFrame(ShapePainter &painter, const Box &box, float radius) {
    painter.fillRoundedRect(box, radius, verticalGradient(kGoldTop, kGoldBottom, box.y, box.y + box.h));
    painter.strokeRoundedRect(box, radius, 1.5f, solid(kInk));
}

// A dark hollow in the wood, for a part that sits in the panel.
void socket(ShapePainter &painter, const Box &box, float radius) {
    // The radius grows with the box so that the rim runs parallel to the part's own rounded
    // corner. The gradient is dark above and light below, the reverse of the raised wood, and that
    // makes it read as a hollow.
    painter.fillRoundedRect(grow(box, 5), radius + 5,
                            verticalGradient(Colour::hex(0x1a0e06), Colour::hex(0x4a2a14), box.y, box.y + box.h));
    painter.strokeRoundedRect(grow(box, 5), radius + 5, 2, solid(Colour::hex(0xc89a50, 0.7f)));
}

// Scatters thin, nearly level strokes, about one for every 900 square pixels: the 1024 by 168 bar
// gets 191, a tower's 120 by 140 area 18. A stroke takes four numbers from the shared generator,
// so resizing one box also moves the grain painted after it.
void woodGrain(ShapePainter &painter, const Box &box, Lcg &random) {
    for (int i = 0; i < static_cast<int>(box.w * box.h / 900); ++i) {
        const float x = random.range(box.x, box.x + box.w), y = random.range(box.y, box.y + box.h);
        painter.line({x, y}, {x + random.range(30, 120), y + random.range(-1.5f, 1.5f)}, 1,
                     solid(Colour::hex(0x1a0e04, 0.25f)));
    }
}

void tower(ShapePainter &painter, const Box &box, Lcg &random) {
    // The wood runs 20 pixels below the tower's box so that its foot disappears behind the bar. In
    // the panel the box ends at row 140 and the wood at 160, while the bar starts at 132.
    const Box wood{box.x, box.y, box.w, box.h + 20};
    painter.softRoundedRect({wood.x + 4, wood.y + 6, wood.w, wood.h}, 34, 8, Colour::hex(0x000000, 0.4f));
    painter.fillRoundedRect(wood, 34, verticalGradient(kWoodLight, kWoodDark, wood.y, wood.y + wood.h));
    woodGrain(painter, {wood.x + 6, wood.y + 10, wood.w - 12, wood.h - 20}, random);
    painter.strokeRoundedRect(grow(wood, -6), 28, 3, verticalGradient(kGoldTop, kGoldBottom, wood.y, wood.y + wood.h));
    painter.strokeRoundedRect(wood, 34, 1.5f, solid(kInk));
}

// The points are in the pouch's own units around its centre and are drawn at half size, so the
// body's 76 units of width come to 38 pixels.
void pouch(RgbaImage &image, Point centre) {
    ObjectCanvas c(image, {centre, 0.5f, 0});
    const Colour leather = Colour::hex(0x9a5a2a);
    c.shape({{-30, -20}, {30, -20}, {38, 10}, {28, 36}, {-28, 36}, {-38, 10}}, leather);
    c.shape({{-22, -34}, {22, -34}, {30, -20}, {-30, -20}}, leather.mix(Colour::hex(0x000000), 0.15f));
    c.tube({{-30, -22}, {-10, -16}, {10, -16}, {30, -22}}, 3, Colour::hex(0xd8b070), false);
    c.disc(0, 6, 8, Colour::hex(0xe0b040));
    c.shine(-16, -4, 12, 0.3f);
}

// Paints the shared body of the hint and small buttons; the caller adds the picture on top and has
// to repeat the 2 pixel shift of the pushed look itself.
void buttonFace(ShapePainter &painter, const Box &box, float radius, ButtonLook look, const Colour &base) {
    const float shift = look == ButtonLook::Pushed ? 2 : 0;
    // The face is 3 pixels shorter than the box, which leaves room for the shadow below and for
    // the shift. In a box 64 high it covers rows 0 to 61, or 2 to 63 when pushed, so it stays
    // inside the image.
    const Box face{box.x, box.y + shift, box.w, box.h - 3};
    Colour colour = base;
    if (look == ButtonLook::Hover) colour = base.mix(Colour::hex(0xffffff), 0.2f);
    if (look == ButtonLook::Pushed) colour = base.mix(Colour::hex(0xfff0a0), 0.35f);
    // Grey replaces the base colour altogether, so disabled buttons share one face whatever their
    // normal colour.
    if (look == ButtonLook::Disabled) colour = Colour::hex(0x6a625a);
    // A pushed button has no shadow, as it has sunk to where the shadow would show.
    if (look != ButtonLook::Pushed)
        painter.fillRoundedRect({box.x, box.y + 3, box.w, box.h - 3}, radius, solid(Colour::hex(0x000000, 0.45f)));
    painter.fillRoundedRect(face, radius,
                            verticalGradient(colour.mix(Colour::hex(0xffffff), 0.25f),
                                             colour.mix(Colour::hex(0x000000), 0.3f), face.y, face.y + face.h));
    const Colour rim = look == ButtonLook::Disabled ? Colour::hex(0x9a948c) : kGoldTop;
    painter.strokeRoundedRect(grow(face, -2), radius - 2, 2,
                              verticalGradient(rim, kGoldBottom, face.y, face.y + face.h));
    painter.strokeRoundedRect(face, radius, 1.5f, solid(kInk));
    if (look == ButtonLook::Hover || look == ButtonLook::Pushed)
        painter.softRoundedRect({face.x + 8, face.y + 4, face.w - 16, face.h / 3}, 8, 6, Colour::hex(0xffffff, 0.18f));
}

// A dark plate with a gold rim, the size of the box.
RgbaImage plate(const Box &box) {
    // Only the box's size counts here; its place on the screen is left to the layout table.
    RgbaImage image(static_cast<int>(box.w), static_cast<int>(box.h));
    ShapePainter painter(image);
    painter.fillRoundedRect({0, 0, box.w, box.h}, 12,
                            verticalGradient(Colour::hex(0x3a2410), Colour::hex(0x1a0e06), 0, box.h));
    painter.strokeRoundedRect({2, 2, box.w - 4, box.h - 4}, 10, 2, verticalGradient(kGoldTop, kGoldBottom, 0, box.h));
    return image;
}

void magnifier(ShapePainter &painter, Point c, bool dim) {
    const Colour metal = dim ? Colour::hex(0x8a847c) : Colour::hex(0xf0d080);
    // The handle goes first, a wide dark line under a narrower coloured one for its outline, so
    // that the rim and glass painted later cover its inner end.
    painter.line({c.x + 9, c.y + 9}, {c.x + 20, c.y + 20}, 8, solid(kInk));
    painter.line({c.x + 9, c.y + 9}, {c.x + 20, c.y + 20}, 5,
                 solid(dim ? Colour::hex(0x5a544c) : Colour::hex(0x6a3a1a)));
    painter.fillCircle(c, 16, solid(kInk));
    painter.fillCircle(c, 14, solid(metal));
    painter.fillCircle(
        c, 10, verticalGradient(Colour::hex(0xe8f8ff, 0.95f), Colour::hex(0x80b8d8, 0.95f), c.y - 10, c.y + 10));
    painter.fillCircle({c.x - 4, c.y - 4}, 3, solid(Colour::hex(0xffffff, 0.9f)));
}

}  // namespace

// The whole panel as it looks raised, the list's parchment in place.
RgbaImage HudArt::paintedPanel() {
    RgbaImage image(HudLayout::kPanelWidth, HudLayout::kPanelHeight);
    ShapePainter painter(image);
    // The fixed seed matters: panel() and listBack() each paint the panel anew, and their grain
    // has to agree where the two pictures meet.
    Lcg random(0x9a7e11u);
    // The towers come before the bar, which then covers their feet.
    tower(painter, local(HudLayout::kLeftTower), random);
    tower(painter, local(HudLayout::kRightTower), random);

    const float barTop = HudLayout::kBarTop - kPanelTop;
    const Box bar{0, barTop, static_cast<float>(HudLayout::kPanelWidth), HudLayout::kPanelHeight - barTop};
    // This shadow is laid before the bar so that it darkens the towers just above the bar's edge
    // and not the bar's own wood.
    painter.softRoundedRect({0, barTop - 6, bar.w, 14}, 0, 8, Colour::hex(0x000000, 0.45f));
    painter.fillRoundedRect(bar, 0, verticalGradient(kWoodLight, kWoodDark, bar.y, bar.y + bar.h));
    woodGrain(painter, bar, random);
    brassFrame(painter, {0, barTop - 4, bar.w, 12}, 3);
    // The nails sit on the middle line of the brass rail: the rail covers rows 128 to 140 and the
    // nails are centred on 134. With a step of 52 they run from x 14 to 1002.
    for (float x = 14; x < bar.w; x += 52) painter.fillCircle({x, barTop + 2}, 2.5f, solid(Colour::hex(0x6a4a14)));

    // The pouch under the hidden-item slot, the amulet's hollow.
    const Box slot = local(HudLayout::kHiddenItemSlot);
    painter.fillRoundedRect(grow(slot, 4), 19, solid(Colour::hex(0x1a0e06)));
    painter.strokeRoundedRect(grow(slot, 4), 19, 2, verticalGradient(kGoldTop, kGoldBottom, slot.y, slot.y + slot.h));
    pouch(image, {slot.x + slot.w / 2, slot.y + slot.h + 44});
    const Box amulet = local(HudLayout::kAmuletSlot);
    const Point hollow{amulet.x + amulet.w / 2, amulet.y + amulet.h / 2};
    // A gold disc of radius 37 under a dark one of 33 leaves a ring 4 pixels wide around the
    // hollow.
    painter.fillCircle(hollow, 37, verticalGradient(kGoldTop, kGoldBottom, hollow.y - 37, hollow.y + 37));
    painter.fillCircle(hollow, 33,
                       verticalGradient(Colour::hex(0x1a0e06), Colour::hex(0x4a2a14), hollow.y - 33, hollow.y + 33));
    EffectStrips::twinkle(painter, {hollow.x, amulet.y + amulet.h + 34}, 14, Colour::hex(0xe8c070));

    // The parchment for the list, with a faint frame round each cell.
    const Box list = HudLayout::listBack();
    socket(painter, local(list), 8);
    painter.fillRoundedRect(
        local(list), 8,
        verticalGradient(kParchment, Colour::hex(0xd8c090), list.y - kPanelTop, list.y - kPanelTop + list.h));
    // Cells stand 1 pixel apart; drawing each frame 2 pixels inside its cell keeps the lines of
    // neighbours from running together.
    for (int slotIndex = 0; slotIndex < 10; ++slotIndex)
        painter.strokeRoundedRect(local(grow(HudLayout::cell(slotIndex), -2)), 6, 1,
                                  solid(Colour::hex(0x8a6a3a, 0.45f)));

    // The map button's socket serves the skip button too, as both have the same box. The journal,
    // shuffle and pause buttons get no socket and stand straight on the tower wood.
    socket(painter, local(HudLayout::kHintButton), 14);
    socket(painter, local(HudLayout::kMenuButton), 10);
    socket(painter, local(HudLayout::kMapButton), 10);
    socket(painter, local(HudLayout::kScorePlate), 12);
    socket(painter, local(HudLayout::kClockPlate), 12);
    // Grain goes on last, over all the parts, and before the parchment is cut out, so that the
    // window's edge and the parchment carry the same texture.
    PainterlyFinish::grain(image, 0, static_cast<int>(kPanelTop), 0x9a7e11u);
    return image;
}

RgbaImage HudArt::panel() {
    RgbaImage image = paintedPanel();
    const Box list = local(HudLayout::listBack());
    // The full rectangle is cleared, columns 188 to 827 and rows 142 to 278, although the
    // parchment has rounded corners. listBack() cuts the same rectangle, so the bits of socket in
    // those corners go with the parchment.
    for (int y = static_cast<int>(list.y); y < static_cast<int>(list.y + list.h); ++y)
        for (int x = static_cast<int>(list.x); x < static_cast<int>(list.x + list.w); ++x) image.erase(x, y);
    return image;
}

RgbaImage HudArt::listBack() {
    const Box list = local(HudLayout::listBack());
    return paintedPanel().cut(static_cast<int>(list.x), static_cast<int>(list.y), static_cast<int>(list.w),
                              static_cast<int>(list.h));
}

RgbaImage HudArt::hintButton(ButtonLook look) {
    const Box box = HudLayout::kHintButton;
    RgbaImage image(static_cast<int>(box.w), static_cast<int>(box.h));
    ShapePainter painter(image);
    buttonFace(painter, {0, 0, box.w, box.h}, 14, look, Colour::hex(0x2a7a5a));
    // Must equal the shift in buttonFace, or the glass would slide against the face when pushed.
    const float shift = look == ButtonLook::Pushed ? 2 : 0;
    magnifier(painter, {30, 28 + shift}, look == ButtonLook::Disabled);
    return image;
}

RgbaImage HudArt::hintMask() {
    const Box box = HudLayout::kHintButton;
    RgbaImage image(static_cast<int>(box.w), static_cast<int>(box.h));
    // Follows the face of the unpushed button, with the same radius and without the 3 rows of
    // shadow.
    ShapePainter(image).fillRoundedRect({0, 0, box.w, box.h - 3}, 14, solid(Colour::hex(0xffffff)));
    return image;
}

RgbaImage HudArt::hintDivider() {
    // The size is repeated as plain numbers in the divider's row of the layout table, so both have
    // to change together. The glow starts 6 pixels in from each end, which leaves space for its
    // soft edge.
    RgbaImage image(132, 8);
    ShapePainter painter(image);
    painter.softRoundedRect({6, 2, 120, 4}, 2, 3, Colour::hex(0xfff0a0, 0.5f));
    painter.fillRoundedRect({8, 3, 116, 2}, 1, solid(Colour::hex(0xffe070)));
    return image;
}

namespace {

void menuIcon(ShapePainter &painter, Point c, const Colour &ink) {
    for (int i = -1; i <= 1; ++i) painter.line({c.x - 14, c.y + i * 8.0f}, {c.x + 14, c.y + i * 8.0f}, 4, solid(ink));
}

void mapIcon(ShapePainter &painter, Point c, const Colour &ink) {
    // The points go along the top edge from left to right and back along the bottom, so the
    // outline does not cross itself. Top and bottom zigzag alike, 20 pixels apart, and the two
    // fold lines join matching corners.
    const std::vector<Point> folds{{c.x - 18, c.y - 12}, {c.x - 6, c.y - 8}, {c.x + 6, c.y - 12}, {c.x + 18, c.y - 8},
                                   {c.x + 18, c.y + 12}, {c.x + 6, c.y + 8}, {c.x - 6, c.y + 12}, {c.x - 18, c.y + 8}};
    painter.fillPolygon(folds, solid(ink));
    painter.line({c.x - 6, c.y - 8}, {c.x - 6, c.y + 12}, 1.5f, solid(Colour::hex(0x7a3a24)));
    painter.line({c.x + 6, c.y - 12}, {c.x + 6, c.y + 8}, 1.5f, solid(Colour::hex(0x7a3a24)));
    painter.fillCircle({c.x + 1, c.y}, 3, solid(Colour::hex(0xc0302a)));
}

// Two arrow heads and a bar: on past the puzzle.
void skipIcon(ShapePainter &painter, Point c, const Colour &ink) {
    for (float left : {c.x - 17, c.x - 4})
        painter.fillPolygon({{left, c.y - 11}, {left + 13, c.y}, {left, c.y + 11}}, solid(ink));
    painter.fillRoundedRect({c.x + 11, c.y - 11, 5, 22}, 1.5f, solid(ink));
}

// A closed book with a ribbon.
void journalIcon(ShapePainter &painter, Point c, const Colour &ink) {
    painter.fillRoundedRect({c.x - 14, c.y - 13, 28, 26}, 3, solid(ink));
    painter.fillRoundedRect({c.x - 10, c.y - 10, 22, 20}, 2, solid(Colour::hex(0x5a2a18)));
    painter.line({c.x - 14, c.y - 11}, {c.x - 14, c.y + 11}, 3, solid(kGoldBottom));
    // The ribbon hangs 4 pixels below the cover, and its middle point is raised by 4 to cut the
    // notch in its end.
    painter.fillPolygon(
        {{c.x + 4, c.y - 13}, {c.x + 9, c.y - 13}, {c.x + 9, c.y + 17}, {c.x + 6.5f, c.y + 13}, {c.x + 4, c.y + 17}},
        solid(Colour::hex(0xc0302a)));
}

// Two crossing arrows.
void shuffleIcon(ShapePainter &painter, Point c, const Colour &ink) {
    painter.line({c.x - 16, c.y - 8}, {c.x + 8, c.y + 8}, 3.5f, solid(ink));
    painter.line({c.x - 16, c.y + 8}, {c.x + 8, c.y - 8}, 3.5f, solid(ink));
    // The sign picks the upper or lower head. The shafts end at x + 8, 2 pixels inside the heads
    // that start at x + 6, so no gap shows.
    for (float sign : {-1.0f, 1.0f})
        painter.fillPolygon({{c.x + 6, c.y + sign * 14}, {c.x + 17, c.y + sign * 8}, {c.x + 6, c.y + sign * 2}},
                            solid(ink));
}

void pauseIcon(ShapePainter &painter, Point c, const Colour &ink) {
    for (float left : {c.x - 11, c.x + 3}) painter.fillRoundedRect({left, c.y - 12, 8, 24}, 2, solid(ink));
}

}  // namespace

RgbaImage HudArt::smallButton(PanelIcon icon, ButtonLook look) {
    // The menu button's box gives the size for all icons, which holds as long as the other small
    // buttons in HudLayout stay 68 by 48.
    const Box box = HudLayout::kMenuButton;
    RgbaImage image(static_cast<int>(box.w), static_cast<int>(box.h));
    ShapePainter painter(image);
    buttonFace(painter, {0, 0, box.w, box.h}, 10, look, Colour::hex(0x7a3a24));
    const float shift = look == ButtonLook::Pushed ? 2 : 0;
    const Colour ink = look == ButtonLook::Disabled ? Colour::hex(0xb0aaa0) : Colour::hex(0xfff2d0);
    // Centred on the face and not on the box: for 48 rows the middle is 22.5, or 24.5 when pushed.
    const Point c{box.w / 2, (box.h - 3) / 2 + shift};
    using Draw = void (*)(ShapePainter &, Point, const Colour &);
    // The icon's value is the index, with no check of its range. A new PanelIcon needs its
    // function at the same position here.
    static constexpr Draw kIcons[] = {menuIcon, mapIcon, skipIcon, journalIcon, shuffleIcon, pauseIcon};
    kIcons[static_cast<int>(icon)](painter, c, ink);
    return image;
}

RgbaImage HudArt::scorePlate() {
    const Box box = HudLayout::kScorePlate;
    RgbaImage image = plate(box);
    ShapePainter(image).line({14, box.h / 2}, {box.w - 14, box.h / 2}, 1, solid(Colour::hex(0xc89a50, 0.4f)));
    return image;
}

RgbaImage HudArt::clockPlate() {
    const Box box = HudLayout::kClockPlate;
    RgbaImage image = plate(box);
    ObjectCanvas glass(image, {{22, box.h / 2}, 0.4f, 0});
    SoukShapes::hourglass(glass, kGoldBottom);
    return image;
}

RgbaImage HudArt::strike() {
    RgbaImage image(HudLayout::kStrikeWidth, HudLayout::kStrikeHeight);
    ShapePainter painter(image);
    const float mid = HudLayout::kStrikeHeight / 2.0f;
    std::vector<Point> stroke;
    // The upper edge from left to right, then the lower edge back, gives one closed outline. The
    // waves differ in pace, so the thickness varies around 5 pixels as in a hand-drawn line. At
    // both ends the edges move 1.5 closer: the left end spans rows 5 to 7.
    for (int i = 0; i <= 16; ++i)
        stroke.push_back({4 + i * 6.5f, mid - 2.5f + std::sin(i * 0.7f) * 0.8f - (i == 0 || i == 16 ? -1.5f : 0)});
    for (int i = 16; i >= 0; --i)
        stroke.push_back({4 + i * 6.5f, mid + 2.5f + std::sin(i * 0.9f) * 0.8f + (i == 0 || i == 16 ? -1.5f : 0)});
    painter.fillPolygon(stroke, solid(Colour::hex(0xb01e14, 0.9f)));
    return image;
}

RgbaImage HudArt::amuletEmpty() {
    const Box slot = HudLayout::kAmuletSlot;
    RgbaImage image(static_cast<int>(slot.w), static_cast<int>(slot.h));
    const float scale = 0.62f;
    // The halves stand 8 units either side of the middle, about 5 pixels at this scale.
    // amuletHalf() uses the same scale and offsets, so a found half lands exactly on its outline;
    // change them together.
    ObjectCanvas sun(image, {{slot.w / 2 - 8 * scale, slot.h / 2 + 2}, scale, 0});
    CommonShapes::sunHalf(sun, Colour::hex(0x9a7040));
    ObjectCanvas moon(image, {{slot.w / 2 + 8 * scale, slot.h / 2 + 2}, scale, 0});
    CommonShapes::moonHalf(moon, Colour::hex(0x8a8a98));
    image.scaleAlpha(0.6f);
    return image;
}

RgbaImage HudArt::amuletHalf(AmuletHalf half) {
    const Box slot = HudLayout::kAmuletSlot;
    const int frame = static_cast<int>(slot.w);
    RgbaImage strip(frame * kAmuletFrames, static_cast<int>(slot.h));
    const float scale = 0.62f;
    // Starts at 1 so that frame 0 of the strip stays empty. Each frame is painted in its own
    // image, because the fading works on a whole image.
    for (int f = 1; f < kAmuletFrames; ++f) {
        RgbaImage one(frame, static_cast<int>(slot.h));
        const bool sun = half == AmuletHalf::Sun;
        ObjectCanvas canvas(one, {{slot.w / 2 + (sun ? -8 : 8) * scale, slot.h / 2 + 2}, scale, 0});
        if (sun)
            CommonShapes::sunHalf(canvas, Colour::hex(0xf0b030));
        else
            CommonShapes::moonHalf(canvas, Colour::hex(0xa8c8f0));
        // With five frames the alpha goes 0.25, 0.5, 0.75 and 1. The division needs at least two
        // frames.
        one.scaleAlpha(static_cast<float>(f) / (kAmuletFrames - 1));
        // The sparkle shows in the last frame but one, number 3 of 0 to 4, and is added after the
        // fading so that it keeps its full strength.
        if (f == kAmuletFrames - 2) {
            ShapePainter glow(one);
            EffectStrips::twinkle(glow, {slot.w / 2 + (sun ? -12.0f : 12.0f), slot.h / 2 - 8}, 12,
                                  Colour::hex(0xffffff, 0.9f));
        }
        strip.draw(one, f * frame, 0);
    }
    return strip;
}
