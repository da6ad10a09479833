/*
 * Scrolls a content element inside a viewport by drag, wheel, inertia or a normalised position.
 * These paths all end in MoveContentTo, which holds locked axes, clamps to the view and raises the
 * change event. GetGeometry measures the content in the viewport's local space, while positions
 * are set in the content's anchored units, so distances are divided by UnitScale on the way back.
 * Dragging sets the position from the event handlers, and LateUpdate derives a velocity from the
 * movement, then uses it to glide after release.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {

namespace {
// Below this speed (canvas units per second) gliding stops.
constexpr float MIN_GLIDE_SPEED = 1.f;

// Returns the shift that brings the content back to the view's edges, or 0 when it covers the
// view. For a view of 0 to 200, content at 10 to 310 gives -10. Content at 0 to 50 with pivot 1 is
// widened to -150 to 50 and gives 150, so it rests against the upper edge.
float AxisOffset(float cmin, float cmax, float vmin, float vmax, float pivot) {
  float csize = cmax - cmin, vsize = vmax - vmin;
  if (csize < vsize) {
    // Content smaller than the view rests where its pivot puts it.
    float excess = vsize - csize;
    cmin -= excess * pivot;
    cmax += excess * (1 - pivot);
  }
  if (cmin > vmin) return vmin - cmin;
  if (cmax < vmax) return vmax - cmax;
  return 0;
}
}  // namespace

void ScrollRect::SetContent(RectTransform* r) { _content = Handle<RectTransform>(r); }
void ScrollRect::SetViewport(RectTransform* r) { _viewport = Handle<RectTransform>(r); }
RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = _viewport.Get()) return v;
  return GetGameObject().GetComponent<RectTransform>();
}
void ScrollRect::SetDecelerationRate(float r) { _decelerationRate = Mathf::Clamp01(r); }

void ScrollRect::OnCloned(const CloneMap& map) {
  _content = map.Remap(_content);
  _viewport = map.Remap(_viewport);
}

bool ScrollRect::GetGeometry(Geometry& g) const {
  RectTransform* content = _content.Get();
  RectTransform* view = Viewport();
  if (!content || !view) return false;
  g.View = view->GetRect();
  Affine2 toView = view->GetTransform().LocalToWorld().Inverse();
  auto corners = content->WorldCorners();
  Vector2 mn = toView.Apply(corners[0]), mx = mn;
  for (Vector2 c : corners) {
    Vector2 p = toView.Apply(c);
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  g.ContentBounds = Rect::FromMinMax(mn, mx);
  // Anchored units live in the content's parent space.
  Affine2 parentToView = toView;
  if (Transform* parent = content->GetTransform().Parent()) parentToView = toView * parent->LocalToWorld();
  // The lengths of the parent's unit axes seen from the view. At a scale of 2, moving 10 view
  // units takes 5 anchored units.
  g.UnitScale = {Vector2{parentToView.a, parentToView.b}.Magnitude(), Vector2{parentToView.c, parentToView.d}.Magnitude()};
  // A collapsed axis falls back to 1, because callers divide by this scale.
  if (g.UnitScale.x < 1e-6f) g.UnitScale.x = 1;
  if (g.UnitScale.y < 1e-6f) g.UnitScale.y = 1;
  g.ContentPivot = content->Pivot();
  return true;
}

Vector2 ScrollRect::ClampOffset(Vector2 anchored) const {
  Geometry g;
  if (!GetGeometry(g)) return {};
  // The content isn't moved for the test; its measured bounds are shifted to where `anchored`
  // would put them.
  Vector2 shift = anchored - _content->AnchoredPosition();
  Rect b = g.ContentBounds;
  b.x += shift.x * g.UnitScale.x;
  b.y += shift.y * g.UnitScale.y;
  Vector2 off;
  if (_horizontal) off.x = AxisOffset(b.x, b.x + b.width, g.View.x, g.View.x + g.View.width, g.ContentPivot.x) / g.UnitScale.x;
  if (_vertical) off.y = AxisOffset(b.y, b.y + b.height, g.View.y, g.View.y + g.View.height, g.ContentPivot.y) / g.UnitScale.y;
  return off;
}

void ScrollRect::MoveContentTo(Vector2 anchored) {
  RectTransform* content = _content.Get();
  if (!content) return;
  Vector2 cur = content->AnchoredPosition();
  if (!_horizontal) anchored.x = cur.x;
  if (!_vertical) anchored.y = cur.y;
  if (_clamped) anchored += ClampOffset(anchored);
  // Listeners hear only of real movement, not of a push against an end that clamping cancels.
  if (anchored == cur) return;
  content->SetAnchoredPosition(anchored);
  _onValueChanged.Raise(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() const {
  Geometry g;
  if (!GetGeometry(g)) return {};
  auto axis = [](float cmin, float csize, float vmin, float vsize) {
    // 0 shows the content's left or bottom edge, 1 its right or top. Content 500 wide starting at
    // -150 in a view of 200 starting at 0 gives 150 / 300 = 0.5. Content that fits reports 0.
    return csize > vsize ? (vmin - cmin) / (csize - vsize) : 0.f;
  };
  return {axis(g.ContentBounds.x, g.ContentBounds.width, g.View.x, g.View.width),
          axis(g.ContentBounds.y, g.ContentBounds.height, g.View.y, g.View.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  Geometry g;
  if (!GetGeometry(g)) return;
  Vector2 delta;
  if (g.ContentBounds.width > g.View.width)
    delta.x = (g.View.x - Mathf::Clamp01(p.x) * (g.ContentBounds.width - g.View.width) - g.ContentBounds.x) / g.UnitScale.x;
  if (g.ContentBounds.height > g.View.height)
    delta.y = (g.View.y - Mathf::Clamp01(p.y) * (g.ContentBounds.height - g.View.height) - g.ContentBounds.y) / g.UnitScale.y;
  // A leftover glide would carry the content away from the requested position.
  _velocity = {};
  MoveContentTo(_content->AnchoredPosition() + delta);
}

bool ScrollRect::PointerToViewportLocal(const PointerEventData& e, Vector2& local) const {
  RectTransform* view = Viewport();
  if (!view) return false;
  Canvas* canvas = view->GetCanvas();
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.Position, canvas ? canvas->EventCamera() : nullptr, local);
}

// Pressing stops a glide at once, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !_content) return;
  // From the press, so the content stays under the finger across the drag threshold.
  PointerEventData press = e;
  press.Position = e.PressPosition;
  if (!PointerToViewportLocal(press, _pointerStartLocal)) return;
  _contentStart = _content->AnchoredPosition();
  _prevContentPosition = _contentStart;
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  Geometry g;
  Vector2 local;
  if (!_dragging || !GetGeometry(g) || !PointerToViewportLocal(e, local)) return;
  Vector2 moved = local - _pointerStartLocal;
  // Measured from the drag's start rather than added up per event, so past a clamped end the
  // pointer must come back before the content moves again.
  MoveContentTo(_contentStart + Vector2{moved.x / g.UnitScale.x, moved.y / g.UnitScale.y});
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !_content) return;
  Vector2 wheel = e.Delta;
  // A vertical-only list also scrolls with a sideways wheel, and the other way round.
  if (_vertical && !_horizontal && std::fabs(wheel.x) > std::fabs(wheel.y)) wheel.y = wheel.x;
  if (_horizontal && !_vertical && std::fabs(wheel.y) > std::fabs(wheel.x)) wheel.x = wheel.y;
  _velocity = {};
  // With y up, a positive wheel y lowers the content and reveals what lies above.
  MoveContentTo(_content->AnchoredPosition() + Vector2{wheel.x, -wheel.y} * _scrollSensitivity);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = _content.Get();
  float dt = Time::UnscaledDeltaTime();
  if (!content || dt <= 0) return;
  Vector2 pos = content->AnchoredPosition();
  if (_dragging) {
    // Blends towards the latest speed to smooth out uneven pointer events: a frame of 0.02 s takes
    // a 0.2 share of the new sample.
    if (_inertia) _velocity = Vector2::Lerp(_velocity, (pos - _prevContentPosition) / dt, dt * 10.f);
  } else if (_inertia && _velocity.SqrMagnitude() > 0) {
    // The rate is the share of speed left after one second, whatever the frame rate: 0.25 leaves
    // half after 0.5 s.
    _velocity *= std::pow(_decelerationRate, dt);
    if (std::fabs(_velocity.x) < MIN_GLIDE_SPEED) _velocity.x = 0;
    if (std::fabs(_velocity.y) < MIN_GLIDE_SPEED) _velocity.y = 0;
    Vector2 target = pos + _velocity * dt;
    if (_clamped) {
      // MoveContentTo clamps the target itself; the offset is taken here just to learn which axis
      // hit an end.
      Vector2 off = ClampOffset(target);
      // Hitting an end stops the glide on that axis.
      if (off.x != 0) _velocity.x = 0;
      if (off.y != 0) _velocity.y = 0;
    }
    MoveContentTo(target);
  } else {
    _velocity = {};
  }
  // Recorded last, so the next frame's difference covers the drag moves made in between.
  _prevContentPosition = content->AnchoredPosition();
}

}  // namespace Engine
