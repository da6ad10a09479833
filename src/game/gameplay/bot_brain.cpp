/*
 * Turns a bot's profile into what a battle asks for: building and unit lists, random pauses,
 * launch values and weighted strategy picks. Delays, launch values and strategies are drawn afresh
 * at each call, so a caller keeps the value it means to act on. No method changes the record, and
 * the range draws lean on CheckRelations holding each minimum at or below its maximum.
 */
#include "game/gameplay/bot_brain.h"

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "game/combat/unit_templates.h"

namespace Project::Gameplay {

namespace {
constexpr float MAX_FORCE_ERROR = 0.5f;
}

const BotBrain* BotBrain::Find(std::string_view name) { return Engine::Config::Require<BotBrain>(name); }

const std::string& BotBrain::Name() const { return Engine::Config::NameOf(*this); }

std::vector<const Building::BuildingData*> BotBrain::DefenseBuildings() const {
  std::vector<const Building::BuildingData*> out;
  out.reserve(_defenseBuildings.size());
  // An empty entry stays in the list as null, so positions match the record and a pointer needs a
  // test before use.
  for (const auto& ref : _defenseBuildings) out.push_back(ref.Get());
  return out;
}

std::vector<Engine::PrefabRef> BotBrain::AttackUnitPrefabs() const {
  std::vector<Engine::PrefabRef> out;
  out.reserve(_attackUnitPrefabs.size());
  // The names were checked against the loaded unit templates when the brain was read.
  for (const auto& ref : _attackUnitPrefabs)
    out.push_back(ref.Name().empty() ? nullptr : Combat::UnitTemplates::Get(ref.Name()));
  return out;
}

// Caps the error at half the speed whatever the record holds: a stored 0.8 comes back as 0.5.
float BotBrain::ForceErrorMax() const { return Engine::Mathf::Clamp(_forceErrorMax, 0.f, MAX_FORCE_ERROR); }

float BotBrain::GetRandomThinkDelay() const { return Engine::Random::Range(_minThinkDelay, _maxThinkDelay); }

float BotBrain::GetRandomHesitationDelay() const {
  // A chance of 0 means never, even for a draw of exactly 0.
  if (_hesitationChance <= 0 || Engine::Random::Value() > _hesitationChance) return 0;
  return Engine::Random::Range(_minHesitationDelay, _maxHesitationDelay);
}

float BotBrain::GetRandomDefensePlacementDelay() const {
  return Engine::Random::Range(_minDefensePlacementDelay, _maxDefensePlacementDelay);
}

float BotBrain::GetRandomLaunchSpeed() const { return Engine::Random::Range(_minLaunchSpeed, _maxLaunchSpeed); }

float BotBrain::GetRandomLaunchAngle() const { return Engine::Random::Range(_minLaunchAngle, _maxLaunchAngle); }

// Lays the weights end to end and takes the stretch a single draw lands in. With weights 1, 2 and
// 0.5 a draw of 0.8 gives DestroyDefenses, 2.4 leaves 1.4 (below 2) for FocusKing, and 3.2 leaves
// 2.2 for DefensiveThrow.
AttackStrategy BotBrain::PickAttackStrategy() const {
  float total = _weightDestroyDefenses + _weightFocusKing + _weightDefensiveThrow;
  if (total <= 0) return AttackStrategy::FocusKing;
  float r = Engine::Random::Range(0.f, total);
  // Strictly below, so a draw of exactly 0 cannot pick this strategy when its weight is 0.
  if (r < _weightDestroyDefenses) return AttackStrategy::DestroyDefenses;
  if (r - _weightDestroyDefenses < _weightFocusKing) return AttackStrategy::FocusKing;
  return AttackStrategy::DefensiveThrow;
}

DefenseStrategy BotBrain::PickDefenseStrategy() const {
  float total = _weightBlockKingPath + _weightNearKing + _weightRandom;
  if (total <= 0) return DefenseStrategy::Random;
  float r = Engine::Random::Range(0.f, total);
  if (r < _weightBlockKingPath) return DefenseStrategy::BlockKingPath;
  if (r - _weightBlockKingPath < _weightNearKing) return DefenseStrategy::NearKing;
  return DefenseStrategy::Random;
}

}  // namespace Project::Gameplay
