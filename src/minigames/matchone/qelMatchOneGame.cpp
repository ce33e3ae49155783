/*
 * Runs a game in which the player clicks board tiles whose item is also shown in a target slot.
 * Starting it prepares the tiles, reads the items, deals them out and fills the targets; a click
 * then becomes a match or a miss, and the update walks the states that follow. A match fades the
 * item out, slides its column and fills the gap, until every tile is unlocked and the closing
 * fades lead to the owner's completion call. The rules speak of items by index, and each index is
 * a position in m_itemNodes.
 */
#include "qelMatchOneGame.h"

#include <algorithm>
#include <cstdio>

#include "osText.h"
#include "qelApplication.h"
#include "qelMatchOneGameBoard.h"
#include "qelMatchOneGameItem.h"
#include "qelMatchOneGameTile.h"
#include "qelMatchOneNumbers.h"
#include "qelPanelSwitch.h"
#include "qelRandomSource.h"
#include "qelScoreInterface.h"
#include "qelShuffle.h"
#include "qelTileTextures.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiSFX.h"
#include "xuiTexture.h"

namespace {

constexpr float kItemFadeIn = 0.5f;
constexpr float kItemFadeInSpread = 0.25f;
constexpr float kMatchedFadeOut = 0.5f;
constexpr float kSlideSeconds = 0.1f;
constexpr float kDropSeconds = 0.25f;
constexpr float kNoMatchIn = 0.5f;
constexpr float kNoMatchOut = 0.2f;
constexpr float kFinalItemFade = 1.0f;
constexpr float kFinalThemeAlpha = 0.95f;
constexpr float kFinalThemeFade = 1.25f;
// Longer than the closing fades of 1.0 and 1.25, so both can end before completion is reported.
constexpr float kFinalWait = 1.5f;
// The tile animation stands this far up and left of the tile.
constexpr xuiPoint kAnimationOffset{-23, -26};

// The children of one class, in child order. A null container gives an empty list, so callers can
// pass a container that was not found.
template <class T>
std::vector<T *> childrenOf(const xuiContainer *container) {
    std::vector<T *> found;
    if (!container) return found;
    for (xuiControl *child : container->children())
        if (auto *node = xuiCast<T>(child)) found.push_back(node);
    return found;
}

// An image with fewer than two frames, or without a positive frame time, cannot play to an end.
// Counting it as stopped keeps the ending from waiting for it for ever.
bool stopped(const xuiImage &image) {
    return image.playType() == xuiImage::kPlayStop || image.frameCount() < 2 || !(image.frameTime() > 0.0f);
}

}  // namespace

// The target pictures, children of the target slots' container, are deleted with the document;
// an image never reads its texture while it is destroyed, so the textures may go first.
qelMatchOneGame::~qelMatchOneGame() = default;

bool qelMatchOneGame::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMatchOneGame, kKindContainer, kKindControl});
}

// A source held in m_random replaces the engine's for every draw the game makes.
qelRandomSource &qelMatchOneGame::random() const { return m_random ? *m_random : qelRandomSource::engine(); }

xuiNode *qelMatchOneGame::firstChild() const { return childCount() > 0 ? childAt(0) : nullptr; }

