/*
 * Looks up named shader values, giving the caller's fallback for unset ones, and creates shared
 * materials. The maps' transparent std::less<> lets find take the string_view without building a
 * string.
 */
#include "engine/render/material.h"

namespace Engine {

float MaterialPropertyBlock::GetFloat(std::string_view name, float fallback) const {
  auto it = _floats.find(name);
  return it == _floats.end() ? fallback : it->second;
}

Color MaterialPropertyBlock::GetColor(std::string_view name, const Color& fallback) const {
  auto it = _colors.find(name);
  return it == _colors.end() ? fallback : it->second;
}

MaterialRef Material::Create(std::string name, std::string shader) {
  return std::make_shared<Material>(std::move(name), std::move(shader));
}

}  // namespace Engine
