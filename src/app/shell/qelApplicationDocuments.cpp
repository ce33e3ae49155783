// The documents: loading through the element factories, the main document and its references,
// the splash screens, unloading.
#include <algorithm>
#include <cstdint>

#include "ArgumentNullException.h"
#include "qelEditBoxInterface.h"
#include "qelEyeSpyAreaInterface.h"
#include "qelHighScoreTableInterface.h"
#include "qelHintInterface.h"
#include "qelKind.h"
#include "qelListBoxInterface.h"
#include "qelMainMenuInterface.h"
#include "qelMapInterface.h"
#include "qelMiniGameDescriptor.h"
#include "qelMiniGameDoorsInterface.h"
#include "qelOwned.h"
#include "qelPdaInterface.h"
#include "qelScoreInterface.h"
#include "qelScreens.h"
#include "qelShell.h"
#include "qelWinContainerInterface.h"
#include "xuiContainer.h"
#include "xuiCursor.h"
#include "xuiDeleteLater.h"
#include "xuiFont.h"
#include "xuiImage.h"
#include "xuiMusicPlayer.h"
#include "xuiRandom.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

// Parses XML documents with a common and a game-specific set of elements, hangs the main one under
// the root document and keeps pointers to the nodes the application drives. Setting up a main
// document unloads the old one, parses the new one and then binds it by searching its tree by kind
// or id. The bound pointers lead into that tree, so they are cleared together with it; the cursor
// is the exception, being detached and deleted separately. Splash screens come from a document of
// their own, with their own set of pointers. Deletion is deferred, so unloaded nodes survive until
// the deferred deletes run.
qelShell::ExtensionFactory theGameExtensionFactory = nullptr;

// The game node of the map's and the scene's screens, found by its kind; the mini-games' come
// from their descriptors.
struct ScreenKind {
    int32_t screen;
    int32_t kind;
};
constexpr ScreenKind kScreenKinds[] = {
    {kScreenMap, kKindMap},
    {kScreenEyeSpy, kKindEyeSpyArea},
};

// The nodes the application drives besides the screens' games: the first of each kind gets the
// application as its owner.
constexpr int32_t kOwnedFirstKinds[] = {
    kKindPauseButton, kKindUnpauseHotSpot, kKindHint, kKindClock,         kKindListBox,
    kKindEditBox,     kKindQuitButton,     kKindPda,  kKindMiniGameDoors, kKindScore,
};
// Every node of these kinds gets the application as its owner (the dialogs too, so that every
// dialog can open and close itself through it).
constexpr int32_t kOwnedAllKinds[] = {kKindAllButton, kKindSceneButton, kKindDialog};

// A null node, or one that does not implement qelOwned, fails the cast and is passed over, so
// callers hand over search results unchecked.
void own(xuiNode *node, qelShell *app) {
    if (auto *owned = dynamic_cast<qelOwned *>(node)) owned->setOwner(app);
}

// Centres a splash picture on the screen by its texture's size.
void centre(xuiNode *node) {
    xuiImage *image = xuiCast<xuiImage>(node);
    if (!image || !image->texture()) return;
    // An 800 by 600 texture lands at ((1024 - 800) / 2, (768 - 600) / 2) = (112, 84); one larger
    // than the screen gets a negative position and overhangs on both sides.
    image->setPosition((1024 - image->texture()->width()) / 2, (768 - image->texture()->height()) / 2);
}

}  // namespace

void qelShell::setGameExtensionFactory(ExtensionFactory factory) { theGameExtensionFactory = factory; }

// Without a factory this gives null, and parseDocument goes on with the common extension alone.
xuiXMLExtension *qelShell::makeGameExtension() { return theGameExtensionFactory ? theGameExtensionFactory() : nullptr; }

xuiDocument *qelShell::loadDocument(const std::u16string &name) { return parseDocument(name, &m_strings); }

xuiDocument *qelShell::parseDocument(const std::u16string &name, const xmlStringTable *strings, bool userFile) {
    if (name.empty()) return nullptr;
    xuiXMLParser parser;
    // The entity rule, string table and extensions must all be in place before load, the one call
    // that reads the file; the parser lives no longer than this method.
    parser.setExternalEntitiesRefused(userFile);
    if (strings) parser.setStringTable(strings);
    parser.addExtension(new xuicmnXMLExtension());
    if (xuiXMLExtension *game = makeGameExtension()) parser.addExtension(game);
    return parser.load(dataFilePath(name, true));
}

void qelShell::loadMainDocument() {
    // The conditional makes a temporary copy of the name. Passing m_mainDocumentName itself by
    // reference would not do: setupMainDocument first unloads, which clears that member and would
    // empty the name it is about to load.
    setupMainDocument(m_mainDocumentName.empty() ? std::u16string(u"envs.kqe") : m_mainDocumentName);
}

