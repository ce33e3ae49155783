// Per-frame logic: xuiControl::update(dt) on every control whose inherited update flag is on,
// parents before children, siblings in list order.
#pragma once
#include "xuiInheritingTraversal.h"

class xuiUpdateTraversal : public xuiInheritingTraversal {
public:
    explicit xuiUpdateTraversal(float dt) : m_dt(dt) {}

protected:
    bool visitControl(xuiControl *control) override;
    bool silenced() const override { return !m_update; }

private:
    float m_dt;
};
