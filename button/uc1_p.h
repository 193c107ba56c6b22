#pragma once

#include <cstdint>

#include "uc1.h"

// What the units of the bevel button (uc1.cpp, uc1_keyboard.cpp, uc1_properties.cpp)
// share and nothing else sees.
namespace rimbo {

// ButtonUp's two values and the panel's outer bevels as the faces use them.
inline constexpr std::int16_t True = -1;
inline constexpr std::int16_t False = 0;
inline constexpr std::int16_t Flat = 0;
inline constexpr std::int16_t Sunken = 1;
inline constexpr std::int16_t Raised = 2;

// Keeps the control alive while one of its handlers runs: a host's handler may let
// go of the last reference (a window closing on Click). If it does, the surface
// whose event is being handled is deleted only once that event is over.
class UC1::Busy {
public:
    explicit Busy(UC1 *control)
        : m_control(control)
    {
        ++m_control->m_eventDepth;
        m_control->addRef();
    }
    ~Busy()
    {
        if (--m_control->m_eventDepth == 0 && m_control->m_refs == 1)
            m_control->m_deleteSurfaceLater = true;
        m_control->release();
    }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    UC1 *m_control;
};

} // namespace rimbo
