#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace Engine {

Affine2 Affine2::operator*(const Affine2& o) const {
  Affine2 r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

Affine2 Affine2::Inverse() const {
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return Affine2{1, 0, 0, 1, -tx, -ty};
  float inv = 1.f / det;
  Affine2 r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine2 Affine2::TRS(Vector2 t, float rotationDegrees, Vector2 s) {
  // Nearly every object in a 2D battle is unrotated: skip the trigonometry.
  if (rotationDegrees == 0.f) return Affine2{s.x, 0, 0, s.y, t.x, t.y};
  float rad = rotationDegrees * Mathf::Deg2Rad;
  float cs = std::cos(rad), sn = std::sin(rad);
  return Affine2{cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

void Transform::SetLocalPosition(Vector2 p) {
  _localPosition = p;
  ++_version;
}

Affine2 Transform::LocalToWorld() const {
  Affine2 m = Affine2::TRS(_localPosition, _localRotation, _localScale);
  for (const Transform* p = _parent; p; p = p->_parent) m = Affine2::TRS(p->_localPosition, p->_localRotation, p->_localScale) * m;
  return m;
}

Vector2 Transform::Position() const {
  if (!_parent) return _localPosition;
  return _parent->LocalToWorld().Apply(_localPosition);
}

void Transform::SetPosition(Vector2 p) {
  _localPosition = _parent ? _parent->LocalToWorld().Inverse().Apply(p) : p;
  ++_version;
}

void Transform::SetLocalRotation(float degrees) {
  _localRotation = degrees;
  ++_version;
}

float Transform::Rotation() const {
  float r = _localRotation;
  for (const Transform* p = _parent; p; p = p->_parent) r += p->_localRotation;
  return r;
}

void Transform::SetRotation(float degrees) {
  SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0.f));
}

void Transform::SetLocalScale(Vector2 s) {
  _localScale = s;
  ++_version;
}

Vector2 Transform::LossyScale() const {
  Vector2 s = _localScale;
  for (const Transform* p = _parent; p; p = p->_parent) s = {s.x * p->_localScale.x, s.y * p->_localScale.y};
  return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Log::Error("Transform", "Cannot parent an object under itself or its own descendant.");
    return;
  }
  _owner->ReparentTo(parent ? &parent->GetGameObject() : nullptr, worldPositionStays);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return _children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->_children) {
      if (c->_owner->Name() == part) {
        next = c;
        break;
      }
    }
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* p = this; p; p = p->_parent)
    if (p == &other) return true;
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

int Transform::SiblingIndex() const {
  if (!_parent) return 0;
  auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
  return static_cast<int>(it - _parent->_children.begin());
}

void Transform::SetAsLastSibling() {
  if (!_parent) return;
  auto& ch = _parent->_children;
  auto it = std::find(ch.begin(), ch.end(), this);
  if (it != ch.end()) {
    ch.erase(it);
    ch.push_back(this);
  }
}

}  // namespace Engine
