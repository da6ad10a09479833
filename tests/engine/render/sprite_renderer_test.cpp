/*
 * Checks how a sprite renderer turns its sprite, transform, flips and draw mode into a world-space
 * box, where its flash amount comes from, and how sprites and textures are created, cached and
 * painted late. The bounds tests mostly go through one helper that builds an object with a sprite
 * of known size, so the expected corners can be worked out by hand. The last three tests use
 * sprites and textures directly, without a renderer, and read the log where bad input is refused
 * or corrected.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "render_test_fixture.h"

namespace Engine {
namespace {

class SpriteRendererTest : public RenderTest {
 protected:
  // 64 x 32 pixels at 32 px per unit: 2 x 1 units.
  SpriteRenderer* Make(Vector2 pivot, Vector2 pos = {}, Vector2 scale = {1, 1}, float rot = 0) {
    GameObject* go = CreateGameObject("Sprite");
    go->GetTransform().SetPosition(pos);
    go->GetTransform().SetLocalScale(scale);
    go->GetTransform().SetLocalRotation(rot);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(Sprite::Create(SolidTexture(64, 32, {255, 255, 255, 255}), {"s", {}, pivot, 32}));
    return sr;
  }
};

// Corners are compared within 1e-5 because turning a box in float arithmetic can leave it slightly
// off its exact corners.
void ExpectRect(const Rect& r, Vector2 mn, Vector2 mx) {
  EXPECT_NEAR(r.Min().x, mn.x, 1e-5f);
  EXPECT_NEAR(r.Min().y, mn.y, 1e-5f);
  EXPECT_NEAR(r.Max().x, mx.x, 1e-5f);
  EXPECT_NEAR(r.Max().y, mx.y, 1e-5f);
}

TEST_F(SpriteRendererTest, BoundsFollowPivotScaleRotationAndFlip) {
  struct Case {
    const char* name;
    Vector2 pivot, pos, scale;
    float rot;
    bool flipX, flipY;
    Vector2 mn, mx;
  };
  // The pivot is a fraction of the sprite's size: centred at (1, 1), the 2 x 1 box runs from 1 - 1
  // = 0 to 2 in x and from 0.5 to 1.5 in y. Mirroring about a corner pivot gives x from -2 to 0,
  // and the minimum must still be the smaller corner. A quarter turn swaps the half sizes 1 and
  // 0.5.
  const Case cases[] = {
      {"centre", {0.5f, 0.5f}, {1, 1}, {1, 1}, 0, false, false, {0, 0.5f}, {2, 1.5f}},
      {"bottom-left pivot", {0, 0}, {1, 1}, {1, 1}, 0, false, false, {1, 1}, {3, 2}},
      {"scaled", {0, 0}, {0, 0}, {2, 3}, 0, false, false, {0, 0}, {4, 3}},
      {"negative scale mirrors", {0, 0}, {0, 0}, {-1, 1}, 0, false, false, {-2, 0}, {0, 1}},
      {"flip x mirrors about the pivot", {0, 0}, {0, 0}, {1, 1}, 0, true, false, {-2, 0}, {0, 1}},
      {"flip y mirrors about the pivot", {0, 0}, {0, 0}, {1, 1}, 0, false, true, {0, -1}, {2, 0}},
      {"centred flip keeps the box", {0.5f, 0.5f}, {0, 0}, {1, 1}, 0, true, true, {-1, -0.5f}, {1, 0.5f}},
      {"quarter turn", {0.5f, 0.5f}, {0, 0}, {1, 1}, 90, false, false, {-0.5f, -1}, {0.5f, 1}},
  };
  for (const Case& c : cases) {
    // Adds the row's name to failures raised inside ExpectRect, which would otherwise look the
    // same for every row.
    SCOPED_TRACE(c.name);
    SpriteRenderer* sr = Make(c.pivot, c.pos, c.scale, c.rot);
    sr->SetFlipX(c.flipX);
    sr->SetFlipY(c.flipY);
    ExpectRect(sr->Bounds(), c.mn, c.mx);
  }
}

TEST_F(SpriteRendererTest, BoundsOfChildIncludeParentScaleAndTiledSize) {
  GameObject* parent = CreateGameObject("Parent");
  parent->GetTransform().SetLocalScale({2, 2});
  parent->GetTransform().SetPosition({10, 0});
  SpriteRenderer* sr = Make({0.5f, 0.5f});
  // Passing false leaves the child's local values alone, so it moves to the parent at (10, 0) and
  // takes on its scale: 2 x 1 becomes 4 x 2, from 8 to 12 and from -1 to 1.
  sr->GetTransform().SetParent(&parent->GetTransform(), false);
  ExpectRect(sr->Bounds(), {8, -1}, {12, 1});

  sr->SetDrawMode(SpriteDrawMode::Tiled);
  // In tiled mode the set size replaces the sprite's own, and the parent's scale still applies: 5
  // x 3 becomes 10 x 6 around (10, 0).
  sr->SetSize({5, 3});
  ExpectRect(sr->Bounds(), {5, -3}, {15, 3});
}

// With no sprite there is no size, so both corners fall on the object's position and not on the
// origin.
TEST_F(SpriteRendererTest, EmptyRendererHasZeroBoundsAtItsPosition) {
  GameObject* go = CreateGameObject("Empty");
  go->GetTransform().SetPosition({3, 4});
  auto* sr = go->AddComponent<SpriteRenderer>();
  ExpectRect(sr->Bounds(), {3, 4}, {3, 4});
}

TEST_F(SpriteRendererTest, FlashComesFromTheBlockOverTheMaterial) {
  SpriteRenderer* sr = Make({0.5f, 0.5f});
  EXPECT_FLOAT_EQ(sr->FlashAmount(), 0.f);
  MaterialRef mat = Material::Create("SpriteFlash (Shared)", "Sprites/Flash");
  mat->Properties().SetFloat(Material::FLASH_AMOUNT, 0.25f);
  sr->SetSharedMaterial(mat);
  EXPECT_FLOAT_EQ(sr->FlashAmount(), 0.25f);
  MaterialPropertyBlock block;
  sr->GetPropertyBlock(block);
  // The block wins over the material's 0.25, and a value above 1 is capped, so 3 reads as 1.
  block.SetFloat(Material::FLASH_AMOUNT, 3.f);
  sr->SetPropertyBlock(block);
  EXPECT_FLOAT_EQ(sr->FlashAmount(), 1.f);
}

TEST_F(SpriteRendererTest, SpriteCreationRejectsBadInputAndClipsRegions) {
  LogCapture log;
  EXPECT_EQ(Sprite::Create(nullptr, {.Name = "none"}), nullptr);
  TextureRef tex = SolidTexture(16, 16, {});
  // The size in units is pixels divided by this number, so zero is refused.
  EXPECT_EQ(Sprite::Create(tex, {.Name = "zero", .PixelsPerUnit = 0}), nullptr);
  EXPECT_TRUE(log.Contains("[Sprite] Cannot create sprite 'none' without a texture"));
  EXPECT_TRUE(log.Contains("[Sprite] Cannot create sprite 'zero'"));
  // The region starts at pixel 8 of 16, so only 8 of its 32 pixels are left; at 16 pixels per unit
  // that is 0.5 units.
  SpriteRef clipped = Sprite::Create(tex, {"clip", {8, 8, 32, 32}, {0.5f, 0.5f}, 16});
  ASSERT_NE(clipped, nullptr);
  EXPECT_FLOAT_EQ(clipped->Region().width, 8.f);
  EXPECT_FLOAT_EQ(clipped->Size().x, 0.5f);
}

TEST_F(SpriteRendererTest, CacheMakesNamedArtOnce) {
  int painted = 0;
  auto paint = [&] {
    ++painted;
    return Image(1, 1, {255, 255, 255, 255});
  };
  TextureRef a = TextureCache::GetOrCreateTexture("FilledSquare_1x1", paint, {"", FilterMode::Point});
  // The name alone finds the entry: the painter does not run again, and the Point filter from the
  // first call stands although this call gives no options.
  TextureRef b = TextureCache::GetOrCreateTexture("FilledSquare_1x1", paint);
  EXPECT_EQ(a, b);
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(a->Name(), "FilledSquare_1x1");
  EXPECT_EQ(a->Filter(), FilterMode::Point);
  SpriteRef s = TextureCache::GetOrCreateSprite("FilledSquare_1x1", a, {"", {}, {0.5f, 0.5f}, 1});
  EXPECT_EQ(TextureCache::FindSprite("FilledSquare_1x1"), s);
  // Cached art outlives the world, so the same texture is still found after the reset.
  World::Reset();
  EXPECT_EQ(TextureCache::FindTexture("FilledSquare_1x1"), a);
}

// A deferred texture is sized at once and painted at its first read, once; a painting of
// the wrong size cannot change the size its sprites were cut for.
TEST_F(SpriteRendererTest, DeferredTexturesPaintOnFirstReadAtTheirGivenSize) {
  int painted = 0;
  TextureRef tex = Texture::CreateDeferred(4, 2, [&] {
    ++painted;
    return Image(4, 2, {10, 20, 30, 255});
  }, {"Lazy"});
  SpriteRef s = Sprite::Create(tex);
  ASSERT_NE(s, nullptr);
  // Cutting the sprite needs only the stated size. Four pixels giving 0.04 units shows a default
  // of 100 pixels per unit.
  EXPECT_EQ(s->Size(), (Vector2{0.04f, 0.02f}));
  EXPECT_EQ(painted, 0);
  EXPECT_TRUE(tex->IsDeferred());
  EXPECT_EQ(tex->Pixels().GetPixel(3, 1), (Rgba8{10, 20, 30, 255}));
  EXPECT_EQ(tex->Pixels().Width(), 4);
  EXPECT_EQ(painted, 1);
  EXPECT_FALSE(tex->IsDeferred());

  LogCapture cap;
  // The 5 x 1 painting is fitted into 3 x 3: pixel (2, 0) is covered and opaque, while (2, 2) lies
  // outside it and stays transparent.
  TextureRef wrong = Texture::CreateDeferred(3, 3, [] { return Image(5, 1, {255, 255, 255, 255}); }, {"Wrong"});
  const Image& fitted = wrong->Pixels();
  EXPECT_EQ(fitted.Width(), 3);
  EXPECT_EQ(fitted.Height(), 3);
  EXPECT_EQ(fitted.GetPixel(2, 0).a, 255);
  EXPECT_EQ(fitted.GetPixel(2, 2).a, 0);
  EXPECT_TRUE(cap.Contains("[Texture] Texture 'Wrong' was painted 5 x 1 pixels instead of 3 x 3"));

  // A size of 0 cannot be deferred, so the texture is ready at once, one pixel wide, and the log
  // names it.
  TextureRef none = Texture::CreateDeferred(0, 4, [] { return Image(1, 1); }, {"Sizeless"});
  EXPECT_EQ(none->Width(), 1);
  EXPECT_FALSE(none->IsDeferred());
  EXPECT_TRUE(cap.Contains("Sizeless"));
}

}  // namespace
}  // namespace Engine
