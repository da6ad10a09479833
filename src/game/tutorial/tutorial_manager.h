#pragma once
// Guides the first match: an opening word, how to place a defense, how to load and aim the
// cannon, how to look around; meanwhile it holds the hand and the turn timer back while a step
// is explained (the turn timer for the whole of the guided first attack), keeps the player's King above a floor, runs with no match time limit, and
// marks the first part of the tutorial done when the player wins.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/tween/tween_handle.h"
#include "game/core/match_phase.h"

namespace Engine {
class CanvasGroup;
}

namespace Project::Building {
class GridManager;
}

namespace Project::Combat {
class CannonAimController;
class CannonController;
class UnitHealth;
}  // namespace Project::Combat

namespace Project::Gameplay {
class BattleDeckManager;
class BattleDeckUI;
class MatchCamera;
class MatchManager;
class MatchTimerController;
class TurnTimerController;
}  // namespace Project::Gameplay

namespace Project::Tutorial {

class TutorialDialogue;
class TutorialHandIcon;

enum class TutorialGuardState { Inactive = 0, DefenseGuard = 1, AttackGuard = 2 };

/// A speech box shaped for one place on the screen, in canvas units: its size, its centre this
/// far right of the screen's centre and its top edge this far under the screen's top. A zero
/// size means the dialogue's own box at the hint's y.
struct HintBoxPlacement {
  Engine::Vector2 Size;
  float X = 0;
  float Top = 0;
};

struct TutorialManagerSettings {
  Engine::Handle<TutorialDialogue> Dialogue;
  Engine::Handle<TutorialHandIcon> HandIcon;
  Engine::Handle<Gameplay::MatchCamera> MatchCamera;
  Engine::Handle<Gameplay::MatchTimerController> MatchTimer;
  Engine::Handle<Gameplay::TurnTimerController> TurnTimer;
  Engine::Handle<Gameplay::BattleDeckManager> DeckManager;
  Engine::Handle<Gameplay::BattleDeckUI> DeckUI;
  Engine::Handle<Combat::CannonController> CannonController;
  /// The player's aim drag: while a finger is down on the cannon the aiming hints step aside
  /// (the hand would slide over the arc), and come back if it lets go without firing.
  Engine::Handle<Combat::CannonAimController> CannonAim;
  Engine::Handle<Gameplay::MatchManager> MatchManager;
  /// The player's grid: the defense hint drags onto its first free ground cell (unset: by HandDragOffset).
  Engine::Handle<Building::GridManager> Grid;
  /// A full-screen picture that shows how to look around; fades in and waits for a tap.
  Engine::Handle<Engine::CanvasGroup> CameraGuide;

  std::string OpeningText = "Welcome to battle! Place your defenses wisely.";
  float OpeningDialogueY = 0;
  std::string DefenseText = "Drag a card from your deck to place a defense!";
  float DefenseDialogueY = 1631;
  Engine::Vector2 HandDragOffset{0, 400};
  std::string AttackChooseText = "Tap a card to load it into the cannon!";
  float AttackChooseDialogueY = 577;
  std::string AttackAimText = "Drag on the cannon to aim and release to fire!";
  float AttackAimDialogueY = 166;
  /// Both attack hints' box, instead of the dialogue's own box at their y: the guided attack's
  /// screen has the Kings' panel across its top, the gates the player aims through across its
  /// middle and the hand along its bottom, and a box of its own fits between them.
  HintBoxPlacement AttackBox;
  Engine::Vector2 AttackCardHandPos{0, -870};
  Engine::Vector2 CannonAimHandStart{0, 600};
  Engine::Vector2 CannonAimDragOffset{0, 400};
  /// Starts the aiming hand on the player's cannon as the camera shows it, instead of at
  /// CannonAimHandStart (which stays the fallback).
  bool HandFollowsCannon = false;
  float CameraGuideFadeIn = 0.5f;
  float CameraGuideFadeOut = 0.3f;
  /// "Delay before tap-to-dismiss is enabled (seconds)."
  float CameraGuideDelay = 1.5f;
  /// "Minimum normalized HP (0-1) for the player King. HP is healed back if it drops below this."
  float KingMinHP = 0.75f;
  float OpeningDelay = 1.5f;
  float DeckShowDelay = 1.f;
};

class TutorialManager : public Engine::Component {
 public:
  explicit TutorialManager(const TutorialManagerSettings& settings = {}) : _s(settings) {}

  TutorialGuardState GuardState() const { return _guardState; }
  /// True once the last step is over and the match goes on unguided.
  bool IsFinished() const { return _finished; }

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Engine::Sequence Flow();
  Engine::Sequence OpeningStep();
  Engine::Sequence DefenseStep();
  Engine::Sequence AttackStep();
  Engine::Sequence CameraGuideStep();
  void ReleaseGuard();
  void ShowDialogue(float y, const std::string& text, bool interactive);
  /// An attack hint: in the attack box when there is one, else at y.
  void ShowAttackDialogue(float y, const std::string& text);
  void ShowAimHints();
  void HideHints();
  /// A finger is down on the player's cannon, aiming.
  bool PlayerIsAiming() const;
  /// The player has the view (no camera move of the match under way).
  bool ViewIsThePlayers() const;
  bool HandHasCards() const;
  void PointAtFirstCard();
  /// The centre of the hand's first card in the hand icon's parent.
  bool FirstCardLocal(Engine::Vector2& local) const;
  Engine::Vector2 CannonAimHandStart() const;
  /// A world point as a position in the hand icon's parent, through the main camera.
  bool HandLocalOf(Engine::Vector2 world, Engine::Vector2& local) const;
  void HandlePlayerKingDamaged();
  void HandleMatchOver(bool playerWon);
  void PauseTurnTimer();
  void ResumeTurnTimer();

  TutorialManagerSettings _s;
  TutorialGuardState _guardState = TutorialGuardState::Inactive;
  Engine::SubscriptionSet _matchSubscriptions;
  Engine::Subscription _stepWatch;
  Engine::Handle<Combat::UnitHealth> _playerKingHealth;
  Engine::TweenHandle _guideFade;
  bool _skipPressed = false;
  bool _cardUsed = false;
  bool _attackCardUsed = false;
  bool _cannonFired = false;
  bool _attackPhaseStarted = false;
  bool _defensePhaseStarted = false;
  bool _finished = false;
};

}  // namespace Project::Tutorial
