#pragma once
// A screen element remembered at its designed place, so an entrance can put it off screen
// and bring it back: the frames, titles, plates and icons of the menu's full-screen moments.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_sequence.h"

namespace Engine {
class Component;
class RectTransform;
}  // namespace Engine

namespace Project::UI {

struct RestingPlace {
  Engine::Handle<Engine::RectTransform> Rect;
  Engine::Vector2 Rest;

  /// Where `rect` stands now; an empty place for null.
  static RestingPlace Of(Engine::RectTransform* rect);
  /// The place of a UI component's own rectangle (a text, an image).
  static RestingPlace OfComponent(const Engine::Component* component);
  /// Puts the element `dy` layout units above its place (below for a negative dy).
  void MoveOff(float dy) const;
  /// Adds the way back to its place at `at` seconds into the sequence.
  void InsertReturn(Engine::TweenSequence& sequence, float at, float duration, Engine::Ease ease) const;
};

}  // namespace Project::UI
