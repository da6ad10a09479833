#pragma once
// Sets one battle up for the player's record: reads the win count once the Kings are in,
// gives the bot's buildings, units and King their bonuses, swaps in a harder brain from the
// fourth match on, and in the second match holds the player's King above a floor with the
// match timer off.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace Project::Combat {
class CannonController;
class UnitHealth;
}  // namespace Project::Combat

namespace Project::Gameplay {

class BotBrain;
class DifficultyScaler;
class MatchTimerController;
class OpponentAI;

struct MatchDifficultyApplierSettings {
  /// "The difficulty scaling profile (stat bonuses per win milestone)."
  const DifficultyScaler* Scaler = nullptr;
  /// "Brain used at win 3 (fourth match). Leave null to keep the default brain on OpponentAI."
  const BotBrain* BrainMedium = nullptr;
  /// "Brain used at win 4 (fifth match)."
  const BotBrain* BrainHard = nullptr;
  /// "Brain used from win 5+ (sixth match and beyond)."
  const BotBrain* BrainVeryHard = nullptr;
  Engine::Handle<OpponentAI> Bot;
  /// "The enemy cannon — receives bot stat bonuses for spawned units."
  Engine::Handle<Combat::CannonController> EnemyCannon;
  Engine::Handle<MatchTimerController> MatchTimer;
  /// "Minimum normalized HP (0-1) for the player King. HP is healed back if it drops below this."
  float KingMinHP = 0.75f;
  bool EnableDebugLogs = false;
};

class MatchDifficultyApplier : public Engine::Component {
 public:
  explicit MatchDifficultyApplier(const MatchDifficultyApplierSettings& settings = {}) : _s(settings) {}

  /// The brain the win count picks (null: keep the scene's), from the brains that are set.
  const BotBrain* BrainFor(int winCount) const;
  /// True once the set-up has run.
  bool IsApplied() const { return _applied; }
  /// True while the player's King is held above the floor (the second match).
  bool IsProtectingKing() const { return _protecting; }
  /// The share of his hit points the player's King is held at while protected, else 0.
  float KingFloorShare() const { return _protecting ? _s.KingMinHP : 0.f; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Sequence ApplyWhenKingsExist();
  void ApplyStatBonuses(int winCount);
  void ApplyBotBrain(int winCount);
  void ProtectPlayerKing();
  void HoldAboveFloor();
  void Info(const std::string& message) const;

  MatchDifficultyApplierSettings _s;
  Engine::Handle<Combat::UnitHealth> _playerKingHealth;
  bool _applied = false;
  bool _protecting = false;
};

}  // namespace Project::Gameplay
