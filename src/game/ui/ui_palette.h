#pragma once
// The colours the game's screens share.
#include "engine/core/math.h"

namespace Project::UI::Palette {
inline constexpr Engine::Color MENU_BACKDROP = Engine::Color::Hex(0x1B2A49);
inline constexpr Engine::Color PANEL = Engine::Color::Hex(0x0E1626, 0.85f);
inline constexpr Engine::Color TITLE = Engine::Color::Hex(0xFFD54A);
inline constexpr Engine::Color SUBTLE_TEXT = Engine::Color::Hex(0xB8C4DA);
inline constexpr Engine::Color XP = Engine::Color::Hex(0x9BE36B);
// The experience bar's fill: deep enough that the white figures on it read at phone size.
inline constexpr Engine::Color XP_BAR = Engine::Color::Hex(0x2A7A32);
inline constexpr Engine::Color COIN = Engine::Color::Hex(0xFFC93C);
inline constexpr Engine::Color GEM = Engine::Color::Hex(0x6FD3FF);
inline constexpr Engine::Color PLAY_BUTTON = Engine::Color::Hex(0xE8542F);
inline constexpr Engine::Color BUTTON = Engine::Color::Hex(0x3B6FD8);
inline constexpr Engine::Color WIN = Engine::Color::Hex(0x7BE05A);
inline constexpr Engine::Color LOSE = Engine::Color::Hex(0xE04A3A);
inline constexpr Engine::Color PLAYER_SIDE = Engine::Color::Hex(0x3B8BFF);
inline constexpr Engine::Color ENEMY_SIDE = Engine::Color::Hex(0xFF4B3E);
}  // namespace Project::UI::Palette
