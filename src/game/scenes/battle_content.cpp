#include "game/scenes/battle_content.h"

#include <algorithm>

#include "engine/core/prefab.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/config_database.h"
#include "game/building/building_data.h"
#include "game/building/building_feedback.h"
#include "game/building/building_templates.h"
#include "game/building/mine_trigger.h"
#include "game/building/placed_building.h"
#include "game/building/spike_damage_trigger.h"
#include "game/building/spike_trap_trigger.h"
#include "game/building/spring_box_trigger.h"
#include "game/building/tower_shot_look.h"
#include "game/combat/game_layers.h"
#include "game/combat/health_bar_ui.h"
#include "game/combat/unit_presentation.h"
#include "game/combat/unit_templates.h"
#include "game/combat/unit_vfx.h"
#include "game/content/art/art.h"
#include "game/meta/card_data.h"

namespace Project::Scenes {

namespace {

// One template serves both sides; the look is picked once the building knows its owner.
class DefenseLook : public Engine::Component {
 public:
  explicit DefenseLook(std::string id = {}) : _id(std::move(id)) {}

 protected:
  void Start() override {
    auto* building = GetGameObject().GetComponentInParent<Building::PlacedBuilding>();
    auto* sprite = GetGameObject().GetComponent<Engine::SpriteRenderer>();
    if (!building || !sprite || building->Owner() == Combat::UnitOwner::Player) return;
    if (auto look = Content::Art::BuildingSprite(_id, Combat::UnitOwner::Enemy)) sprite->SetSprite(look);
  }