void qelMatchOneGame::start(const std::u16string &levelId) {
    showTheme(levelId);
    m_board = xuiCast<qelMatchOneGameBoard>(qelFindFirstNode(kKindMatchOneGameBoard, this));
    if (!m_board) return;
    m_backgroundOverlay = qelFindNode(u"background_overlay", kKindFrame, m_board);
    // The tiles come first, because readItems counts the children of m_tiles. A failure in either
    // returns before anything is dealt and before the state changes.
    if (!prepareTiles() || !readItems()) return;
    m_rules.deal(random());
    m_onBoard.clear();
    // Each item placed is also appended to m_onBoard, which is therefore emptied just before.
    for (qelMatchOneGameTile *tile : childrenOf<qelMatchOneGameTile>(m_tiles)) placeItemOnTile(tile, pickItemForTile());
    m_rules.resetTargetCursor();
    // Target picking takes this list as its input, so its order is mixed to part it from the tile
    // order; the links between tiles and items are not affected.
    qelShuffle(m_onBoard, random());
    placeTargets();
    m_noMatch = xuiCast<xuiImage>(qelFindNode(u"image_matchone_nomatch", kKindImage, m_board));
    // Play begins only if this picture exists, so the kNoMatch state may use it without a test. It
    // is made invisible through its alpha, which a miss then fades up.
    if (m_noMatch) {
        qelPanelSwitch::show(m_noMatch);
        m_noMatch->setAlpha(0.0f);
        m_state = kFadingIn;
        fadeInItems();
    }
    m_tileAnimation = xuiCast<xuiImage>(qelFindNode(u"tileanim", kKindImage, firstChild()));
    // One run only, since the ending waits until the copies made from this image have stopped.
    if (m_tileAnimation) m_tileAnimation->setPlayCount(1);
    m_selected = nullptr;
}

// The closing fade changes the theme's alpha, so the previous theme gets its stored value back
// before it is hidden and the next one's is stored.
void qelMatchOneGame::showTheme(const std::u16string &levelId) {
    if (m_theme) {
        m_theme->setAlpha(m_themeAlpha);
        qelPanelSwitch::hide(m_theme);
    }
    m_theme = xuiCast<xuiImage>(qelFindNode(u"minigame_" + levelId, kKindImage, firstChild()));
    if (!m_theme) return;
    m_themeAlpha = m_theme->alpha();
    m_theme->fadeTo(m_themeAlpha, 0.0f, 0.0f);
    qelPanelSwitch::show(m_theme);
}

bool qelMatchOneGame::prepareTiles() {
    m_tiles = xuiCast<xuiContainer>(qelFindNode(u"tiles", kKindContainer, m_board));
    if (!m_tiles) return false;
    m_unlocked = 0;
    const int32_t w = m_board->normal ? m_board->normal->width() : 0;
    const int32_t h = m_board->normal ? m_board->normal->height() : 0;
    // The tiles move right once: a second start on the same board leaves them where they are.
    const int32_t shift = m_tilesShifted ? 0 : kTileShift;
    m_tilesShifted = true;
    for (qelMatchOneGameTile *tile : childrenOf<qelMatchOneGameTile>(m_tiles)) {
        tile->setTextures(m_board->normal, m_board->unlocked);
        qelPanelSwitch::show(tile);
        tile->setRect(tile->rect().x + shift, tile->rect().y, w, h, true);
        tile->setAlpha(1.0f);
    }
    return true;
}

bool qelMatchOneGame::readItems() {
    m_items = xuiCast<xuiContainer>(qelFindNode(u"items", kKindContainer, m_board));
    if (!m_items) return false;
    m_targets = xuiCast<xuiContainer>(qelFindNode(u"matchtiles", kKindContainer, firstChild()));
    m_itemNodes = childrenOf<qelMatchOneGameItem>(m_items);
    std::vector<qelMatchOneRules::Item> items;
    for (qelMatchOneGameItem *item : m_itemNodes) {
        items.push_back({item->id(), item->group(), item->wildcard()});
        // One texture view is kept for each item id, made from the first item with that id that
        // has an image. The target pictures show these views.
        if (item->texture() && !m_textures.count(item->id()) && item->texture()->image())
            m_textures[item->id()] =
                qelTileTextures::view(*item->texture(), {0, 0, item->texture()->width(), item->texture()->height()});
    }
    const std::u16string problem =
        qelMatchOneRules::problem(items, int32_t(childrenOf<qelMatchOneGameTile>(m_tiles).size()),
                                  int32_t(childrenOf<qelMatchOneGameTile>(m_targets).size()));
    if (!problem.empty()) {
        std::fprintf(stderr, "match one board refused: %s\n", osToUtf8(problem).c_str());
        return false;
    }
    // The items were pushed in the order of m_itemNodes, which is what lets an index from the
    // rules find its node. The list is moved away here and must not be used afterwards.
    m_rules = qelMatchOneRules(std::move(items), m_board->grouped, m_board->wildcardChance);
    return true;
}

