/*
 * Turns the game's own interface elements, from buttons and dialogs to the map and the journal,
 * into configured nodes. A static table pairs an element name with a kind, a function that creates
 * the node, a phase and, for all but two rows, a reader method. A reader receives the created
 * node, casts it to its class, and hands the attribute values to the node's setters. Attributes
 * that name other nodes are looked up in the node cache while the reader runs, so those nodes must
 * be in the cache by then. The readers share next to no state: only the pause button is remembered
 * in a member.
 */
#include "qelAdventureElements.h"

#include "qelAllButton.h"
#include "qelCluesFoundContainer.h"
#include "qelDataFormat.h"
#include "qelDialogImage.h"
#include "qelEditBox.h"
#include "qelHScoreRow.h"
#include "qelHScoreTable.h"
#include "qelImage.h"
#include "qelImageFader.h"
#include "qelJournalEntry.h"
#include "qelJournalPage.h"
#include "qelLeaveDialog.h"
#include "qelListBox.h"
#include "qelMainMenu.h"
#include "qelMapInterface.h"
#include "qelMiniGameDoors.h"
#include "qelMissionDialog.h"
#include "qelParse.h"
#include "qelPauseButton.h"
#include "qelPlayerOnList.h"
#include "qelQuenthiraJournal.h"
#include "qelQuenthiraMap.h"
#include "qelQuenthiraSceneButton.h"
#include "qelQuitButton.h"
#include "qelRadioButton.h"
#include "qelSlider.h"
#include "qelUnpauseHotSpot.h"
#include "qelWinContainer.h"
#include "xmlAttributes.h"
#include "xuiButton.h"
#include "xuiCheckbox.h"
#include "xuiContainer.h"
#include "xuiFont.h"
#include "xuiFrame.h"
#include "xuiImage.h"
#include "xuiLabel.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

namespace {

using Readers = xuicmnXMLExtension;

// A node of any kind named by the attribute; none for an empty or unknown id.
xuiNode *anyNode(const xmlAttributes &attributes, std::u16string_view name, const xuiXMLNodeCache &cache) {
    // The lookup names no kind, so whatever node carries the id is accepted. This suits underlays
    // and overlays, whose setters take a plain xuiNode; references that need a certain class go
    // through nodeAs instead.
    const std::u16string id = attributes.value(name);
    return id.empty() ? nullptr : cache.find(id);
}

// Typed counterpart of anyNode: the caller picks T to match the setter's parameter, and
// readReferenceAs alone decides how the attribute's id is resolved. Keeping the typed references
// on this one path makes them treat a missing or unsuitable id alike.
template <class T>
T *nodeAs(const xmlAttributes &attributes, std::u16string_view name, const xuiXMLNodeCache &cache) {
    return Readers::readReferenceAs<T>(attributes, name, cache);
}

}  // namespace

