/*
 * Builds the six scenes as data: a background, a light and a list of things to draw, for two
 * locations at three times of day. A scene's rows of hidden things become objects and covers in
 * things(), and chaletItems or soukItems adds the location's paired and special items after the
 * scene's clutter. Positions are pixels of the scene and scales are pixels per drawing unit.
 * Within a scene, no drawing on the list is used again as a cover or clutter, so each listed thing
 * appears once; keep to this when changing rows.
 */
#include "sceneCatalogue.h"

#include "chaletBackground.h"
#include "chaletShapes.h"
#include "commonShapes.h"
#include "coverShapes.h"
#include "soukBackground.h"
#include "soukShapes.h"

#include <algorithm>

namespace {

// Multiplying by this turns the tables' degrees into the radians a Pose holds.
constexpr float kDegree = 3.14159265f / 180;

// A thing to find and what stands in front of it, hiding part of it.
struct Hidden {
    // Unique within a scene's list, but shared between scenes: obj_lantern is one drawing in the
    // chalet and another in the souk.
    const char *id;
    Drawing draw;
    // Red, green and blue as 0xRRGGBB, turned into a Colour when the Findable is made.
    std::uint32_t colour;
    // The thing's centre in pixels, then pixels per unit: drawings fill a box of 100 units, so
    // 0.55 makes it about 55 pixels wide. Positive degrees turn clockwise.
    float x, y, scale, degrees;
    const char *name;
    // Any drawing will do, also one that is a thing to find in another scene, such as the pine
    // cone before the chalet's cup.
    Drawing cover;
    std::uint32_t coverColour;
    // Where the cover was sketched, not where it ends up: things() moves and enlarges it. The
    // angle may be left out of a row, as it is in most of them.
    float coverX, coverY, coverScale, coverDegrees = 0;
};

// Takes degrees and converts them here. The partner is left empty, so a thing that belongs to a
// pair has to go through item instead.
Findable drawn(const char *id, Role role, Drawing draw, std::uint32_t colour, float x, float y, float scale,
               float degrees, const char *name = "") {
    return {id, role, draw, Colour::hex(colour), {{x, y}, scale, degrees * kDegree}, name, ""};
}

// Has neither id nor name, so nothing can refer to it; the role marks it as decoration.
Findable clutter(Drawing draw, std::uint32_t colour, float x, float y, float scale, float degrees = 0) {
    return drawn("", Role::Clutter, draw, colour, x, y, scale, degrees);
}

// Unlike drawn, this takes a finished Pose, whose angle is already in radians, so callers multiply
// by kDegree themselves. A partner is given as the other thing's id.
Findable item(const char *id, Role role, Drawing draw, std::uint32_t colour, Pose pose, const char *name,
              const char *partner = "") {
    return {id, role, draw, Colour::hex(colour), pose, name, partner};
}

// The listed things in order, then their covers, then the rest. A cover stands in front of the
// lower part of its thing, drawn a little larger than sketched, halfway towards the thing's middle
// across and at least a third of the thing's half height below it.
std::vector<Findable> things(const std::vector<Hidden> &hidden, std::vector<Findable> rest) {
    // The order is fixed: with 14 rows the things take places 0 to 13, their covers 14 to 27 in
    // the same order, and the rest starts at 28.
    std::vector<Findable> all;
    for (const Hidden &h : hidden)
        all.push_back(drawn(h.id, Role::Object, h.draw, h.colour, h.x, h.y, h.scale, h.degrees, h.name));
    for (const Hidden &h : hidden) {
        // For the chalet's candlestick at (86, 176) with its jar at (112, 190), x becomes 99 and y
        // stays 190, as 176 + 16 * 0.55 is just 184.8. Where the sketch is too high the second
        // value wins, so a cover cannot slide up over its thing.
        const float x = h.x + (h.coverX - h.x) * 0.5f, y = std::max(h.coverY, h.y + 16 * h.scale);
        // The enlargement is applied here, so the tables hold the smaller sketched scale: 0.38 is
        // drawn at 0.475.
        all.push_back(drawn("", Role::Cover, h.cover, h.coverColour, x, y, h.coverScale * 1.25f, h.coverDegrees));
    }
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

// What every visit to the chalet holds besides its list: the firewood for the hearth, the sun
// amulet's half and the mouse, each somewhere else, and the ladder against the wall.
std::vector<Findable> chaletItems(Point log, Point sun, Point mouse, std::vector<Findable> more) {
    using B = ChaletBackground;
    // The firewood and the fire name each other as partners, so renaming one id means changing it
    // in both rows. The fire's place comes from the background, because it has to sit in the
    // painted hearth; the firewood's place changes with the scene.
    std::vector<Findable> items = {
        clutter(ChaletShapes::ladder, 0xa87040, 372, 398, 1.25f, -9),
        item("obj_log", Role::InteractiveStart, ChaletShapes::log, 0x7a4a24, {log, 0.62f, -4 * kDegree}, "Firewood",
             "end_fire"),
        item("end_fire", Role::InteractiveEnd, ChaletShapes::fire, 0xff9a2a, {{B::kHearthX, B::kHearthY}, 1.2f, 0},
             "Fire", "obj_log"),
        item("item_sunhalf", Role::SpecialItem1, CommonShapes::sunHalf, 0xf0b030, {sun, 0.34f, 0},
             "Half of the sun amulet"),
        item("item_mouse", Role::HiddenItem, ChaletShapes::mouse, 0x9a9aa0, {mouse, 0.24f, 0}, "Mouse"),
    };
    // The scene's own clutter goes in front of the fixed items, which puts the ladder and the
    // items to find at the end of the whole list.
    items.insert(items.begin(), more.begin(), more.end());
    return items;
}

// The souk's: the chest's key, the moon amulet's half and the gecko.
std::vector<Findable> soukItems(Point key, Point moon, Point gecko, std::vector<Findable> more) {
    // The key and the open chest name each other as partners, as the firewood and fire do. The
    // chest takes its whole pose from the background, size and angle included, so it stays on the
    // spot painted for it. The key's id is obj_chestkey because some souk scenes also list an
    // ordinary obj_key.
    std::vector<Findable> items = {
        item("obj_chestkey", Role::InteractiveStart, SoukShapes::chestKey, 0xd8a840, {key, 0.44f, -10 * kDegree},
             "Chest key", "end_chest"),
        item("end_chest", Role::InteractiveEnd, SoukShapes::openChest, 0x8a4a24, SoukBackground::kChest, "Open chest",
             "obj_chestkey"),
        item("item_moonhalf", Role::SpecialItem1, CommonShapes::moonHalf, 0xa8c8f0, {moon, 0.3f, 0},
             "Half of the moon amulet"),
        item("item_gecko", Role::HiddenItem, SoukShapes::gecko, 0x4aa05a, {gecko, 0.3f, -50 * kDegree}, "Gecko"),
    };
    // As in the chalet, clutter comes first and the items to find last.
    items.insert(items.begin(), more.begin(), more.end());
    return items;
}

// Fills in the warm lamp colour that the six scenes share, so a scene states just its tint, the
// lamp's place, its reach and the shadow. From day to dusk to night the reach shrinks in both
// locations, 900, 760 and 620 in the chalet.
SceneLight light(std::uint32_t tint, Point lamp, float reach, float shadow) {
    return {Colour::hex(tint), lamp, reach, Colour::hex(0xffc870), shadow};
}

}  // namespace

// The chalet by day, with a white tint and the weaker shadow of 0.18 that the souk by day has too.
SceneDefinition SceneCatalogue::chalet() {
    using C = ChaletShapes;
    using S = CommonShapes;
    using V = CoverShapes;
    // The empty braces stand for the list of things, filled by the next statement. The last value
    // is 0 for the day scenes, 1 at dusk and 2 at night.
    SceneDefinition scene{
        "chalet", "switzerland", ChaletBackground::paint, {}, 0xc4a1e7u, light(0xffffff, {530, 180}, 900, 0.18f), 0};
    // Covers may lie to either side: the gingerbread at x 902 has its sprig sketched at 880, which
    // puts it at 891. The three points given to chaletItems are the firewood, the sun amulet's
    // half and the mouse, in that order; all are plain points, so the compiler will not notice a
    // swap. With 7 pieces of clutter and 5 fixed items the list comes to 40.
    scene.things = things(
        {
            {"obj_candle", C::candleHolder, 0xc99a3a, 86, 176, 0.55f, 0, "Candlestick", V::jar, 0x7a5030, 112, 190,
             0.38f},
            {"obj_watch", C::pocketWatch, 0xd8b048, 262, 179, 0.42f, -8, "Pocket watch", V::books, 0x8a2a20, 282, 190,
             0.4f},
            {"obj_horseshoe", S::horseshoe, 0x8a9098, 330, 166, 0.5f, 0, "Horseshoe", V::books, 0x3a5a2a, 330, 190,
             0.5f},
            {"obj_wreath", C::wreath, 0x3f7a3a, 200, 268, 0.72f, 0, "Wreath", V::cloth, 0xb03a30, 200, 292, 0.8f},
            {"obj_cup", C::cup, 0x2f6db0, 452, 281, 0.48f, 0, "Cup", C::pineCone, 0x8a5a30, 472, 290, 0.38f, 80},
            {"obj_star", S::star, 0xe8c040, 470, 120, 0.42f, 12, "Straw star", C::snowflake, 0xe8f4ff, 494, 138, 0.42f},
            {"obj_teapot", S::teapot, 0xb03a30, 756, 182, 0.56f, 0, "Teapot", V::basket, 0xa8743a, 770, 200, 0.55f},
            {"obj_cowbell", C::cowbell, 0xc99a3a, 856, 178, 0.5f, 0, "Cowbell", V::books, 0x2a4a7a, 880, 190, 0.42f},
            {"obj_heart", C::gingerHeart, 0xa8642c, 902, 262, 0.46f, 0, "Gingerbread", V::sprig, 0x4a6a30, 880, 284,
             0.5f},
            {"obj_lantern", C::lantern, 0x3a3a40, 744, 318, 0.52f, 0, "Lantern", V::basket, 0xa8743a, 762, 332, 0.42f},
            {"obj_pretzel", C::pretzel, 0xb06a2a, 468, 460, 0.5f, 0, "Pretzel", V::cloth, 0xe8e0d0, 492, 474, 0.42f},
            {"obj_spectacles", S::spectacles, 0xc8a040, 582, 468, 0.46f, -6, "Spectacles", V::books, 0x6a3a20, 602, 476,
             0.36f},
            {"obj_mitten", C::mitten, 0x3a6aa8, 778, 456, 0.44f, 14, "Mitten", C::mushroom, 0xc8302a, 760, 470, 0.36f},
            {"obj_key", S::key, 0xb89030, 560, 566, 0.42f, 28, "Key", V::basket, 0x9a6a3a, 592, 574, 0.4f},
        },
        chaletItems(
            {420, 566}, {944, 150}, {520, 580},
            {clutter(S::feather, 0x8a7a6a, 640, 560, 0.4f, 20), clutter(S::ring, 0xb09040, 930, 330, 0.26f),
             clutter(S::scissors, 0x606870, 700, 470, 0.4f, -20), clutter(S::padlock, 0x8a7a50, 200, 104, 0.4f, 8),
             clutter(C::acorn, 0xa07040, 60, 186, 0.3f), clutter(C::snowflake, 0xdde8f0, 600, 90, 0.35f, 20),
             clutter(C::pineCone, 0x6a4a28, 980, 330, 0.36f, 60)}));
    return scene;
}

// The same room with another list, a warm tint and the lamp moved to the lower left. It has the
// strongest shadow of the six scenes, 0.38.
SceneDefinition SceneCatalogue::chaletDusk() {
    using C = ChaletShapes;
    using S = CommonShapes;
    using V = CoverShapes;
    SceneDefinition scene{"chaletdusk",
                          "switzerland",
                          ChaletBackground::paint,
                          {},
                          0x7e21a9u,
                          light(0xffdcb8, {200, 404}, 760, 0.38f),
                          1};
    // The acorn's candlestick shows the lower limit at work: sketched at y 176, above the acorn's
    // own 184, it is set to 184 + 16 * 0.34 = 189.44. The wreath hangs where it hangs by day but
    // is clutter here, so it is not on this list. The cowbell and the pretzel serve both as covers
    // and as clutter, which is allowed because neither is listed.
    scene.things = things(
        {
            {"obj_acorn", C::acorn, 0xc08a4a, 96, 184, 0.34f, 0, "Acorn", C::candleHolder, 0xc99a3a, 112, 176, 0.5f},
            {"obj_cheese", C::cheese, 0xf0c848, 300, 184, 0.44f, 0, "Cheese", V::books, 0x3a5a2a, 318, 192, 0.4f},
            {"obj_pinecone", C::pineCone, 0x8a5a30, 200, 290, 0.4f, 80, "Pine cone", V::sprig, 0x3a5a2a, 222, 298,
             0.55f},
            {"obj_snowflake", C::snowflake, 0xe8f4ff, 590, 240, 0.5f, 8, "Snowflake", C::gingerHeart, 0xa8642c, 612,
             258, 0.4f},
            {"obj_scissors", S::scissors, 0xc0302a, 540, 284, 0.44f, 18, "Scissors", V::jar, 0x3a6aa8, 562, 282, 0.36f},
            {"obj_padlock", S::padlock, 0xc99a3a, 870, 322, 0.4f, -12, "Padlock", C::cowbell, 0xc99a3a, 892, 318,
             0.45f},
            {"obj_mushroom", C::mushroom, 0xc8302a, 950, 186, 0.36f, 0, "Mushroom", V::basket, 0x8a6030, 962, 192,
             0.38f},
            {"obj_feather", S::feather, 0x6a8ab0, 720, 176, 0.46f, 20, "Feather", V::books, 0x7a2a2a, 742, 190, 0.4f},
            {"obj_ring", S::ring, 0xe0b040, 600, 472, 0.3f, 0, "Ring", V::cloth, 0xd8c8b0, 616, 478, 0.34f},
            {"obj_cup", C::cup, 0x2f6db0, 700, 462, 0.48f, 0, "Cup", C::pretzel, 0xb06a2a, 722, 472, 0.4f},
            {"obj_star", S::star, 0xe8c040, 140, 110, 0.42f, -8, "Straw star", V::sprig, 0x6a7a3a, 150, 128, 0.6f},
            {"obj_lantern", C::lantern, 0x3a3a40, 300, 540, 0.52f, 0, "Lantern", V::basket, 0xa8743a, 322, 562, 0.5f},
            {"obj_horseshoe", S::horseshoe, 0x8a9098, 730, 110, 0.5f, 10, "Horseshoe", C::mitten, 0x3a6aa8, 748, 128,
             0.4f},
            {"obj_teapot", S::teapot, 0xb03a30, 520, 462, 0.54f, 0, "Teapot", V::jar, 0x8a3a2a, 550, 472, 0.4f},
        },
        chaletItems({520, 560}, {60, 130}, {700, 580},
                    {clutter(S::key, 0xb89030, 660, 560, 0.4f, 28), clutter(S::spectacles, 0x9a8050, 860, 190, 0.4f),
                     clutter(C::pocketWatch, 0xb89a48, 460, 540, 0.38f), clutter(C::wreath, 0x3f6a3a, 200, 268, 0.7f),
                     clutter(C::cowbell, 0xa8823a, 930, 322, 0.4f), clutter(C::pretzel, 0x9a5a2a, 780, 466, 0.42f)}));
    return scene;
}

// The chalet a third time, under a blue tint and with the shortest reach of the six, 620.
SceneDefinition SceneCatalogue::chaletNight() {
    using C = ChaletShapes;
    using S = CommonShapes;
    using V = CoverShapes;
    SceneDefinition scene{"chaletnight",
                          "switzerland",
                          ChaletBackground::paint,
                          {},
                          0x3b96c1u,
                          light(0xb0b8f0, {470, 250}, 620, 0.3f),
                          2};
    // Things listed by day can change sides here: the star, cup and lantern are covers and
    // clutter, while the scissors and padlock, clutter by day, are now to be found. The lantern
    // before the scissors is sketched at y 176 but lands at 184 + 16 * 0.44 = 191.04, drawn at
    // scale 0.5625.
    scene.things = things(
        {
            {"obj_candle", C::candleHolder, 0xc99a3a, 940, 180, 0.55f, 0, "Candlestick", V::books, 0x5a2a4a, 962, 192,
             0.42f},
            {"obj_wreath", C::wreath, 0x3f7a3a, 600, 120, 0.6f, 0, "Wreath", S::star, 0xe8c040, 622, 142, 0.4f},
            {"obj_teapot", S::teapot, 0xb03a30, 300, 176, 0.56f, 0, "Teapot", C::cup, 0x2f6db0, 324, 186, 0.4f},
            {"obj_heart", C::gingerHeart, 0xa8642c, 470, 260, 0.42f, 0, "Gingerbread", C::pretzel, 0xb06a2a, 492, 278,
             0.4f},
            {"obj_spectacles", S::spectacles, 0xc8a040, 760, 326, 0.46f, 4, "Spectacles", V::books, 0x2a4a3a, 782, 334,
             0.38f},
            {"obj_key", S::key, 0xb89030, 860, 328, 0.42f, -20, "Key", C::cowbell, 0xc99a3a, 882, 320, 0.45f},
            {"obj_scissors", S::scissors, 0xc0302a, 120, 184, 0.44f, 18, "Scissors", C::lantern, 0x3a3a40, 142, 176,
             0.45f},
            {"obj_padlock", S::padlock, 0xc99a3a, 640, 466, 0.4f, -12, "Padlock", V::cloth, 0xc03a30, 656, 478, 0.38f},
            {"obj_feather", S::feather, 0x6a8ab0, 740, 556, 0.46f, 20, "Feather", V::basket, 0x8a6030, 762, 568, 0.45f},
            {"obj_pinecone", C::pineCone, 0x8a5a30, 450, 466, 0.4f, 80, "Pine cone", C::acorn, 0xc08a4a, 468, 472,
             0.32f},
            {"obj_snowflake", C::snowflake, 0xe8f4ff, 200, 110, 0.5f, 8, "Snowflake", S::horseshoe, 0x8a9098, 224, 124,
             0.45f},
            {"obj_cheese", C::cheese, 0xf0c848, 560, 468, 0.44f, 0, "Cheese", V::jar, 0xb0a070, 586, 474, 0.36f},
            {"obj_mushroom", C::mushroom, 0xc8302a, 300, 556, 0.36f, 0, "Mushroom", V::sprig, 0x4a6a30, 318, 566,
             0.45f},
            {"obj_watch", C::pocketWatch, 0xd8b048, 950, 326, 0.42f, -8, "Pocket watch", C::mitten, 0x3a6aa8, 966, 326,
             0.4f},
        },
        chaletItems({240, 520}, {660, 300}, {420, 290},
                    {clutter(S::ring, 0xd0a040, 700, 186, 0.28f), clutter(S::star, 0xc8a040, 440, 120, 0.3f, 20),
                     clutter(C::cup, 0x2a5a90, 720, 186, 0.42f), clutter(C::lantern, 0x3a3a40, 520, 462, 0.45f),
                     clutter(C::acorn, 0xb08040, 880, 186, 0.3f)}));
    return scene;
}

// The souk by day. It differs from the chalet in its background, its shapes and its fixed items,
// while the common shapes and covers serve both locations.
SceneDefinition SceneCatalogue::souk() {
    using K = SoukShapes;
    using S = CommonShapes;
    using V = CoverShapes;
    SceneDefinition scene{
        "souk", "morocco", SoukBackground::paint, {}, 0x50c4a1u, light(0xffffff, {560, 120}, 950, 0.18f), 0};
    // The bangle's feather is one of the few covers with an angle of its own, -30 degrees; it
    // moves to x 535 and y 252.36. The points given to soukItems are the chest's key, the moon
    // amulet's half and the gecko, in that order.
    scene.things = things(
        {
            {"obj_lantern", K::lantern, 0xc8943a, 180, 206, 0.62f, 0, "Lantern", K::tassel, 0x2a5aa0, 186, 236, 0.6f},
            {"obj_amphora", K::amphora, 0xb8603a, 122, 304, 0.56f, 0, "Amphora", V::jar, 0x8a5a3a, 146, 318, 0.4f},
            {"obj_hourglass", K::hourglass, 0x8a5a2c, 236, 306, 0.5f, 0, "Hourglass", V::cloth, 0x1f6a7a, 254, 322,
             0.38f},
            {"obj_drum", K::drum, 0xb8703a, 140, 380, 0.48f, 0, "Drum", V::basket, 0xb89050, 166, 392, 0.42f},
            {"obj_crescent", K::crescent, 0xd8dce4, 500, 182, 0.46f, -10, "Crescent moon", S::star, 0xe8c040, 520, 198,
             0.38f},
            {"obj_coin", K::coin, 0xc8a040, 436, 248, 0.4f, 0, "Coin", K::comb, 0xe8dcc0, 452, 256, 0.4f},
            {"obj_bangle", K::bangle, 0xe0b040, 524, 245, 0.46f, 0, "Bangle", S::feather, 0x2a8a7a, 546, 240, 0.42f,
             -30},
            {"obj_pomegranate", K::pomegranate, 0xb0202a, 432, 386, 0.4f, 0, "Pomegranate", V::sprig, 0x3a7a3a, 450,
             392, 0.42f},
            {"obj_fan", K::fan, 0xc02a5a, 782, 248, 0.52f, -12, "Fan", K::tileStar, 0x1f7a5a, 802, 268, 0.4f},
            {"obj_spectacles", S::spectacles, 0xc8a040, 930, 244, 0.44f, 6, "Spectacles", S::horseshoe, 0x9aa0a8, 950,
             236, 0.36f},
            {"obj_scissors", S::scissors, 0x2a7a5a, 742, 376, 0.42f, -14, "Scissors", V::cloth, 0xc02a5a, 762, 384,
             0.38f},
            {"obj_shell", K::shell, 0xf0c8a8, 830, 370, 0.42f, 0, "Seashell", V::jar, 0x2a5aa0, 852, 372, 0.36f},
            {"obj_teapot", S::teapot, 0xc8ccd4, 520, 486, 0.54f, 0, "Silver teapot", K::camel, 0xa8743a, 550, 484,
             0.45f},
            {"obj_slipper", K::slipper, 0xe0b030, 660, 572, 0.5f, 6, "Slipper", V::basket, 0x9a6a3a, 682, 578, 0.42f},
        },
        soukItems({800, 530}, {986, 330}, {336, 150},
                  {clutter(S::ring, 0xe0b040, 880, 540, 0.3f), clutter(S::star, 0xc89a30, 470, 560, 0.32f, 20),
                   clutter(S::padlock, 0xc8943a, 600, 392, 0.34f, 10), clutter(K::comb, 0xd8ccb0, 880, 372, 0.42f),
                   clutter(K::tassel, 0x7a2a5a, 600, 300, 0.4f), clutter(K::camel, 0x986a38, 240, 390, 0.4f)}));
    return scene;
}

// The souk at dusk, with an orange tint and a reach of 820.
SceneDefinition SceneCatalogue::soukDusk() {
    using K = SoukShapes;
    using S = CommonShapes;
    using V = CoverShapes;
    SceneDefinition scene{
        "soukdusk", "morocco", SoukBackground::paint, {}, 0x91e05bu, light(0xffcca0, {500, 200}, 820, 0.32f), 1};
    // The ordinary key is listed here next to the chest's key, as two drawings with separate ids.
    // The spectacles, hourglass, pomegranate and shell are each both a cover and clutter, so those
    // drawings appear twice and must stay off this list.
    scene.things = things(
        {
            {"obj_feather", S::feather, 0x2a8a7a, 270, 250, 0.46f, -40, "Feather", V::cloth, 0x7a2a5a, 270, 272, 0.55f},
            {"obj_tassel", K::tassel, 0x2a5aa0, 560, 296, 0.46f, 0, "Tassel", K::crescent, 0xd8dce4, 576, 306, 0.34f},
            {"obj_tilestar", K::tileStar, 0x1f7a5a, 130, 378, 0.5f, 10, "Star tile", K::amphora, 0xb8603a, 152, 370,
             0.45f},
            {"obj_horseshoe", S::horseshoe, 0x9aa0a8, 800, 200, 0.4f, 0, "Horseshoe", K::bangle, 0xe0b040, 806, 214,
             0.5f},
            {"obj_comb", K::comb, 0xe8dcc0, 900, 370, 0.52f, 0, "Comb", K::shell, 0xf0c8a8, 922, 372, 0.4f},
            {"obj_camel", K::camel, 0xa8743a, 620, 484, 0.5f, 0, "Camel", K::hourglass, 0x8a5a2c, 646, 488, 0.4f},
            {"obj_padlock", S::padlock, 0xc8943a, 240, 386, 0.4f, 14, "Padlock", K::pomegranate, 0xb0202a, 258, 392,
             0.36f},
            {"obj_ring", S::ring, 0xe0b040, 470, 250, 0.3f, 0, "Ring", S::spectacles, 0xc8a040, 484, 254, 0.36f},
            {"obj_key", S::key, 0xb89030, 800, 540, 0.44f, 24, "Key", K::slipper, 0xe0b030, 824, 548, 0.42f},
            {"obj_star", S::star, 0xe8c040, 420, 330, 0.4f, 12, "Star", V::sprig, 0x3a7a3a, 426, 346, 0.6f},
            {"obj_lantern", K::lantern, 0xc8943a, 110, 296, 0.5f, 0, "Lantern", K::amphora, 0xb8603a, 130, 316, 0.5f},
            {"obj_coin", K::coin, 0xc8a040, 520, 386, 0.4f, 0, "Coin", S::scissors, 0x2a7a5a, 540, 388, 0.4f, 20},
            {"obj_teapot", S::teapot, 0xc8ccd4, 960, 356, 0.5f, 0, "Silver teapot", V::basket, 0xb89050, 976, 374,
             0.4f},
            {"obj_drum", K::drum, 0xb8703a, 470, 556, 0.5f, 0, "Drum", V::cloth, 0x7a2a5a, 492, 574, 0.45f},
        },
        soukItems({700, 580}, {340, 120}, {960, 300},
                  {clutter(S::spectacles, 0x9a8050, 740, 380, 0.4f), clutter(V::jar, 0x8a5a3a, 200, 315, 0.4f),
                   clutter(K::hourglass, 0x7a4a24, 560, 236, 0.42f), clutter(K::pomegranate, 0x9a1a24, 600, 556, 0.36f),
                   clutter(K::shell, 0xe0b898, 770, 376, 0.36f)}));
    return scene;
}

// The souk at night. Its lamp stands at (180, 206), the very place where the lantern hangs in the
// day scene.
SceneDefinition SceneCatalogue::soukNight() {
    using K = SoukShapes;
    using S = CommonShapes;
    using V = CoverShapes;
    SceneDefinition scene{
        "souknight", "morocco", SoukBackground::paint, {}, 0x26d1f3u, light(0xa8b4f2, {180, 206}, 660, 0.3f), 2};
    // The teapot is a cover twice, before the hourglass and before the shell, and so cannot be
    // listed. The shell's is sketched at y 484, above the shell's 490, and is lowered to 496.72;
    // the crescent's lantern at 192 is already below its limit of 167.36 and keeps its height.
    scene.things = things(
        {
            {"obj_amphora", K::amphora, 0xb8603a, 580, 372, 0.5f, 0, "Amphora", K::drum, 0xb8703a, 602, 384, 0.4f},
            {"obj_hourglass", K::hourglass, 0x8a5a2c, 90, 372, 0.5f, 0, "Hourglass", S::teapot, 0xc8ccd4, 114, 380,
             0.42f},
            {"obj_crescent", K::crescent, 0xd8dce4, 230, 160, 0.46f, -10, "Crescent moon", K::lantern, 0xc8943a, 242,
             192, 0.5f},
            {"obj_bangle", K::bangle, 0xe0b040, 200, 314, 0.46f, 0, "Bangle", K::coin, 0xc8a040, 214, 318, 0.36f},
            {"obj_pomegranate", K::pomegranate, 0xb0202a, 460, 246, 0.4f, 0, "Pomegranate", S::padlock, 0xc8943a, 476,
             250, 0.34f},
            {"obj_fan", K::fan, 0xc02a5a, 930, 230, 0.5f, 12, "Fan", S::feather, 0x2a8a7a, 950, 248, 0.42f, -30},
            {"obj_spectacles", S::spectacles, 0xc8a040, 780, 330, 0.44f, -6, "Spectacles", S::horseshoe, 0x9aa0a8, 796,
             320, 0.38f},
            {"obj_scissors", S::scissors, 0x2a7a5a, 880, 374, 0.42f, 14, "Scissors", K::camel, 0xa8743a, 902, 368,
             0.4f},
            {"obj_shell", K::shell, 0xf0c8a8, 500, 490, 0.42f, 0, "Seashell", S::teapot, 0xc8ccd4, 522, 484, 0.45f},
            {"obj_slipper", K::slipper, 0xe0b030, 780, 560, 0.5f, -6, "Slipper", V::basket, 0x9a6a3a, 802, 568, 0.4f},
            {"obj_tassel", K::tassel, 0x2a5aa0, 336, 300, 0.46f, 0, "Tassel", V::sprig, 0x3a7a3a, 346, 316, 0.42f},
            {"obj_tilestar", K::tileStar, 0x1f7a5a, 650, 520, 0.5f, 10, "Star tile", V::cloth, 0x2a5aa0, 672, 530,
             0.4f},
            {"obj_comb", K::comb, 0xe8dcc0, 740, 372, 0.5f, 0, "Comb", V::jar, 0xb8603a, 762, 370, 0.36f},
            {"obj_key", S::key, 0xb89030, 400, 560, 0.44f, -24, "Key", S::star, 0xe8c040, 422, 560, 0.36f},
        },
        soukItems({230, 440}, {620, 140}, {660, 200},
                  {clutter(S::ring, 0xe0b040, 600, 250, 0.3f), clutter(K::coin, 0xc8a040, 560, 250, 0.36f),
                   clutter(K::drum, 0xa8602a, 140, 386, 0.42f), clutter(K::camel, 0x986a38, 560, 480, 0.42f),
                   clutter(S::feather, 0x2a7a6a, 980, 372, 0.36f, -30)}));
    return scene;
}

// One scene for each location, the day ones. The scenes are built anew on each call and returned
// by value, so a caller may change its copies freely.
std::vector<SceneDefinition> SceneCatalogue::places() { return {chalet(), souk()}; }

// Day, dusk and night in turn, chalet before souk, so the first two entries are the same scenes as
// places() gives, in the same order. A new scene has to be added here by hand.
std::vector<SceneDefinition> SceneCatalogue::all() {
    return {chalet(), souk(), chaletDusk(), soukDusk(), chaletNight(), soukNight()};
}
