/*
 * Draws the pictures of the panel and the scene effects, saves them as PNG files, and then writes
 * a table that tells where they stand on the screen. The pictures come first and the table last,
 * and the first failure ends the run with false, so the table is written only once the pictures it
 * names are saved. The file names are written out separately for saving and for the table, so a
 * renamed file has to change in both places.
 */
#include "hudWriter.h"

#include "effectStrips.h"
#include "hudArt.h"
#include "hudLayout.h"
#include "makeFolder.h"
#include "xmlTable.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace {

// Drops any fraction. The layout's boxes and the places worked out from them are whole numbers, so
// nothing is lost; a half pixel in a new box would be.
std::string number(float value) { return std::to_string(static_cast<int>(value)); }

// These are screen coordinates with the panel raised, not rows of the panel picture: the left
// tower's y is written as 468, though it is painted at row 0.
XmlTable::Attributes at(const Box &box) {
    return {{"x", number(box.x)}, {"y", number(box.y)}, {"w", number(box.w)}, {"h", number(box.h)}};
}

// Each small button in its four looks, "<name>_<look>.png".
bool writeSmallButtons(const std::filesystem::path &folder) {
    // The names become the start of the file names and must match the ones handed to looks() when
    // the table is built. Six icons in four looks make 24 files.
    static constexpr std::pair<const char *, PanelIcon> kButtons[] = {
        {"menu", PanelIcon::Menu},       {"map", PanelIcon::Map},         {"skip", PanelIcon::Skip},
        {"journal", PanelIcon::Journal}, {"shuffle", PanelIcon::Shuffle}, {"pause", PanelIcon::Pause}};
    static constexpr std::pair<const char *, ButtonLook> kLooks[] = {{"normal", ButtonLook::Normal},
                                                                     {"hover", ButtonLook::Hover},
                                                                     {"pushed", ButtonLook::Pushed},
                                                                     {"disabled", ButtonLook::Disabled}};
    for (const auto &[name, icon] : kButtons)
        for (const auto &[lookName, look] : kLooks) {
            const std::string file = std::string(name) + "_" + lookName + ".png";
            if (!HudArt::smallButton(icon, look).savePng((folder / file).string())) return false;
        }
    return true;
}

}  // namespace