void qelShell::setupMainDocument(const std::u16string &name) {
    // The old document goes before the new one is read, so a failed load leaves no main document
    // and an empty name rather than the previous state.
    unloadMainDocument();
    if (xuiDocument *root = loadDocument(name)) {
        m_mainDocumentName = name;
        m_rootDocument.addChild(root);
        m_rootDocument.swapToFirst(root);
        // bindMainDocument searches from this member, so it is set before the call.
        m_mainDocument = root;
        bindMainDocument();
        loadHighScores();
    }
    // Runs after a failed load too: the player list is read and the whole 1024 by 768 area is
    // redrawn either way.
    readPlayerList();
    m_rootDocument.invalidate(xuiRect(0, 0, 1024, 768));
}

// Steps here build on earlier ones: screens are bound before what reads m_screenNodes, and the
// result panels before the device panel. A node that is missing or of another type leaves its
// member null, which users of these members have to test.
void qelShell::bindMainDocument() {
    xuiNode *root = m_mainDocument;
    m_minimize = qelFindNode(u"minimize", kKindImage, root);
    setMinimizeShown(m_options.fullscreen);
    m_musicPlayer = xuiCast<xuiMusicPlayer>(qelFindFirstNode(kKindMusicPlayer, root));
    m_cursor = xuiCast<xuiCursor>(qelFindFirstNode(kKindCursor, root));
    // Outside the tree the cursor cannot be hit by the picking under the mouse, which starts at
    // the root document.
    qelDetachNode(m_cursor);
    m_mainMenu = qelFindFirstNode(kKindMainMenu, root);
    own(m_mainMenu, this);
    m_mainMenuInterface = dynamic_cast<qelMainMenuInterface *>(m_mainMenu);
    m_playerListBox = dynamic_cast<qelListBoxInterface *>(qelFindFirstNode(kKindListBox, root));
    m_highScoreTable = dynamic_cast<qelHighScoreTableInterface *>(qelFindFirstNode(kKindHScoreTable, root));
    // Sized before any screen is bound, because bindScreen stores through at(), which throws for a
    // screen number outside qelScreenCount().
    m_screenNodes.assign(qelScreenCount(), nullptr);
    const auto bindScreen = [&](int32_t screen, int32_t kind) {
        m_screenNodes.at(screen) = qelFindFirstNode(kind, root);
        own(m_screenNodes[screen], this);
    };
    for (const ScreenKind &entry : kScreenKinds) bindScreen(entry.screen, entry.kind);
    for (const qelMiniGameDescriptor &game : qelMiniGames()) bindScreen(game.screen, game.gameKind);
    for (const qelMiniGameDescriptor &game : qelMiniGames()) {
        // Kind 0 marks a game without a board in this document; its level record gets neither game
        // nor placeholder here.
        if (game.board.kind == 0) continue;
        levelRecord(game.mode).game = m_screenNodes[game.screen];
        // The merged mode's levels join the main board, which stands in the place of no other.
        if (game.board.merged) continue;
        // A board with an id is looked up by id and kind; without one, the first node of its kind
        // is taken.
        levelRecord(game.mode).placeholder =
            game.board.id ? qelFindNode(game.board.id, game.board.kind, root) : qelFindFirstNode(game.board.kind, root);
    }
    // A pass of its own, so that each callback finds all screens and level records already filled
    // in. The node it receives may be null.
    for (const qelMiniGameDescriptor &game : qelMiniGames())
        if (game.bound) game.bound(*this, m_screenNodes[game.screen]);
    const qelMiniGameDescriptor *merged = qelMergedMiniGame();
    m_matchTwoBoard = merged ? qelFindFirstNode(merged->board.kind, root) : nullptr;
    own(m_matchTwoBoard, this);
    m_scene.objectsPlaceholder = qelFindFirstNode(kKindEyeSpyObjects, root);
    m_scene.playlistPlaceholder = qelFindFirstNode(kKindEyeSpyPlaylist, root);
    for (int32_t kind : kOwnedFirstKinds) own(qelFindFirstNode(kind, root), this);
    m_editBox = dynamic_cast<qelEditBoxInterface *>(qelFindFirstNode(kKindEditBox, root));
    m_map = dynamic_cast<qelMapInterface *>(m_screenNodes[kScreenMap]);
    static constexpr const char16_t *kWinContainerIds[] = {u"wincontainer", u"wincontainer2"};
    // The loop runs over the slots of m_winContainers, so the id table above needs an entry for
    // each slot.
    for (size_t i = 0; i < m_winContainers.size(); ++i) {
        xuiNode *panel = qelFindNode(kWinContainerIds[i], kKindWinContainer, root);
        own(panel, this);
        m_winContainers[i] = dynamic_cast<qelWinContainerInterface *>(panel);
    }
    // The table names each rank by the map's rank labels.
    if (m_highScoreTable) m_highScoreTable->setRankTitles(m_screenNodes[kScreenMap]);
    findJournal();
    findDialogs();
    std::vector<xuiNode *> nodes;
    for (int32_t kind : kOwnedAllKinds) {
        qelFindAllNodes(kind, nodes, root);
        for (xuiNode *node : nodes) own(node, this);
    }
    m_missionSummary = qelFindNode(u"missionsummary", kKindContainer, root);
    // Must follow the result panels' loop, since bindDevicePanel hands the score keeper to each
    // panel found there.
    bindDevicePanel(qelFindFirstNode(kKindPda, root));
    // Found before the eye-spy area is set up, which is given this pointer.
    m_hintButton = dynamic_cast<qelHintInterface *>(qelFindNode(u"hintbutton", kKindHint, root));
    if (auto *area = dynamic_cast<qelEyeSpyAreaInterface *>(m_screenNodes[kScreenEyeSpy])) {
        area->findAnimationTemplates();
        area->setHintButton(m_hintButton);
    }
    m_debugFont = xuiCast<xuiFont>(qelFindNode(u"fnt_debug", kKindFont, root));
    m_doors = dynamic_cast<qelMiniGameDoorsInterface *>(qelFindFirstNode(kKindMiniGameDoors, root));
}

