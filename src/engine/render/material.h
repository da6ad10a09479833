#pragma once
// Shader parameters. A Material is shared by many renderers (so they keep batching);
// a MaterialPropertyBlock holds one renderer's own values, which win over the material's.
// The sprite back end honours the float "_FlashAmount" (0 normal, 1 white).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Engine {

/// Named float and colour values.
class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
  /// The value, or `fallback` when unset.
  float GetFloat(std::string_view name, float fallback = 0.f) const;
  bool HasFloat(std::string_view name) const { return _floats.find(std::string(name)) != _floats.end(); }
  void SetColor(std::string_view name, const Color& value) { _colors[std::string(name)] = value; }
  Color GetColor(std::string_view name, const Color& fallback = Color::White()) const;
  bool HasColor(std::string_view name) const { return _colors.find(std::string(name)) != _colors.end(); }
  void Clear() { _floats.clear(); _colors.clear(); }
  bool IsEmpty() const { return _floats.empty() && _colors.empty(); }

 private:
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, Color, std::less<>> _colors;
};

class Material;
using MaterialRef = std::shared_ptr<Material>;

class Material {
 public:
  static constexpr const char* FLASH_AMOUNT = "_FlashAmount";
  /// A material named `name` using the shader called `shader` (shaders are looked up by the back end).
  static MaterialRef Create(std::string name, std::string shader);

  const std::string& Name() const { return _name; }
  const std::string& ShaderName() const { return _shader; }
  /// Defaults shared by every renderer using this material.
  MaterialPropertyBlock& Properties() { return _properties; }
  const MaterialPropertyBlock& Properties() const { return _properties; }

  Material(std::string name, std::string shader) : _name(std::move(name)), _shader(std::move(shader)) {}

 private:
  std::string _name;
  std::string _shader;
  MaterialPropertyBlock _properties;
};

}  // namespace Engine
