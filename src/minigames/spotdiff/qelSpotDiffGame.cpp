/*
 * Runs a game over two pictures whose objects pair up by child index. setLevelBoard finds the
 * pictures, start or startWithSet fills m_chosen with one copy of each differing pair, and prepare
 * leaves the game in kIdle until beginPlay. In kPlay, handleEvent passes clicks to findAt, while
 * update moves the crosshairs and looks for completion. finish tells the owner, and openDoors
 * starts the sliding that update carries through to kDoorsOpen. m_chosen borrows its nodes from
 * the board, so reset empties it when the level unloads.
 */
#include "qelSpotDiffGame.h"

#include <cstdio>

#include "osText.h"
#include "qelApplication.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelRandomSource.h"
#include "qelScoreInterface.h"
#include "qelSpotDiffNumbers.h"
#include "qelSpotDiffObject.h"
#include "qelSpotDiffRules.h"
#include "xuiEvent.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"
#include "zeb.h"

namespace {

int32_t sideOf(const xuiNode *node) {
    // A node of another class gives -1 instead of a side.
    const auto *object = dynamic_cast<const qelSpotDiffObject *>(node);
    return object ? object->side() : -1;
}

void play(xuiSFX *sound) {
    if (sound) sound->play();
}

}  // namespace

qelSpotDiffGame::qelSpotDiffGame()
    : xuiContainer(kKindSpotDiffGame),
      m_doors({u"std_doorleftside", u"std_doorleftseam", u"std_doorrightside", u"std_doorrightseam"}),
      m_random(&qelRandomSource::engine()) {}

void qelSpotDiffGame::setSounds(xuiSFX *found, xuiSFX *notFound, xuiSFX *door) {
    m_foundSound = found;
    m_notFoundSound = notFound;
    m_doorSound = door;
}

void qelSpotDiffGame::setLevelBoard(xuiNode *board) {
    // Cleared first, so that a null or refused board leaves no earlier level behind.
    m_board = nullptr;
    m_pictures.clear();
    if (!board) return;
    m_pictures.find(board);
    if (auto problem = m_pictures.pairingProblem(kKindSpotDiffObject, sideOf)) {
        std::fprintf(stderr, "spot the difference level refused: %s\n", problem->c_str());
        m_pictures.clear();
        return;
    }
    m_board = board;
}

void qelSpotDiffGame::setSceneName(const std::u16string &name) {
    // Without an owner or a profile the plain name is used. The flag is read at this call, so a
    // later change of mode does not rename the scene.
    const bool unlimited = owner() && owner()->profile() && owner()->profile()->unlimited;
    m_sceneName = unlimited ? u"unlimited_" + name : name;
}

bool qelSpotDiffGame::bindAnimations() {
    m_crosshairs = xuiCast<xuiImage>(qelFindNode(u"crosshairs", kKindImage, firstChild()));
    // bind stands first so that the animations are bound even when the crosshairs are absent.
    const bool bound = m_animations.bind(firstChild()) && m_crosshairs;
    if (!bound) std::fprintf(stderr, "spot the difference: the screen lacks its crosshairs or animations\n");
    return bound;
}

std::vector<qelSpotDiffObject *> qelSpotDiffGame::showObjects() {
    std::vector<qelSpotDiffObject *> left;
    for (xuiContainer *picture : {m_pictures.left(), m_pictures.right()}) {
        for (xuiControl *child : picture->children()) {
            auto *object = xuiCast<qelSpotDiffObject>(child);
            if (!object) continue;
            // Shows again what an earlier game hid, so this must run before chooseCopy hides
            // anything.
            qelTwinPictures::show(object, true);
            object->setGame(this);
            if (picture == m_pictures.left()) left.push_back(object);
        }
    }
    return left;
}

// Hides both twins, then shows the chosen copy unless it was found already. A found one still
// joins m_chosen, so that it counts in the total and is saved again.
void qelSpotDiffGame::chooseCopy(qelSpotDiffObject *left, qelSpotDiffObject *right, bool rightCopy, bool found) {
    qelTwinPictures::show(left, false);
    qelTwinPictures::show(right, false);
    qelSpotDiffObject *copy = rightCopy ? right : left;
    qelTwinPictures::show(copy, !found);
    m_chosen.push_back(copy);
}

