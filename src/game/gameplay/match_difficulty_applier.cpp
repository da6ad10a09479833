/*
 * Waits until both Kings exist, reads the win count once, and hands the matching bonuses and brain
 * to the bot, its cannon and the enemy King. With exactly one win it also subscribes to the player
 * King's damage event, and from then on HoldAboveFloor heals him after a hit that takes him too
 * low. That subscription is tagged with this component and taken off again in OnDestroy.
 */
#include "game/gameplay/match_difficulty_applier.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/config_database.h"
#include "game/combat/cannon_controller.h"
#include "game/combat/unit_health.h"
#include "game/gameplay/bot_brain.h"
#include "game/gameplay/difficulty_scaler.h"
#include "game/gameplay/opponent_ai.h"
#include "game/match/king_target.h"
#include "game/match/match_timer_controller.h"
#include "game/player/player_progress_manager.h"

namespace Project::Gameplay {

namespace {
constexpr const char* MATCH_DIFFICULTY_APPLIER_LOG = "MatchDifficultyApplier";
// The second match (one win so far) is the one the player gets to win at their own pace.
constexpr int PROTECTED_MATCH_WIN_COUNT = 1;

Combat::UnitHealth* KingHealth(Combat::KingTarget* king) {
  return king ? king->GetGameObject().GetComponent<Combat::UnitHealth>() : nullptr;
}

// Without a progress manager the count is 0, so the match is treated as the first one: no brain
// change and no King protection.
int CurrentWinCount() {
  if (!Player::PlayerProgressManager::HasInstance()) return 0;
  Player::PlayerProgressManager* progress = Player::PlayerProgressManager::Instance();
  return progress ? progress->Progress().WinCount() : 0;
}
}  // namespace

// Each tier falls back to the next easier brain that is set, so 6 wins with just BrainMedium
// filled in still gives BrainMedium. Below 3 wins the result is null, which ApplyBotBrain takes as
// leaving the bot's brain alone.
const BotBrain* MatchDifficultyApplier::BrainFor(int winCount) const {
  if (winCount >= 5) {
    if (_s.BrainVeryHard) return _s.BrainVeryHard;
    if (_s.BrainHard) return _s.BrainHard;
    return _s.BrainMedium;
  }
  if (winCount == 4) return _s.BrainHard ? _s.BrainHard : _s.BrainMedium;
  if (winCount == 3) return _s.BrainMedium;
  return nullptr;
}

void MatchDifficultyApplier::Start() { StartSequence(ApplyWhenKingsExist()); }

void MatchDifficultyApplier::OnDestroy() {
  // The damage callback captures this component, so it has to come off before the component is
  // gone. The handle yields null if protection never ran.
  if (Combat::UnitHealth* king = _playerKingHealth.Get()) king->OnDamaged().RemoveAllOwner(this);
}

Engine::Sequence MatchDifficultyApplier::ApplyWhenKingsExist() {
  while (!Combat::KingTarget::PlayerKing() || !Combat::KingTarget::EnemyKing()) co_await Engine::NextFrame();
  int winCount = CurrentWinCount();
  Info(Engine::StrFormat("Win count: {0}", winCount));
  if (_s.Scaler) ApplyStatBonuses(winCount);
  if (_s.Bot.Get()) ApplyBotBrain(winCount);
  // Set even when the scaler or the bot is missing: it says the set-up ran, not that anything
  // changed.
  _applied = true;
  if (winCount != PROTECTED_MATCH_WIN_COUNT) co_return;
  Info("Second match — enabling player King HP floor and stopping match timer.");
  ProtectPlayerKing();
  // Switched off rather than stopped, so the phase cycle's start after the opening cannot
  // bring the clock back.
  if (MatchTimerController* timer = _s.MatchTimer.Get()) {
    timer->SwitchOff();
    Info("Match timer stopped for second match protection.");
  }
}

void MatchDifficultyApplier::ApplyStatBonuses(int winCount) {
  StatBonus b = _s.Scaler->GetBonuses(winCount);
  Combat::UnitHealth* enemyKing = KingHealth(Combat::KingTarget::EnemyKing());
  if (b.KingHPPlus > 0 && enemyKing) {
    float before = enemyKing->MaxHP();
    // The bonus goes on top of the present maximum, so a maximum of 1000 with a bonus of 200 is
    // initialized to 1200. Running this twice would add it twice.
    enemyKing->Initialize(before + b.KingHPPlus);
    Info(Engine::StrFormat("Enemy King HP boosted: {0} → {1}", before, enemyKing->MaxHP()));
  }
  if (OpponentAI* bot = _s.Bot.Get()) bot->SetDifficultyBonuses(b);
  if (Combat::CannonController* cannon = _s.EnemyCannon.Get()) cannon->SetBotStatBonuses(b.AttackHPPlus, b.AttackAttackPlus);
  if (b.DefenseHPPlus > 0 || b.AttackHPPlus > 0 || b.KingHPPlus > 0) {
    Info(Engine::StrFormat("Stat bonuses applied — DefHP: +{0}, DefATK: +{1}, ", b.DefenseHPPlus, b.DefenseAttackPlus) +
         Engine::StrFormat("AtkHP: +{0}, AtkATK: +{1}, ", b.AttackHPPlus, b.AttackAttackPlus) +
         Engine::StrFormat("KingHP: +{0}, KingATK: +{1}", b.KingHPPlus, b.KingAttackPlus));
  }
}

// The caller must have checked that the bot handle resolves, since it is dereferenced here without
// another test.
void MatchDifficultyApplier::ApplyBotBrain(int winCount) {
  const BotBrain* brain = BrainFor(winCount);
  if (!brain) {
    Info(Engine::StrFormat("Keeping default bot brain (win count: {0})", winCount));
    return;
  }
  _s.Bot.Get()->SetBrain(brain);
  Info(Engine::StrFormat("Bot brain set to: {0} (win count: {1})", Engine::Config::NameOf(*brain), winCount));
}

void MatchDifficultyApplier::ProtectPlayerKing() {
  Combat::UnitHealth* king = KingHealth(Combat::KingTarget::PlayerKing());
  if (!king) return;
  _playerKingHealth = Engine::Handle<Combat::UnitHealth>(king);
  // Clearing this owner's callbacks first keeps a repeated call from healing twice per hit.
  king->OnDamaged().RemoveAllOwner(this);
  // Runs inside the damage event, after the hit points dropped and before the death test,
  // so even a blow larger than what is left lands the King on the floor.
  king->OnDamaged().Add([this](float, float) { HoldAboveFloor(); }, this);
  _protecting = true;
}

// With a maximum of 1000 and KingMinHP at 0.75 the floor is 750, so a hit that leaves 600 is
// answered with a heal of 150. At or above the floor nothing happens.
void MatchDifficultyApplier::HoldAboveFloor() {
  Combat::UnitHealth* king = _playerKingHealth.Get();
  if (!king) return;
  float floor = _s.KingMinHP * king->MaxHP();
  if (king->CurrentHP() < floor) king->Heal(floor - king->CurrentHP());
}

void MatchDifficultyApplier::Info(const std::string& message) const {
  if (_s.EnableDebugLogs) Engine::Log::Info(MATCH_DIFFICULTY_APPLIER_LOG, message);
}

}  // namespace Project::Gameplay
