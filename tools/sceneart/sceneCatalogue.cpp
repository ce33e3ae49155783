#include "sceneCatalogue.h"

#include "chaletBackground.h"
#include "chaletShapes.h"
#include "commonShapes.h"
#include "soukBackground.h"
#include "soukShapes.h"

namespace {

constexpr float kDegree = 3.14159265f / 180;

Findable object(const char *id, Drawing draw, std::uint32_t colour, float x, float y, float scale, float degrees,
                const char *name) {
    return {id, Role::Object, draw, Colour::hex(colour), {{x, y}, scale, degrees * kDegree}, name, ""};
}

Findable item(const char *id, Role role, Drawing draw, std::uint32_t colour, Pose pose, const char *name,
              const char *partner = "") {
    return {id, role, draw, Colour::hex(colour), pose, name, partner};
}

}  // namespace

SceneDefinition SceneCatalogue::chalet() {
    using B = ChaletBackground;
    SceneDefinition scene{"chalet", "switzerland", ChaletBackground::paint, {}, 0xc4a1e7u};
    scene.things = {
        object("obj_candle", ChaletShapes::candleHolder, 0xc99a3a, 86, B::kMantelTop - 20, 0.55f, 0, "Candlestick"),
        object("obj_watch", ChaletShapes::pocketWatch, 0xd8b048, 262, B::kMantelTop - 17, 0.42f, -8, "Pocket watch"),
        object("obj_horseshoe", CommonShapes::horseshoe, 0x8a9098, 200, 104, 0.62f, 0, "Horseshoe"),
        object("obj_wreath", ChaletShapes::wreath, 0x3f7a3a, 200, 268, 0.72f, 0, "Wreath"),
        object("obj_ladder", ChaletShapes::ladder, 0xa87040, 372, 398, 1.25f, -9, "Ladder"),
        object("obj_cup", ChaletShapes::cup, 0x2f6db0, 452, B::kSillTop - 15, 0.48f, 0, "Cup"),
        object("obj_star", CommonShapes::star, 0xe8c040, 470, 120, 0.42f, 12, "Straw star"),
        object("obj_snowflake", ChaletShapes::snowflake, 0xe8f4ff, 596, 116, 0.5f, 8, "Snowflake"),
        object("obj_teapot", CommonShapes::teapot, 0xb03a30, 756, B::kShelfTop1 - 18, 0.56f, 0, "Teapot"),
        object("obj_cowbell", ChaletShapes::cowbell, 0xc99a3a, 856, B::kShelfTop1 - 22, 0.5f, 0, "Cowbell"),
        object("obj_acorn", ChaletShapes::acorn, 0xc08a4a, 944, B::kShelfTop1 - 12, 0.34f, 0, "Acorn"),
        object("obj_heart", ChaletShapes::gingerHeart, 0xa8642c, 902, 262, 0.46f, 0, "Gingerbread heart"),
        object("obj_lantern", ChaletShapes::lantern, 0x3a3a40, 744, B::kShelfTop2 - 22, 0.52f, 0, "Lantern"),
        object("obj_cheese", ChaletShapes::cheese, 0xf0c848, 852, B::kShelfTop2 - 12, 0.44f, 0, "Cheese"),
        object("obj_pinecone", ChaletShapes::pineCone, 0x8a5a30, 950, B::kShelfTop2 - 10, 0.4f, 80, "Pine cone"),
        object("obj_pretzel", ChaletShapes::pretzel, 0xb06a2a, 468, B::kTableTop - 18, 0.5f, 0, "Pretzel"),
        object("obj_spectacles", CommonShapes::spectacles, 0xc8a040, 582, B::kTableTop - 10, 0.46f, -6, "Spectacles"),
        object("obj_scissors", CommonShapes::scissors, 0xc0302a, 690, B::kTableTop - 10, 0.44f, 18, "Scissors"),
        object("obj_mitten", ChaletShapes::mitten, 0x3a6aa8, 778, B::kTableTop - 22, 0.44f, 14, "Mitten"),
        object("obj_padlock", CommonShapes::padlock, 0xc99a3a, 300, 556, 0.4f, -12, "Padlock"),
        object("obj_key", CommonShapes::key, 0xb89030, 560, 566, 0.42f, 28, "Key"),
        object("obj_mushroom", ChaletShapes::mushroom, 0xc8302a, 644, 566, 0.36f, 0, "Mushroom"),
        object("obj_feather", CommonShapes::feather, 0x6a8ab0, 730, 562, 0.46f, 20, "Feather"),
        item("obj_log", Role::InteractiveStart, ChaletShapes::log, 0x7a4a24, {{420, 566}, 0.62f, -4 * kDegree},
             "Firewood", "end_fire"),
        item("end_fire", Role::InteractiveEnd, ChaletShapes::fire, 0xff9a2a, {{B::kHearthX, B::kHearthY}, 1.2f, 0},
             "Fire", "obj_log"),
        item("item_sunhalf", Role::SpecialItem1, CommonShapes::sunHalf, 0xf0b030, {{944, 150}, 0.34f, 0},
             "Half of the sun amulet"),
        item("item_mouse", Role::HiddenItem, ChaletShapes::mouse, 0x9a9aa0, {{520, 580}, 0.24f, 0}, "Mouse"),
    };
    return scene;
}