void qelSpotDiffGame::start(int32_t count, int32_t sideMode) {
    if (!m_board) return;
    m_sideMode = qelSpotDiffRules::chooseSideMode(sideMode, *m_random);
    const std::vector<qelSpotDiffObject *> left = showObjects();
    m_chosen.clear();
    for (const qelSpotDiffRules::Difference &difference :
         qelSpotDiffRules::chooseDifferences(int32_t(left.size()), count, *m_random)) {
        qelSpotDiffObject *object = left[size_t(difference.index)];
        // The twin stands at the same child index on the right; setLevelBoard has refused boards
        // whose pictures do not pair up. Pairs not chosen stay shown on both sides and so make no
        // difference.
        auto *twin = xuiCast<qelSpotDiffObject>(m_pictures.right()->childAt(m_pictures.left()->indexOf(object)));
        chooseCopy(object, twin, difference.right, false);
    }
    m_toFind = int32_t(m_chosen.size());
    prepare();
}

void qelSpotDiffGame::startWithSet(const std::vector<std::u16string> &entries, int32_t sideMode) {
    if (!m_board) return;
    m_sideMode = qelSpotDiffRules::chooseSideMode(sideMode, *m_random);
    showObjects();
    m_chosen.clear();
    for (const std::u16string &text : entries) {
        const auto entry = qelSpotDiffRules::parseEntry(text);
        if (!entry) continue;
        auto *left = xuiNodeSearchTraversal::findById<qelSpotDiffObject>(m_pictures.left(), entry->id);
        auto *right = xuiNodeSearchTraversal::findById<qelSpotDiffObject>(m_pictures.right(), entry->id);
        // Entries that cannot be parsed or whose id is missing from a picture are left out, and
        // m_toFind shrinks with them: 10 entries with one unknown id give 9.
        if (!left || !right) continue;
        chooseCopy(left, right, entry->right, entry->found);
        m_chosen.back()->setFound(entry->found);
        m_chosen.back()->rest();
    }
    m_toFind = int32_t(m_chosen.size());
    prepare();
}

void qelSpotDiffGame::prepare() {
    m_pictures.showBackdrops();
    m_finishing = false;
    // Outside kPlay neither clicks nor completion are looked at, so even a resumed set with
    // nothing left to find waits for beginPlay.
    m_state = kIdle;
    m_doors.close(firstChild());
    if (!m_crosshairs) return;
    placeCrosshairsAtPointer();
    m_crosshairs->setAlpha(0.0f);
    m_crosshairs->fadeTo(1.0f, kCrosshairsFadeIn, 0.0f);
}

int32_t qelSpotDiffGame::remainingCount() const {
    if (m_toFind == 0) return 0;
    int32_t done = 0;
    // A find counts once its object is at rest again: of 5 chosen with 2 found, one of them still
    // pulsing, 4 remain. This holds completion back until the pulse is over.
    for (const qelSpotDiffObject *object : m_chosen)
        if (object->found() && object->state() == qelSpotDiffObject::kRest) ++done;
    return m_toFind - done;
}

void qelSpotDiffGame::placeCrosshairsAtPointer() {
    int32_t x = 0, y = 0;
    zebGetMouseState(&x, &y);
    placeCrosshairs(x, y);
}

// Callers must have checked m_crosshairs. Half the frame height is taken off to centre the image:
// at y 300 a frame 50 high starts at 275.
void qelSpotDiffGame::placeCrosshairs(int32_t x, int32_t y) {
    m_crosshairs->setFlag(kNodeFlagRender, true);
    const int32_t half = m_crosshairs->frameHeight() / 2;
    m_crosshairs->setPosition(qelSpotDiffRules::toOtherPicture(x, m_rightX, m_sideWidth) - half, y - half);
    if (xuiImage *foreground = m_pictures.rightForeground()) foreground->invalidate();
}

void qelSpotDiffGame::update(float dt) {
    xuiContainer::update(dt);
    if (m_state == kPlay) {
        if (m_crosshairs) placeCrosshairsAtPointer();
        checkCompletion();
    } else if (m_state == kDoorsOpening && m_doors.update(dt, m_pictures)) {
        m_state = kDoorsOpen;
    }
}

void qelSpotDiffGame::checkCompletion() {
    if (remainingCount() == 0 && !m_finishing) {
        // Solved: the panel goes off at once, so no hint or skip is taken while the last
        // animations play.
        if (owner()) owner()->setPdaButtonsEnabled(false, false, false);
        m_finishing = true;
    }
    // collectEnded must stay first in the condition, so that ended animations are collected on
    // every call and not just while finishing.
    if (!m_animations.collectEnded() || !m_finishing) return;
    m_finishing = false;
    finish();
}

