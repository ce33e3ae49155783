/*
 * Draws a tile's current texture, tests clicks against its hot spot and gathers its column.
 * Drawing and setAlpha both go through texture(), so unlocking a tile changes which texture they
 * act on.
 */
#include "qelMatchOneGameTile.h"

#include <algorithm>

#include "qelMatchOneNumbers.h"
#include "xuiContainer.h"
#include "xuiDrawContext.h"
#include "xuiTexture.h"

bool qelMatchOneGameTile::isKindOf(int32_t kind) const {
    return answersKinds(kind, {kKindMatchOneGameTile, kKindControl});
}

void qelMatchOneGameTile::render(xuiDrawContext &context) {
    if (const xuiTexture *shown = texture())
        context.drawTexture({0, 0, shown->width(), shown->height()}, shown, rect().x, rect().y);
}

bool qelMatchOneGameTile::hit(int32_t x, int32_t y) const {
    // Summed in 64 bits so a corner near the int32_t limit cannot overflow. The far edges lie
    // outside: a tile at x 100 is hit from 104 to 155.
    const int64_t left = int64_t(rect().x) + kHotSpot.x, top = int64_t(rect().y) + kHotSpot.y;
    return x >= left && x < left + kHotSpot.w && y >= top && y < top + kHotSpot.h;
}

void qelMatchOneGameTile::setAlpha(float alpha) {
    m_alpha = alpha;
    // Clamped before the conversion: 0.5 gives 127 and 1.5 gives 255.
    if (xuiTexture *shown = texture())
        shown->setAlpha(int32_t(std::clamp(255.0f * alpha, 0.0f, 255.0f)), xuiTexture::kAlphaValue);
    invalidate();
}

std::vector<qelMatchOneGameTile *> qelMatchOneGameTile::collectColumn(const xuiContainer &tiles) const {
    std::vector<qelMatchOneGameTile *> column;
    for (int i = tiles.childCount() - 1; i >= 0; --i) {
        auto *tile = xuiCast<qelMatchOneGameTile>(tiles.childAt(i));
        // Columns match on exact x, so tiles in one column must share it to the pixel.
        if (tile && tile->rect().x == rect().x && tile->rect().y <= rect().y) column.push_back(tile);
    }
    return column;
}
