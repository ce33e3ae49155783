/*
 * Maps the element names of a hidden-object scene to node classes and reads their attributes into
 * the new nodes. rows() ties a name to a kind, a creator, a phase and a parser, and elements()
 * wraps those rows once in a lookup table. A parser gets the node to fill, turns attribute texts
 * into numbers, flags and references to other nodes, and passes them to the node's setters.
 * References are resolved through the node cache, so what a parser can find depends on what the
 * cache holds when it runs; the two set parsers skip ids that are not there yet.
 */
#include "qelHiddenObjectElements.h"

#include "qelClock.h"
#include "qelEyeSpyAnimation.h"
#include "qelEyeSpyArea.h"
#include "qelEyeSpyImage.h"
#include "qelEyeSpyObjects.h"
#include "qelEyeSpyPlaylist.h"
#include "qelEyeSpySet.h"
#include "qelFloatingPoints.h"
#include "qelHiddenItem.h"
#include "qelHint.h"
#include "qelHintTarget.h"
#include "qelInteractiveDragItem.h"
#include "qelInteractiveEndItem.h"
#include "qelInteractiveSet.h"
#include "qelInteractiveStartItem.h"
#include "qelParse.h"
#include "qelQuenthiraPda.h"
#include "qelScore.h"
#include "qelSpecialItem2.h"
#include "xmlAttributes.h"
#include "xuiFont.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiSFX.h"
#include "xuiUse.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

namespace {

using Readers = xuicmnXMLExtension;

// The result can be null: parseClock() tests it, while the other parsers hand it straight to a
// setter, null included.
template <class T>
T *nodeAs(const xmlAttributes &attributes, std::u16string_view name, const xuiXMLNodeCache &cache) {
    return Readers::readReferenceAs<T>(attributes, name, cache);
}

}  // namespace

std::span<const qelHiddenObjectElements::Row> qelHiddenObjectElements::rows() {
    using E = qelHiddenObjectElements;
    // A null parser means that no attributes of the element's own are read here, as for
    // "eyespyanimation". The parsers that cast the node do not test the result, so a row's creator
    // must make the class its parser casts to, or a subclass: "pda" creates a qelQuenthiraPda and
    // parsePda() uses it as a qelPda. Plain images and both kinds of set are on kCreationPhase,
    // the remaining rows on kPhase.
    static constexpr Row kRows[] = {
        {u"clock", kKindClock, xuiCreateNode<qelClock>, kPhase, &E::parseClock, false},
        {u"eyespyanimation", kKindEyeSpyAnimation, xuiCreateNode<qelEyeSpyAnimation>, kPhase, nullptr, false},
        {u"eyespyarea", kKindEyeSpyArea, xuiCreateNode<qelEyeSpyArea>, kPhase, &E::parseEyeSpyArea, false},
        {u"eyespyimage", kKindEyeSpyImage, xuiCreateNode<qelEyeSpyImage>, kCreationPhase, &E::parseEyeSpyImage, false},
        {u"eyespyobjects", kKindEyeSpyObjects, xuiCreateNode<qelEyeSpyObjects>, kPhase, nullptr, false},
        {u"eyespyplaylist", kKindEyeSpyPlaylist, xuiCreateNode<qelEyeSpyPlaylist>, kPhase, &E::parseEyeSpyPlaylist,
         false},
        {u"eyespyset", kKindEyeSpySet, xuiCreateNode<qelEyeSpySet>, kCreationPhase, &E::parseEyeSpySet, false},
        {u"floatingpoints", kKindFloatingPoints, xuiCreateNode<qelFloatingPoints>, kPhase, &E::parseFloatingPoints,
         false},
        {u"hiddenitem", kKindHiddenItem, xuiCreateNode<qelHiddenItem>, kPhase, &E::parseCollectable, false},
        {u"interactivedrag", kKindInteractiveDragItem, xuiCreateNode<qelInteractiveDragItem>, kPhase,
         &E::parseInteractiveDrag, false},
        {u"interactiveend", kKindInteractiveEndItem, xuiCreateNode<qelInteractiveEndItem>, kPhase,
         &E::parseInteractiveEnd, false},
        {u"interactiveset", kKindInteractiveSet, xuiCreateNode<qelInteractiveSet>, kCreationPhase,
         &E::parseInteractiveSet, false},
        {u"interactivestart", kKindInteractiveStartItem, xuiCreateNode<qelInteractiveStartItem>, kPhase,
         &E::parseInteractiveStart, false},
        {u"pda", kKindPda, xuiCreateNode<qelQuenthiraPda>, kPhase, &E::parsePda, false},
        {u"score", kKindScore, xuiCreateNode<qelScore>, kPhase, &E::parseScore, false},
        {u"specialitem1", kKindSpecialItem1, xuiCreateNode<qelSpecialItem1>, kPhase, &E::parseCollectable, false},
        {u"specialitem2", kKindSpecialItem2, xuiCreateNode<qelSpecialItem2>, kPhase, &E::parseCollectable, false},
        {u"ubhint", kKindHint, xuiCreateNode<qelHint>, kPhase, &E::parseHint, false},
    };
    // Two rows with the same name stop the build here, before a lookup could meet an ambiguous
    // name.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelHiddenObjectElements> &qelHiddenObjectElements::elements() {
    static const xuiElementTable<qelHiddenObjectElements> table{rows()};
    return table;
}

