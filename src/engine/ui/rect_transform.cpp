/*
 * Computes element rectangles from anchors, pivot and size delta, and keeps each Transform's local
 * position in step with them. Sizes are cached per element and checked against a shared epoch, the
 * parent and the window size, so a change costs one counter bump and sizes are worked out again
 * when next read. The setters first adopt a pending Transform move, then change their fields, then
 * call SyncSelf. World-space queries run SyncTransform first, because a world position depends on
 * the whole ancestor chain.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace Engine {

namespace {
Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

void RectTransform::Awake() {
  // Whatever the Transform holds now is a plain position, not a move to adopt.
  _lastWritten = GetTransform().LocalPosition();
  // Children may have cached that their parent has no RectTransform; their parent Transform is
  // unchanged, so only a new epoch makes them look again.
  InvalidateSizes();
  SyncSelf();
}

// Other elements' caches may hold a raw pointer to this one; the new epoch keeps them from using
// it.
void RectTransform::OnDestroy() { InvalidateSizes(); }

void RectTransform::SetSizeFields(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta) {
  // Writing equal values keeps the epoch, so repeated layout passes don't discard every element's
  // cached size.
  if (anchorMin == _anchorMin && anchorMax == _anchorMax && sizeDelta == _sizeDelta) return;
  _anchorMin = anchorMin;
  _anchorMax = anchorMax;
  _sizeDelta = sizeDelta;
  InvalidateSizes();
}

// AnchoredPosition() is called for its side effect: a pending Transform move must be measured
// against the old anchors, before the reference point shifts.
void RectTransform::SetAnchorMin(Vector2 v) { AnchoredPosition(); SetSizeFields(v, _anchorMax, _sizeDelta); SyncSelf(); }
void RectTransform::SetAnchorMax(Vector2 v) { AnchoredPosition(); SetSizeFields(_anchorMin, v, _sizeDelta); SyncSelf(); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  AnchoredPosition();
  SetSizeFields(min, max, _sizeDelta);
  SyncSelf();
}
void RectTransform::SetPivot(Vector2 v) { AnchoredPosition(); _pivot = v; SyncSelf(); }
void RectTransform::SetSizeDelta(Vector2 v) { AnchoredPosition(); SetSizeFields(_anchorMin, _anchorMax, v); SyncSelf(); }

Vector2 RectTransform::AnchoredPosition() const {
  // A move made on the Transform (a tween of the local position, a reparent that kept
  // the world position) is taken as the new position relative to the anchors.
  if (HasGameObject() && ParentRect()) {
    Vector2 cur = GetTransform().LocalPosition();
    // A parent resize alone leaves the Transform at _lastWritten, so the anchored position
    // survives it and SyncSelf moves the Transform instead.
    if (cur != _lastWritten) {
      _anchoredPosition = cur - AnchorReferencePoint();
      _lastWritten = cur;
    }
  }
  return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  AnchoredPosition();
  _anchoredPosition = v;
  SyncSelf();
}

// With size delta (100, 100), a centred pivot and anchored position (10, 0), the offsets are (-40,
// -50) and (60, 50).
Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Scale(_sizeDelta, _pivot); }
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + Scale(_sizeDelta, Vector2::One() - _pivot); }

void RectTransform::SetOffsetMin(Vector2 v) {
  // The opposite corner must stay put, so the size shrinks by the offset and the pivot takes its
  // share. Moving the left offset from -40 to -30 with a centred pivot cuts a width delta of 100
  // to 90 and shifts x from 10 to 15; the right offset stays 15 + 45 = 60.
  Vector2 offset = v - OffsetMin();
  SetSizeFields(_anchorMin, _anchorMax, _sizeDelta - offset);
  _anchoredPosition += Scale(offset, Vector2::One() - _pivot);
  SyncSelf();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - OffsetMax();
  SetSizeFields(_anchorMin, _anchorMax, _sizeDelta + offset);
  _anchoredPosition += Scale(offset, _pivot);
  SyncSelf();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  AnchoredPosition();
  Vector2 parent = ParentSize();
  Vector2 delta = _sizeDelta;
  // The anchors already span part of the parent: full-width anchors in a parent 400 wide need a
  // delta of -100 for a width of 300.
  if (axis == RectAxis::Horizontal)
    delta.x = size - parent.x * (_anchorMax.x - _anchorMin.x);
  else
    delta.y = size - parent.y * (_anchorMax.y - _anchorMin.y);
  SetSizeFields(_anchorMin, _anchorMax, delta);
  SyncSelf();
}

bool RectTransform::CacheValid() const {
  const Transform* parent = HasGameObject() ? GetTransform().Parent() : nullptr;
  return _cache.Epoch == LayoutEpoch() && _cache.Parent == parent && _cache.ScreenW == Screen::Width() &&
         _cache.ScreenH == Screen::Height();
}

void RectTransform::Refresh() const {
  // Sizes change only through the setters (which bump the epoch), a new parent or a new window size.
  _cache.Epoch = LayoutEpoch();
  _cache.ScreenW = Screen::Width();
  _cache.ScreenH = Screen::Height();
  _cache.Parent = HasGameObject() ? GetTransform().Parent() : nullptr;
  _cache.ParentRect = _cache.Parent ? _cache.Parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
  if (RectTransform* parent = _cache.ParentRect) {
    // Size() refreshes a stale parent in turn, so one read resolves the chain up to the root.
    _cache.Size = Scale(parent->Size(), _anchorMax - _anchorMin) + _sizeDelta;
  } else if (Canvas* canvas = HasGameObject() ? GetGameObject().GetComponent<Canvas>() : nullptr;
             canvas && canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay) {
    // An overlay canvas at the root takes its size from the canvas, and its own size delta is
    // ignored.
    _cache.Size = canvas->RootSize();
  } else {
    _cache.Size = _sizeDelta;
  }
}

RectTransform* RectTransform::ParentRect() const {
  if (!HasGameObject()) return nullptr;
  if (!CacheValid()) Refresh();
  return _cache.ParentRect;
}

void RectTransform::InvalidateSizes() { ++LayoutEpoch(); }

// Starts at 1 while a new SizeCache holds 0, so an element's first read computes its size.
unsigned& RectTransform::LayoutEpoch() {
  static unsigned epoch = 1;
  return epoch;
}

Canvas* RectTransform::GetCanvas() const {
  return HasGameObject() ? GetGameObject().GetComponentInParent<Canvas>(true) : nullptr;
}

Vector2 RectTransform::ParentSize() const {
  RectTransform* parent = ParentRect();
  return parent ? parent->Size() : Vector2{};
}

Rect RectTransform::GetRect() const {
  if (!CacheValid()) Refresh();
  Vector2 size = _cache.Size;
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReferencePoint() const {
  RectTransform* parent = ParentRect();
  if (!parent) return {};
  Rect pr = parent->GetRect();
  // Stretched anchors are interpolated by the pivot: anchors 0 to 1 with pivot 0.5 refer to the
  // parent's middle, while equal anchors give that point whatever the pivot.
  Vector2 ref = _anchorMin + Scale(_anchorMax - _anchorMin, _pivot);
  return pr.Min() + Scale(pr.Size(), ref);
}

Vector2 RectTransform::ComputedLocalPosition() const {
  if (!ParentRect()) return GetTransform().LocalPosition();
  return AnchorReferencePoint() + _anchoredPosition;
}

void RectTransform::SyncSelf() const {
  if (!HasGameObject()) return;
  // Without a parent rectangle there is nothing to anchor to; a canvas places its own root, and
  // other roots keep their Transform position.
  if (!ParentRect()) {
    if (Canvas* canvas = GetGameObject().GetComponent<Canvas>()) canvas->DriveRootRect();
    return;
  }
  // Must come before the wanted position is computed, or a tween's move would be overwritten with
  // the old layout position.
  AnchoredPosition();
  Vector2 want = ComputedLocalPosition();
  Transform& t = GetTransform();
  if (t.LocalPosition() != want) t.SetLocalPosition(want);
  _lastWritten = want;
}

void RectTransform::SyncTransform() const {
  // Top-down: a child's position depends on its parent's rectangle only, but the
  // world position depends on every ancestor's Transform.
  std::vector<const RectTransform*> chain;
  // Collected from this element up to the root, then walked in reverse.
  for (const RectTransform* r = this; r; r = r->ParentRect()) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncSelf();
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
  SyncTransform();
  Rect r = GetRect();
  Affine2 m = GetTransform().LocalToWorld();
  return {m.Apply(r.Min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.Max()), m.Apply({r.x + r.width, r.y})};
}

namespace {
// Takes the minimum and maximum over all four points, since rotation or a negative scale can put
// any corner at an extreme.
Rect Bounds(const std::array<Vector2, 4>& pts) {
  Vector2 mn = pts[0], mx = pts[0];
  for (const Vector2& p : pts) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  return Rect::FromMinMax(mn, mx);
}
}  // namespace

Rect RectTransform::ScreenRect() const {
  auto corners = WorldCorners();
  if (Canvas* canvas = GetCanvas())
    for (Vector2& p : corners) p = canvas->WorldToScreen(p);
  return Bounds(corners);
}

Rect RectTransform::CanvasRect() const {
  auto corners = WorldCorners();
  Canvas* canvas = GetCanvas();
  Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
  if (root) {
    Affine2 inv = root->GetTransform().LocalToWorld().Inverse();
    for (Vector2& p : corners) p = inv.Apply(p);
  }
  return Bounds(corners);
}

bool RectTransform::WorldToLocal(Vector2 world, Vector2& local) const {
  SyncTransform();
  Affine2 m = GetTransform().LocalToWorld();
  // A determinant near zero means the matrix has no usable inverse; `local` is left untouched.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  local = m.Inverse().Apply(world);
  return true;
}

Vector2 RectTransform::WorldPosition() const {
  SyncTransform();
  return GetTransform().Position();
}

}  // namespace Engine