void qelShell::bindDevicePanel(xuiNode *node) {
    m_pda = dynamic_cast<qelPdaInterface *>(node);
    m_pdaLabelsTaken = false;
    if (!m_pda) return;
    // Hidden until a mode whose screen it stands over starts.
    showDevicePanel(false);
    m_pda->setRelaxedMode(m_options.relaxedMode);
    m_scoreKeeper = m_pda->scoreKeeper();
    // The score keeper is held by its interface, so a cross-cast gets back to the node; if there
    // is none, own does nothing.
    own(dynamic_cast<xuiNode *>(m_scoreKeeper), this);
    m_pda->placePenaltyPopups();
    // The result panels add a level up with the panel's score keeper.
    for (qelWinContainerInterface *results : m_winContainers) {
        if (results) results->setDevicePanel(m_scoreKeeper, m_pda->label(qelPdaInterface::kRelaxedLabel));
    }
}

// Forgets the pointers without deleting anything. m_cursor is left alone on purpose:
// unloadMainDocument still needs it to delete the detached cursor.
void qelShell::clearMainDocumentReferences() {
    m_mainDocument = nullptr;
    m_dialogs.clear();
    m_minimize = nullptr;
    m_musicPlayer = nullptr;
    m_mainMenu = nullptr;
    m_mainMenuInterface = nullptr;
    m_playerListBox = nullptr;
    m_highScoreTable = nullptr;
    m_editBox = nullptr;
    m_map = nullptr;
    m_winContainers.fill(nullptr);
    m_missionSummary = nullptr;
    m_scoreKeeper = nullptr;
    m_hintButton = nullptr;
    m_pda = nullptr;
    m_doors = nullptr;
    m_debugFont = nullptr;
    // Filled rather than cleared, so the vector keeps its size and lookups by screen number stay
    // in range, giving null.
    std::fill(m_screenNodes.begin(), m_screenNodes.end(), nullptr);
    m_matchTwoBoard = nullptr;
    m_scene = qelSceneRecord{};
    // Looked up again without a document: the product forgets its journal.
    findJournal();
}

// What was loaded into the main document goes first, while the level and scene records still hold
// their pointers. These steps run even when there is no main document.
void qelShell::unloadMainDocument() {
    takeProfileOffMap();
    unloadMidwayFinalPuzzle();
    unloadFinalPuzzle();
    unloadSceneFrom(m_scene);
    unloadMatchTwoGame();
    for (qelLevelRecord &level : m_levels) {
        unloadLevelFrom(level);
        // Reset only after the unload, which works from the record's contents.
        level = qelLevelRecord{};
    }
    if (m_mainDocument) {
        // A screen or dialog still fading waits in its fade's document: it goes back into its
        // document before that goes, and the fade ends with it.
        m_screenFade.restoreNode();
        m_dialogFade.restoreNode();
        m_dialogFade.setBackdrop(nullptr);
        m_beneath.drop();
        // A fade cut short never reaches its own end, so its input block and transition state are
        // lifted here. Left set, m_inputBlocked would make handleInput drop events and pauseGame
        // keep postponing the pause.
        if (m_renderHook) {
            setRenderHook(nullptr, nullptr);
            m_inputBlocked = false;
            m_dialogTransition = 0;
        }
        m_rootDocument.removeChild(m_mainDocument);
        xuiDeleteLater(m_mainDocument);
        clearMainDocumentReferences();
    }
    // The cursor was taken out of the tree: it belongs to the application.
    if (m_cursor) xuiDeleteLater(m_cursor);
    m_cursor = nullptr;
    // With the name gone, loadMainDocument falls back to its default file until another name is
    // set.
    m_mainDocumentName.clear();
    m_rootDocument.invalidateAll();
}

