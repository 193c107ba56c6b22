#pragma once

#include <cstdint>

// The codes that the forms runtime's key and mouse events carry.
namespace platform {

// Character codes of KeyPress (KeyAscii).
inline constexpr std::int16_t KeyBack = 8;
inline constexpr std::int16_t KeyTab = 9;
inline constexpr std::int16_t KeyReturn = 13;
inline constexpr std::int16_t KeyEscape = 27;
inline constexpr std::int16_t KeySpace = 32;

// The Button argument of the mouse events: one bit a button.
inline constexpr std::int16_t LeftButton = 1;
inline constexpr std::int16_t RightButton = 2;
inline constexpr std::int16_t MiddleButton = 4;

// The Shift argument of the key and mouse events: one bit a modifier.
inline constexpr std::int16_t ShiftMask = 1;
inline constexpr std::int16_t CtrlMask = 2;
inline constexpr std::int16_t AltMask = 4;

} // namespace platform
