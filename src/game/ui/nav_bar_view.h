#pragma once
// Builds the menu's tab bar along the bottom of the menu canvas: three tabs (Battle, War
// Room, Items), each a light tab with its icon and label and a raised gold sibling for the
// active state; War Room and Items can be locked (grey label, padlock). Above the bar sits
// the message a locked tab shows when pressed.
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Project {

class NavButton;
class SectionUnlockConfig;

struct NavBarParts {
  Engine::Handle<Engine::GameObject> Bar;
  Engine::Handle<NavButton> BattleButton;
  Engine::Handle<NavButton> WarDeckButton;
  Engine::Handle<NavButton> ItemsButton;
  Engine::Handle<Engine::GameObject> LockMessagePopup;
};

/// The bar is NAV_BAR_HEIGHT layout units tall; content above it leaves that much room.
NavBarParts BuildNavBar(Engine::GameObject* canvas, const SectionUnlockConfig& config);

inline constexpr float NAV_BAR_HEIGHT = 230;

}  // namespace Project
