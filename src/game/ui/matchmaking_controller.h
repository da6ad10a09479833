#pragma once
// The staged search for an opponent that BATTLE opens: the menu gives way to a screen
// showing the player's battle id, frames slide in, the title and both name plates drop,
// made-up opponent names and levels shuffle for a few seconds, "MATCH FOUND!" shows the
// one chosen (kept in MatchmakingState for the battle), then the shutters close and a
// battle scene loads. Once started there is no way back to the menu.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_handle.h"
#include "game/ui/main_menu_input_blocker.h"
#include "game/ui/resting_place.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine
namespace Project {
class MusicTrack;
}

namespace Project::UI {

class MatchmakingConfig;
class ShutterController;

/// The screen's pieces. Every one is optional: a missing piece is skipped.
struct MatchmakingReferences {
  Engine::Handle<Engine::GameObject> MatchmakingCanvas;  ///< Hidden until the search starts.
  std::vector<Engine::Handle<Engine::GameObject>> MainMenuObjects;  ///< Hidden when it starts.
  Engine::Handle<Engine::GameObject> NavBar;
  Engine::Handle<Engine::Button> PlayButton;
  Engine::Handle<Engine::RectTransform> UpperFrame;
  Engine::Handle<Engine::RectTransform> LowerFrame;
  Engine::Handle<Engine::Text> TitleText;
  Engine::Handle<Engine::Text> TitleShadowText;
  Engine::Handle<Engine::RectTransform> PlayerNameBg;
  Engine::Handle<Engine::Text> PlayerNameText;
  Engine::Handle<Engine::RectTransform> EnemyNameBg;
  Engine::Handle<Engine::Text> EnemyNameText;
  Engine::Handle<Engine::Text> EnemyLevelText;
  Engine::Handle<ShutterController> Shutters;
};

struct MatchmakingSettings {
  const MatchmakingConfig* Config = nullptr;  ///< MatchmakingConfig::Get() when null.
  Engine::Ease DropEase = Engine::Ease::OutBounce;
  Engine::Ease FrameEase = Engine::Ease::OutQuad;
  Engine::Ease ShutterCloseEase = Engine::Ease::InQuad;
  Engine::Color MatchFoundColor{0.2f, 0.9f, 0.2f, 1};
  bool EnableDebugLogs = false;
};

class MatchmakingController : public Engine::Component {
 public:
  static constexpr float FRAME_OFFSCREEN_OFFSET = 1200;
  static constexpr float TITLE_OFFSCREEN_OFFSET = 1500;
  static constexpr float BG_OFFSCREEN_OFFSET = 2000;
  static constexpr const char* MATCH_FOUND_TEXT = "MATCH FOUND!";

  MatchmakingController(const MatchmakingReferences& refs, const MatchmakingSettings& settings = {});
  MatchmakingController(const MatchmakingController&) = delete;

  /// The Play button's click: starts the search once; later presses are ignored.
  void OnPlayPressed();
  void StartMatchmaking();
  /// Loads one of the configured battle scenes at random; warns and stays when there is none.
  void LoadRandomBattleScene();

  bool IsMatchmaking() const { return _isMatchmaking; }
  /// Names shown so far in this search, the final one not counted.
  int ShuffleCount() const { return _shuffleCount; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  const MatchmakingConfig& Config() const;
  void PlayIntro();
  void StartHeartbeat();
  void StopHeartbeat();
  void ShowOpponent(const std::string& name, int level);
  void ShowMatchFound();
  Engine::Sequence Search();
  Engine::Sequence CloseShuttersAndLoad();
  void DebugLog(const std::string& message) const;

  MatchmakingReferences _refs;
  MatchmakingSettings _settings;
  RestingPlace _upperFrame, _lowerFrame, _title, _shadow, _playerBg, _enemyBg;
  std::string _authoredTitle, _authoredShadow;
  Engine::Color _authoredTitleColor, _authoredShadowColor;
  bool _isMatchmaking = false;
  int _shuffleCount = 0;
  const MusicTrack* _previousMusicTrack = nullptr;
  bool _wasMusicPlaying = false;
  Engine::TweenHandle _intro;
  Engine::TweenHandle _titleBeat, _shadowBeat;
  MainMenuInputBlocker::Hold _menuBlock;
};

}  // namespace Project::UI