SceneDefinition SceneCatalogue::souk() {
    using B = SoukBackground;
    SceneDefinition scene{"souk", "morocco", SoukBackground::paint, {}, 0x50c4a1u};
    scene.things = {
        object("obj_lantern", SoukShapes::lantern, 0xc8943a, 180, 206, 0.62f, 0, "Lantern"),
        object("obj_amphora", SoukShapes::amphora, 0xb8603a, 122, B::kNicheShelf1 - 26, 0.56f, 0, "Amphora"),
        object("obj_feather", CommonShapes::feather, 0x2a8a7a, 96, B::kNicheShelf1 - 70, 0.46f, -40, "Feather"),
        object("obj_hourglass", SoukShapes::hourglass, 0x8a5a2c, 236, B::kNicheShelf1 - 24, 0.5f, 0, "Hourglass"),
        object("obj_drum", SoukShapes::drum, 0xb8703a, 140, B::kLedgeTop - 20, 0.48f, 0, "Drum"),
        object("obj_crescent", SoukShapes::crescent, 0xd8dce4, 500, 182, 0.46f, -10, "Crescent moon"),
        object("obj_coin", SoukShapes::coin, 0xc8a040, 436, B::kNicheShelf2 - 14, 0.4f, 0, "Coin"),
        object("obj_bangle", SoukShapes::bangle, 0xe0b040, 524, B::kNicheShelf2 - 17, 0.46f, 0, "Bangle"),
        object("obj_tassel", SoukShapes::tassel, 0x2a5aa0, 592, B::kNicheShelf2 + 36, 0.46f, 0, "Tassel"),
        object("obj_pomegranate", SoukShapes::pomegranate, 0xb0202a, 432, B::kLedgeTop - 14, 0.4f, 0, "Pomegranate"),
        object("obj_tilestar", SoukShapes::tileStar, 0x1f7a5a, 556, B::kLedgeTop - 22, 0.5f, 10, "Star tile"),
        object("obj_fan", SoukShapes::fan, 0xc02a5a, 782, 248, 0.52f, -12, "Fan"),
        object("obj_spectacles", CommonShapes::spectacles, 0xc8a040, 930, 244, 0.44f, 6, "Spectacles"),
        object("obj_horseshoe", CommonShapes::horseshoe, 0x9aa0a8, 960, 196, 0.36f, 0, "Horseshoe"),
        object("obj_scissors", CommonShapes::scissors, 0x2a7a5a, 742, B::kCounterTop - 8, 0.42f, -14, "Scissors"),
        object("obj_shell", SoukShapes::shell, 0xf0c8a8, 830, B::kCounterTop - 14, 0.42f, 0, "Seashell"),
        object("obj_comb", SoukShapes::comb, 0xe8dcc0, 940, B::kCounterTop - 14, 0.52f, 0, "Comb"),
        object("obj_teapot", CommonShapes::teapot, 0xc8ccd4, 520, B::kTrayTop - 20, 0.54f, 0, "Silver teapot"),
        object("obj_camel", SoukShapes::camel, 0xa8743a, 646, B::kTrayTop - 22, 0.5f, 0, "Camel"),
        object("obj_slipper", SoukShapes::slipper, 0xe0b030, 660, 572, 0.5f, 6, "Slipper"),
        object("obj_padlock", CommonShapes::padlock, 0xc8943a, 440, 560, 0.36f, 14, "Padlock"),
        object("obj_ring", CommonShapes::ring, 0xe0b040, 760, 574, 0.3f, 0, "Ring"),
        item("obj_chestkey", Role::InteractiveStart, SoukShapes::chestKey, 0xd8a840, {{800, 530}, 0.44f, -10 * kDegree},
             "Chest key", "end_chest"),
        item("end_chest", Role::InteractiveEnd, SoukShapes::openChest, 0x8a4a24, B::kChest, "Open chest",
             "obj_chestkey"),
        item("item_moonhalf", Role::SpecialItem1, CommonShapes::moonHalf, 0xa8c8f0, {{986, 330}, 0.3f, 0},
             "Half of the moon amulet"),
        item("item_gecko", Role::HiddenItem, SoukShapes::gecko, 0x4aa05a, {{336, 150}, 0.3f, -50 * kDegree}, "Gecko"),
    };
    return scene;
}

std::vector<SceneDefinition> SceneCatalogue::all() { return {chalet(), souk()}; }
