#pragma once
// The popup that closes a match: "VICTORY" or "DEFEAT" over a dimmed battlefield, a line
// saying how the match was decided (a King fell, or the match timer ran out and the Kings'
// remaining hit points were compared), what the match pays, and a button that collects it
// and returns to the main menu. It comes in step by step (title, reason, each reward, then
// the button); a tap on the dimmed battlefield skips to the end.
// It hides the battle screen's own canvas while it shows.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "game/match/match_collaborators.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine
namespace Project::Gameplay {
class MatchTimerController;
}
namespace Project::Meta {
class MatchRewardController;
}

namespace Project::UI {

class ShutterController;

struct MatchResultPopupSettings {
  Engine::Handle<Engine::GameObject> Content;     ///< Switched on when the result shows.
  Engine::Handle<Engine::CanvasGroup> Panel;      ///< The card that pops in.
  Engine::Handle<Engine::Text> Title;
  Engine::Handle<Engine::Text> Reason;
  Engine::Handle<Engine::Button> ContinueButton;
  /// Where the rewards of the match are laid out, one icon and amount each.
  Engine::Handle<Engine::RectTransform> RewardRow;
  /// The battle screen's canvas, hidden while the popup shows.
  Engine::Handle<Engine::GameObject> GameplayCanvas;
  /// Tells a timed-out match from a fallen King; found at start when empty.
  Engine::Handle<Gameplay::MatchTimerController> MatchTimer;
  std::string MainMenuSceneName = "MainMenu";
  /// Closed over the battle before the main menu loads, which then opens them; none: load at once.
  Engine::Handle<ShutterController> Shutters;
  float ShutterCloseDuration = 0.5f;
  float FadeIn = 0.35f;       ///< Seconds of the entrance (real time).
  float ButtonDelay = 0.4f;   ///< Seconds after the last reward has come in before Continue shows.
};

class MatchResultPopup : public Gameplay::IMatchResultPopup {
 public:
  explicit MatchResultPopup(const MatchResultPopupSettings& settings = {});
  MatchResultPopup(const MatchResultPopup&) = delete;

  /// Shows the result; a second call only updates the texts.
  void ShowMatchResult(bool playerWon) override;
  /// Collects the match's rewards (when a reward controller is set), closes the shutters
  /// (when there are some), then loads the main menu; once.
  void Continue();
  /// Ends the entrance at once: everything in place and Continue ready (a tap on the dimmer).
  void SkipEntrance();
  /// The match's rewards: shown with the result, collected by Continue.
  void SetRewardController(Engine::Handle<Meta::MatchRewardController> rewards) { _rewards = rewards; }

  bool IsShown() const { return _isShown; }
  bool PlayerWon() const { return _playerWon; }
  /// True once the match timer has run out during this match.
  bool TimedOut() const { return _timedOut; }

  /// "VICTORY" or "DEFEAT".
  static const char* TitleFor(bool playerWon);
  /// How the match was decided; the shares are the Kings' hit points (0..1) when time ran out.
  static std::string ReasonFor(bool playerWon, bool timedOut, float playerShare, float enemyShare);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleMatchTimeExpired();
  void ShowRewards();
  void PlayEntrance(Engine::CanvasGroup& panel, Engine::CanvasGroup* buttonGroup);
  void LoadNextScene();

  Engine::Handle<Engine::GameObject> _content;
  Engine::Handle<Engine::CanvasGroup> _panel;
  Engine::Handle<Engine::Text> _title;
  Engine::Handle<Engine::Text> _reason;
  Engine::Handle<Engine::Button> _continueButton;
  Engine::Handle<Engine::GameObject> _gameplayCanvas;
  Engine::Handle<Gameplay::MatchTimerController> _matchTimer;
  Engine::Handle<Engine::RectTransform> _rewardRow;
  Engine::Handle<Meta::MatchRewardController> _rewards;
  std::vector<Engine::Handle<Engine::GameObject>> _rewardItems;
  std::string _mainMenuSceneName;
  /// The scene Continue loads: the main menu, or the battle again for rewards in test mode.
  std::string _nextSceneName;
  Engine::Handle<ShutterController> _shutters;
  float _shutterCloseDuration;
  float _fadeIn;
  float _buttonDelay;

  bool _isShown = false;
  bool _playerWon = false;
  bool _timedOut = false;
  bool _continuing = false;
  float _playerShareAtTimeout = 0;
  float _enemyShareAtTimeout = 0;
  Engine::TweenHandle _animation;
  Engine::Handle<Gameplay::MatchTimerController> _subscribedTimer;
};

/// Builds the popup on its own canvas above the battle screen, hidden until a result shows.
/// The settings' interface pieces are made here; the rest is taken as given.
Engine::Handle<MatchResultPopup> BuildMatchResultPopup(MatchResultPopupSettings settings);

}  // namespace Project::UI
