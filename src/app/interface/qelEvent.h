// The transitions the application runs (screen fades, dialog fades, delays): one object of each,
// owned by the application and reused.
#pragma once
#include <cstdint>

class qelShell;

// An operation of the application shell run when a transition ends; null for none.
using qelFadeCallback = void (qelShell::*)();

class qelEvent {
public:
    explicit qelEvent(int32_t type) : m_type(type) {}
    virtual ~qelEvent() = default;

    // Gives back what the transition holds of the platform.
    virtual void release() {}
    // 2 for the fades, 0 for the delay.
    int32_t type() const { return m_type; }

private:
    int32_t m_type;
};
