#pragma once
// Fresh world, default screen and no cached art for every render test.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/render/texture_cache.h"

namespace Engine {

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Screen::ResetToDefault();
    TextureCache::Clear();
  }
  void TearDown() override {
    World::Reset();
    Screen::ResetToDefault();
  }
};

/// A solid texture of the given size.
inline TextureRef SolidTexture(int w, int h, Rgba8 color, FilterMode filter = FilterMode::Point) {
  return Texture::Create(Image(w, h, color), {"solid", filter, WrapMode::Clamp});
}

}  // namespace Engine
