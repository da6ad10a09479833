#pragma once
// The main menu's services over the game's real data and an in-memory save, with the War
// Room built on a canvas, and a finger that taps and drags through the event system.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/meta/player_card_collection.h"
#include "game/meta/player_deck_manager.h"
#include "game/player/player_profile_manager.h"
#include "game/scenes/menu_scenes.h"
#include "game/ui/ui_factory.h"
#include "game/ui/war_room_controller.h"
#include "game/ui/war_room_view.h"
#include "game/scenes/scene_test_fixture.h"

class MenuScreensTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    Register(false);
    Project::Scenes::EnsureServices();
    driver.StepFrames(1);
  }

  Project::UI::WarRoomController* BuildWarRoom() {
    Engine::GameObject* canvas = Project::UI::UiFactory::CreateCanvas("WarRoomCanvas");
    dragCanvas = Project::UI::UiFactory::CreateCanvas("DragCanvas", 40);
    warRoom = Project::UI::BuildWarRoom(canvas, dragCanvas);
    driver.StepFrames(2);
    return warRoom;
  }

  static Project::Player::PlayerProfileManager* Profiles() { return Project::Player::PlayerProfileManager::Instance(); }
  static Project::Meta::PlayerCardCollection* Collection() { return Project::Meta::PlayerCardCollection::Instance(); }
  static Project::Meta::PlayerDeckManager* Decks() { return Project::Meta::PlayerDeckManager::Instance(); }

  static Engine::GameObject* Find(const std::string& name) { return Engine::World::Current().FindByName(name); }
  template <typename T>
  static T* FindComponent(const std::string& name) {
    Engine::GameObject* go = Find(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  /// Where the object is on screen now (layouts applied first, as a frame's drawing would).
  static Engine::Vector2 CentreOf(const Engine::GameObject& go) {
    Engine::Canvas::ForceUpdateCanvases();
    auto* rect = go.GetComponent<Engine::RectTransform>();
    return rect ? rect->ScreenRect().Center() : Engine::Vector2{};
  }

  void Press(Engine::Vector2 at) { Engine::EventSystem::Current()->ProcessPointer(0, at, Engine::PointerAction::Down); }
  void MoveTo(Engine::Vector2 at) { Engine::EventSystem::Current()->ProcessPointer(0, at, Engine::PointerAction::Move); }
  void Release(Engine::Vector2 at) { Engine::EventSystem::Current()->ProcessPointer(0, at, Engine::PointerAction::Up); }
  void Tap(const Engine::GameObject& go) {
    Engine::Vector2 at = CentreOf(go);
    Press(at);
    Release(at);
    driver.StepFrames(1);
  }
  /// Presses at `from`, waits `holdSeconds`, then moves to `to` in a few steps, a frame apart.
  void DragTo(Engine::Vector2 from, Engine::Vector2 to, float holdSeconds = 0, bool release = true) {
    Press(from);
    if (holdSeconds > 0) driver.StepSeconds(holdSeconds);
    constexpr int STEPS = 6;
    for (int i = 1; i <= STEPS; ++i) {
      MoveTo(from + (to - from) * (static_cast<float>(i) / STEPS));
      driver.StepFrames(1);
    }
    if (release) Release(to);
    driver.StepFrames(1);
  }

  Engine::GameObject* dragCanvas = nullptr;
  Project::UI::WarRoomController* warRoom = nullptr;
};