void qelHiddenObjectElements::parseClock(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                         const xuiXMLNodeCache &cache) {
    qelClock *clock = xuiCast<qelClock>(node);
    // Without a font of its own the label keeps the one it has.
    if (xuiFont *font = nodeAs<xuiFont>(attributes, u"font", cache)) clock->setFont(font);
    clock->setCaption(attributes.value(u"caption"));
}

namespace {

// The "px", "py", "pw" and "ph" attributes of the area's play rectangle and the playlist's grid.
xuiRect readPlace(const xmlAttributes &attributes) {
    // "pw" and "ph" are a size, not a far corner: 10, 20, 300 and 200 give a rectangle at (10, 20)
    // that is 300 wide and 200 high.
    return {Readers::readInt(attributes, u"px"), Readers::readInt(attributes, u"py"),
            Readers::readInt(attributes, u"pw"), Readers::readInt(attributes, u"ph")};
}

}  // namespace

void qelHiddenObjectElements::parseEyeSpyArea(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                              const xuiXMLNodeCache &cache) {
    qelEyeSpyArea *area = xuiCast<qelEyeSpyArea>(node);
    // The place in the array is the slot number, from "foundsfx" at 0 to "itemfillsfx" at 4, so
    // moving a name gives the area a different sound for that slot.
    static constexpr std::u16string_view kSounds[qelEyeSpyArea::kSoundCount] = {
        u"foundsfx", u"notfoundsfx", u"interactivepickupsfx", u"cluerevealsfx", u"itemfillsfx"};
    for (int32_t slot = 0; slot < qelEyeSpyArea::kSoundCount; ++slot)
        area->setSound(slot, nodeAs<xuiSFX>(attributes, kSounds[slot], cache));
    area->setClock(nodeAs<qelClock>(attributes, u"clockeyespy", cache));
    area->setScoreKeeper(nodeAs<qelScore>(attributes, u"scorekeeper", cache));
    area->setFont(0, nodeAs<xuiFont>(attributes, u"font1", cache));
    area->setFont(1, nodeAs<xuiFont>(attributes, u"font2", cache));
    area->setPlayRect(readPlace(attributes));
}

void qelHiddenObjectElements::parseEyeSpyPlaylist(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                  const xuiXMLNodeCache &) {
    xuiCast<qelEyeSpyPlaylist>(node)->setGrid(readPlace(attributes));
}

void qelHiddenObjectElements::parseEyeSpyImage(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                               const xuiXMLNodeCache &) {
    xuiCast<qelEyeSpyImage>(node)->setClue(qelParseBool(attributes.value(u"isclue")));
}

