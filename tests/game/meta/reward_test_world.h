#pragma once
// A small world for the reward tests: a five-card catalogue, chests and an experience
// curve loaded from text, the long-lived services, and a restart that keeps only what
// was saved.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/store/config_database.h"
#include "engine/store/store.h"
#include "game/meta/card_test_catalogue.h"
#include "game/meta/chest_manager.h"
#include "game/meta/player_card_collection.h"
#include "game/meta/reward_collection_queue.h"
#include "game/meta/reward_manager.h"
#include "game/player/player_profile_manager.h"
#include "game/player/player_xp_manager.h"

namespace RewardTestWorld {

using namespace Project::Meta;
using Project::Player::PlayerProfileManager;
using Project::Player::PlayerXPManager;
using Project::Player::XPConfig;

/// Starters Soldier (attack) and Wall (defense); Knight (attack, rare), Tower (defense,
/// rare) and Giant (attack, epic) start locked.
inline std::string Catalogue() {
  using CardTestCatalogue::Card;
  using CardTestCatalogue::CardJson;
  return "\"CardData\": [" + CardJson(Card{"Soldier", "Attack", "Common", true}) + ", " +
         CardJson(Card{"Wall", "Defense", "Common", true}) + ", " + CardJson(Card{"Knight", "Attack", "Rare"}) + ", " +
         CardJson(Card{"Tower", "Defense", "Rare"}) + ", " + CardJson(Card{"Giant", "Attack", "Epic"}) +
         "], \"CardMetaConfig\": [{\"name\": \"Test\", \"AllCards\": [\"Soldier\", \"Wall\", \"Knight\", \"Tower\", "
         "\"Giant\"]}]";
}

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::World::Reset();
    Engine::Config::Clear();
    store = &Engine::Store::UseMemory();
  }
  void TearDown() override {
    Engine::World::Reset();
    Engine::Config::Clear();
  }

  /// Loads the catalogue plus the given records ("\"ChestConfig\": [...]", ...) and starts the services.
  void Load(const std::string& records, bool withXP = true) {
    std::string text = std::string("{") + Catalogue() + (records.empty() ? "" : ", " + records) + "}";
    auto result = Engine::Config::LoadText(text, "test-rewards.json");
    ASSERT_TRUE(result.Ok) << result.Error;
    this->withXP = withXP;
    StartServices();
  }

  void StartServices() {
    profiles = PlayerProfileManager::Instance();
    auto* go = Engine::World::Current().CreateGameObject("[PlayerCardCollection]");
    collection = go->AddComponent<PlayerCardCollection>(Engine::Config::Find<CardMetaConfig>("Test"));
    chests = ChestManager::Instance();
    queue = RewardCollectionQueue::Instance();
    rewards = RewardManager::Instance();
    xp = nullptr;
    if (withXP) xp = Engine::World::Current().CreateGameObject("[PlayerXPManager]")->AddComponent<PlayerXPManager>();
  }

  /// A new run on what was saved: every object goes and the store drops unsaved writes.
  void Restart() {
    store->SimulateCrash();
    Engine::World::Reset();
    StartServices();
  }

  static const ChestConfig* Chest(const char* name) { return Engine::Config::Find<ChestConfig>(name); }
  bool Unlocked(const char* cardId) const {
    CardInstance* copy = collection->GetCardInstance(cardId);
    return copy && copy->IsUnlocked();
  }

  Engine::MemoryKeyValueStore* store = nullptr;
  bool withXP = true;
  PlayerProfileManager* profiles = nullptr;
  PlayerCardCollection* collection = nullptr;
  ChestManager* chests = nullptr;
  RewardCollectionQueue* queue = nullptr;
  RewardManager* rewards = nullptr;
  PlayerXPManager* xp = nullptr;
};

}  // namespace RewardTestWorld
