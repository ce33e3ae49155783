// Writes one scene: its picture (with its clutter, under the scene's light),
// one picture per thing (cut to its paint), the scenery that stands in front of
// them, the object table that says where each piece stands, and a preview with
// every thing in place.
#pragma once
#include "sceneCatalogue.h"

#include <string>

class SceneWriter {
public:
    // A thing's picture and the scene position of its top-left corner.
    struct Placed {
        RgbaImage picture{1, 1};
        int x = 0, y = 0;
    };

    // Paints the thing alone, fixed to its place in the scene.
    static Placed place(const Findable &thing, std::uint32_t seed);
    // The same under the scene's light.
    static Placed lit(const Findable &thing, const SceneDefinition &scene);
    // The scene's picture: its background with the clutter painted in, under its light.
    static RgbaImage picture(const SceneDefinition &scene);
    // Paints into a thing's holes and hollows (a pixel with paint to three of its four sides) what
    // the picture shows behind them, so that a click inside its outline meets the thing.
    static void fillHollows(Placed &placed, const RgbaImage &picture);
    // Writes into the folder (named after the scene below the art folder) and,
    // unless empty, the preview into its own folder. The archive path of the
    // pictures is prefix + scene id + "/" + file. False on a failure (reported
    // on standard error), or when a thing stands where the panel covers it.
    static bool write(const SceneDefinition &scene, const std::string &artFolder, const std::string &prefix,
                      const std::string &previewFolder);
    static const char *element(Role role);
};
