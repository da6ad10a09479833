#include "game/scenes/auto_player.h"

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics2d.h"
#include "game/building/building_data.h"
#include "game/building/grid_manager.h"
#include "game/combat/cannon_controller.h"
#include "game/gameplay/battle_deck_manager.h"
#include "game/match/king_target.h"
#include "game/match/match_manager.h"
#include "game/meta/card_data.h"

namespace Project::Scenes {

using Combat::CannonState;
using Gameplay::MatchPhase;

namespace {
constexpr const char* SOURCE = "AutoPlayer";
// Units in flight lose speed to drag and fall faster on the way down; a plain
// ballistic solution falls short by about this much.
constexpr float FLIGHT_LOSS_COMPENSATION = 1.18f;
constexpr float WAIT_FOR_CANNON_SECONDS = 8;

}  // namespace

Engine::Vector2 AutoPlayer::SolveLaunch(Engine::Vector2 from, Engine::Vector2 to, float angleDegrees, float gravity,
                                        float maxSpeed) {
  float dx = to.x - from.x;
  float dy = to.y - from.y;
  float dir = dx >= 0 ? 1.f : -1.f;
  float adx = std::fabs(dx);
  float theta = angleDegrees * Engine::Mathf::Deg2Rad;
  float c = std::cos(theta), t = std::tan(theta);
  float denom = 2 * c * c * (adx * t - dy);
  float g = std::fabs(gravity) > 1e-3f ? std::fabs(gravity) : 9.81f;
  float speed = denom > 1e-4f ? std::sqrt(g * adx * adx / denom) : maxSpeed;
  speed = std::min(speed * FLIGHT_LOSS_COMPENSATION, maxSpeed);
  return {dir * speed * c, speed * std::sin(theta)};
}

void AutoPlayer::Start() {
  auto* match = Gameplay::MatchManager::Instance();
  if (!match) {
    Engine::Log::Warning(SOURCE, "No MatchManager in the scene; the autoplayer does nothing.");
    return;
  }
  _match = match;
  match->OnPhaseStarted().Add([this](MatchPhase p) { HandlePhaseStarted(p); }, this);
}

void AutoPlayer::OnDestroy() {
  if (auto* m = _match.Get()) m->OnPhaseStarted().RemoveAllOwner(this);
}

void AutoPlayer::HandlePhaseStarted(MatchPhase phase) {
  StopSequence(_turn);
  if (phase == MatchPhase::PlayerDefense) _turn = StartSequence(PlayDefense());
  else if (phase == MatchPhase::PlayerAttack) _turn = StartSequence(PlayAttack());
}

Engine::Sequence AutoPlayer::PlayDefense() {
  // The hand shows after the phase starts; give it a moment, like a player reading it.
  co_await Engine::WaitSeconds(_settings.ThinkTime);
  for (int guard = 0; guard < 12; ++guard) {
    auto* match = _match.Get();
    auto* hand = _settings.Hand.Get();
    if (!match || !hand || match->IsMatchOver() || match->CurrentPhase() != MatchPhase::PlayerDefense) co_return;
    if (!hand->HasMovesRemaining()) co_return;
    if (!PlaceOneDefense()) co_return;
    co_await Engine::WaitSeconds(_settings.ThinkTime);
  }
}

bool AutoPlayer::PlaceOneDefense() {
  auto* hand = _settings.Hand.Get();
  auto* grid = _settings.Grid.Get();
  if (!hand || !grid) return false;
  const auto& cards = hand->CurrentHand();
  std::vector<int> choices;
  for (const auto& c : cards)
    if (!c.IsUsed() && c.CardData() && c.CardData()->Category() == Meta::CardCategory::Defense)
      choices.push_back(c.HandIndex());
  if (choices.empty()) return false;
  int pick = choices[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(choices.size())))];
  const Meta::CardData* card = nullptr;
  for (const auto& c : cards)
    if (c.HandIndex() == pick) card = c.CardData();
  // The same lookup a dragged card uses: the definition whose template is the card's.
  const Building::BuildingData* def = card ? Building::BuildingData::FindByPrefab(card->UnitPrefab()) : nullptr;
  if (!def) return false;
  // Cells nearer the middle of the field meet attackers first: try them first, with some noise.
  std::vector<Building::GridCell> cells;
  for (int x = 0; x < grid->Width(); ++x)
    for (int y = 0; y < grid->Height(); ++y)
      if (grid->CanPlace({x, y}, def)) cells.push_back({x, y});
  if (cells.empty()) return false;
  auto frontness = [&](const Building::GridCell& c) {
    float wx = grid->GridToWorld(c).x;
    return -std::fabs(wx) + Engine::Random::Range(0.f, 2.5f) - c.y * 3.f;
  };
  Building::GridCell best = cells.front();
  float bestScore = -1e9f;
  for (const auto& c : cells) {
    float s = frontness(c);
    if (s > bestScore) {
      bestScore = s;
      best = c;
    }
  }
  int level = 1;
  for (const auto& c : cards)
    if (c.HandIndex() == pick && c.CardInstance()) level = c.CardInstance()->Level();
  float hp = card->GetStatValue("Health", level);
  float damage = card->GetStatValue("Attack", level);
  if (!grid->PlaceBuilding(best, def, hp, damage)) return false;
  hand->UseDefenseCard(pick);
  return true;
}

