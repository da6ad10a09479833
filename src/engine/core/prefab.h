#pragma once
// Templates: a dormant object tree that is copied into the scene by Instantiate.
// A template never runs callbacks; its identity is the Prefab itself.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/world.h"

namespace Engine {

class Prefab : public std::enable_shared_from_this<Prefab> {
 public:
  using Builder = std::function<void(GameObject& root)>;
  /// Builds the template once; the builder adds components and children to the root.
  static std::shared_ptr<Prefab> Create(std::string name, const Builder& build);

  const std::string& Name() const { return _name; }
  /// The template's root, for reading its components (never for changing a live game).
  GameObject& Root() const { return *_root; }

  Prefab(const Prefab&) = delete;
  Prefab& operator=(const Prefab&) = delete;
  ~Prefab();

 private:
  explicit Prefab(std::string name);
  std::string _name;
  ObjectStore _store;
  GameObject* _root = nullptr;
};

using PrefabRef = std::shared_ptr<const Prefab>;

/// Copies the template into the scene at a world position and z rotation, under an optional
/// parent. Creation and enable callbacks of the copy run inside this call; Start runs later.
GameObject* Instantiate(const Prefab& prefab, Vector2 position, float rotation = 0, Transform* parent = nullptr);
/// Null-safe form: logs and returns null for an empty reference.
GameObject* Instantiate(const PrefabRef& prefab, Vector2 position, float rotation = 0, Transform* parent = nullptr);
/// Copies a live object (or a template root); the copy's run-time state starts fresh.
GameObject* Instantiate(const GameObject& original, Vector2 position, float rotation = 0, Transform* parent = nullptr);

}  // namespace Engine
