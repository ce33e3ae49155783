/*
 * Paints the pads, lights and meter in memory and saves them as PNG files. SimonArt::write is the
 * only entry: for each pad colour it asks pad() for the three pointer looks and glow() for the lit
 * picture, then light() and meter() for the rest. Each painter makes its own image and returns it
 * by value, so no state passes between pictures. The first failed save ends the run, and files
 * saved before it stay in the folder.
 */
#include "simonArt.h"

#include <string>

#include "painterlyFinish.h"
#include "shapePainter.h"

namespace {

constexpr std::uint32_t kPadColours[SimonArt::kPads] = {0xd83a2c, 0x2f9e4a, 0x2c6ad8, 0xe8b820, 0x9a4ad0, 0xe87a20};

// The order must match kLooks in SimonArt::write, which casts an index 0 to 2 to this type to pick
// the file name.
enum class Look { Normal, Hover, Pushed };

RgbaImage pad(std::uint32_t colour, Look look) {
    constexpr float kSide = SimonArt::kPadSide, kCentre = kSide / 2;
    RgbaImage image(SimonArt::kPadSide, SimonArt::kPadSide);
    ShapePainter paint(image);
    Colour base = Colour::hex(colour);
    if (look == Look::Hover) base = base.mix(Colour::hex(0xffffff), 0.2f);
    if (look == Look::Pushed) base = base.mix(Colour::hex(0x000000), 0.25f);
    paint.fillCircle({kCentre, kCentre}, kCentre - 2, solid(Colour::hex(0x3a2410)));
    paint.fillCircle(
        {kCentre, kCentre}, kCentre - 8,
        verticalGradient(base.mix(Colour::hex(0xffffff), 0.25f), base.mix(Colour::hex(0x000000), 0.3f), 0, kSide));
    const float shine = look == Look::Pushed ? 0.15f : 0.4f;
    paint.softCircle({kCentre - 22, kCentre - 26}, 26, 14, Colour::hex(0xffffff, shine));
    // The last argument differs for every pad and look, because the look's index 0 to 2 is added
    // to the pad's colour.
    PainterlyFinish::grain(image, 0, 0, colour + std::uint32_t(look));
    return image;
}

RgbaImage glow(std::uint32_t colour) {
    constexpr float kCentre = SimonArt::kPadSide / 2.0f;
    RgbaImage image(SimonArt::kPadSide, SimonArt::kPadSide);
    ShapePainter paint(image);
    paint.softCircle({kCentre, kCentre}, kCentre - 6, 10, Colour::hex(colour).mix(Colour::hex(0xffffff), 0.55f));
    paint.softCircle({kCentre, kCentre}, kCentre / 2, 20, Colour::hex(0xffffff, 0.9f));
    return image;
}

RgbaImage light(std::uint32_t colour) {
    RgbaImage image(40, 40);
    ShapePainter paint(image);
    paint.fillCircle({20, 20}, 18, solid(Colour::hex(0x3a2410)));
    paint.softCircle({20, 20}, 15, 3, Colour::hex(colour));
    paint.softCircle({15, 14}, 5, 4, Colour::hex(0xffffff, 0.7f));
    return image;
}

// One frame a round: frame k shows k + 1 of the rounds' jewels lit.
RgbaImage meter() {
    constexpr int kW = SimonArt::kMeterWidth, kH = SimonArt::kMeterHeight;
    RgbaImage image(kW * SimonArt::kRounds, kH);
    ShapePainter paint(image);
    // Frames lie side by side: frame 1 starts at x0 = 180 and its jewels sit at 210, 270 and 330.
    // The spacing of 60 fits three jewels into kMeterWidth, so a change to kRounds needs a new
    // spacing or width.
    for (int frame = 0; frame < SimonArt::kRounds; ++frame) {
        const float x0 = float(frame * kW);
        paint.fillRoundedRect({x0 + 2, 2, kW - 4.0f, kH - 4.0f}, 12, solid(Colour::hex(0x5a3618)));
        for (int round = 0; round < SimonArt::kRounds; ++round) {
            const Point centre{x0 + 30.0f + 60.0f * float(round), kH / 2.0f};
            // Frame 0 already has one jewel lit, so there is no frame for zero rounds.
            const bool lit = round <= frame;
            paint.fillCircle(centre, 10, solid(lit ? Colour::hex(0xffd040) : Colour::hex(0x2a1808)));
            if (lit) paint.softCircle({centre.x - 3, centre.y - 3}, 4, 3, Colour::hex(0xffffff, 0.8f));
        }
    }
    return image;
}

}  // namespace

bool SimonArt::write(const std::filesystem::path &folder) {
    constexpr const char *kLooks[] = {"normal", "hover", "pushed"};
    for (int i = 0; i < kPads; ++i) {
        const std::string name = "simon_pad" + std::to_string(i + 1);
        for (int look = 0; look < 3; ++look)
            if (!pad(kPadColours[i], Look(look)).savePng((folder / (name + "_" + kLooks[look] + ".png")).string()))
                return false;
        if (!glow(kPadColours[i]).savePng((folder / (name + "_lit.png")).string())) return false;
    }
    return light(0xff3020).savePng((folder / "simon_red.png").string()) &&
           light(0x40ff60).savePng((folder / "simon_green.png").string()) &&
           meter().savePng((folder / "simon_meter.png").string());
}
