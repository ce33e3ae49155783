// Base of the loaded assets (textures, fonts, sounds, music): a control that is traversed but
// never updated, drawn or given events, and found by id.
#pragma once
#include "xuiControl.h"

class xuiResource : public xuiControl {
public:
    static constexpr int32_t kKind = kKindResource;
    explicit xuiResource(int32_t kind);
    ~xuiResource() override = default;
};