void qelMatchOneGame::placeTargets() {
    const int32_t w = m_board->normal ? m_board->normal->width() : 0;
    const int32_t h = m_board->normal ? m_board->normal->height() : 0;
    for (qelMatchOneGameTile *target : childrenOf<qelMatchOneGameTile>(m_targets)) {
        target->setTextures(m_board->normal, m_board->unlocked);
        qelPanelSwitch::show(target);
        target->setRect(target->rect().x, target->rect().y, w, h, true);
        target->setAlpha(1.0f);
        // The slot is emptied before the pick, so that the rules see it as showing nothing while
        // the slots filled earlier in this loop report their items.
        target->setItem(nullptr);
        const int32_t chosen = pickTargetItem();
        if (chosen < 0) continue;
        // A target shows a copy, so the board item can move or vanish on its own. The copy is
        // noted in m_targetPictures, from which reset deletes it.
        auto *picture = new qelMatchOneGameItem(*m_itemNodes[size_t(chosen)]);
        showInTarget(picture, chosen);
        qelPanelSwitch::show(picture);
        picture->setRect(target->rect().x, target->rect().y, picture->frameWidth(), picture->frameHeight(), true);
        target->setItem(picture);
        m_targetPictures.push_back(picture);
        // Adding a child during the loop is harmless to it, because childrenOf returned a separate
        // list.
        m_targets->addChild(picture);
    }
}

qelMatchOneGameItem *qelMatchOneGame::pickItemForTile() {
    // The rules get a test that tells them whether an item's update, render and event flags are
    // set. A negative index becomes null, which both callers' paths accept as no item.
    const int32_t item = m_rules.itemForTile(
        random(), [&](int32_t i) { return m_itemNodes[size_t(i)]->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents); });
    return item >= 0 ? m_itemNodes[size_t(item)] : nullptr;
}

void qelMatchOneGame::placeItemOnTile(qelMatchOneGameTile *tile, qelMatchOneGameItem *item) {
    if (!item) return;
    qelPanelSwitch::show(item);
    // The item stands kDrop below the tile's top edge and keeps its own frame size. Tile and item
    // are then linked both ways; target picking needs the way back to see whether the item's tile
    // is unlocked.
    item->setRect(tile->rect().x, tile->rect().y + qelMatchOneGameItem::kDrop, item->frameWidth(), item->frameHeight(),
                  true);
    tile->setItem(item);
    item->setTile(tile);
    m_onBoard.push_back(item);
}

// Gathers a snapshot of the board for the rules. The lists onBoard and unlocked run in step, one
// entry for each item on the board, and shown has one entry for each target slot, with -1 for an
// empty one.
int32_t qelMatchOneGame::pickTargetItem() const {
    qelMatchOneRules::Targets targets;
    for (const qelMatchOneGameItem *item : m_onBoard) {
        const auto found = std::find(m_itemNodes.begin(), m_itemNodes.end(), item);
        targets.onBoard.push_back(int32_t(found - m_itemNodes.begin()));
        targets.unlocked.push_back(item->tile() && item->tile()->unlocked());
    }
    targets.tiles = int32_t(childrenOf<qelMatchOneGameTile>(m_tiles).size());
    targets.unlockedCount = m_unlocked;
    for (const qelMatchOneGameTile *target : childrenOf<qelMatchOneGameTile>(m_targets)) {
        int32_t shown = -1;
        // The picture is a copy, so it is traced to its item by id and not by address. If
        // positions 2 and 5 share the id, the later one, 5, is reported.
        if (target->item())
            for (size_t i = 0; i < m_itemNodes.size(); ++i)
                if (m_itemNodes[i]->id() == target->item()->id()) shown = int32_t(i);
        targets.shown.push_back(shown);
    }
    return m_rules.itemForTarget(random(), targets);
}

