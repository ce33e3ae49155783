// The pads of a simon-says level: the container "objects" of its pads and their lit overlays,
// the red and green lights ("simonredlighton", "simongreenlighton") and the meter of rounds won
// ("simonmeter"), and the length of the first round's sequence.
#pragma once
#include <cstdint>

#include "qelSimonSaysNumbers.h"
#include "xuiContainer.h"

class qelSimonSaysGameObjects : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindSimonSaysGameObjects;

    qelSimonSaysGameObjects() : xuiContainer(kKindSimonSaysGameObjects) {}
    ~qelSimonSaysGameObjects() override;

    bool isKindOf(int32_t kind) const override;

    int32_t startingSequenceLength = 2;
};
