#include "game/building/tower_shot_look.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/building/placed_building.h"

namespace Project::Building {

namespace {

// Moves its arrow along a lob from the tower to where the target stood, pointing the way it
// flies, and removes it on arrival. It carries no damage: the strike has landed.
class TowerShotFlight : public Engine::Component {
 public:
  TowerShotFlight(Engine::Vector2 from, Engine::Vector2 to, float flightTime, float arcHeight)
      : _from(from), _to(to), _flightTime(flightTime), _arcHeight(arcHeight) {}

 protected:
  void Awake() override { Place(0); }
  void Update() override {
    _elapsed += Engine::Time::DeltaTime();
    const float t = _flightTime > 0 ? _elapsed / _flightTime : 1;
    if (t >= 1) {
      Engine::Destroy(&GetGameObject());
      return;
    }
    Place(t);
  }

 private:
  void Place(float t) {
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(Engine::Vector2::Lerp(_from, _to, t) + Engine::Vector2{0, _arcHeight * 4 * t * (1 - t)});
    const Engine::Vector2 way = _to - _from + Engine::Vector2{0, _arcHeight * 4 * (1 - 2 * t)};
    transform.SetLocalRotation(std::atan2(way.y, way.x) * Engine::Mathf::Rad2Deg);
  }

  Engine::Vector2 _from;
  Engine::Vector2 _to;
  float _flightTime;
  float _arcHeight;
  float _elapsed = 0;
};

}  // namespace

void TowerShotLook::OnBuildingAttacked(PlacedBuilding& building, Engine::Vector2 targetPosition) {
  if (!_s.ArrowSprite) return;
  const Engine::Vector2 from = building.GetTransform().Position() + _s.LaunchOffset;
  // Aimed at the body rather than the feet of a walker.
  const Engine::Vector2 to = targetPosition + Engine::Vector2{0, _s.LaunchOffset.y * 0.25f};
  Engine::GameObject* arrow = Engine::CreateGameObject(ARROW_NAME);
  arrow->GetTransform().SetLocalScale({_s.ArrowScale, _s.ArrowScale});
  auto* sprite = arrow->AddComponent<Engine::SpriteRenderer>();
  sprite->SetSprite(_s.ArrowSprite);
  if (!_s.SortingLayer.empty()) sprite->SetSortingLayerName(_s.SortingLayer);
  sprite->SetSortingOrder(_s.SortingOrder);
  arrow->AddComponent<TowerShotFlight>(from, to, _s.FlightTime, _s.ArcHeight);
}

}  // namespace Project::Building
