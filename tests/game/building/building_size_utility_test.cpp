/*
 * Checks how a building's artwork is scaled to its grid cells, for no sprite, one sprite and
 * several. Each test builds a small object tree, calls ApplyGridScale on the root and compares the
 * local scales with hand-worked values. A lone sprite is fitted to the whole footprint, while
 * several pieces are each fitted to one unit and the root carries the cell size.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/building/building_size_utility.h"

using namespace Project::Building;

namespace {

// A sprite of w x h world units (100 pixels per unit), pivot in the middle.
Engine::SpriteRef SpriteOf(int w, int h) {
  return Engine::Sprite::Create(Engine::Texture::Create(Engine::Image(w * 100, h * 100)), {"Test"});
}

class SizeUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::World::Reset(); }
  void TearDown() override { Engine::World::Reset(); }
};

TEST_F(SizeUtilityTest, NoArtworkTakesTheCellSize) {
  auto* root = Engine::CreateGameObject("Bare");
  // With no sprite to measure, the root takes the plain cell size on both axes; the 2 x 2
  // footprint does not enlarge it.
  BuildingSizeUtility::ApplyGridScale(root->GetTransform(), 0.6f, {2, 2}, 1);
  EXPECT_EQ(root->GetTransform().LocalScale(), Engine::Vector2(0.6f, 0.6f));
  EXPECT_EQ(BuildingSizeUtility::CombineBounds({}).width, 0);
}

TEST_F(SizeUtilityTest, OnePieceFitsTheSpanKeepingItsAspect) {
  auto* root = Engine::CreateGameObject("Tower");
  // Were this scale left in, the sprite would measure 6 x 12 and the result would be 0.5 / 12,
  // about 0.042.
  root->GetTransform().SetLocalScale({3, 3});  // reset before measuring
  root->AddComponent<Engine::SpriteRenderer>()->SetSprite(SpriteOf(2, 4));
  BuildingSizeUtility::ApplyGridScale(root->GetTransform(), 0.5f, {2, 1}, 1);
  // 2 x 1 cells of 0.5 = 1 x 0.5 world units; a 2 x 4 sprite fits by its height: 0.5 / 4.
  EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, 0.125f);
  // One factor serves both axes, the smaller of 1 / 2 for the width and 0.5 / 4 for the height, so
  // the sprite is not stretched.
  EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().y, 0.125f);
}

TEST_F(SizeUtilityTest, SeveralPiecesFitOneCellUnitEach) {
  auto* root = Engine::CreateGameObject("Wall");
  auto* a = root->CreateChild("A");
  a->AddComponent<Engine::SpriteRenderer>()->SetSprite(SpriteOf(2, 1));
  auto* b = root->CreateChild("B");
  b->GetTransform().SetLocalPosition({1, 0});
  b->AddComponent<Engine::SpriteRenderer>()->SetSprite(SpriteOf(4, 4));
  BuildingSizeUtility::ApplyGridScale(root->GetTransform(), 0.8f, {2, 1}, 1);
  // The longer side decides for each piece: 1 / 2 for the 2 x 1 sprite and 1 / 4 for the 4 x 4
  // one. With the root at 0.8, each then spans 0.8 world units, one cell.
  EXPECT_FLOAT_EQ(a->GetTransform().LocalScale().x, 0.5f);
  EXPECT_FLOAT_EQ(b->GetTransform().LocalScale().x, 0.25f);
  EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, 0.8f);
  Engine::Rect all = BuildingSizeUtility::CombineBounds(root->GetComponentsInChildren<Engine::SpriteRenderer>());
  EXPECT_GT(all.width, 0);
}

}  // namespace