void qelHiddenObjectElements::parseEyeSpySet(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                             const xuiXMLNodeCache &cache) {
    qelEyeSpySet *set = xuiCast<qelEyeSpySet>(node);
    // Names go in whether or not the objects below are found, so a set can end up with more names
    // than images.
    for (const std::u16string &name : qelCommaTokens(attributes.value(u"itemnamelist"))) set->addName(name);
    // Only plain images created so far belong to a plain set; other ids are passed over.
    for (const std::u16string &id : qelCommaTokens(attributes.value(u"objects"))) {
        qelEyeSpyImage *image = xuiCast<qelEyeSpyImage>(cache.find(id));
        if (!image || !image->isKindOf(kKindEyeSpyImage)) continue;
        // The link runs both ways. An image named by two sets is added to both, and the setSet()
        // call of the set parsed later comes last.
        set->addImage(image);
        image->setSet(set);
    }
}

void qelHiddenObjectElements::parseCollectable(xuiNode *, xuiNode *node, const xmlAttributes &,
                                               const xuiXMLNodeCache &) {
    // Shared by "hiddenitem", "specialitem1" and "specialitem2". The flag belongs to xuiNode, so
    // no cast is needed and one parser serves all three classes.
    node->setFlag(xuiNode::kNodeFlagEvents, true);
}

void qelHiddenObjectElements::parseInteractiveStart(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                    const xuiXMLNodeCache &cache) {
    qelInteractiveStartItem *item = xuiCast<qelInteractiveStartItem>(node);
    // The start item names its drag item here and the drag item names its start item in
    // parseInteractiveDrag(), so one of the two references points to an element further down the
    // document. Both rows are on kPhase rather than kCreationPhase, where the sets see just the
    // elements created so far.
    item->setDragItem(nodeAs<qelInteractiveDragItem>(attributes, u"dragid", cache));
    item->setEndItem(nodeAs<qelInteractiveEndItem>(attributes, u"refers", cache));
    // Without the attribute the default text "true" is parsed, so the document has to switch this
    // off explicitly.
    item->setDisplayOnActive(qelParseBool(attributes.value(u"onactivedisplayon", u"true")));
}

void qelHiddenObjectElements::parseInteractiveDrag(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                   const xuiXMLNodeCache &cache) {
    qelInteractiveDragItem *item = xuiCast<qelInteractiveDragItem>(node);
    item->setStartItem(nodeAs<qelInteractiveStartItem>(attributes, u"startid", cache));
    item->setEndItem(nodeAs<qelInteractiveEndItem>(attributes, u"refers", cache));
}

void qelHiddenObjectElements::parseInteractiveEnd(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                  const xuiXMLNodeCache &) {
    xuiCast<qelInteractiveEndItem>(node)->setDisplayOnActive(
        qelParseBool(attributes.value(u"onactivedisplayon", u"true")));
}

void qelHiddenObjectElements::parseInteractiveSet(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                  const xuiXMLNodeCache &cache) {
    qelInteractiveSet *set = xuiCast<qelInteractiveSet>(node);
    set->setMultiStep(qelParseBool(attributes.value(u"ismultistep")));
    // The multi-step flag must be set first, because it decides whether "issequencestep" is read
    // at all; on a multi-step set that attribute has no effect.
    if (!set->multiStep()) set->setSequenceStep(qelParseBool(attributes.value(u"issequencestep")));
    for (const std::u16string &name : qelCommaTokens(attributes.value(u"itemnamelist"))) set->addName(name);
    // Only start items created so far belong to an interactive set; drag items never do.
    const std::vector<std::u16string> ids = qelCommaTokens(attributes.value(u"objects"));
    for (const std::u16string &id : ids) {
        qelInteractiveStartItem *item = xuiCast<qelInteractiveStartItem>(cache.find(id));
        if (!item) continue;
        set->addImage(item);
        item->setSet(set);
    }
    // The steps of an entry that is not multi-step all show the first step's name.
    if (ids.size() > 1 && !set->multiStep() && !set->names().empty()) {
        // With the one name "Lamp" and three ids, "Lamp" is added twice more, which makes three
        // names; ids skipped above still count. max() turns a negative current index into 0, and
        // the test for an empty list guards the lookup. The name is copied because addName() adds
        // to the list it comes from, which could leave a reference dangling.
        const std::u16string name = set->names()[size_t(std::max(set->currentIndex(), 0))];
        for (size_t further = 1; further < ids.size(); ++further) set->addName(name);
    }
}

