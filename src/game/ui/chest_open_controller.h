#pragma once
// The main menu's popup for one opened chest: its name with "OPENED" drops in between two
// sliding frames, the chest falls into place and bursts open, the dropped cards bounce out
// into a panel, and Collect unlocks them in the player's collection, closes the popup and
// lets the reward collection go on with its next chest.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_handle.h"
#include "game/meta/chest_manager.h"
#include "game/ui/resting_place.h"
#include "game/ui/reward_popup_stage.h"

namespace Engine {
class Button;
class CanvasGroup;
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
class CardMetaConfig;
class RewardCollectionController;
}  // namespace Project::Meta

namespace Project::UI {

class CardUI;

struct ChestOpenSettings {
  Engine::Handle<Engine::GameObject> Canvas;
  std::vector<Engine::Handle<Engine::GameObject>> MainMenuObjects;
  Engine::Handle<Engine::GameObject> NavigationBar;
  Engine::Handle<Engine::RectTransform> UpperFrame, LowerFrame;
  Engine::Handle<Engine::Text> ChestNameText, ChestNameShadow;
  /// The chest that drops from above; it shows the chest's closed picture, then its open one.
  Engine::Handle<Engine::UIImage> ChestImage;
  /// The burst of light behind the chest as it opens.
  Engine::Handle<Engine::GameObject> OpeningGlow;
  Engine::Handle<Engine::RectTransform> RewardSplit;
  Engine::Handle<Engine::RectTransform> RewardsPanel;
  Engine::Vector2 CardSize{220, 293};
  /// Null: the loaded catalogue.
  const Meta::CardMetaConfig* CardMetaConfig = nullptr;
  Engine::Handle<Engine::Button> CollectButton;
  Engine::Handle<Meta::RewardCollectionController> RewardCollectionController;
  const SFXClip* IntroSFX = nullptr;
  const SFXClip* ChestLandSFX = nullptr;
  const SFXClip* ChestOpenSFX = nullptr;
  const SFXClip* CardPopSFX = nullptr;
  const SFXClip* CollectSFX = nullptr;
  const MusicTrack* ChestOpenLoopMusic = nullptr;
  /// Playback speed of the opening (the chest's shake and burst).
  float AnimatorSpeed = 1;
  float LoopMusicFadeIn = 0.5f, LoopMusicFadeOut = 0.3f;
  float FrameSlideInDuration = 0.6f, TextDropDuration = 0.4f, ChestDropDelayAfterText = 0.3f, ChestDropDuration = 0.5f;
  float RewardSplitDuration = 0.4f, CardBounceStagger = 0.15f, CardBounceDuration = 0.4f;
  float CollectButtonDelay = 0.5f, CollectButtonFadeDuration = 0.4f;
  Engine::Ease DropEase = Engine::Ease::OutBounce, FrameEase = Engine::Ease::OutQuad, CardBounceEase = Engine::Ease::OutBack;
  bool EnableDebugLogs = false;
};

class ChestOpenController : public Engine::Component {
 public:
  static constexpr float FRAME_OFFSCREEN_OFFSET = 1200;
  static constexpr float TEXT_OFFSCREEN_OFFSET = 1500;
  static constexpr float CHEST_OFFSCREEN_OFFSET = 1500;
  static constexpr float REWARD_SPLIT_OFFSCREEN_OFFSET = 800;
  /// Seconds of the opening at speed 1: the chest shakes, then bursts open.
  static constexpr float OPENING_SECONDS = 0.7f;

  explicit ChestOpenController(ChestOpenSettings settings = {});

  Engine::Event<> OnChestOpenPopupClosed;

  bool IsShowing() const { return _isShowing; }
  /// Whether the Collect button has come in and takes a press.
  bool IsCollectShown() const;
  const std::vector<Engine::Handle<CardUI>>& SpawnedCards() const { return _spawnedCards; }

  /// The reward collection's chest hand-over; ignored while showing.
  void HandleChestOpened(const Meta::ChestOpenResult& result, std::function<void()> continueCallback);
  void ShowChestOpenPopup(const Meta::ChestOpenResult& result, std::function<void()> continueCallback);
  void OnCollectPressed();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show();
  void PlayOpening();
  void ReleaseCards();
  void ShowCollectButton();
  void Close();
  void Finish();
  void ClearCards();
  void Info(const std::string& message) const;

  ChestOpenSettings _s;
  RewardPopupStage _stage;
  RestingPlace _upperFrame, _lowerFrame, _title, _shadow, _chest, _split;
  Engine::TweenHandle _animation;
  Engine::TweenHandle _opening;
  bool _isShowing = false;
  bool _closing = false;
  std::optional<Meta::ChestOpenResult> _currentResult;
  std::function<void()> _continueCallback;
  std::vector<Engine::Handle<CardUI>> _spawnedCards;
};

/// Builds the popup on its own canvas over the menu, hidden until a chest opens, and hooks
/// it to the collection's chest hand-over.
ChestOpenController* BuildChestOpenPopup(Engine::Handle<Meta::RewardCollectionController> collection,
                                         std::vector<Engine::Handle<Engine::GameObject>> mainMenuObjects,
                                         Engine::Handle<Engine::GameObject> navigationBar);

}  // namespace Project::UI
