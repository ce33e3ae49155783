#include "qelEyeSpySet.h"

#include <algorithm>

#include "qelEyeSpyImage.h"
#include "qelEyeSpySetArea.h"
#include "xuiDrawContext.h"
#include "xuiLabel.h"

bool qelEyeSpySet::isKindOf(int32_t kind) const { return answersKinds(kind, {this->kind(), kKindControl}); }

size_t qelEyeSpySet::countNotDone() const {
    return size_t(std::count_if(m_images.begin(), m_images.end(), [](const qelEyeSpyImage *i) { return !i->done(); }));
}

int32_t qelEyeSpySet::currentIndex(size_t imageCount, size_t notDone) {
    return int32_t(imageCount) - int32_t(std::max<size_t>(notDone, 1));
}

std::u16string qelEyeSpySet::currentName() const {
    // A set whose images were all skipped at load, or with fewer names than images, has no name
    // for the step.
    const int32_t index = currentIndex();
    if (index < 0 || size_t(index) >= m_names.size()) return {};
    return m_names[size_t(index)];
}

xuiFont *qelEyeSpySet::nameFont(int32_t widthInFont1, xuiFont *font1, xuiFont *font2) {
    return widthInFont1 > kFont1Width ? font2 : font1;
}

void qelEyeSpySet::render(xuiDrawContext &context) {
    if (!m_area) return;
    const std::u16string name = currentName();
    xuiFont *font1 = m_area->font1();
    if (!font1) return;
    xuiFont *const previous = context.font();
    context.setFont(font1);
    xuiFont *font = nameFont(context.textWidth(name), font1, m_area->font2());
    context.setFont(previous);
    if (!font) return;
    xuiLabel label;
    label.setCaption(name);
    label.setFont(font);
    const xuiRect &r = rect();
    label.setRect(r.x, r.y, r.w, r.h, false);
    label.setHAlign(xuiDrawContext::kAlignCenter);
    label.setVAlign(xuiLabel::kAlignMiddle);
    label.setTextAlpha(m_alpha);
    label.render(context);
}

void qelEyeSpySet::showImages(bool skipDone) {
    for (qelEyeSpyImage *image : m_images)
        if (!skipDone || !image->done()) image->setFlag(kNodeFlagUpdate | kNodeFlagRender, true);
    invalidate();
}

void qelEyeSpySet::freezeImages() {
    for (qelEyeSpyImage *image : m_images) image->setFlag(kNodeFlagUpdate | kNodeFlagEvents, false);
    invalidate();
}

bool qelEyeSpySet::checkAllFound() {
    m_allFound = std::all_of(m_images.begin(), m_images.end(), [](const qelEyeSpyImage *i) { return i->found(); });
    return m_allFound;
}

bool qelEyeSpySet::allImagesDone() const { return countNotDone() == 0; }

bool qelEyeSpySet::hasClueImage() const {
    return std::any_of(m_images.begin(), m_images.end(), [](const qelEyeSpyImage *i) { return i->clue(); });
}

void qelEyeSpySet::setSuccessor(qelEyeSpySet *set) {
    m_successor = set;
    if (set) set->m_queued = true;
}

void qelEyeSpySet::checkDone() {
    if (allImagesDone()) {
        m_state = kDimming;
        m_elapsed = 0.0f;
        m_duration = kDimDuration;
        m_alpha = 1.0f;
    }
    invalidate();
}
