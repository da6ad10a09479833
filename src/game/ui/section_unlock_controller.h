#pragma once
// The full-screen celebration of a newly unlocked menu section: the menu and its tab bar
// give way, frames slide in, the section's icon drops onto a spinning glow and breathes,
// "WAR ROOM\nUNLOCKED" drops under it, and a close button fades in. Each section is
// celebrated once: it counts as shown from the celebration's first frame. While it shows
// it holds a block on the menu's input. A celebration asked for while another popup covers
// the menu (a level-up, a chest, the rewards being granted) waits until they have all gone,
// so the player never sees it open over them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_handle.h"
#include "game/ui/main_menu_input_blocker.h"
#include "game/ui/resting_place.h"
#include "game/ui/section_unlock_manager.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
class UIImage;
}  // namespace Engine

namespace Project {

class MusicTrack;
class SectionUnlockConfig;

/// The celebration's pieces; every one is optional.
struct SectionUnlockReferences {
  Engine::Handle<Engine::GameObject> SectionUnlockCanvas;  ///< Hidden until a celebration shows.
  std::vector<Engine::Handle<Engine::GameObject>> MainMenuObjects;
  Engine::Handle<Engine::GameObject> NavBar;
  Engine::Handle<Engine::RectTransform> UpperFrame;
  Engine::Handle<Engine::RectTransform> LowerFrame;
  Engine::Handle<Engine::RectTransform> SectionIcon;
  Engine::Handle<Engine::UIImage> SectionIconImage;
  Engine::Handle<Engine::Text> TitleText;
  Engine::Handle<Engine::Text> TitleShadow;
  Engine::SpriteRef WarRoomIcon;
  Engine::SpriteRef ItemsIcon;
  Engine::Handle<Engine::UIImage> VfxImage;  ///< The glow that spins behind the icon.
  Engine::Handle<Engine::Button> CloseButton;
};

struct SectionUnlockSettings {
  const SectionUnlockConfig* Config = nullptr;  ///< SectionUnlockConfig::Get() when null.
  Engine::Ease DropEase = Engine::Ease::OutBounce;
  Engine::Ease FrameEase = Engine::Ease::OutQuad;
};

class SectionUnlockController : public Engine::Component {
 public:
  static constexpr float FRAME_OFFSCREEN_OFFSET = 1200;
  static constexpr float ICON_OFFSCREEN_OFFSET = 1500;
  static constexpr float TITLE_OFFSCREEN_OFFSET = 1500;

  explicit SectionUnlockController(const SectionUnlockReferences& refs, const SectionUnlockSettings& settings = {});
  SectionUnlockController(const SectionUnlockController&) = delete;

  /// Raised when a celebration has closed.
  Engine::Event<> OnUnlockPopupClosed;

  /// Shows the first pending section's celebration (War Room before Items); nothing while one shows.
  void CheckForPendingUnlocks();
  /// Unlocks the section of this display name ("War Room", "Items") and celebrates it.
  void UnlockSection(const std::string& sectionName);
  /// Ignored while a celebration shows or waits; waits while the menu is covered.
  void ShowUnlockPopup(SectionUnlockManager::Section section);
  /// The close button's click.
  void CloseUnlockPopup();
  /// Adds something that covers the menu while `covered` holds; a celebration waits for it.
  void WaitWhileCovered(std::function<bool()> covered);

  bool IsShowing() const { return _isShowing; }
  /// A celebration was asked for and waits for the menu to be uncovered.
  bool IsWaiting() const { return _waiting.has_value(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  const SectionUnlockConfig& Config() const;
  bool IsCovered() const;
  Engine::Sequence ShowWhenUncovered();
  void Show(SectionUnlockManager::Section section);
  void StartSpinAndBreathe();
  void StopSpinAndBreathe();
  void Finish();

  SectionUnlockReferences _refs;
  SectionUnlockSettings _settings;
  UI::RestingPlace _upperFrame, _lowerFrame, _icon, _title, _shadow;
  std::vector<Engine::Handle<Engine::GameObject>> _hiddenObjects;
  Engine::TweenHandle _sequence, _spin, _breathe, _closeFade;
  bool _isShowing = false;
  bool _closing = false;
  const MusicTrack* _previousMusicTrack = nullptr;
  bool _wasMusicPlaying = false;
  UI::MainMenuInputBlocker::Hold _menuBlock;
  std::vector<std::function<bool()>> _covers;
  std::optional<SectionUnlockManager::Section> _waiting;
};

}  // namespace Project
