// The elements of the adventure's menus and controls (prefix "qz"): one row per element with
// its name, kind, creation and the reader of its attributes, for the game's element factory,
// which asks the rows of every game folder in turn. All readers work in load phase 1, over the
// finished document, so that ids name nodes that exist; an id of a node of another kind counts
// as absent. One instance lives for one document load.
#pragma once
#include <span>

#include "xuiElementTable.h"

class qelPauseButton;
class xmlAttributes;
class xuiNode;
class xuiXMLNodeCache;

class qelAdventureElements {
public:
    using Row = xuiElement<qelAdventureElements>;
    // The load phase of every reader here.
    static constexpr int32_t kPhase = 1;

    // The rows, for the factory to gather; the factory derives from this class, so that the
    // readers are its members.
    static std::span<const Row> rows();
    static const xuiElementTable<qelAdventureElements> &elements();

    // The pause button read last in this load: a pause-overlay container after it becomes its
    // overlay.
    qelPauseButton *currentPauseButton() const { return m_pauseButton; }

    void parseAllButton(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseDialogImage(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseImageFader(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseLeaveDialog(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseMainMenu(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parsePauseButton(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseRadioButton(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseSlider(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseUnpauseHotSpot(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseImage(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseListBox(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parsePlayerOnList(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseEditBox(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseHScoreTable(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseHScoreRow(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseMap(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseSceneButton(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseMissionDialog(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseMiniGameDoors(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseWinContainer(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseCluesFoundContainer(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                  const xuiXMLNodeCache &cache);
    void parseJournal(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void parseJournalEntry(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);

private:
    qelPauseButton *m_pauseButton = nullptr;  // not owned; in the document being loaded
};
