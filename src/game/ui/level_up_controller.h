#pragma once
// The main menu's level-up popup: two frames slide in, "LEVEL UP" and its emblem drop, the
// level number counts up from the old level to the new one, the rewards of every level
// reached (gems and chests) pop in, and Collect closes the popup and starts the reward
// collection, which collects each of those levels in order.
//
// One popup holds exactly one block on the menu's input, from showing to closing. A level-up
// that arrives while the popup shows, or while level-ups are deferred, takes none; a deferred
// one is merged with any already held (the lowest old level, the highest new one).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_handle.h"
#include "game/meta/reward_hooks.h"
#include "game/ui/main_menu_input_blocker.h"
#include "game/ui/resting_place.h"
#include "game/ui/reward_popup_stage.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class UIImage;
}  // namespace Engine
namespace Project {
class MusicTrack;
class SFXClip;
}  // namespace Project
namespace Project::Meta {
class RewardCollectionController;
}

namespace Project::UI {

struct LevelUpSettings {
  Engine::Handle<Engine::GameObject> Canvas;
  std::vector<Engine::Handle<Engine::GameObject>> MainMenuObjects;
  Engine::Handle<Engine::GameObject> NavigationBar;
  Engine::Handle<Engine::RectTransform> UpperFrame, LowerFrame;
  Engine::Handle<Engine::Text> LevelUpText, LevelUpTextShadow;
  Engine::Handle<Engine::UIImage> LevelUpIcon;
  Engine::Handle<Engine::Text> LevelValueText;
  Engine::Handle<Engine::GameObject> LevelUpBackVFX;
  Engine::Handle<Engine::RectTransform> RewardSplit;
  /// The gem reward: its root, and the amount text.
  Engine::Handle<Engine::GameObject> GemRewardDisplay;
  Engine::Handle<Engine::Text> GemRewardText;
  /// The chest reward: its root, picture and label ("x2").
  Engine::Handle<Engine::GameObject> ChestRewardDisplay;
  Engine::Handle<Engine::UIImage> ChestRewardImage;
  Engine::Handle<Engine::Text> ChestRewardText;
  Engine::Handle<Engine::Button> CollectButton;
  Engine::Handle<Meta::RewardCollectionController> RewardCollectionController;
  const SFXClip* LevelUpIntroSFX = nullptr;
  const SFXClip* LevelChangeSFX = nullptr;
  const SFXClip* RewardPopSFX = nullptr;
  const MusicTrack* LevelUpLoopMusic = nullptr;
  float LoopMusicFadeIn = 0.5f, LoopMusicFadeOut = 0.3f;
  float FrameSlideInDuration = 0.6f, TextDropDuration = 0.4f, IconDelayAfterText = 0.3f, IconDropDuration = 0.5f;
  float LevelCountDuration = 0.6f, RewardSplitDelay = 0.5f, RewardSplitDuration = 0.4f;
  float RewardItemStagger = 0.15f, RewardItemPopDuration = 0.3f;
  float CollectButtonDelay = 0.5f, CollectButtonFadeDuration = 0.4f;
  Engine::Ease DropEase = Engine::Ease::OutBounce, FrameEase = Engine::Ease::OutQuad;
  bool EnableDebugLogs = false;
};

class LevelUpController : public Meta::ILevelUpPresenter {
 public:
  static constexpr float FRAME_OFFSCREEN_OFFSET = 1200;
  static constexpr float TEXT_OFFSCREEN_OFFSET = 1500;
  static constexpr float ICON_OFFSCREEN_OFFSET = 1500;
  static constexpr float REWARD_SPLIT_OFFSCREEN_OFFSET = 800;

  explicit LevelUpController(LevelUpSettings settings = {});
  LevelUpController(const LevelUpController&) = delete;

  Engine::Event<> OnLevelUpPopupClosed;

  bool IsShowing() const override { return _isShowing; }
  bool DeferLevelUp() const { return _deferLevelUp; }
  /// Lifting the deferral shows a held level-up at once.
  void SetDeferLevelUp(bool defer);
  void SetDeferred(bool deferred) override { SetDeferLevelUp(deferred); }
  void ShowLevelUp(int fromLevel, int toLevel) override { ShowLevelUpPopup(fromLevel, toLevel); }
  /// Ignored while a popup shows.
  void ShowLevelUpPopup(int oldLevel, int newLevel);
  void OnCollectPressed();
  /// Developer command "Test Level Up Popup": from one level below the player's to theirs.
  void TestLevelUpPopup();
  /// Whether the Collect button has come in.
  bool IsCollectShown() const;
  /// Gems and chests of every level above `oldLevel` up to `newLevel`.
  struct LevelRewards {
    int Gems = 0;
    int Chests = 0;
    std::string ChestIcon;
  };
  static LevelRewards RewardsBetween(int oldLevel, int newLevel);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleLeveledUp(int oldLevel, int newLevel);
  void Close();
  void Info(const std::string& message) const;

  LevelUpSettings _s;
  RewardPopupStage _stage;
  RestingPlace _upperFrame, _lowerFrame, _title, _shadow, _icon, _split;
  Engine::TweenHandle _animation;
  bool _isShowing = false;
  int _previousLevel = 0;
  int _pendingLevel = 0;
  bool _deferLevelUp = false;
  std::optional<std::pair<int, int>> _deferred;
  MainMenuInputBlocker::Hold _block;
  bool _subscribed = false;
};

/// Builds the popup on its own canvas over the menu, hidden until a level-up.
LevelUpController* BuildLevelUpPopup(Engine::Handle<Meta::RewardCollectionController> collection,
                                     std::vector<Engine::Handle<Engine::GameObject>> mainMenuObjects,
                                     Engine::Handle<Engine::GameObject> navigationBar);

}  // namespace Project::UI