// A target's picture takes the id, the own texture and the wildcard flag of a board item.
void qelMatchOneGame::showInTarget(qelMatchOneGameItem *picture, int32_t item) {
    const qelMatchOneGameItem &source = *m_itemNodes[size_t(item)];
    picture->setId(source.id());
    // Without a stored view for this id the picture gets no texture. The frame count is renewed
    // after the texture has changed.
    const auto texture = m_textures.find(source.id());
    picture->setTexture(texture == m_textures.end() ? nullptr : texture->second.get());
    picture->updateFrameCount();
    picture->setWildcard(source.wildcard());
    picture->invalidate();
}

bool qelMatchOneGame::handleEvent(const xuiEvent &event) {
    // Clicks count only in kPlaying, so a match under way keeps its selected tile, its fading item
    // and its column until the slide is over.
    if (m_state != kPlaying || event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton ||
        !m_theme)
        return false;
    const xuiRect &theme = m_theme->rect();
    // The right and bottom edges are outside: with x = 10 and right() = 110, columns 10 to 109 are
    // taken.
    if (event.x < theme.x || event.y < theme.y || event.x >= theme.right() || event.y >= theme.bottom()) return false;
    std::vector<qelMatchOneGameTile *> tiles = childrenOf<qelMatchOneGameTile>(m_tiles);
    // Walks from the last child to the first.
    for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) {
        if (!(*tile)->hit(event.x, event.y)) continue;
        play(m_clickedSound);
        tileClicked(*tile, (*tile)->rect().x, (*tile)->rect().y);
    }
    return false;
}

// An exact id anywhere wins over a wildcard, so a wildcard target is used up only when no slot
// shows the item itself. A tile without an item has no target and counts as a miss.
qelMatchOneGameTile *qelMatchOneGame::targetFor(const qelMatchOneGameItem *item) const {
    if (!item) return nullptr;
    const std::vector<qelMatchOneGameTile *> targets = childrenOf<qelMatchOneGameTile>(m_targets);
    for (qelMatchOneGameTile *target : targets)
        if (target->item() && target->item()->id() == item->id()) return target;
    for (qelMatchOneGameTile *target : targets)
        if (target->item() && target->item()->wildcard()) return target;
    return nullptr;
}

void qelMatchOneGame::tileClicked(qelMatchOneGameTile *tile, int32_t x, int32_t y) {
    if (qelMatchOneGameTile *target = targetFor(tile->item())) {
        play(m_foundSound);
        matchFound(tile, target);
        if (m_score) m_score->addMatchOneMatchItem(x, y);
        return;
    }
    // Without the picture a miss costs nothing and play goes on. With it, the state blocks further
    // clicks until the picture has faded in.
    if (!m_noMatch) return;
    m_noMatch->setPosition(x, y);
    m_noMatch->fadeTo(1.0f, kNoMatchIn, 0.0f);
    m_state = kNoMatch;
    if (m_score) m_score->subtractMatchOneNoMatch(x, y);
}

void qelMatchOneGame::matchFound(qelMatchOneGameTile *tile, qelMatchOneGameTile *target) {
    m_selected = tile;
    m_matchedTarget = target;
    m_state = kFadingOut;
    // A tile counts once, however often it is matched. The count must rise before the new target
    // is picked, because the pick passes m_unlocked to the rules.
    if (!tile->unlocked()) {
        spawnTileAnimation(tile->rect().x, tile->rect().y);
        tile->unlock();
        ++m_unlocked;
    }
    m_flying = tile->item();
    if (m_flying) {
        m_flying->setAlpha(1.0f);
        m_flying->fadeOut(kMatchedFadeOut, 0.0f);
    }
    // The matched item is still in m_onBoard at this point, as it is removed only after its fade.
    // A negative result leaves the old picture in the slot.
    const int32_t next = pickTargetItem();
    if (next >= 0 && target->item()) showInTarget(target->item(), next);
}