// Adding an element means adding a row here and, if it has attributes of its own, a reader. Most
// readers use the result of their cast without a test, so the class a row creates must be one its
// reader can cast to. The kind need not follow the element name: "leavedialog" is registered as
// kKindDialog. A null reader, as for "quitbutton" and "journalpage", means that this class reads
// no attributes for the element.
std::span<const qelAdventureElements::Row> qelAdventureElements::rows() {
    using E = qelAdventureElements;
    // Static storage is required because the returned span only points at the rows; an ordinary
    // local array would be gone when the caller reads it. Being constexpr also lets the check
    // below run at compile time.
    static constexpr Row kRows[] = {
        {u"allbutton", kKindAllButton, xuiCreateNode<qelAllButton>, kPhase, &E::parseAllButton, false},
        {u"dialogimg", kKindDialogImage, xuiCreateNode<qelDialogImage>, kPhase, &E::parseDialogImage, false},
        {u"imagefader", kKindImageFader, xuiCreateNode<qelImageFader>, kPhase, &E::parseImageFader, true},
        {u"leavedialog", kKindDialog, xuiCreateNode<qelLeaveDialog>, kPhase, &E::parseLeaveDialog, false},
        {u"mainmenu", kKindMainMenu, xuiCreateNode<qelMainMenu>, kPhase, &E::parseMainMenu, false},
        {u"pausebutton", kKindPauseButton, xuiCreateNode<qelPauseButton>, kPhase, &E::parsePauseButton, false},
        {u"quitbutton", kKindQuitButton, xuiCreateNode<qelQuitButton>, kPhase, nullptr, false},
        {u"radiobutton", kKindRadioButton, xuiCreateNode<qelRadioButton>, kPhase, &E::parseRadioButton, false},
        {u"slider", kKindGameSlider, xuiCreateNode<qelSlider>, kPhase, &E::parseSlider, false},
        {u"unpausehotspot", kKindUnpauseHotSpot, xuiCreateNode<qelUnpauseHotSpot>, kPhase, &E::parseUnpauseHotSpot,
         false},
        {u"ubimage", kKindUbImage, xuiCreateNode<qelImage>, kPhase, &E::parseImage, false},
        {u"listbox", kKindListBox, xuiCreateNode<qelListBox>, kPhase, &E::parseListBox, false},
        {u"playeronlist", kKindPlayerOnList, xuiCreateNode<qelPlayerOnList>, kPhase, &E::parsePlayerOnList, false},
        {u"editbox", kKindEditBox, xuiCreateNode<qelEditBox>, kPhase, &E::parseEditBox, false},
        {u"hscoretable", kKindHScoreTable, xuiCreateNode<qelHScoreTable>, kPhase, &E::parseHScoreTable, false},
        {u"hscorerow", kKindHScoreRow, xuiCreateNode<qelHScoreRow>, kPhase, &E::parseHScoreRow, false},
        {u"map", kKindMap, xuiCreateNode<qelQuenthiraMap>, kPhase, &E::parseMap, false},
        {u"scenebutton", kKindSceneButton, xuiCreateNode<qelQuenthiraSceneButton>, kPhase, &E::parseSceneButton, false},
        {u"missiondialog", kKindMissionDialog, xuiCreateNode<qelMissionDialog>, kPhase, &E::parseMissionDialog, false},
        {u"minigamedoors", kKindMiniGameDoors, xuiCreateNode<qelMiniGameDoors>, kPhase, &E::parseMiniGameDoors, false},
        {u"wincontainer", kKindWinContainer, xuiCreateNode<qelWinContainer>, kPhase, &E::parseWinContainer, false},
        {u"cluesfoundcontainer", kKindCluesFoundContainer, xuiCreateNode<qelCluesFoundContainer>, kPhase,
         &E::parseCluesFoundContainer, false},
        {u"journal", kKindJournal, xuiCreateNode<qelQuenthiraJournal>, kPhase, &E::parseJournal, false},
        {u"journalentry", kKindJournalEntry, xuiCreateNode<qelJournalEntry>, kPhase, &E::parseJournalEntry, false},
        {u"journalpage", kKindJournalPage, xuiCreateNode<qelJournalPage>, kPhase, nullptr, false},
    };
    // Two rows with the same element name stop the build here, so a lookup by name can't depend on
    // the order of the rows.
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

// The table is built from rows() on the first call and the same object is returned from then on,
// so callers may keep the reference.
const xuiElementTable<qelAdventureElements> &qelAdventureElements::elements() {
    static const xuiElementTable<qelAdventureElements> table{rows()};
    return table;
}

// Underlay, overlay and second overlay may be nodes of any kind. Centring is the last step and
// happens only when "center" parses as true; otherwise the button's position is not touched here.
void qelAdventureElements::parseAllButton(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                          const xuiXMLNodeCache &cache) {
    qelAllButton *button = xuiCast<qelAllButton>(node);
    button->setUnderlay(anyNode(attributes, u"underlay", cache));
    button->setOverlay(anyNode(attributes, u"overlay", cache));
    button->setSecondOverlay(anyNode(attributes, u"overlay2", cache));
    button->setValue(attributes.value(u"value"));
    if (qelParseBool(attributes.value(u"center"))) button->centreInParent();
}

// The element's attributes are ignored. The frame's pieces are found under the fixed ids in
// kPieceIds, so every dialog image reading from the same cache is built from the same textures.
// The search is limited to the texture kind, and the index of an id is the index of its piece.
void qelAdventureElements::parseDialogImage(xuiNode *, xuiNode *node, const xmlAttributes &,
                                            const xuiXMLNodeCache &cache) {
    qelDialogImage *frame = xuiCast<qelDialogImage>(node);
    for (int i = 0; i < qelDialogImage::kPieceCount; ++i)
        frame->setPiece(i, xuiCast<xuiTexture>(cache.find(qelDialogImage::kPieceIds[i], kKindTexture)));
}

void qelAdventureElements::parseImageFader(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                           const xuiXMLNodeCache &cache) {
    qelImageFader *fader = xuiCast<qelImageFader>(node);
    fader->setImage(nodeAs<xuiImage>(attributes, u"image", cache));
    // Only the exact text "rect" chooses the rectangle; a missing attribute, another spelling or
    // another word gives the circle.
    fader->setShape(attributes.value(u"hotspot") == u"rect" ? qelImageFader::kShapeRect : qelImageFader::kShapeCircle);
    // One pair of coordinates serves both shapes, and both are filled in whichever was chosen.
    // With hotspotx 100, hotspoty 50, hotspotw 40 and hotspoth 20, the rectangle has its corner at
    // (100, 50) and is 40 by 20, while the circle is centred on (100, 50) itself, not on the
    // rectangle's middle at (120, 60).
    const int32_t x = Readers::readInt(attributes, u"hotspotx"), y = Readers::readInt(attributes, u"hotspoty");
    fader->setHotSpotRect({x, y, Readers::readInt(attributes, u"hotspotw"), Readers::readInt(attributes, u"hotspoth")});
    fader->setCentre({x, y});
    fader->setRadius(float(Readers::readInt(attributes, u"radius")));
    // Whole numbers: "0.5" reads as 0.
    fader->setHotSpotAlpha(float(Readers::readInt(attributes, u"hotspotalpha")));
    fader->setOuterAlpha(float(Readers::readInt(attributes, u"outeralpha")));
    // Unlike the alphas and the radius, the speed is read as a float, so a fraction is kept.
    fader->setSpeed(Readers::readFloat(attributes, u"speed"));
    fader->setLabel(nodeAs<xuiLabel>(attributes, u"label", cache));
}

void qelAdventureElements::parseLeaveDialog(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                            const xuiXMLNodeCache &cache) {
    qelLeaveDialog *dialog = xuiCast<qelLeaveDialog>(node);
    // A node that is not a leave dialog is left as it is: none of the settings below are applied,
    // and its update, render and event handling is not cleared either.
    if (!dialog) return;
    dialog->setUnderlay(anyNode(attributes, u"underlay", cache));
    dialog->setOverlay(anyNode(attributes, u"overlay", cache));
    // The position of a name is the sound index passed to setSound, so the order must follow the
    // numbering in qelLeaveDialog. The array takes its size from kSoundCount: a surplus name fails
    // to compile, but a forgotten one leaves an empty name at the end without an error.
    static constexpr std::u16string_view kSoundNames[qelLeaveDialog::kSoundCount] = {
        u"opendialogsfx", u"closedialogsfx", u"specialsfx1", u"specialsfx2", u"specialsfx3", u"specialsfx4",
    };
    for (int i = 0; i < qelLeaveDialog::kSoundCount; ++i)
        dialog->setSound(i, nodeAs<xuiSFX>(attributes, kSoundNames[i], cache));
    dialog->setFrame(nodeAs<xuiFrame>(attributes, u"frame", cache));
    dialog->setDisplayTime(Readers::readFloat(attributes, u"time"));
    // The default of 1024 x 768 applies to each side by itself: an element with only width 600
    // becomes 600 x 768. The test is for presence, so a width written as 0 is passed on as 0 and
    // not replaced.
    const int32_t width = attributes.has(u"width") ? Readers::readInt(attributes, u"width") : 1024;
    const int32_t height = attributes.has(u"height") ? Readers::readInt(attributes, u"height") : 768;
    dialog->setSize(width, height);
    // Centring is on unless the element turns it off, because a missing attribute is read as
    // "true". This is the reverse of "center" on an allbutton, which has no such default.
    dialog->setCentred(qelParseBool(attributes.value(u"centered", u"true")));
    Readers::clearUpdateRenderEvents(dialog);
}

// The menu refers to its parts by index, and the three name lists below translate attribute names
// into those indices. Reordering a list would connect the wrong node without any error: in the
// fader list "unlimitedlocked" is fader 2 and "unlimitedstart" is fader 3.
void qelAdventureElements::parseMainMenu(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                         const xuiXMLNodeCache &cache) {
    qelMainMenu *menu = xuiCast<qelMainMenu>(node);
    static constexpr std::u16string_view kButtons[qelMainMenu::kButtonCount] = {
        u"disunlimitedbtn", u"unlimitedbtn", u"disunlimitedbonusbtn", u"unlimitedbonusbtn"};
    static constexpr std::u16string_view kFaders[qelMainMenu::kFaderCount] = {
        u"levelsstart",    u"levelsplayed",         u"unlimitedlocked",
        u"unlimitedstart", u"unlimitedbonuslocked", u"unlimitedbonusstart"};
    static constexpr std::u16string_view kImages[qelMainMenu::kImageCount] = {
        u"generic", u"male", u"female", u"certified", u"imagelockunlimited", u"imagelockbonusgame", u"anim", u"mmlink"};
    for (int i = 0; i < qelMainMenu::kButtonCount; ++i)
        menu->setButton(i, nodeAs<qelAllButton>(attributes, kButtons[i], cache));
    for (int i = 0; i < qelMainMenu::kFaderCount; ++i)
        menu->setFader(i, nodeAs<qelImageFader>(attributes, kFaders[i], cache));
    for (int i = 0; i < qelMainMenu::kImageCount; ++i)
        menu->setImage(i, nodeAs<xuiImage>(attributes, kImages[i], cache));
    menu->setPlayerNameLabel(nodeAs<xuiLabel>(attributes, u"playername", cache));
    menu->setWelcomeString(attributes.value(u"welcomestring"));
    menu->setMainStartString(attributes.value(u"mainstartstring"));
    menu->setMainString(attributes.value(u"mainstring"));
}

void qelAdventureElements::parsePauseButton(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                            const xuiXMLNodeCache &cache) {
    qelPauseButton *button = xuiCast<qelPauseButton>(node);
    button->setUnderlay(anyNode(attributes, u"underlay", cache));
    button->setOverlay(anyNode(attributes, u"overlay", cache));
    // The button is also kept on this object, apart from the node tree. Each pausebutton element
    // overwrites the member, so after several of them it refers to the one parsed last.
    m_pauseButton = button;
}

void qelAdventureElements::parseRadioButton(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                            const xuiXMLNodeCache &cache) {
    qelRadioButton *group = xuiCast<qelRadioButton>(node);
    // The order is the choice number: 0 generic, 1 male, 2 female. The list box names its gender
    // icons in the same order.
    static constexpr std::u16string_view kChecks[qelRadioButton::kChoiceCount] = {u"gencheck", u"malecheck",
                                                                                  u"femalecheck"};
    for (int i = 0; i < qelRadioButton::kChoiceCount; ++i)
        group->setIndicator(i, nodeAs<xuiCheckbox>(attributes, kChecks[i], cache));
}

void qelAdventureElements::parseSlider(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                       const xuiXMLNodeCache &) {
    // The number goes to the slider as read; no range is checked at this point.
    xuiCast<qelSlider>(node)->setVolumeType(Readers::readInt(attributes, u"typevalue"));
}

void qelAdventureElements::parseUnpauseHotSpot(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                               const xuiXMLNodeCache &cache) {
    qelUnpauseHotSpot *hotSpot = xuiCast<qelUnpauseHotSpot>(node);
    hotSpot->setUnderlay(anyNode(attributes, u"underlay", cache));
    hotSpot->setOverlay(anyNode(attributes, u"overlay", cache));
}

void qelAdventureElements::parseImage(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                      const xuiXMLNodeCache &) {
    qelImage *image = xuiCast<qelImage>(node);
    // Either attribute is enough to set both offsets, the absent one taking whatever readInt gives
    // for a missing attribute. With neither present the call is skipped and the image keeps the
    // offset it already has.
    if (attributes.has(u"ox") || attributes.has(u"oy"))
        image->setOffset(Readers::readInt(attributes, u"ox"), Readers::readInt(attributes, u"oy"));
    image->applyState(attributes.value(u"state"));
}

void qelAdventureElements::parseListBox(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                        const xuiXMLNodeCache &cache) {
    qelListBox *box = xuiCast<qelListBox>(node);
    box->setFont(nodeAs<xuiFont>(attributes, u"font", cache));
    box->setHighlight(nodeAs<xuiTexture>(attributes, u"highlight", cache));
    // These icons are textures looked up by id, and their index is the gender number that
    // setGenderIcon takes.
    static constexpr std::u16string_view kIcons[qelListBox::kIconCount] = {u"generic", u"male", u"female"};
    for (int i = 0; i < qelListBox::kIconCount; ++i)
        box->setGenderIcon(i, nodeAs<xuiTexture>(attributes, kIcons[i], cache));
    // The down arrow is the first argument and the up arrow the second. Both have the same type,
    // so swapping them would compile and reverse the scrolling buttons.
    box->setArrows(nodeAs<qelAllButton>(attributes, u"downarrow", cache),
                   nodeAs<qelAllButton>(attributes, u"uparrow", cache));
    box->setDeleteButton(nodeAs<qelAllButton>(attributes, u"deletebutton", cache));
    box->setListOffset(Readers::readInt(attributes, u"lx"), Readers::readInt(attributes, u"ly"));
    box->setRowWidth(Readers::readInt(attributes, u"lw"));
    box->setRowBandHeight(Readers::readInt(attributes, u"lh"));
    // The default stands in only for a missing attribute; a written value, even 0, is passed on
    // unchanged.
    box->setVisibleRows(attributes.has(u"numlinesdisplayed") ? Readers::readInt(attributes, u"numlinesdisplayed")
                                                             : qelListBox::kDefaultVisibleRows);
    box->setLineHeight(Readers::readInt(attributes, u"lineheight"));
}

void qelAdventureElements::parsePlayerOnList(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                             const xuiXMLNodeCache &) {
    // The attribute names of a player entry are known to qelPlayerEntry alone, so a change to its
    // fields needs no change here.
    xuiCast<qelPlayerOnList>(node)->setEntry(qelPlayerEntry::fromAttributes(attributes));
}

void qelAdventureElements::parseEditBox(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                        const xuiXMLNodeCache &cache) {
    qelEditBox *box = xuiCast<qelEditBox>(node);
    box->setFont(nodeAs<xuiFont>(attributes, u"font", cache));
    box->setText(attributes.value(u"caption"));
    box->setCaretTexture(nodeAs<xuiTexture>(attributes, u"caretcursor", cache));
}

void qelAdventureElements::parseHScoreTable(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                            const xuiXMLNodeCache &cache) {
    qelHScoreTable *table = xuiCast<qelHScoreTable>(node);
    // Texts such as the day and level strings are stored as the attributes give them; nothing is
    // formatted while parsing.
    table->setRowHeight(Readers::readInt(attributes, u"rowheight"));
    table->setItemFormat(attributes.value(u"stringspecialitem"));
    table->setDaysString(attributes.value(u"stringdays"));
    table->setLevelString(attributes.value(u"stringlevel"));
    table->setAchievementsString(attributes.value(u"stringachievementsunlocked"));
    table->setFont(nodeAs<xuiFont>(attributes, u"font", cache));
    table->setIcon(qelHScoreTable::kIconMale, nodeAs<xuiTexture>(attributes, u"maleic", cache));
    table->setIcon(qelHScoreTable::kIconFemale, nodeAs<xuiTexture>(attributes, u"femaleic", cache));
    table->setIcon(qelHScoreTable::kIconGeneric, nodeAs<xuiTexture>(attributes, u"genic", cache));
    // A label's place in this list is its column index, counted from 0 across all rows of the
    // initializer: "labelspecialitem1" is column 4 and "labelachievementsunlocked" is column 9.
    // The gender column is an image, not a label, so it has a setter of its own below.
    static constexpr std::u16string_view kColumns[qelHScoreTable::kColumnCount] = {
        u"labelname",         u"labelscore",      u"labeltime", u"labelrank",  u"labelspecialitem1",
        u"labelspecialitem2", u"labelhiddenitem", u"labeldays", u"labellevel", u"labelachievementsunlocked"};
    for (int i = 0; i < qelHScoreTable::kColumnCount; ++i)
        table->setColumn(i, nodeAs<xuiLabel>(attributes, kColumns[i], cache));
    table->setGenderColumn(nodeAs<xuiImage>(attributes, u"imagegender", cache));
    table->setArrow(qelHScoreTable::kArrowUp, nodeAs<xuiButton>(attributes, u"uparrowbutton", cache));
    table->setArrow(qelHScoreTable::kArrowDown, nodeAs<xuiButton>(attributes, u"downarrowbutton", cache));
}

void qelAdventureElements::parseHScoreRow(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                          const xuiXMLNodeCache &) {
    // As with player entries, the record type does the reading, and the row receives the finished
    // record in one call.
    xuiCast<qelHScoreRow>(node)->setFields(qelHighScoreRecord::fromAttributes(attributes));
}

void qelAdventureElements::parseMap(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                    const xuiXMLNodeCache &cache) {
    // The element creates a qelQuenthiraMap, but everything set here belongs to its qelMap
    // interface, so the reader works through that type.
    qelMap *map = xuiCast<qelMap>(node);
    // Attribute numbers start at 1 and label indices at 0, so the attribute numbered 1 fills label
    // 0 and the last one, numbered kRankCount, fills label kRankCount - 1.
    for (int32_t i = 0; i < qelMapInterface::kRankCount; ++i) {
        const std::u16string name = u"rank" + qelDataFormat(u"%d", {i + 1}, 2);
        map->setRankLabel(i, nodeAs<xuiLabel>(attributes, name, cache));
    }
    // The empty entry holds text index 12, which has no attribute. Removing it would move
    // "mapbonusdaydatastart" from 13 to 12 and "mapbonusdaydata" from 14 to 13, and the map would
    // then show the wrong texts.
    static constexpr std::u16string_view kTexts[qelMap::kTextCount] = {
        u"beginmission1",
        u"beginmission2",
        u"beginmission3",
        u"beginmission4",
        u"missionstart",
        u"maplocation",
        u"mapwedgemission",
        u"mapclues2",
        u"mapclues3",
        u"mapbestscore",
        u"maptotalscore",
        u"maptotalscoreseekandfind",
        {},
        u"mapbonusdaydatastart",
        u"mapbonusdaydata",
    };
    for (int32_t i = 0; i < qelMap::kTextCount; ++i) {
        // Skipping the empty name leaves that text as the map already has it, instead of
        // overwriting it with the value of a nameless attribute.
        if (!kTexts[i].empty()) map->setText(i, attributes.value(kTexts[i]));
    }
    map->setArrow(qelMap::kArrowLeft, nodeAs<qelAllButton>(attributes, u"unlimitedmaparrowleft", cache));
    map->setArrow(qelMap::kArrowRight, nodeAs<qelAllButton>(attributes, u"unlimitedmaparrowright", cache));
    // Listed in the order of the map's sound indices: "unlockingsfx" is sound 1 and
    // "dayunlockedopendialogsfx" is sound 3.
    static constexpr std::u16string_view kSounds[qelMapInterface::kSoundCount] = {
        u"titlescreensfx",           u"unlockingsfx", u"dayunlockedsfx",
        u"dayunlockedopendialogsfx", u"mapiconssfx",  u"achievementoversfx",
    };
    for (int32_t i = 0; i < qelMapInterface::kSoundCount; ++i)
        map->setSound(i, nodeAs<xuiSFX>(attributes, kSounds[i], cache));
    map->setIconOffset(Readers::readInt(attributes, u"mapiconoffsetx"),
                       Readers::readInt(attributes, u"mapiconoffsety"));
}

void qelAdventureElements::parseSceneButton(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                            const xuiXMLNodeCache &cache) {
    // A node of another class gives null with dynamic_cast, and the reader then leaves it
    // unchanged.
    qelQuenthiraSceneButton *button = dynamic_cast<qelQuenthiraSceneButton *>(node);
    if (!button) return;
    // Two attributes with similar names have separate uses: "name" becomes the scene's id, while
    // "sceneName", with its capital N, becomes the scene's name.
    button->setSceneId(attributes.value(u"name"));
    button->setAnimation(nodeAs<xuiImage>(attributes, u"anim", cache));
    button->setLabelGroup(nodeAs<xuiContainer>(attributes, u"scenelabel", cache));
    button->setSceneName(attributes.value(u"sceneName"));
    // The hotspot counts as given only when all four attributes are present. A button at (10, 20)
    // of size 100 x 50 with hx, hy and hw but no hh gets the hotspot (10, 20, 100, 50), and the
    // three given values are ignored.
    const bool hotspotGiven =
        attributes.has(u"hx") && attributes.has(u"hy") && attributes.has(u"hw") && attributes.has(u"hh");
    // The rectangle is copied at this moment, so the button's position and size must already be
    // set. The fallback passes plain numbers, not a link to the rectangle.
    const xuiRect own = button->rect();
    if (hotspotGiven)
        button->setHotspot(Readers::readInt(attributes, u"hx"), Readers::readInt(attributes, u"hy"),
                           Readers::readInt(attributes, u"hw"), Readers::readInt(attributes, u"hh"));
    else
        button->setHotspot(own.x, own.y, own.w, own.h);
}

void qelAdventureElements::parseMissionDialog(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                              const xuiXMLNodeCache &cache) {
    qelMissionDialog *dialog = xuiCast<qelMissionDialog>(node);
    dialog->setUnderlay(anyNode(attributes, u"underlay", cache));
    dialog->setOverlay(anyNode(attributes, u"overlay", cache));
}

void qelAdventureElements::parseMiniGameDoors(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                              const xuiXMLNodeCache &cache) {
    qelMiniGameDoors *doors = xuiCast<qelMiniGameDoors>(node);
    doors->setSound(nodeAs<xuiSFX>(attributes, u"doorsopensfx", cache));
    // The animation is a reference to an image node declared elsewhere, not a file name, and so is
    // resolved through the cache like the sound.
    doors->setAnimation(nodeAs<xuiImage>(attributes, u"dooranim", cache));
}

void qelAdventureElements::parseWinContainer(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                             const xuiXMLNodeCache &cache) {
    qelWinContainer *panel = xuiCast<qelWinContainer>(node);
    // The index in this list is the text number the panel uses, for example 4 for "stringrank" and
    // 7 for "stringspecialitem1founddata". New texts must be added here and in qelWinContainer at
    // the same position.
    static constexpr std::u16string_view kTexts[qelWinContainer::kTextCount] = {
        u"stringyes",  u"stringmaybe",   u"stringcluescollected", u"stringlastcluecollected",
        u"stringrank", u"stringmission", u"stringitemsfound",     u"stringspecialitem1founddata",
    };
    for (int32_t i = 0; i < qelWinContainer::kTextCount; ++i) panel->setText(i, attributes.value(kTexts[i]));
    panel->setSound(nodeAs<xuiSFX>(attributes, u"sfx", cache));
    panel->setStarSound(nodeAs<xuiSFX>(attributes, u"levelstarsfx", cache));
}

void qelAdventureElements::parseCluesFoundContainer(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                    const xuiXMLNodeCache &cache) {
    // The sound is the only setting this element has here; the container's other contents are not
    // read by this method.
    xuiCast<qelCluesFoundContainer>(node)->setSound(nodeAs<xuiSFX>(attributes, u"sfx", cache));
}

void qelAdventureElements::parseJournal(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                        const xuiXMLNodeCache &cache) {
    // The element creates a qelQuenthiraJournal; it is set up through qelJournal, in the same way
    // as the map through qelMap.
    qelJournal *journal = xuiCast<qelJournal>(node);
    journal->setRightX(Readers::readInt(attributes, u"rightx"));
    journal->setSound(qelJournal::kLevelSummarySound, nodeAs<xuiSFX>(attributes, u"levelsummarysfx", cache));
    journal->setSound(qelJournal::kLevelSummaryFadeInSound,
                      nodeAs<xuiSFX>(attributes, u"levelsummaryfadeinsfx", cache));
    // Text indices follow this order, from 0 for "stringmaybe" to 3 for "stringkjournalitemdata".
    // The attribute names are matched as written, including the "k" in the last one.
    static constexpr std::u16string_view kTexts[qelJournal::kTextCount] = {
        u"stringmaybe", u"stringdaydata", u"stringdayscompleteddata", u"stringkjournalitemdata"};
    for (int32_t i = 0; i < qelJournal::kTextCount; ++i) journal->setText(i, attributes.value(kTexts[i]));
}

void qelAdventureElements::parseJournalEntry(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                             const xuiXMLNodeCache &) {
    // The entry stores a number, not a node reference, so nothing is looked up in the cache and an
    // unknown number is not noticed at this point.
    xuiCast<qelJournalEntry>(node)->setObject(Readers::readInt(attributes, u"object"));
}
