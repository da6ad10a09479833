#include "game/scenes/auto_player.h"

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/building/building_data.h"
#include "game/building/grid_manager.h"
#include "game/building/placed_building.h"
#include "game/combat/cannon_controller.h"
#include "game/gameplay/battle_deck_manager.h"
#include "game/gameplay/opponent_ai.h"
#include "game/match/king_target.h"
#include "game/match/match_manager.h"
#include "game/meta/card_data.h"
#include "game/scenes/auto_player_skill.h"

namespace Project::Scenes {

using Combat::CannonState;
using Gameplay::MatchPhase;

namespace {
constexpr const char* SOURCE = "AutoPlayer";
constexpr float WAIT_FOR_CANNON_SECONDS = 8;
// Cells lower on the grid stand in the walkers' way; this much world distance per row
// weighs against stacking.
constexpr float ROW_PENALTY = 3;
// Without a King to aim at, a shot goes this far toward the enemy.
constexpr float BLIND_SHOT_DISTANCE = 15;
}  // namespace

Engine::Vector2 AutoPlayer::SpoilAim(Engine::Vector2 velocity, float angleErrorDegrees, float forceError) {
  float a = angleErrorDegrees * Engine::Mathf::Deg2Rad;
  float c = std::cos(a), s = std::sin(a);
  Engine::Vector2 turned{velocity.x * c - velocity.y * s, velocity.x * s + velocity.y * c};
  return turned * (1 + forceError);
}

const AutoPlayerSkill& AutoPlayer::Skill() const {
  static const AutoPlayerSkill defaults;
  return _settings.Skill ? *_settings.Skill : defaults;
}

float AutoPlayer::ThinkDelay() const { return Engine::Random::Range(Skill().MinThinkDelay(), Skill().MaxThinkDelay()); }

void AutoPlayer::Start() {
  // Settings that leave the bot or its grid out mean this scene's own.
  if (!_settings.Bot) _settings.Bot = Engine::FindFirstObjectByType<Gameplay::OpponentAI>();
  if (!_settings.EnemyGrid)
    for (Building::GridManager* grid : Engine::FindObjectsByType<Building::GridManager>())
      if (grid->Owner() == Combat::UnitOwner::Enemy) _settings.EnemyGrid = grid;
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
  co_await Engine::WaitSeconds(ThinkDelay());
  // Every move is used while a card and a free cell remain.
  for (;;) {
    auto* match = _match.Get();
    auto* hand = _settings.Hand.Get();
    if (!match || !hand || match->IsMatchOver() || match->CurrentPhase() != MatchPhase::PlayerDefense) co_return;
    if (!hand->HasMovesRemaining()) co_return;
    if (!PlaceOneDefense()) co_return;
    co_await Engine::WaitSeconds(ThinkDelay());
  }
}

bool AutoPlayer::PlaceOneDefense() {
  auto* hand = _settings.Hand.Get();
  auto* grid = _settings.Grid.Get();
  if (!hand || !grid) return false;
  const auto& cards = hand->CurrentHand();
  std::vector<const Gameplay::BattleCard*> choices;
  for (const auto& c : cards)
    if (!c.IsUsed() && c.CardData() && c.CardData()->Category() == Meta::CardCategory::Defense) choices.push_back(&c);
  if (choices.empty()) return false;
  const Gameplay::BattleCard& pick =
      *choices[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(choices.size())))];
  const Meta::CardData* card = pick.CardData();
  // The same lookup a dragged card uses: the definition whose template is the card's.
  const Building::BuildingData* def = Building::BuildingData::FindByPrefab(card->UnitPrefab());
  if (!def) return false;
  // Cells nearer the middle of the field meet attackers first; a careless player strays.
  std::optional<Building::GridCell> best;
  float bestScore = 0;
  for (int x = 0; x < grid->Width(); ++x) {
    for (int y = 0; y < grid->Height(); ++y) {
      if (!grid->CanPlace({x, y}, def)) continue;
      float score = -std::fabs(grid->GridToWorld({x, y}).x) - y * ROW_PENALTY +
                    Engine::Random::Range(0.f, Skill().PlacementNoise());
      if (!best || score > bestScore) {
        best = Building::GridCell{x, y};
        bestScore = score;
      }
    }
  }
  if (!best) return false;
  int level = pick.CardInstance() ? pick.CardInstance()->Level() : 1;
  int handIndex = pick.HandIndex();
  if (!grid->PlaceBuilding(*best, def, card->GetStatValue("Health", level), card->GetStatValue("Attack", level)))
    return false;
  hand->UseDefenseCard(handIndex);
  return true;
}

Engine::Sequence AutoPlayer::PlayAttack() {
  co_await Engine::WaitSeconds(ThinkDelay());
  for (;;) {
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
    co_await Engine::WaitSeconds(ThinkDelay());
  }
}

Engine::Vector2 AutoPlayer::PickTarget(Engine::Vector2 from) const {
  // Like the bot: now and then a shot at a defense in the way, otherwise at the King.
  if (const Building::GridManager* enemyGrid = _settings.EnemyGrid.Get();
      enemyGrid && Engine::Random::Value() < Skill().DefenseTargetChance()) {
    std::vector<const Building::PlacedBuilding*> standing;
    for (const auto& b : enemyGrid->PlacedBuildings())
      if (const auto* building = b.Get()) standing.push_back(building);
    if (!standing.empty())
      return standing[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(standing.size())))]
          ->GetTransform()
          .Position();
  }
  if (const Combat::KingTarget* king = Combat::KingTarget::EnemyKing()) return king->GetTransform().Position();
  return from + Engine::Vector2{BLIND_SHOT_DISTANCE, 0};
}

bool AutoPlayer::FireOneAttack() {
  auto* hand = _settings.Hand.Get();
  auto* cannon = _settings.Cannon.Get();
  auto* bot = _settings.Bot.Get();
  if (!hand || !cannon || cannon->CurrentState() != CannonState::Empty) return false;
  if (!bot) {
    Engine::Log::Warning(SOURCE, "No OpponentAI to lend its ballistic solution; the autoplayer holds its fire.");
    return false;
  }
  std::vector<int> choices;
  for (const auto& c : hand->CurrentHand())
    if (!c.IsUsed() && c.CardData() && c.CardData()->Category() == Meta::CardCategory::Attack)
      choices.push_back(c.HandIndex());
  if (choices.empty()) return false;
  hand->UseAttackCard(choices[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(choices.size())))]);
  if (cannon->CurrentState() == CannonState::Empty) return false;
  // The bot's own steps, mirrored: solve at a drawn angle, spoil it by the skill's error, validate.
  Engine::Vector2 from = cannon->GetTransform().Position();
  Engine::Vector2 to = PickTarget(from);
  float angle = Engine::Random::Range(Skill().MinLaunchAngle(), Skill().MaxLaunchAngle());
  Engine::Vector2 v = bot->CalculateLaunchVelocity(from, to, angle);
  float angleError = Engine::Random::Range(-Skill().AngleErrorMax(), Skill().AngleErrorMax());
  float forceError = Engine::Random::Range(-Skill().ForceErrorMax(), Skill().ForceErrorMax());
  v = bot->ValidateLaunchVelocity(SpoilAim(v, angleError, forceError), from, to);
  cannon->FireDirectly(v);
  return true;
}

}  // namespace Project::Scenes