 private:
  std::string _id;
};

// The drop-in, hits, fires and breaking of a defense, and the hit-point bar of a building.
void AddDefenseFeedback(Engine::GameObject& root, Building::GridCell size, bool solid) {
  using Combat::UnitVFX;
  using Content::EffectLook;
  Building::BuildingFeedbackSettings s;
  s.PlacementSFX = "BuildingPlace";
  s.PlacementVFXPrefab = UnitVFX::EffectTemplate(EffectLook::Dust);
  s.PlacementVFXOffset = {0, -size.y * 0.5f};
  s.DamageVFXPrefab = UnitVFX::EffectTemplate(EffectLook::Spark);
  s.DamageVFXOffset = {0, 0};
  s.DamageSFX = "BuildingDamage";
  s.DeathVFXPrefab = UnitVFX::EffectTemplate(EffectLook::Smoke);
  s.DeathVFXOffset = {0, -size.y * 0.5f};
  s.DeathSFX = "BuildingDestroyed";
  if (solid) {
    // Two fires on the building's face, lit as it is worn down.
    const Engine::Vector2 spots[2] = {{-size.x * 0.22f, size.y * 0.05f}, {size.x * 0.2f, -size.y * 0.25f}};
    Engine::Handle<Engine::GameObject> fires[2];
    for (int i = 0; i < 2; ++i) {
      Engine::GameObject* fire = root.CreateChild(i == 0 ? "Fire1" : "Fire2");
      fire->GetTransform().SetLocalPosition(spots[i]);
      fire->GetTransform().SetLocalScale({0.8f, 0.8f});
      UnitVFX::AddEffectLook(*fire, EffectLook::Fire);
      Combat::SortEffect(*fire, "Buildings", 30);
      fire->SetActive(false);
      fires[i] = fire;
    }
    s.FireVFX1 = fires[0];
    s.FireVFX2 = fires[1];
    Combat::HealthBarUI* bar =
        Combat::HealthBarUI::AddWorldBar(root, {0, size.y * 0.5f + 0.2f}, {std::min(0.9f * size.x, 1.f), 0.1f});
    bar->GetGameObject().SetActive(false);
    s.HealthBar = &bar->GetGameObject();
  }
  root.AddComponent<Building::BuildingFeedback>(s);
}

// A defense that strikes shows each strike: a tower an arrow, the cannon tower a ball.
void AddShotLook(Engine::GameObject& root, const std::string& id, Building::GridCell size) {
  const bool ball = id == "CannonTower";
  Building::TowerShotLookSettings shot;
  shot.ArrowSprite = Content::Art::Sprite(ball ? "CannonBall" : "Arrow");
  shot.LaunchOffset = {0, size.y * 0.4f};
  shot.ArrowScale = ball ? 0.8f : 1.3f;
  if (Engine::SortingLayers::Exists("Effects")) shot.SortingLayer = "Effects";
  root.AddComponent<Building::TowerShotLook>(shot);
}

// Templates are authored for the player's side; the grid mirrors enemy buildings.
Engine::PrefabRef MakeDefenseTemplate(const Building::BuildingData& data) {
  const Building::GridCell size = data.Footprint();
  const bool solid = data.GetDefenseType() == Building::DefenseType::Building;
  const std::string id = data.BuildingId();
  const std::string trap = data.Trap();
  const auto mine = Building::MineSettings::FromData(data);
  const auto spikeTrap = Building::SpikeTrapSettings::FromData(data);
  const auto springBox = Building::SpringBoxSettings::FromData(data);
  const auto spikes = Building::SpikeDamageSettings::FromData(data);
  const bool shoots = solid && data.CanAttack();
  return Engine::Prefab::Create(data.PrefabName(), [=](Engine::GameObject& root) {
    // The grid puts the root at the centre of the footprint; the art stands on its bottom edge.
    Engine::GameObject* look = root.CreateChild("Sprite");
    look->GetTransform().SetLocalPosition({0, -size.y * 0.5f});
    auto* sprite = look->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite(Content::Art::BuildingSprite(id, Combat::UnitOwner::Player));
    sprite->SetSortingLayerName("Buildings");
    look->AddComponent<DefenseLook>(id);
    if (solid) {
      root.SetLayer(Combat::GameLayers::OBSTACLE);
      root.AddComponent<Engine::BoxCollider2D>(Engine::Vector2{size.x * 0.9f, static_cast<float>(size.y)});
    } else {
      // Traps lie flat; walkers step onto them rather than into them.
      auto* area = root.AddComponent<Engine::BoxCollider2D>(Engine::Vector2{size.x * 0.9f, 0.4f});
      area->SetOffset({0, -size.y * 0.5f + 0.2f});
      area->SetIsTrigger(true);
    }
    // The trigger sits on the root, where the area's contacts arrive.
    if (trap == Building::MineTrigger::TRAP_KIND)
      root.AddComponent<Building::MineTrigger>(mine);
    else if (trap == Building::SpikeTrapTrigger::TRAP_KIND)
      root.AddComponent<Building::SpikeTrapTrigger>(spikeTrap);
    else if (trap == Building::SpringBoxTrigger::TRAP_KIND)
      root.AddComponent<Building::SpringBoxTrigger>(springBox);
    else if (trap == Building::SpikeDamageTrigger::TRAP_KIND)
      root.AddComponent<Building::SpikeDamageTrigger>(spikes);
    if (Combat::PresentationEnabled()) AddDefenseFeedback(root, size, solid);
    if (Combat::PresentationEnabled() && shoots) AddShotLook(root, id, size);
  });
}

}  // namespace

void RegisterDefenseTemplates() {
  for (const Building::BuildingData* data : Engine::Config::All<Building::BuildingData>()) {
    if (!data || data->PrefabName().empty()) continue;
    if (Building::BuildingTemplates::Find(data->PrefabName())) continue;
    Building::BuildingTemplates::Register(data->PrefabName(), MakeDefenseTemplate(*data));
  }
}

void InstallCardTemplateLookup() {
  Meta::CardData::SetTemplateLookup([](const Meta::CardData& card, const std::string& name) -> Engine::PrefabRef {
    if (card.Category() == Meta::CardCategory::Defense) return Building::BuildingTemplates::Find(name);
    return Combat::UnitTemplates::Get(name);
  });
}

Engine::PrefabRef GatePassEffect(Engine::Color tint) {
  if (!Combat::PresentationEnabled()) return nullptr;
  // A unit in flight is small at the attack zoom; the burst is twice its size so the player
  // sees which gate took the shot and where.
  constexpr float BURST_SCALE = 2.2f;
  return Engine::Prefab::Create("GatePassBurst", [tint](Engine::GameObject& root) {
    Engine::GameObject* look = root.CreateChild("Burst");
    look->GetTransform().SetLocalScale({BURST_SCALE, BURST_SCALE});
    Combat::UnitVFX::AddEffectLook(*look, Content::EffectLook::Spark);
    if (auto* sprite = look->GetComponent<Engine::SpriteRenderer>()) sprite->SetColor(tint);
    Combat::SortEffect(*look, "Default", 40);
  });
}

}  // namespace Project::Scenes