void qelMatchOneGame::spawnTileAnimation(int32_t x, int32_t y) {
    if (!m_tileAnimation) return;
    auto *parent = xuiCast<xuiContainer>(m_tileAnimation->parent());
    if (!parent) return;
    // The template is moved first and then copied, so that the copy starts in place: for a tile at
    // 100, 200 that is 77, 174. Each copy stays listed until the ending deletes it.
    m_tileAnimation->setPosition(x + kAnimationOffset.x, y + kAnimationOffset.y);
    auto *copy = new xuiImage(*m_tileAnimation);
    qelPanelSwitch::show(copy);
    parent->addChild(copy);
    m_animations.push_back(copy);
}

// Takes the item off the board list and hides it; the node itself lives on in m_itemNodes.
void qelMatchOneGame::removeItem(qelMatchOneGameItem *item) {
    if (!item) return;
    m_onBoard.erase(std::remove(m_onBoard.begin(), m_onBoard.end(), item), m_onBoard.end());
    qelPanelSwitch::hide(item);
}

void qelMatchOneGame::slideColumn(qelMatchOneGameTile *tile) {
    // The column must hold at least one tile, as its last entry is read at once. That last tile is
    // where the gap ends up, so it becomes the selected one to be refilled.
    m_column = tile->collectColumn(*m_tiles);
    m_selected = m_column.back();
    // The flights start before the links change, while each tile still names the item that stands
    // on it. For three tiles k takes 1 and then 0; for a single tile the loop does not run.
    for (size_t k = m_column.size() - 1; k-- > 0;)
        if (qelMatchOneGameItem *item = m_column[k + 1]->item()) item->flyTo(*m_column[k], kSlideSeconds);
    // Going upwards reads each item before its tile is overwritten. With three tiles, the second's
    // item goes to the first and the third's to the second; the third tile keeps its old pointer
    // until dropNewItem replaces it.
    for (size_t k = 0; k + 1 < m_column.size(); ++k) {
        m_column[k]->setItem(m_column[k + 1]->item());
        if (m_column[k]->item()) m_column[k]->item()->setTile(m_column[k]);
    }
}

void qelMatchOneGame::dropNewItem(qelMatchOneGameTile *tile) {
    qelMatchOneGameItem *item = pickItemForTile();
    if (!item) return;
    placeItemOnTile(tile, item);
    // The item already stands in its place and only its alpha changes, so the refill appears
    // without moving.
    item->setAlpha(0.0f);
    item->fadeIn(kDropSeconds, 0.0f);
}

// Random amounts spread the fades so that the items do not appear in step. Wildcards are passed
// over.
void qelMatchOneGame::fadeInItems() {
    for (qelMatchOneGameItem *item : m_onBoard)
        if (!item->wildcard()) item->fadeIn(kItemFadeIn, random().unit() * kItemFadeInSpread);
}

// True for an empty list as well, so a board without items goes straight on to play.
bool qelMatchOneGame::itemsIdle() const {
    return std::all_of(m_onBoard.begin(), m_onBoard.end(), [](const qelMatchOneGameItem *item) {
        return item->animationState() == qelMatchOneGameItem::kIdle;
    });
}

bool qelMatchOneGame::allTilesUnlocked() const {
    const std::vector<qelMatchOneGameTile *> tiles = childrenOf<qelMatchOneGameTile>(m_tiles);
    return std::all_of(tiles.begin(), tiles.end(), [](const qelMatchOneGameTile *tile) { return tile->unlocked(); });
}

// Every tile of the column must hold an item, and that item must have come to rest; an empty tile
// keeps the slide waiting.
bool qelMatchOneGame::columnIdle() const {
    return std::all_of(m_column.begin(), m_column.end(), [](const qelMatchOneGameTile *tile) {
        return tile->item() && tile->item()->animationState() == qelMatchOneGameItem::kIdle;
    });
}