Engine::Sequence AutoPlayer::PlayAttack() {
  co_await Engine::WaitSeconds(_settings.ThinkTime);
  for (int guard = 0; guard < 12; ++guard) {
    auto* match = _match.Get();
    auto* hand = _settings.Hand.Get();
    auto* cannon = _settings.Cannon.Get();
    if (!match || !hand || !cannon || match->IsMatchOver() || match->CurrentPhase() != MatchPhase::PlayerAttack) co_return;
    if (!hand->HasMovesRemaining()) co_return;
    // Wait for the cannon to be ready again after the last shot.
    float waited = 0;
    while (cannon->CurrentState() != CannonState::Empty && waited < WAIT_FOR_CANNON_SECONDS) {
      waited += Engine::Time::DeltaTime();
      co_await Engine::NextFrame();
      cannon = _settings.Cannon.Get();
      if (!cannon) co_return;
    }
    if (!FireOneAttack()) co_return;
    co_await Engine::WaitSeconds(_settings.ThinkTime);
  }
}

bool AutoPlayer::FireOneAttack() {
  auto* hand = _settings.Hand.Get();
  auto* cannon = _settings.Cannon.Get();
  if (!hand || !cannon || cannon->CurrentState() != CannonState::Empty) return false;
  std::vector<int> choices;
  for (const auto& c : hand->CurrentHand())
    if (!c.IsUsed() && c.CardData() && c.CardData()->Category() == Meta::CardCategory::Attack)
      choices.push_back(c.HandIndex());
  if (choices.empty()) return false;
  hand->UseAttackCard(choices[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(choices.size())))]);
  if (cannon->CurrentState() == CannonState::Empty) return false;
  const Combat::KingTarget* king = Combat::KingTarget::EnemyKing();
  Engine::Vector2 from = cannon->GetTransform().Position() + Engine::Vector2{0, 1};
  Engine::Vector2 to = king ? king->GetTransform().Position() : from + Engine::Vector2{15, 0};
  // Aim a little short: units walk the rest, and a long shot sails over the castle.
  to.x -= (to.x > from.x ? 1.f : -1.f) * Engine::Random::Range(1.5f, 5.f);
  float angle = 45 + Engine::Random::Range(-_settings.AimErrorDegrees, _settings.AimErrorDegrees);
  Engine::Vector2 v = SolveLaunch(from, to, angle, Engine::Physics2D::Gravity().y, _settings.MaxLaunchSpeed);
  v *= 1 + Engine::Random::Range(-_settings.SpeedError, _settings.SpeedError);
  cannon->FireDirectly(v);
  return true;
}

}  // namespace Project::Scenes