void qelHiddenObjectElements::parseFloatingPoints(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                  const xuiXMLNodeCache &cache) {
    // The font goes to all three lines. With a null one, qelFloatingPoints::placeLine() gives the
    // lines no height.
    xuiCast<qelFloatingPoints>(node)->setFont(nodeAs<xuiFont>(attributes, u"font", cache));
}

void qelHiddenObjectElements::parseHint(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                        const xuiXMLNodeCache &cache) {
    qelHint *hint = xuiCast<qelHint>(node);
    hint->setMeterSound(nodeAs<xuiSFX>(attributes, u"hintmetersfx", cache));
    struct Game {
        std::u16string_view attribute;
        int32_t kind;
    };
    // The position is the hint's slot, and the kind states what the reference should point to:
    // "area" fills slot 0 and "finalpuzzle" slot 7.
    static constexpr Game kGames[qelHint::kGameCount] = {
        {u"area", kKindEyeSpyArea},
        {u"spotdiffgame", kKindSpotDiffGame},
        {u"tilegame", kKindTileGame},
        {u"placegame", kKindPlaceGame},
        {u"wordsearchgame", kKindWordSearchGame},
        {u"mahjonggame", kKindMahjongGame},
        {u"matchthreegame", kKindMatchThreeGame},
        {u"finalpuzzle", kKindFinalPuzzle},
    };
    for (int slot = 0; slot < qelHint::kGameCount; ++slot) {
        xuiNode *game = Readers::readReference(attributes, kGames[slot].attribute, cache, kGames[slot].kind);
        // The run-time cast goes from the node to the hint interface its class may add. It yields
        // null for a null node and for one without that interface. setGame() is called for each
        // slot either way, so a scene that names one game passes null for the rest.
        hint->setGame(slot, dynamic_cast<qelHintTarget *>(game));
    }
    hint->setDivider(nodeAs<xuiImage>(attributes, u"hintdivider", cache));
}

void qelHiddenObjectElements::parseScore(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                         const xuiXMLNodeCache &cache) {
    qelScore *score = xuiCast<qelScore>(node);
    static constexpr std::u16string_view kFonts[qelScore::kFontCount] = {u"font1", u"font2", u"font3"};
    for (int slot = 0; slot < qelScore::kFontCount; ++slot)
        score->setFont(slot, nodeAs<xuiFont>(attributes, kFonts[slot], cache));
    // This is the "floatingpoints" node that qelFloatingPoints::start() copies for a pop-up, so
    // "points" must refer to a node that stands in a container or group; otherwise start() does
    // nothing.
    score->setPopupTemplate(nodeAs<qelFloatingPoints>(attributes, u"points", cache));
    static constexpr std::u16string_view kSounds[qelScore::kSoundCount] = {u"penaltysfx", u"bonussfx", u"bonus2sfx"};
    for (int slot = 0; slot < qelScore::kSoundCount; ++slot)
        score->setSound(slot, nodeAs<xuiSFX>(attributes, kSounds[slot], cache));
    score->setHAlign(qelParseHAlign(attributes.value(u"halign")));
    score->setVAlign(qelParseVAlign(attributes.value(u"valign")));
    score->setSpeedBonusCaption(attributes.value(u"speedbonusstring"));
    score->setHiddenItemCaption(attributes.value(u"hiddenitemstring"));
    score->setCaption(attributes.value(u"caption"));
    score->setCountUpTime(Readers::readFloat(attributes, u"updatetime"));
}

