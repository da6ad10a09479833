/*
 * Runs a flight streak on the unit's own object. The first EnableTrail configures the renderer
 * from the settings and the child sprite; later calls only clear it and start it emitting again.
 */
#include "game/combat/unit_trail.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace Project::Combat {

namespace {
constexpr float WIDTH_WITHOUT_SPRITE = 0.3f;
constexpr float END_WIDTH_SHARE = 0.3f;
}  // namespace

Engine::TrailRenderer* UnitTrail::Trail() const { return _trail.Get(); }

void UnitTrail::SetUp() {
  if (_isSetUp) return;
  _isSetUp = true;
  Engine::GameObject& go = GetGameObject();
  auto* sprite = go.GetComponentInChildren<Engine::SpriteRenderer>(true);
  auto* trail = go.GetOrAddComponent<Engine::TrailRenderer>();
  float height = sprite ? sprite->Bounds().height * 2.f : WIDTH_WITHOUT_SPRITE;
  // A figure is tall and thin in the air: a streak half its height reads as speed, not as a wall.
  float start = height * _s.WidthMultiplier * 0.5f;
  // With no sprite and a multiplier of 1, the streak starts 0.15 wide and tapers to 0.045.
  trail->SetWidths(start, start * END_WIDTH_SHARE);
  trail->SetColors(_s.StartColor, _s.EndColor);
  trail->SetTime(_s.TrailTime);
  trail->SetMinVertexDistance(_s.MinVertexDistance);
  trail->SetSortingLayerName(_s.SortingLayerName);
  trail->SetSortingOrder((sprite ? sprite->SortingOrder() : 0) + _s.SortingOrderOffset);
  trail->SetEmitting(false);
  _trail = trail;
}

void UnitTrail::EnableTrail() {
  SetUp();
  if (Engine::TrailRenderer* trail = _trail.Get()) {
    // Drops points left from an earlier flight, which would otherwise be joined to the new streak.
    trail->Clear();
    trail->SetEmitting(true);
  }
}

void UnitTrail::DisableTrail() {
  // Before the first set-up there is no trail, and the call does nothing.
  if (Engine::TrailRenderer* trail = _trail.Get()) trail->SetEmitting(false);
}

}  // namespace Project::Combat
