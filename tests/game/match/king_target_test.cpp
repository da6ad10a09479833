/*
 * Checks how Kings claim and give up the one slot each side has, which the static lookups read.
 * Creating a King fills the slot for its owner, and destroying it empties the slot only if that
 * King still holds it. A slot must also survive a scene load when its King does.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/match/king_target.h"

using namespace Engine;
using Project::Combat::KingTarget;
using Project::Combat::UnitOwner;

namespace {

class KingTargetTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  KingTarget* MakeKing(UnitOwner owner) { return CreateGameObject("King")->AddComponent<KingTarget>(owner); }
  void DestroyNow(KingTarget* king) {
    Destroy(&king->GetGameObject());
    // Destruction is carried out by the frame, so without this step the slot would still be
    // occupied.
    HeadlessDriver{}.StepFrames(1);
  }
};

TEST_F(KingTargetTest, NewerKingTakesTheSlotAndSurvivesTheOlderOnesDestruction) {
  KingTarget* first = MakeKing(UnitOwner::Player);
  KingTarget* second = MakeKing(UnitOwner::Player);
  EXPECT_EQ(KingTarget::PlayerKing(), second);
  EXPECT_EQ(KingTarget::EnemyKing(), nullptr);

  DestroyNow(first);
  EXPECT_EQ(KingTarget::PlayerKing(), second);
  DestroyNow(second);
  EXPECT_EQ(KingTarget::PlayerKing(), nullptr);
}

TEST_F(KingTargetTest, EnemyKingOfASideIsTheOtherSidesKing) {
  EXPECT_EQ(KingTarget::GetEnemyKingFor(UnitOwner::Player), nullptr);
  KingTarget* player = MakeKing(UnitOwner::Player);
  KingTarget* enemy = MakeKing(UnitOwner::Enemy);
  EXPECT_EQ(KingTarget::GetEnemyKingFor(UnitOwner::Player), enemy);
  EXPECT_EQ(KingTarget::GetEnemyKingFor(UnitOwner::Enemy), player);
  EXPECT_EQ(enemy->Owner(), UnitOwner::Enemy);
}

TEST_F(KingTargetTest, KingKeptAcrossASceneLoadStaysRegistered) {
  SceneManager::Register("KingTestScene", [] {});
  KingTarget* kept = MakeKing(UnitOwner::Enemy);
  // Only this King is kept; the one created next belongs to the scene and goes with it.
  DontDestroyOnLoad(&kept->GetGameObject());
  MakeKing(UnitOwner::Player);
  SceneManager::LoadScene("KingTestScene");
  HeadlessDriver{}.StepFrames(1);
  EXPECT_EQ(KingTarget::EnemyKing(), kept);
  // The player's King went with its scene and cleared its own slot.
  EXPECT_EQ(KingTarget::PlayerKing(), nullptr);
}

}  // namespace