bool HudWriter::write(const std::string &artFolder, const std::string &prefix) {
    const std::filesystem::path folder = std::filesystem::path(artFolder) / "hud";
    if (!makeFolder(folder)) return false;
    // std::function lets plain functions stand in one array beside lambdas that fix a look or a
    // half. Nothing is drawn while the array is built.
    struct Piece {
        const char *file;
        std::function<RgbaImage()> draw;
    };
    const Piece pieces[] = {
        {"panel.png", HudArt::panel},
        {"listback.png", HudArt::listBack},
        {"hint_normal.png", [] { return HudArt::hintButton(ButtonLook::Normal); }},
        {"hint_hover.png", [] { return HudArt::hintButton(ButtonLook::Hover); }},
        {"hint_pushed.png", [] { return HudArt::hintButton(ButtonLook::Pushed); }},
        {"hint_disabled.png", [] { return HudArt::hintButton(ButtonLook::Disabled); }},
        {"hint_mask.png", HudArt::hintMask},
        {"hint_divider.png", HudArt::hintDivider},
        {"score.png", HudArt::scorePlate},
        {"clock.png", HudArt::clockPlate},
        {"strike.png", HudArt::strike},
        {"amulet_empty.png", HudArt::amuletEmpty},
        {"amulet_sun.png", [] { return HudArt::amuletHalf(AmuletHalf::Sun); }},
        {"amulet_moon.png", [] { return HudArt::amuletHalf(AmuletHalf::Moon); }},
        {"anim_found.png", EffectStrips::found},
        {"anim_minifound.png", EffectStrips::miniFound},
        {"anim_wrong.png", EffectStrips::wrong},
        {"anim_hint.png", EffectStrips::hint},
        {"anim_pda.png", EffectStrips::panelFlash},
    };
    // Each picture is drawn, saved and released before the next one is begun. On a failure the
    // files already saved stay in the folder.
    for (const Piece &piece : pieces)
        if (!piece.draw().savePng((folder / piece.file).string())) return false;
    if (!writeSmallButtons(folder)) return false;

    // The table uses the caller's prefix instead of the folder on disk: with the prefix "art/" the
    // panel is named "art/hud/panel.png", wherever artFolder is.
    const std::string base = prefix + "hud/";
    const auto picture = [&](const char *file) { return base + file; };
    // Lowered, the panel's top is at row 768, just below the last row of the screen, so none of it
    // shows.
    XmlTable table("layout", {{"panelraised", std::to_string(HudLayout::kPanelRaisedY)},
                              {"panellowered", std::to_string(HudLayout::kScreenHeight)}});
    // Adds one row: the id, then the picture attributes, then the box. An empty picture list gives
    // a row that only marks a place.
    const auto spot = [&](const char *id, const Box &box, XmlTable::Attributes pictures) {
        XmlTable::Attributes row{{"id", id}};
        row.insert(row.end(), pictures.begin(), pictures.end());
        const XmlTable::Attributes place = at(box);
        row.insert(row.end(), place.begin(), place.end());
        table.addRow("spot", row);
    };
    const auto looks = [&](const char *name) {
        const std::string stem = base + name;
        return XmlTable::Attributes{{"normal", stem + "_normal.png"},
                                    {"hover", stem + "_hover.png"},
                                    {"pushed", stem + "_pushed.png"},
                                    {"disabled", stem + "_disabled.png"}};
    };
    spot("playarea", HudLayout::kPlayArea, {});
    spot("lefttower", HudLayout::kLeftTower, {});
    spot("righttower", HudLayout::kRightTower, {});
    spot("panel", {0, HudLayout::kPanelRaisedY, HudLayout::kPanelWidth, HudLayout::kPanelHeight},
         {{"picture", picture("panel.png")}});
    XmlTable::Attributes hint = looks("hint");
    // Only the hint button names a mask, added after its four looks.
    hint.emplace_back("mask", picture("hint_mask.png"));
    spot("hintbutton", HudLayout::kHintButton, hint);
    const Box hintBox = HudLayout::kHintButton;
    // Comes to x 34, y 676, so it covers the bottom 2 rows of the hint button's box. The 132 by 8
    // is the size HudArt::hintDivider() paints.
    spot("hintdivider", {hintBox.x + 6, hintBox.y + hintBox.h - 2, 132, 8}, {{"picture", picture("hint_divider.png")}});
    spot("menubutton", HudLayout::kMenuButton, looks("menu"));
    spot("mapbutton", HudLayout::kMapButton, looks("map"));
    spot("skipbutton", HudLayout::kSkipButton, looks("skip"));
    spot("journalbutton", HudLayout::kJournalButton, looks("journal"));
    spot("shufflebutton", HudLayout::kShuffleButton, looks("shuffle"));
    spot("pausebutton", HudLayout::kPauseButton, looks("pause"));
    spot("scorekeeper", HudLayout::kScorePlate, {{"picture", picture("score.png")}});
    spot("clock", HudLayout::kClockPlate, {{"picture", picture("clock.png")}});
    spot("hiddenitemslot", HudLayout::kHiddenItemSlot, {});
    // The outline and the two halves share one box, which lets the halves appear exactly over the
    // outline.
    spot("specialitem1foundyinyang", HudLayout::kAmuletSlot, {{"picture", picture("amulet_empty.png")}});
    // The box is the size of one frame, 64 by 64, while the strip is 320 wide; the frame count
    // tells a reader of the table how to divide it.
    spot("specialitem1found1", HudLayout::kAmuletSlot,
         {{"picture", picture("amulet_sun.png")}, {"frames", std::to_string(HudArt::kAmuletFrames)}});
    spot("specialitem1found2", HudLayout::kAmuletSlot,
         {{"picture", picture("amulet_moon.png")}, {"frames", std::to_string(HudArt::kAmuletFrames)}});
    spot("listback", HudLayout::listBack(), {{"picture", picture("listback.png")}});
    // One cell of the list (the playlist's px, py, pw, ph), then each cell's strike-through line.
    spot("list", HudLayout::cell(0), {});
    // Slots 0 to 4 are the upper row and 5 to 9 the lower, as HudLayout::cell() counts them.
    for (int slot = 0; slot < 10; ++slot) {
        const Box cell = HudLayout::cell(slot);
        const std::string id = "scroll_line" + std::to_string(slot);
        // Centres the line in its cell: 12 spare columns and 50 spare rows put it 6 in and 25
        // down, so the first one stands at 202, 641.
        spot(id.c_str(),
             {cell.x + (cell.w - HudLayout::kStrikeWidth) / 2, cell.y + (cell.h - HudLayout::kStrikeHeight) / 2,
              HudLayout::kStrikeWidth, HudLayout::kStrikeHeight},
             {{"picture", picture("strike.png")}});
    }
    // One number serves as both width and height, as the frames are square. Sizes and counts come
    // from EffectStrips, which also draws the strips.
    struct Strip {
        const char *id, *file;
        int frame, frames;
    };
    for (const Strip &strip :
         {Strip{"eyespyanimsucess", "anim_found.png", EffectStrips::kFoundFrame, EffectStrips::kFoundFrames},
          {"eyespyanimminisucess", "anim_minifound.png", EffectStrips::kSmallFrame, EffectStrips::kSmallFrames},
          {"eyespyanimwrong", "anim_wrong.png", EffectStrips::kSmallFrame, EffectStrips::kSmallFrames},
          {"eyespyanimhint", "anim_hint.png", EffectStrips::kHintFrame, EffectStrips::kHintFrames},
          {"eyespyanimpda", "anim_pda.png", EffectStrips::kSmallFrame, EffectStrips::kSmallFrames}})
        table.addRow("animation", {{"id", strip.id},
                                   {"picture", picture(strip.file)},
                                   {"framew", std::to_string(strip.frame)},
                                   {"frameh", std::to_string(strip.frame)},
                                   {"frames", std::to_string(strip.frames)}});
    return table.save((folder / "layout.xml").string());
}
