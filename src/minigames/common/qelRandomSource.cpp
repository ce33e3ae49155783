/*
 * Scales draws to indexes and wraps the engine's generator in one shared object.
 */
#include "qelRandomSource.h"

#include "xuiRandom.h"

namespace {

class EngineRandom : public qelRandomSource {
public:
    int32_t draw() override { return xuiRandom(); }
};

}  // namespace

int32_t qelRandomSource::index(int32_t count) {
    if (count <= 0) return 0;
    const auto i = int32_t(unit() * float(count));
    // With count 5, a draw of 32767 gives 5, held to 4.
    return i < count ? i : count - 1;
}

qelRandomSource &qelRandomSource::engine() {
    static EngineRandom source;
    return source;
}
