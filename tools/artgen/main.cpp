// artgen <folder>
//
// Draws every piece of the demo art and writes it as PNG into the folder.
#include "sceneArt.h"
#include "widgetArt.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace {

struct Piece {
  const char* name;
  std::function<RgbaImage()> draw;
};

std::vector<Piece> pieces() {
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
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen <folder>\n");
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "artgen: cannot make %s: %s\n", argv[1], error.message().c_str());
    return 1;
  }
  for (const Piece& piece : pieces()) {
    if (!piece.draw().savePng((folder / piece.name).string())) return 1;
  }
  return 0;
}
