#pragma once
// The colours of the game's look: each side's team colours and the shared materials.
#include "engine/core/math.h"
#include "game/core/unit_owner.h"

namespace Project::Content::Palette {

/// A side's colours: banners, tunics, roofs.
struct TeamColors {
  Engine::Color Main;
  Engine::Color Dark;
  Engine::Color Light;
};

/// Blue for the player, red for the enemy.
TeamColors Team(Combat::UnitOwner owner);

inline constexpr Engine::Color INK = Engine::Color::Hex(0x2B2233);
inline constexpr Engine::Color SKIN = Engine::Color::Hex(0xF2C29B);
inline constexpr Engine::Color SKIN_SHADE = Engine::Color::Hex(0xD9976F);
inline constexpr Engine::Color STEEL = Engine::Color::Hex(0xB8C3CF);
inline constexpr Engine::Color STEEL_DARK = Engine::Color::Hex(0x76808F);
inline constexpr Engine::Color IRON = Engine::Color::Hex(0x4A4F5A);
inline constexpr Engine::Color WOOD = Engine::Color::Hex(0x9A6235);
inline constexpr Engine::Color WOOD_DARK = Engine::Color::Hex(0x6B3F22);
inline constexpr Engine::Color LEATHER = Engine::Color::Hex(0x7E5233);
inline constexpr Engine::Color GOLD = Engine::Color::Hex(0xF5C542);
inline constexpr Engine::Color GOLD_DARK = Engine::Color::Hex(0xC08A1E);
inline constexpr Engine::Color STONE = Engine::Color::Hex(0xB9B2A6);
inline constexpr Engine::Color STONE_DARK = Engine::Color::Hex(0x857D72);
inline constexpr Engine::Color GRASS = Engine::Color::Hex(0x6CC24A);
inline constexpr Engine::Color GRASS_DARK = Engine::Color::Hex(0x3F8F33);
inline constexpr Engine::Color EARTH = Engine::Color::Hex(0x9B6B43);
inline constexpr Engine::Color EARTH_DARK = Engine::Color::Hex(0x6E4A2E);
inline constexpr Engine::Color WHITE = Engine::Color::Hex(0xFFFFFF);

}  // namespace Project::Content::Palette