void qelMatchOneGame::update(float dt) {
    xuiContainer::update(dt);
    m_phaseClock.step(dt);
    switch (m_state) {
        case kFadingIn:
            if (itemsIdle()) m_state = kPlaying;
            break;
        case kPlaying:
            // No tile is selected until the first match, so the game cannot end here before one
            // was made.
            if (m_selected && m_selected->item() &&
                m_selected->item()->animationState() == qelMatchOneGameItem::kIdle && m_tiles && allTilesUnlocked())
                finish();
            break;
        case kNoMatch:
            // Once fully visible, the picture starts to fade out and play resumes at once, without
            // waiting for that fade.
            if (m_noMatch->alpha() < 1.0f) break;
            m_noMatch->fadeTo(0.0f, kNoMatchOut, 0.0f);
            m_state = kPlaying;
            break;
        case kFadingOut:
            // The item is hidden only when its fade is over; the column then closes the gap it
            // leaves.
            if (m_flying && m_flying->animationState() != qelMatchOneGameItem::kIdle) break;
            m_state = kSliding;
            removeItem(m_flying);
            slideColumn(m_selected);
            break;
        case kSliding:
            // New items and new clicks wait until the selected tile's item and the whole column
            // are at rest.
            if (!m_selected->item() || m_selected->item()->animationState() != qelMatchOneGameItem::kIdle ||
                !columnIdle())
                break;
            m_state = kPlaying;
            // The last match ends the game without a refill.
            if (allTilesUnlocked())
                finish();
            else
                dropNewItem(m_selected);
            break;
        case kEnding:
            if (m_phaseClock.elapsed() < m_wait) break;
            // With the wait spent, later frames depend only on the tile animations and the owner.
            // Until both allow completion the state stays kEnding and the attempt is repeated at
            // each update.
            m_wait = 0.0f;
            if (clearTileAnimations() && owner()) {
                owner()->miniGameCompleted();
                m_state = kIdle;
            }
            break;
        default:
            break;
    }
}

// Starts the closing fades and the clock that kEnding measures. The tiles lose only their render
// flag, while the theme picture fades to nearly full alpha.
void qelMatchOneGame::finish() {
    for (qelMatchOneGameItem *item : m_onBoard) item->fadeTo(0.0f, kFinalItemFade, 0.0f);
    for (qelMatchOneGameTile *tile : childrenOf<qelMatchOneGameTile>(m_tiles))
        tile->setFlag(xuiNode::kNodeFlagRender, false);
    qelPanelSwitch::hide(m_backgroundOverlay);
    if (m_theme) m_theme->fadeTo(kFinalThemeAlpha, kFinalThemeFade, 0.0f);
    m_phaseClock.restart();
    m_wait = kFinalWait;
    m_state = kEnding;
}

bool qelMatchOneGame::clearTileAnimations() {
    // One copy still playing leaves all of them in place; deletion starts only when every one has
    // stopped. An empty list counts as done.
    for (const xuiImage *copy : m_animations)
        if (!stopped(*copy)) return false;
    while (!m_animations.empty()) {
        xuiImage *copy = m_animations.back();
        m_animations.pop_back();
        // The copy leaves its container before it is deleted, so that no child pointer to freed
        // memory remains.
        if (auto *parent = xuiCast<xuiContainer>(copy->parent())) parent->removeChild(copy);
        delete copy;
    }
    return true;
}

// Returns the game to kIdle so that it can be started again. m_tilesShifted is kept on purpose of
// the layout: the tiles have already moved, and a new start must not move them again.
void qelMatchOneGame::reset() {
    m_animations.clear();
    // The target pictures go before the textures they show.
    for (qelMatchOneGameTile *target : childrenOf<qelMatchOneGameTile>(m_targets)) target->setItem(nullptr);
    for (qelMatchOneGameItem *picture : m_targetPictures) {
        if (auto *parent = xuiCast<xuiContainer>(picture->parent())) parent->removeChild(picture);
        delete picture;
    }
    m_targetPictures.clear();
    m_textures.clear();
    m_rules = qelMatchOneRules();
    m_onBoard.clear();
    m_column.clear();
    m_itemNodes.clear();
    m_flying = nullptr;
    m_selected = m_matchedTarget = nullptr;
    // With no container the tile lists come back empty, and the end test in kPlaying fails.
    m_tiles = nullptr;
    m_state = kIdle;
}

void qelMatchOneGame::play(xuiSFX *sound) {
    // A sound that was not set is simply not played.
    if (sound) sound->play();
}
