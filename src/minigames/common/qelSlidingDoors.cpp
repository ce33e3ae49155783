/*
 * Slides doors and pictures apart by whole pixels. close finds the doors and sets their starting
 * places, open resets the timer and the distance covered, and update then moves everything by the
 * difference since the last frame until the time is up. Doors that were not found stay null and
 * are skipped.
 */
#include "qelSlidingDoors.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "qelApplication.h"
#include "qelJournalInterface.h"
#include "qelTwinPictures.h"
#include "xuiContainer.h"
#include "xuiImage.h"

void qelSlidingDoors::close(xuiNode *root) {
    for (size_t i = 0; i < m_doors.size(); ++i) {
        m_doors[i] = xuiCast<xuiImage>(qelFindNode(std::u16string(m_ids[i]), kKindImage, root));
        xuiImage *door = m_doors[i];
        if (!door) continue;
        qelTwinPictures::show(door, true);
        door->setAlpha(1.0f);
        door->fadeTo(1.0f, 0.0f, 0.0f);
        door->setPosition(i < 2 ? kLeftX : kRightX, kTop);
    }
}

void qelSlidingDoors::open(float seconds) {
    m_time.start(0.0f, seconds);
    m_travel = 0;
}

bool qelSlidingDoors::update(float dt, const qelTwinPictures &pictures) {
    m_time.step(dt);
    const int32_t travel = travelAt(m_time.elapsed(), m_time.duration());
    // Moving by the difference of two floored distances loses no pixels: the steps add up to 512
    // whatever the frame times are.
    const int32_t step = travel - m_travel;
    m_travel = travel;
    // Entries 0 and 1 are the left side and seam, 2 and 3 the right.
    for (size_t i = 0; i < m_doors.size(); ++i)
        if (xuiImage *door = m_doors[i]) door->setPosition(door->rect().x + (i < 2 ? -step : step), door->rect().y);
    pictures.slideApart(step);
    if (!m_time.done()) return false;
    pictures.hideImages();
    for (xuiImage *door : m_doors)
        if (door) door->fadeTo(0.0f, kFadeOut, 0.0f);
    return true;
}

int32_t qelSlidingDoors::travelAt(float elapsed, float duration) {
    // Halfway through the time the distance is 256; time past the end counts as the end.
    const float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
    return static_cast<int32_t>(std::floor(std::clamp(t * float(kTravel), 0.0f, float(kTravel))));
}

void qelSlidingDoors::showJournalIn(xuiNode *root, xuiNode *journal) {
    auto *container = xuiCast<xuiContainer>(qelFindNode(u"journalcontainer", kKindContainer, root));
    auto *page = xuiCast<xuiControl>(journal);
    // Leaving here, before anything is detached, keeps the journal in its old place when there is
    // no container to take it.
    if (!container || !page) return;
    if (auto *view = dynamic_cast<qelJournalInterface *>(journal)) view->detachFromParent();
    // A node has one parent: whatever still holds it lets go first.
    qelDetachNode(page);
    container->addChild(page);
}
