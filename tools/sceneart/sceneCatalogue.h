// The demo scenes of the journey: three visits to the chalet in Switzerland and
// three to the souk in Morocco. The visits of a place share its picture under
// another light, and each lists other things, in other places, half hidden
// behind scenery and clutter.
#pragma once
#include "findable.h"
#include "rgbaImage.h"
#include "sceneLight.h"

#include <functional>
#include <string>
#include <vector>

struct SceneDefinition {
    std::string id;        // short: it goes into every find record
    std::string location;  // the map location it belongs to
    std::function<RgbaImage()> background;
    std::vector<Findable> things;
    std::uint32_t seed = 0;  // of the painterly grain
    SceneLight light;
    int mapPlace = 0;  // which of its location's button places the map gives it (0, 1, 2)
};

class SceneCatalogue {
public:
    static SceneDefinition chalet();
    static SceneDefinition souk();
    static SceneDefinition chaletDusk();
    static SceneDefinition soukDusk();
    static SceneDefinition chaletNight();
    static SceneDefinition soukNight();
    // The first visit of each place, whose picture the mini-games take.
    static std::vector<SceneDefinition> places();
    // Every scene, in journey order.
    static std::vector<SceneDefinition> all();
};
