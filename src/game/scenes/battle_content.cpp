#include "game/scenes/battle_content.h"

#include "engine/core/prefab.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/config_database.h"
#include "game/building/building_data.h"
#include "game/building/building_templates.h"
#include "game/building/mine_trigger.h"
#include "game/building/placed_building.h"
#include "game/building/spike_damage_trigger.h"
#include "game/building/spike_trap_trigger.h"
#include "game/building/spring_box_trigger.h"
#include "game/combat/game_layers.h"
#include "game/combat/unit_templates.h"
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

}  // namespace Project::Scenes