void qelHiddenObjectElements::parsePda(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                       const xuiXMLNodeCache &cache) {
    qelPda *pda = xuiCast<qelPda>(node);
    pda->setScore(nodeAs<qelScore>(attributes, u"score", cache));
    pda->setClock(nodeAs<qelClock>(attributes, u"clock", cache));
    // Positions 2 and 5 have no attribute.
    static constexpr std::u16string_view kButtons[qelPda::kButtonCount] = {
        u"hintbutton", u"menubutton", {}, u"journalbutton", u"shufflebutton", {}, u"mapbutton",
        u"skipbutton", u"pausebutton"};
    // The gaps keep the later names on their numbers: "journalbutton" is 3 and "mapbutton" is 6.
    // For a gap setButton() is not called, so that position keeps what it held.
    for (int32_t position = 0; position < qelPda::kButtonCount; ++position)
        if (!kButtons[position].empty())
            pda->setButton(position, nodeAs<xuiButton>(attributes, kButtons[position], cache));
    static constexpr std::u16string_view kSounds[qelPda::kSoundCount] = {
        u"specialitem1foundsfx", u"specialitem2foundsfx", u"hiddenitemfoundsfx", u"achievementmapsfx"};
    for (int slot = 0; slot < qelPda::kSoundCount; ++slot)
        pda->setSound(slot, nodeAs<xuiSFX>(attributes, kSounds[slot], cache));
    pda->setPageHolder(nodeAs<xuiUse>(attributes, u"usetext", cache));
    struct Named {
        int32_t index;
        std::u16string_view attribute;
    };
    // The index is written out because the numbers have holes: pages 5 to 8 and 13 are not set
    // here. setPage() is still called for a listed page whose attribute is missing.
    static constexpr Named kPages[] = {
        {0, u"maptext"},
        {1, u"mapsolvetext"},
        {2, u"mapunlimitedtext"},
        {3, u"mapunlimitedstdtext"},
        {4, u"mapunlimitedscenenametext"},
        {9, u"eyespytext"},
        {10, u"eyespyunlimitedtext"},
        {11, u"finalsimonsaystext"},
        {12, u"finalpuzzletext"},
        {14, u"mapfinaletext"},
        {15, u"mappuzzlefinaletext"},
        {16, u"jigsawgametext"},
    };
    for (const Named &page : kPages) pda->setPage(page.index, nodeAs<xuiContainer>(attributes, page.attribute, cache));
    // Labels 4, 5, 11, 13 and 14 are likewise left as the panel has them.
    static constexpr Named kLabels[] = {
        {0, u"levellabel"},
        {1, u"unlimitedlevellabel"},
        {2, u"specialitem1spickedlabel"},
        {3, u"specialitem1spickeddatalabel"},
        {6, u"sceneitemslabel"},
        {7, u"itemsdata"},
        {8, u"totalitemslabel"},
        {9, u"totalitems"},
        {10, u"itemsleftlabel"},
        {12, u"matchesleftlabel"},
        {15, u"pickcluelabel"},
        {16, u"maplocationslabel"},
        {17, u"finalpuzzlelabel"},
        {18, u"midwaypuzzlelabel"},
        {19, u"bonusgamelabel"},
        {20, u"timelabel"},
        {21, u"relaxedlabel"},
    };
    for (const Named &label : kLabels) pda->setLabel(label.index, nodeAs<xuiLabel>(attributes, label.attribute, cache));
    // A bar is any control; the panel slides those that are the game's images.
    static constexpr std::u16string_view kBars[qelPda::kBarCount] = {u"slidebar0", u"slidebar1", u"slidebar2"};
    // The reference is read with the general kind kKindControl, so bars of different control
    // classes are accepted, and asChild() turns the node into the type setBar() takes.
    for (int32_t index = 0; index < qelPda::kBarCount; ++index)
        pda->setBar(index,
                    xuiContainer::asChild(Readers::readReference(attributes, kBars[index], cache, kKindControl)));
    const auto height = [&attributes](std::u16string_view name) { return Readers::readInt(attributes, name); };
    // All four arguments are plain integers, so a swapped pair would compile unnoticed: the "up"
    // values for 0, 1 and the map come first, then the single "down" value.
    pda->setBarHeights(height(u"slidebaryup0"), height(u"slidebaryup1"), height(u"slidebaryupmap"),
                       height(u"slidebarydown"));
}
