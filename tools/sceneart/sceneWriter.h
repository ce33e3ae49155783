// Writes one scene: its picture, one picture per thing (cut to its paint), the
// object table that says where each thing stands, and a preview with every
// thing in place.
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
    // Writes into the folder (named after the scene below the art folder) and,
    // unless empty, the preview into its own folder. The archive path of the
    // pictures is prefix + scene id + "/" + file. False on a failure (reported
    // on standard error), or when a thing stands where the panel covers it.
    static bool write(const SceneDefinition &scene, const std::string &artFolder, const std::string &prefix,
                      const std::string &previewFolder);
    static const char *element(Role role);
};
