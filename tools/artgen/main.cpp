// artgen <folder> <regular.ttf> <bold.ttf>
//
// Draws every piece of the demo art and writes it as PNG into the folder; the
// words in the pictures are painted with the two fonts.
#include "listArt.h"
#include "mahjongArt.h"
#include "makeFolder.h"
#include "menuArt.h"
#include "sceneArt.h"
#include "splashArt.h"
#include "widgetArt.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Pairs a file name with a deferred drawing, so building the table paints nothing. A picture is
// made only when main calls draw for its row.
struct Piece {
    // Includes the extension and is joined to the folder as it stands, while the mahjong face
    // names get ".png" added in main. It points at a string literal, so nothing has to free it.
    const char *name;
    // std::function gives lambdas without captures and lambdas that refer to the splash object one
    // common type, so both kinds fit in the same vector.
    std::function<RgbaImage()> draw;
};

// The rows with [&] keep a reference to the caller's SplashArt, not a copy, so that object must
// live at least as long as the returned vector and its draw calls. Handing in a temporary and
// calling draw afterwards would use a dead object.
std::vector<Piece> pieces(const SplashArt &splash) {
    // The rows are independent of each other: their order only sets the order of writing, and a
    // new picture needs just one more row. Names must stay unique, because two equal ones would be
    // saved to the same path. The vector copies its elements out of this braced list, so Piece has
    // to stay copyable.
    return {
        {"button_normal.png", [] { return WidgetArt::button(Look::Normal); }},
        {"button_hover.png", [] { return WidgetArt::button(Look::Hover); }},
        {"button_pushed.png", [] { return WidgetArt::button(Look::Pushed); }},
        {"button_disabled.png", [] { return WidgetArt::button(Look::Disabled); }},
        {"round_normal.png", [] { return WidgetArt::roundButton(Look::Normal); }},
        {"round_hover.png", [] { return WidgetArt::roundButton(Look::Hover); }},
        {"round_pushed.png", [] { return WidgetArt::roundButton(Look::Pushed); }},
        {"round_disabled.png", [] { return WidgetArt::roundButton(Look::Disabled); }},
        {"round_mask.png", [] { return WidgetArt::roundMask(); }},
        {"checkbox_off.png", [] { return WidgetArt::checkbox(false, false); }},
        {"checkbox_off_over.png", [] { return WidgetArt::checkbox(false, true); }},
        {"checkbox_on_over.png", [] { return WidgetArt::checkbox(true, true); }},
        {"checkbox_on.png", [] { return WidgetArt::checkbox(true, false); }},
        {"slider_back.png", [] { return WidgetArt::sliderBack(); }},
        {"slider_knob.png", [] { return WidgetArt::sliderKnob(Look::Normal); }},
        {"slider_knob_over.png", [] { return WidgetArt::sliderKnob(Look::Hover); }},
        {"slider_knob_track.png", [] { return WidgetArt::sliderKnob(Look::Pushed); }},
        {"cursor_arrow.png", [] { return WidgetArt::cursorArrow(); }},
        {"cursor_hand.png", [] { return WidgetArt::cursorHand(); }},
        {"panel.png", [] { return WidgetArt::panel(480, 320); }},
        {"gem_sheet.png", [] { return SceneArt::gemSheet(); }},
        {"background_dusk.png", [] { return SceneArt::duskBackground(); }},
        {"background_forest.png", [] { return SceneArt::forestBackground(); }},
        {"title_back.png", [] { return SceneArt::titleBackground(); }},
        {"splash_distributor.png", [&] { return splash.distributor(); }},
        {"splash_publisher.png", [&] { return splash.publisher(); }},
        {"title_overlay.png", [&] { return splash.titleLogo(); }},
        {"mm_smalllogo.png", [&] { return splash.smallLogo(); }},
        {"mm_board.png", [&] { return splash.board(); }},
        {"mm_link.png", [&] { return splash.linkBadge(); }},
        {"mm_panel.png", [] { return WidgetArt::panel(380, 600); }},
        {"menubutton_normal.png", [] { return WidgetArt::button(Look::Normal, WidgetArt::kMenuButtonWidth); }},
        {"menubutton_hover.png", [] { return WidgetArt::button(Look::Hover, WidgetArt::kMenuButtonWidth); }},
        {"menubutton_pushed.png", [] { return WidgetArt::button(Look::Pushed, WidgetArt::kMenuButtonWidth); }},
        {"menubutton_disabled.png", [] { return WidgetArt::button(Look::Disabled, WidgetArt::kMenuButtonWidth); }},
        {"mm_lock.png", [] { return MenuArt::lock(); }},
        {"mm_generic.png", [] { return MenuArt::genderIcon(Gender::Generic); }},
        {"mm_male.png", [] { return MenuArt::genderIcon(Gender::Male); }},
        {"mm_female.png", [] { return MenuArt::genderIcon(Gender::Female); }},
        {"mm_certified.png", [] { return MenuArt::certified(); }},
        {"mm_glow.png", [] { return MenuArt::glow(340, 72); }},
        {"minimize.png", [] { return MenuArt::minimize(false); }},
        {"minimize_hover.png", [] { return MenuArt::minimize(true); }},
        {"dialog_tleft.png", [] { return MenuArt::framePiece(FramePiece::TopLeft); }},
        {"dialog_tmid.png", [] { return MenuArt::framePiece(FramePiece::Top); }},
        {"dialog_tright.png", [] { return MenuArt::framePiece(FramePiece::TopRight); }},
        {"dialog_left.png", [] { return MenuArt::framePiece(FramePiece::Left); }},
        {"dialog_mid.png", [] { return MenuArt::framePiece(FramePiece::Middle); }},
        {"dialog_overlay.png", [] { return MenuArt::framePiece(FramePiece::Overlay); }},
        {"dialog_right.png", [] { return MenuArt::framePiece(FramePiece::Right); }},
        {"dialog_bleft.png", [] { return MenuArt::framePiece(FramePiece::BottomLeft); }},
        {"dialog_bmid.png", [] { return MenuArt::framePiece(FramePiece::Bottom); }},
        {"dialog_bright.png", [] { return MenuArt::framePiece(FramePiece::BottomRight); }},
        {"listbox_back.png", [] { return ListArt::field(420, 220); }},
        {"listbox_highlight.png", [] { return ListArt::rowHighlight(400, 32); }},
        {"listbox_generic.png", [] { return MenuArt::genderIcon(Gender::Generic, 28); }},
        {"listbox_male.png", [] { return MenuArt::genderIcon(Gender::Male, 28); }},
        {"listbox_female.png", [] { return MenuArt::genderIcon(Gender::Female, 28); }},
        {"listbox_delete_normal.png", [] { return ListArt::deleteMark(Look::Normal); }},
        {"listbox_delete_hover.png", [] { return ListArt::deleteMark(Look::Hover); }},
        {"listbox_delete_pushed.png", [] { return ListArt::deleteMark(Look::Pushed); }},
        {"listbox_delete_disabled.png", [] { return ListArt::deleteMark(Look::Disabled); }},
        {"arrowup_normal.png", [] { return WidgetArt::roundButton(Look::Normal, Symbol::ArrowUp); }},
        {"arrowup_hover.png", [] { return WidgetArt::roundButton(Look::Hover, Symbol::ArrowUp); }},
        {"arrowup_pushed.png", [] { return WidgetArt::roundButton(Look::Pushed, Symbol::ArrowUp); }},
        {"arrowup_disabled.png", [] { return WidgetArt::roundButton(Look::Disabled, Symbol::ArrowUp); }},
        {"arrowdown_normal.png", [] { return WidgetArt::roundButton(Look::Normal, Symbol::ArrowDown); }},
        {"arrowdown_hover.png", [] { return WidgetArt::roundButton(Look::Hover, Symbol::ArrowDown); }},
        {"arrowdown_pushed.png", [] { return WidgetArt::roundButton(Look::Pushed, Symbol::ArrowDown); }},
        {"arrowdown_disabled.png", [] { return WidgetArt::roundButton(Look::Disabled, Symbol::ArrowDown); }},
        {"editbox_back.png", [] { return ListArt::field(400, 48); }},
        {"editbox_caret.png", [] { return ListArt::caret(30); }},
        {"mj_body.png", [] { return MahjongArt::body(); }},
        {"mj_shadow.png", [] { return MahjongArt::shadow(); }},
        {"mj_shade.png", [] { return MahjongArt::shade(); }},
        {"mj_highlight.png", [] { return MahjongArt::highlight(); }},
    };
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when the folder, a drawing or a save fails, and 0 when
// everything was written. It stops at the first failure and leaves the files saved up to then in
// place.
int main(int argc, char **argv) {
    // argc counts the program's own name too, so the three arguments make 4.
    if (argc != 4) {
        std::fprintf(stderr, "usage: artgen <folder> <regular.ttf> <bold.ttf>\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    // The folder has to be ready before the first save, since every path below is built inside it.
    if (!makeFolder(folder)) return 1;
    // The fonts are handed over and the pictures drawn inside this block, so a std::exception from
    // either ends in a message and exit code 1.
    try {
        // Declared before the loop because the splash rows refer to it. The font paths go in as
        // regular, then bold, the order of the command line.
        const SplashArt splash(ArtFonts{argv[2], argv[3]});
        // The range-based for keeps the temporary vector alive until the loop ends, so the piece
        // reference stays valid.
        for (const Piece &piece : pieces(splash)) {
            // The drawn image is a temporary that is gone after this statement, so the loop
            // doesn't pile up pictures in memory. A failed save arrives as a false return value,
            // not through the catch below.
            if (!piece.draw().savePng((folder / piece.name).string())) return 1;
        }
        // Gets its own ArtFonts, which the constructor moves into its member; nothing is shared
        // with splash.
        const MahjongArt mahjong(ArtFonts{argv[2], argv[3]});
        // The faces come from the class's own name list instead of the table, so a face added
        // there is written without a change here. "mj_bamboo3" is saved as "mj_bamboo3.png".
        for (const std::string &name : MahjongArt::faceNames())
            if (!mahjong.face(name).savePng((folder / (name + ".png")).string())) return 1;
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "artgen: %s\n", failure.what());
        // The same code as a failed save; a calling script can tell only wrong usage, code 2,
        // apart.
        return 1;
    }
    // Reached only after each table row and each mahjong face has been saved.
    return 0;
}
