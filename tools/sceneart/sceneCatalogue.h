// The two demo scenes of the journey: the chalet in Switzerland and the souk
// in Morocco, each with its picture and the things drawn over it.
#pragma once
#include "findable.h"
#include "rgbaImage.h"

#include <functional>
#include <string>
#include <vector>

struct SceneDefinition {
    std::string id;        // short: it goes into every find record
    std::string location;  // the map location it belongs to
    std::function<RgbaImage()> background;
    std::vector<Findable> things;
    std::uint32_t seed = 0;  // of the painterly grain
};

class SceneCatalogue {
public:
    static SceneDefinition chalet();
    static SceneDefinition souk();
    // Every scene, in journey order.
    static std::vector<SceneDefinition> all();
};
