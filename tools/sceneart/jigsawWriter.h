// Writes the jigsaw's demo levels: for each level a grid of pieces over the 600 x 450 finished
// picture, every piece a cell with round tabs pushed into some neighbours and blanks taking
// others' tabs (the masks are binary and together cover the picture once), its relief, its
// golden highlight and its drop shadow, under <stage>/art/minigame/<level>/, and the level file
// "<level>.jsw" in <stage>/levels/ that sets them out; and the final jigsaw "jigsaw.fjs", whose six
// pieces bring their own looks cut from the finale's picture.
#pragma once
#include <string>

class JigsawWriter {
public:
    // Where the jigsaw's screen shows the picture: at the left, the deal area right of it.
    static constexpr int kPictureX = 40;
    static constexpr int kPictureY = 160;

    // False on a failure, reported on standard error.
    static bool write(const std::string &stageFolder);
};
