/*
 * Keeps a running tally of one match for both sides. Start hooks the cannons' fired events and the
 * shared damage event, while Update polls the unit registry for new arrivals and copies the Kings'
 * health. A blow goes through HandleDamage, which settles the side with SideOf and the name with
 * DealerName, then adds the lost hit points to that side's DamageBy. The subscriptions point into
 * this object, so OnDestroy has to clear them.
 */
#include "game/sim/match_tally.h"

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/store/config_database.h"
#include "game/building/placed_building.h"
#include "game/combat/cannon_controller.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_registry.h"
#include "game/match/king_target.h"
#include "game/meta/card_data.h"

namespace Project::Sim {

namespace {
constexpr const char* UNATTRIBUTED = "unattributed";

// Copies made at run time carry their template's name with this suffix.
std::string KindName(const Engine::GameObject& go) {
  if (auto prefab = go.SourcePrefab()) return prefab->Name();
  std::string name = go.Name();
  const std::string clone = "(Clone)";
  // The strict size test leaves a name that is nothing but the suffix as it is; "Archer(Clone)"
  // becomes "Archer".
  if (name.size() > clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
    name.erase(name.size() - clone.size());
  return name;
}

// The side of whatever dealt a blow: a unit (Kings included) or a defense.
std::optional<Combat::UnitOwner> SideOf(const Engine::GameObject& go) {
  if (const auto* unit = go.GetComponentInParent<Combat::UnitAI>()) return unit->Owner();
  if (const auto* building = go.GetComponentInParent<Building::PlacedBuilding>()) return building->Owner();
  return std::nullopt;
}
}  // namespace

MatchTally::MatchTally(std::vector<std::string> playerCards) {
  // Maps the card's unit template name back to the card id, which is what DealerName looks up. Ids
  // without card data are skipped, and if two cards share a template the later one wins.
  for (const std::string& id : playerCards)
    if (const auto* card = Engine::Config::Find<Meta::CardData>(id)) _cardByTemplate[card->UnitPrefabName()] = id;
}

void MatchTally::Start() {
  for (Combat::CannonController* cannon : Engine::FindObjectsByType<Combat::CannonController>()) {
    // The callback keeps this pointer to a member, so it must not outlive the component.
    SideTally* side = cannon->Owner() == Combat::UnitOwner::Player ? &_player : &_enemy;
    _subscriptions.Add(cannon->OnUnitsFired(), [side](const Meta::CardData*, int count) { side->UnitsFired += count; });
  }
  _subscriptions.Add(Combat::UnitHealth::OnAnyDamaged(),
                     [this](Combat::UnitHealth& victim, float lost, const Engine::GameObject* dealer) {
                       HandleDamage(victim, lost, dealer);
                     });
}

void MatchTally::OnDestroy() { _subscriptions.Clear(); }

void MatchTally::Update() {
  // A fired unit joins the registry when it lands and goes into action; count each once.
  for (const auto& handle : Combat::UnitRegistry::ActiveUnits()) {
    const Combat::UnitAI* unit = handle.Get();
    if (!unit || unit->GetGameObject().GetComponent<Combat::KingTarget>()) continue;
    // insert reports false for an instance id already in the set, so a unit seen on many frames
    // adds one landing.
    if (!_seenUnits.insert(unit->GetGameObject().GetInstanceID()).second) continue;
    (unit->Owner() == Combat::UnitOwner::Player ? _player : _enemy).UnitsLanded += 1;
  }
  // Overwritten on each update; once a King can no longer be found, the last value read stays.
  if (const auto* king = Combat::KingTarget::PlayerKing())
    if (const auto* hp = king->GetGameObject().GetComponent<Combat::UnitHealth>()) _player.KingHP = hp->NormalizedHP();
  if (const auto* king = Combat::KingTarget::EnemyKing())
    if (const auto* hp = king->GetGameObject().GetComponent<Combat::UnitHealth>()) _enemy.KingHP = hp->NormalizedHP();
}

std::string MatchTally::DealerName(const Engine::GameObject& dealer, bool player) const {
  std::string kind = KindName(dealer);
  // Only the player's dealers are translated to card ids; the enemy's keep their kind name.
  if (player)
    if (auto it = _cardByTemplate.find(kind); it != _cardByTemplate.end()) return it->second;
  return kind;
}

void MatchTally::HandleDamage(Combat::UnitHealth& victim, float lost, const Engine::GameObject* dealer) {
  if (lost <= 0) return;
  std::optional<Combat::UnitOwner> dealerSide = dealer ? SideOf(*dealer) : std::nullopt;
  if (!dealerSide && victim.HasGameObject()) {
    // Unknown dealer: credit the side opposite the victim.
    std::optional<Combat::UnitOwner> victimSide = SideOf(victim.GetGameObject());
    if (!victimSide) return;
    dealerSide = *victimSide == Combat::UnitOwner::Player ? Combat::UnitOwner::Enemy : Combat::UnitOwner::Player;
  }
  if (!dealerSide) return;
  bool player = *dealerSide == Combat::UnitOwner::Player;
  // A dealer whose side had to be inferred from the victim still goes under its own name; only a
  // blow with no dealer object is unattributed.
  std::string name = dealer ? DealerName(*dealer, player) : UNATTRIBUTED;
  (player ? _player : _enemy).DamageBy[name] += lost;
}

}  // namespace Project::Sim
