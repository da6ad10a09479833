#include "game/content/art/palette.h"

namespace Project::Content::Palette {

TeamColors Team(Combat::UnitOwner owner) {
  if (owner == Combat::UnitOwner::Enemy)
    return {Engine::Color::Hex(0xD9423B), Engine::Color::Hex(0x8C221D), Engine::Color::Hex(0xF5988C)};
  return {Engine::Color::Hex(0x3B7FE0), Engine::Color::Hex(0x21479C), Engine::Color::Hex(0x8FC0F7)};
}

}  // namespace Project::Content::Palette
