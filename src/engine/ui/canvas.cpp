/*
 * Sizes overlay canvases to the window, orders canvases for drawing and converts points between
 * the screen and a canvas's space. The topmost canvas of a tree decides render mode and scale for
 * those nested in it, while drawing order comes from the nearest canvas that overrides sorting.
 * DriveRootRect overwrites the Transform of an overlay root but first saves its position and
 * scale, which SetRenderMode puts back.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_renderer.h"

namespace Engine {

void Canvas::Awake() {
  RectTransform::InvalidateSizes();
  GetGameObject().GetOrAddComponent<RectTransform>();
  UIRenderer::Install();
}

void Canvas::OnEnable() { DriveRootRect(); }

void Canvas::OnDestroy() { RectTransform::InvalidateSizes(); }

void Canvas::SetRenderMode(RenderMode mode) {
  _renderMode = mode;
  RectTransform::InvalidateSizes();
  // Only a Transform that DriveRootRect took over has saved values to restore. Clearing the flag
  // makes a later return to overlay mode save them afresh.
  if (mode != RenderMode::ScreenSpaceOverlay && _driven && HasGameObject()) {
    GetTransform().SetLocalScale(_undrivenScale);
    GetTransform().SetLocalPosition(_undrivenPosition);
    _driven = false;
  }
}

void Canvas::SetReferenceResolution(Vector2 r) {
  // The floor of 1 keeps the divisions and logarithms in ScaleFactorFor finite.
  _referenceResolution = {std::max(r.x, 1.f), std::max(r.y, 1.f)};
  RectTransform::InvalidateSizes();
}

void Canvas::SetMatchWidthOrHeight(float m) {
  _match = Mathf::Clamp01(m);
  RectTransform::InvalidateSizes();
}

float Canvas::ScaleFactorFor(Vector2 screenSize) const {
  // Blending in log space keeps a window twice as wide and half as tall at scale 1
  // with an even match, rather than at 1.25.
  float logW = std::log2(std::max(screenSize.x, 1.f) / _referenceResolution.x);
  float logH = std::log2(std::max(screenSize.y, 1.f) / _referenceResolution.y);
  // For a 1080 x 3840 window and the default reference the logs are 0 and 1; an even match gives
  // 0.5, so about 1.41 pixels per unit.
  return std::exp2(Mathf::LerpUnclamped(logW, logH, _match));
}

float Canvas::ScaleFactor() const {
  const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
  if (root->_renderMode != RenderMode::ScreenSpaceOverlay) return 1.f;
  return root->ScaleFactorFor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

Vector2 Canvas::RootSize() const {
  Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  // Uses this canvas's own reference size and match. A 2160 x 3840 window with the defaults has
  // scale 2, which gives 1080 x 1920 units.
  return screen / ScaleFactorFor(screen);
}

void Canvas::SetWorldCamera(Camera* camera) { _worldCamera = Handle<Camera>(camera); }

Camera* Canvas::WorldCamera() const {
  if (Camera* c = _worldCamera.Get()) return c;
  return Camera::Main();
}

bool Canvas::IsWorldSpace() const {
  return const_cast<Canvas*>(this)->RootCanvas()->_renderMode == RenderMode::WorldSpace;
}

Camera* Canvas::EventCamera() const { return IsWorldSpace() ? WorldCamera() : nullptr; }

bool Canvas::IsRootCanvas() const {
  Transform* parent = GetTransform().Parent();
  return !parent || !parent->GetGameObject().GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  // The walk goes on past the first canvas found, since the last one met is the topmost.
  for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
    if (Canvas* c = t->GetGameObject().GetComponent<Canvas>()) root = c;
  return root;
}

Canvas* Canvas::SortingCanvas() {
  for (Transform* t = &GetTransform(); t; t = t->Parent()) {
    Canvas* c = t->GetGameObject().GetComponent<Canvas>();
    if (!c) continue;
    // The root ends the search even without override sorting, as nothing above it can decide the
    // order.
    if (c->_overrideSorting || c->IsRootCanvas()) return c;
  }
  return this;
}

RectTransform* Canvas::GetRectTransform() const { return GetGameObject().GetComponent<RectTransform>(); }

bool Canvas::ScreenToWorld(Vector2 screen, Vector2& world) const {
  if (!IsWorldSpace()) {
    world = screen;
    return true;
  }
  Camera* cam = WorldCamera();
  if (!cam) return false;
  world = cam->ScreenToWorldPoint(Vector3(screen, 0)).XY();
  return true;
}

Vector2 Canvas::WorldToScreen(Vector2 world) const {
  if (!IsWorldSpace()) return world;
  Camera* cam = WorldCamera();
  // Without a camera the point comes back unchanged; ScreenToWorld reports that case by returning
  // false.
  return cam ? cam->WorldToScreenPoint(Vector3(world, 0)).XY() : world;
}

void Canvas::DriveRootRect() const {
  // An overlay root covers the window: centred on it, scaled so that one canvas unit
  // is ScaleFactor pixels. Its Transform is therefore in screen pixels.
  if (_renderMode != RenderMode::ScreenSpaceOverlay || !IsRootCanvas()) return;
  RectTransform* rt = GetRectTransform();
  if (rt && rt->ParentRect()) return;
  Transform& t = GetTransform();
  // Saved on the first drive only: a later call would record the driven values and lose the
  // originals.
  if (!_driven) {
    _driven = true;
    _undrivenPosition = t.LocalPosition();
    _undrivenScale = t.LocalScale();
  }
  Vector2 center{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
  float s = ScaleFactor();
  Vector2 parentScale = t.Parent() ? t.Parent()->LossyScale() : Vector2::One();
  // Dividing by the parent's scale cancels it: for a factor of 2 under a parent scaled 0.5 the
  // local scale is 4. A zero parent scale would divide by zero, so the factor is then used as it
  // is.
  Vector2 wantScale{parentScale.x != 0 ? s / parentScale.x : s, parentScale.y != 0 ? s / parentScale.y : s};
  if (t.LocalScale() != wantScale) t.SetLocalScale(wantScale);
  if (t.Rotation() != 0) t.SetRotation(0);
  if (t.Position() != center) t.SetPosition(center);
  if (rt && rt->_pivot != Vector2{0.5f, 0.5f}) rt->_pivot = {0.5f, 0.5f};
}

std::vector<Canvas*> Canvas::SortedCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : World::Current().FindObjectsByType<Canvas>()) {
    if (!c->IsActiveAndEnabled()) continue;
    // A nested canvas that does not override sorting is left out, as it is drawn as part of the
    // one above.
    if (!c->IsRootCanvas() && !c->_overrideSorting) continue;
    // A disabled canvas above hides the nested ones too.
    bool hidden = false;
    for (Transform* t = c->GetTransform().Parent(); t && !hidden; t = t->Parent())
      if (Canvas* up = t->GetGameObject().GetComponent<Canvas>()) hidden = !up->Enabled();
    if (!hidden) out.push_back(c);
  }
  // World-space canvases draw with the world, before every overlay.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    bool wa = a->IsWorldSpace(), wb = b->IsWorldSpace();
    if (wa != wb) return wa;
    if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder < b->_sortingOrder;
    // The instance id settles equal orders, so the result does not depend on how the world lists
    // its canvases.
    return a->GetInstanceID() < b->GetInstanceID();
  });
  return out;
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* c : World::Current().FindObjectsByType<Canvas>()) {
    if (!c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
    if (RectTransform* rt = c->GetRectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
  }
}

}  // namespace Engine
