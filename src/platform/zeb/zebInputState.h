/* What the game can ask about the keyboard and the mouse between events: the
   pointer position in game pixels, the held buttons, the held keys and the
   modifier state. It follows the events as they are delivered to the game,
   real and scripted alike. Main thread only. */
#ifndef ZEB_INPUT_STATE_H
#define ZEB_INPUT_STATE_H

#include "zebKeyMap.h"
#include "zebPlatform.h"

#include <array>
#include <cstdint>

class ZEB_API zebInputState {
public:
    void apply(const zebEvent &event);
    void reset();
    void setPointer(int32_t x, int32_t y);

    int32_t x() const { return x_; }
    int32_t y() const { return y_; }
    uint8_t buttons() const { return buttons_; }
    int32_t mods() const { return mods_; }
    const uint8_t *keys() const { return keys_.data(); }
    static constexpr int32_t keyCount = zebKeyCount;

private:
    void applyKey(const zebKeyEvent &key);
    void applyButton(const zebButtonEvent &button);

    int32_t x_ = 0, y_ = 0;
    uint8_t buttons_ = 0;
    int32_t mods_ = 0;
    std::array<uint8_t, zebKeyCount> keys_{};
};

#endif