void qelSpotDiffGame::finish() {
    // Out of sight at once, also while it is still fading in.
    if (m_crosshairs) {
        m_crosshairs->setAlpha(0.0f);
        m_crosshairs->fadeTo(0.0f, 0.0f, 0.0f);
    }
    if (!owner()) return;
    // Set before the owner is told, so that a state set during that call, as openDoors would do,
    // is not overwritten.
    m_state = kIdle;
    owner()->spotOrPlaceGameCompleted();
}

// Ends the game at once, without waiting for open differences or running animations as
// checkCompletion does.
void qelSpotDiffGame::complete() { finish(); }

bool qelSpotDiffGame::handleEvent(const xuiEvent &event) {
    if (m_state != kPlay || event.type != xuiEventMouseButtonDown || event.button != xuiEvent::kLeftButton)
        return false;
    const int32_t x = event.x, y = event.y;
    // Clicks outside the play area are not registered as misses.
    if (x < m_playArea.x || x >= m_playArea.right() || y < m_playArea.y || y >= m_playArea.bottom()) return false;
    if (findAt(x, y)) return true;
    // The miss is registered whether or not the wrong-click animation plays; the sound depends on
    // that animation.
    if (m_score) m_score->registerMissClick(x, y);
    if (m_animations.playWrong(x, y)) play(m_notFoundSound);
    return false;
}

bool qelSpotDiffGame::findAt(int32_t x, int32_t y) {
    const int32_t leftX = qelSpotDiffRules::toLeftPicture(x, m_rightX, m_sideWidth);
    for (qelSpotDiffObject *object : m_chosen) {
        // A click on an object still pulsing away finds nothing here, and is a miss unless another
        // difference lies there.
        if (object->found()) continue;
        xuiRect area = object->rect();
        // Click and area are both compared in the left picture's coordinates, so one test serves
        // both pictures: with a side width of 400, a right copy at x 450 is tested at 50.
        if (object->side() == qelSpotDiffObject::kRight) area.x -= m_sideWidth;
        if (!object->hitTest(area, leftX, y)) continue;
        playSuccess(area);
        playSuccess({area.x + m_sideWidth, area.y, area.w, area.h});
        // Taken before startFound and without the shift above, so the score gets the copy's place
        // on its own picture.
        const xuiRect place = object->rect();
        object->startFound();
        if (m_score) m_score->addStdObjectFound(place.x, place.y);
        return true;
    }
    return false;
}

void qelSpotDiffGame::playSuccess(const xuiRect &rect) {
    if (m_animations.playSuccess(rect)) play(m_foundSound);
}

void qelSpotDiffGame::showHint() {
    std::vector<qelSpotDiffObject *> open;
    for (qelSpotDiffObject *object : m_chosen)
        if (!object->found()) open.push_back(object);
    // Nothing open means no penalty, and no modulo by zero below. With 3 open, a draw of 7 picks
    // index 1.
    if (open.empty()) return;
    qelSpotDiffObject *object = open[size_t(m_random->draw()) % open.size()];
    if (m_score) m_score->subtractHintPenalty();
    m_animations.showHint(object->rect());
}

void qelSpotDiffGame::openDoors(xuiNode *journal, int32_t entry, float seconds) {
    m_doors.open(seconds);
    // Leaving kPlay stops clicks and the crosshairs' tracking, and lets update move the doors.
    m_state = kDoorsOpening;
    if (m_crosshairs) m_crosshairs->fadeTo(0.0f, kCrosshairsFadeOut, 0.0f);
    qelSlidingDoors::showJournalIn(firstChild(), journal);
    // The clock stops and ignores the pointer but stays drawn.
    if (m_clock) m_clock->setFlag(kNodeFlagUpdate | kNodeFlagEvents, false);
    play(m_doorSound);
    if (owner()) owner()->openJournal(entry, false);
}

// The objects are put to rest and hidden while m_chosen still points to them; levelUnloading
// relies on this to let go of the board's nodes.
void qelSpotDiffGame::reset() {
    for (qelSpotDiffObject *object : m_chosen) {
        object->rest();
        qelTwinPictures::show(object, false);
    }
    m_chosen.clear();
    m_animations.clear();
    m_toFind = 0;
}

// Found objects are included, so that startWithSet can restore the full total along with what is
// already done.
std::vector<qelPlayerProfile::SpotDiffObject> qelSpotDiffGame::chosenObjects() const {
    std::vector<qelPlayerProfile::SpotDiffObject> objects;
    for (const qelSpotDiffObject *object : m_chosen)
        objects.push_back({object->id(), object->side() == qelSpotDiffObject::kRight, object->found()});
    return objects;
}
