/*
 * Builds UI tweens from a getter and a setter for one value of a component. The public methods
 * only choose that pair and the end value. Through wraps the pair around a weak handle, hands it
 * to Tweens::To and links the tween to the component, so the starting value comes from the element
 * and not from the caller.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {
// Getter and setter through a weak handle, so a tween that outlives its element is harmless
// even before the link notices.
template <typename T, typename V, typename Get, typename Set>
TweenHandle Through(T& target, V end, float duration, Get get, Set set) {
  // The lambdas copy this handle instead of keeping the reference, so each call checks again
  // whether the component still exists.
  Handle<T> h(&target);
  auto getter = [h, get]() -> V {
    T* t = h.Get();
    // With the component gone the getter yields a default value, and the setter below writes
    // nothing.
    return t ? get(*t) : V{};
  };
  auto setter = [h, set](V v) {
    if (T* t = h.Get()) set(*t, v);
  };
  return Tweens::To(std::function<V()>(getter), std::function<void(V)>(setter), end, duration).SetLink(&target);
}
}  // namespace

TweenHandle UITweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
  return Through(group, endAlpha, duration, [](CanvasGroup& g) { return g.Alpha(); },
                 [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

// Animates alpha alone, while ColorTo writes alpha with the rest of the colour; run together on
// one graphic, the two compete for it.
TweenHandle UITweens::Fade(Graphic& graphic, float endAlpha, float duration) {
  return Through(graphic, endAlpha, duration, [](Graphic& g) { return g.GetColor().a; },
                 [](Graphic& g, float a) { g.SetAlpha(a); });
}

TweenHandle UITweens::ColorTo(Graphic& graphic, const Color& end, float duration) {
  // Through takes the end value by copy, so the caller's colour need not outlive this call.
  return Through(graphic, end, duration, [](Graphic& g) { return g.GetColor(); },
                 [](Graphic& g, Color c) { g.SetColor(c); });
}

// Each step writes both coordinates, so other changes to the position during the tween are
// overwritten. MoveAnchoredY suits an element whose x is controlled elsewhere.
TweenHandle UITweens::MoveAnchored(RectTransform& rect, Vector2 end, float duration) {
  return Through(rect, end, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
                 [](RectTransform& r, Vector2 p) { r.SetAnchoredPosition(p); });
}

TweenHandle UITweens::MoveAnchoredY(RectTransform& rect, float endY, float duration) {
  return Through(rect, endY, duration, [](RectTransform& r) { return r.AnchoredPosition().y; },
                 [](RectTransform& r, float y) { r.SetAnchoredY(y); });
}

TweenHandle UITweens::SizeDelta(RectTransform& rect, Vector2 end, float duration) {
  return Through(rect, end, duration, [](RectTransform& r) { return r.SizeDelta(); },
                 [](RectTransform& r, Vector2 s) { r.SetSizeDelta(s); });
}

}  // namespace Engine
