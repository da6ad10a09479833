/*
 * Converts between world units and screen pixels from the camera's position and its half-height.
 * The height sets the scale and the width follows from the screen's aspect, so a wider window
 * shows more to the sides. Cameras join and leave one shared list in OnEnable and OnDisable, which
 * AllEnabled filters and sorts afresh on each call and Main searches in that order.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/enabled_list.h"
#include "engine/render/screen.h"

namespace Engine {

namespace {
EnabledList<Camera>& EnabledCameras() {
  static EnabledList<Camera> list;
  return list;
}
}  // namespace

// The floor keeps the divisor in PixelsPerUnit above zero.
void Camera::SetOrthographicSize(float size) { _orthographicSize = std::max(size, 0.0001f); }

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

// A half-height of 5 on a screen 1080 pixels high gives 1080 / 10 = 108.
float Camera::PixelsPerUnit() const { return Screen::Height() / (2.f * _orthographicSize); }

Rect Camera::WorldRect() const {
  Vector2 c = GetTransform().Position();
  float h = _orthographicSize, w = _orthographicSize * Aspect();
  return {c.x - w, c.y - h, 2 * w, 2 * h};
}

Affine2 Camera::WorldToScreenMatrix() const {
  // Cameras do not roll: a 2D game keeps the view upright.
  Vector2 c = GetTransform().Position();
  float k = PixelsPerUnit();
  Affine2 m;
  m.a = k;
  m.d = k;
  m.tx = Screen::Width() * 0.5f - c.x * k;
  m.ty = Screen::Height() * 0.5f - c.y * k;
  return m;
}

// Inverts WorldToScreenMatrix by hand, so a change to either mapping must be made in both.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector2 c = GetTransform().Position();
  float k = PixelsPerUnit();
  return {c.x + (screen.x - Screen::Width() * 0.5f) / k, c.y + (screen.y - Screen::Height() * 0.5f) / k,
          GetTransform().Z() + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector2 p = WorldToScreenMatrix().Apply(world.XY());
  return {p.x, p.y, world.z - GetTransform().Z()};
}

void Camera::OnEnable() { EnabledCameras().Add(this); }

void Camera::OnDisable() { EnabledCameras().Remove(this); }

std::vector<Camera*> Camera::AllEnabled() {
  std::vector<Camera*> out;
  for (Camera* c : EnabledCameras().Live())
    if (c->IsActiveAndEnabled()) out.push_back(c);
  // The instance id settles equal depths, so re-enabling a camera does not change its place.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
    if (a->_depth != b->_depth) return a->_depth < b->_depth;
    return a->GetInstanceID() < b->GetInstanceID();
  });
  return out;
}

Camera* Camera::Main() {
  for (Camera* c : AllEnabled())
    if (c->_isMain) return c;
  return nullptr;
}

}  // namespace Engine
