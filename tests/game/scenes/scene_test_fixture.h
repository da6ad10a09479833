/*
 * Gives each test an emptied world, default screen, in-memory store and freshly loaded game data,
 * then steps frames by hand at a fixed 1/60 second. SetUp registers no scenes, so a test calls
 * Register before it loads one.
 */
#pragma once
// The whole game's data and scenes over a fresh world and an in-memory save.
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/store/config_database.h"
#include "engine/store/store.h"
#include "game/scenes/launch_settings.h"
#include "game/scenes/scene_registry.h"

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    Engine::World::Reset();
    Engine::SceneManager::ResetState();
    Engine::Screen::ResetToDefault();
    Engine::Store::UseMemory();
    Engine::Config::Clear();
    auto loaded = Engine::Config::LoadDirectory(CANNONKEEP_DATA_DIR);
    ASSERT_TRUE(loaded.Ok) << loaded.Error;
  }
  void TearDown() override {
    Engine::World::Reset();
    Engine::SceneManager::ResetState();
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
  }
  // Kept apart from SetUp because each test chooses whether the autoplayer runs; the scenes are
  // headless either way.
  void Register(bool autoplay) {
    Project::Scenes::LaunchSettings s;
    s.Autoplay = autoplay;
    s.Headless = true;
    Project::Scenes::RegisterScenes(s);
  }
  Engine::HeadlessDriver driver{1.f / 60.f};
};