void qelShell::unloadSplashScreens() {
    // These nodes hang directly under the root document, so they are removed even when no splash
    // document is loaded.
    for (xuiNode *use : m_titleUses) {
        m_rootDocument.removeChild(use);
        xuiDeleteLater(use);
    }
    m_titleUses.clear();
    if (!m_splashDocument) return;
    // A splash picture still fading waits in the fade's document: it goes back first.
    if (m_screenFade.node() && m_screenFade.node()->parent() == &m_screenFade.document()) m_screenFade.restoreNode();
    qelDetachNode(m_splashDocument);
    xuiDeleteLater(m_splashDocument);
    m_splashDocument = nullptr;
    m_distributorSplash = nullptr;
    m_publisherSplash = nullptr;
    m_titlesSplash = nullptr;
    m_titleSplash = nullptr;
    m_titleBack = nullptr;
    m_titleOverlay = nullptr;
}

// Without the screen texture tick draws nothing. The closing call deletes the queued nodes at once
// instead of waiting for the end of a frame, so this must not run while a traversal is walking
// them.
void qelShell::unloadDocuments() {
    m_screenTexture.reset();
    // The games' documents come with the games.
    unloadLevels();
    unloadPlayer();
    unloadSplashScreens();
    unloadMainDocument();
    xuiDeleteDeferred();
}

void qelShell::loadSplashScreens() {
    m_splashDocument = loadDocument(u"splashscreens.xui");
    if (!m_splashDocument) {
        reportUnreadMember(u"splashscreens.xui");
        // Unlike a main document that fails to load, missing splash screens end the start with an
        // exception.
        throw ArgumentNullException(u"qelApplication", 7451, u"missing or bad splash screens file!");
    }
    m_publisherSplash = qelFindNode(u"publisher", kKindImage, m_splashDocument);
    m_distributorSplash = qelFindNode(u"distributor", kKindImage, m_splashDocument);
    xuiRandomReseed();
    m_titlesSplash = nullptr;
    if (xuiContainer *titles = xuiCast<xuiContainer>(qelFindNode(u"titles", kKindContainer, m_splashDocument))) {
        int32_t containers = 0;
        // Counts direct children only; the count is then the upper end of the title numbers, so
        // the ids must run from 1 without gaps.
        for (xuiControl *child : titles->children())
            if (child->isKindOf(kKindContainer)) ++containers;
        if (containers > 0) {
            // With three containers and a random value of 7, 7 % 3 + 1 = 2 picks "titleback2" and
            // "title2". The test above keeps the modulo from dividing by zero.
            const int32_t choice = xuiRandom() % containers + 1;
            std::u16string digits;
            // Digits come out last first and are inserted at the front: 12 gives "2", then "12".
            for (int32_t n = choice; n > 0; n /= 10) digits.insert(digits.begin(), char16_t(u'0' + n % 10));
            m_titleBack = qelFindNode(u"titleback" + digits, kKindImage, titles);
            m_titlesSplash = m_titleBack;
            m_titleSplash = qelFindNode(u"title" + digits, kKindContainer, titles);
            // The overlay's id has no number, so the search starts at the chosen title.
            if (m_titleSplash) m_titleOverlay = qelFindNode(u"titleoverlay", kKindImage, m_titleSplash);
        }
    }
    centre(m_distributorSplash);
    centre(m_publisherSplash);
}

void qelShell::bindProductSplashScreens() {
    m_publisherSplash = qelFindNode(u"publisher", kKindImage, m_splashDocument);
    m_distributorSplash = qelFindNode(u"distributor", kKindImage, m_splashDocument);
    // Here the ids carry no number, and the title is found first because its background and
    // overlay are searched for inside it.
    m_titleSplash = qelFindNode(u"title", kKindContainer, m_splashDocument);
    m_titleBack = qelFindNode(u"titleback", kKindImage, m_titleSplash);
    m_titleOverlay = qelFindNode(u"titleoverlay", kKindImage, m_titleSplash);
    centre(m_distributorSplash);
    centre(m_publisherSplash);
}

// Null stands both for an index out of range and for a panel the document does not have.
qelWinContainerInterface *qelShell::winContainer(int32_t index) const {
    return index >= 0 && size_t(index) < m_winContainers.size() ? m_winContainers[index] : nullptr;
}
