/*
 * Copies object trees into the current world and builds the templates they can come from. The
 * Instantiate overloads all end in the one taking a GameObject, which clones the whole tree
 * switched off, places its root, lets components react to the finished CloneMap and only then
 * activates it. Prefab::Create fills a store owned by the prefab instead of a world, so a template
 * stays apart from the running scene.
 */
#include "engine/core/prefab.h"

#include "engine/core/log.h"

namespace Engine {

Prefab::Prefab(std::string name) : _name(std::move(name)) {}
Prefab::~Prefab() = default;

// Reaches into objects and components for the copy; nothing else needs these.
class InstantiateAccess {
 public:
  // Null means the component carries no cloner; CloneTree then logs a warning and goes on without
  // it.
  static std::unique_ptr<Component> CloneComponent(const Component& c) { return c._cloner ? c._cloner(c) : nullptr; }
  static void Attach(GameObject& go, std::unique_ptr<Component> c, const Component& source) {
    // The source's cloner travels with the new component, so a copy can itself be copied later.
    go.AttachComponent(std::move(c), source._cloner);
  }
  static void CopySourcePrefab(GameObject& copy, const GameObject& original) { copy._sourcePrefab = original._sourcePrefab; }
  static void SetTemplateIdentity(GameObject& root, const std::shared_ptr<Prefab>& p) { root._sourcePrefab = p; }
  static void NotifyCloned(Component& c, const CloneMap& map) { c.OnCloned(map); }
};

namespace {

// Works depth first, with each object created under its already copied parent. Every original and
// its copy are entered in the map, which is complete only when the outermost call returns.
GameObject* CloneTree(const GameObject& src, World& world, Transform* parent, CloneMap& map) {
  GameObject* copy = world.CreateGameObject(src.Name(), parent, /*active=*/false);
  map.Add(&src, copy);
  copy->SetLayer(src.Layer());
  const Transform& st = src.GetTransform();
  Transform& ct = copy->GetTransform();
  ct.SetLocalPosition(st.LocalPosition());
  ct.SetLocalRotation(st.LocalRotation());
  ct.SetLocalScale(st.LocalScale());
  ct.SetZ(st.Z());
  for (const auto& c : src.Components()) {
    // A component already on its way out is dropped silently, without the warning below.
    if (c->IsMarkedForDestruction()) continue;
    std::unique_ptr<Component> cc = InstantiateAccess::CloneComponent(*c);
    if (!cc) {
      Log::Warning("Instantiate", "A component of \"" + src.Name() + "\" cannot be copied and was left out.");
      continue;
    }
    // Must come before Attach, because the move leaves cc empty.
    map.Add(c.get(), cc.get());
    InstantiateAccess::Attach(*copy, std::move(cc), *c);
  }
  for (Transform* child : st.Children()) {
    GameObject* childCopy = CloneTree(child->GetGameObject(), world, &ct, map);
    // The copy's root is still off, so this runs no callbacks yet.
    childCopy->SetActive(child->GetGameObject().ActiveSelf());
  }
  return copy;
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Vector2 position, float rotation, Transform* parent) {
  World& world = World::Current();
  CloneMap map;
  GameObject* copy = CloneTree(original, world, parent, map);
  // Replaces the local position and rotation CloneTree gave the root; its scale and z stay as
  // copied, and the children keep their local values.
  copy->GetTransform().SetPosition(position);
  copy->GetTransform().SetRotation(rotation);
  // Only a copy made from a template takes over the prefab identity here; a copy of a live object
  // does not.
  if (original.IsTemplate()) InstantiateAccess::CopySourcePrefab(*copy, original);
  // Waits until the tree is complete, so a component can look up the counterpart of any copied
  // object, even one cloned after it.
  for (Component* c : copy->GetComponentsInChildren<Component>(true)) InstantiateAccess::NotifyCloned(*c, map);
  // Activate last: the whole copy exists before any creation callback runs.
  copy->SetActive(original.ActiveSelf());
  return copy;
}

GameObject* Instantiate(const Prefab& prefab, Vector2 position, float rotation, Transform* parent) {
  return Instantiate(prefab.Root(), position, rotation, parent);
}

GameObject* Instantiate(const PrefabRef& prefab, Vector2 position, float rotation, Transform* parent) {
  if (!prefab) {
    Log::Warning("Instantiate", "Cannot instantiate an empty template.");
    return nullptr;
  }
  return Instantiate(*prefab, position, rotation, parent);
}

std::shared_ptr<Prefab> Prefab::Create(std::string name, const Builder& build) {
  // The constructor is private, which rules out make_shared. The name is copied here because the
  // next line moves it into the root.
  std::shared_ptr<Prefab> p(new Prefab(name));
  auto root = std::make_unique<GameObject>(std::move(name));
  // Cleared before the builder runs, so components and children are added to a root already marked
  // as outside the world.
  root->_inWorld = false;
  // The store owns the root; _root is just a pointer into it.
  p->_root = p->_store.Add(std::move(root));
  InstantiateAccess::SetTemplateIdentity(*p->_root, p);
  if (build) build(*p->_root);
  return p;
}

}  // namespace Engine
