#pragma once
// The show that grants currency rewards in the main menu: for each kind (coins, gems,
// experience) a group of icons scatters around the middle of the screen, gathers, pulses and
// flies to that kind's counter while the counters count up and the experience bar fills level
// by level. The rewards are granted when the icons set off. The profile displays and the bar
// hold still meanwhile; the whole show holds one block on the menu's input.
//
// A second show asked for while one plays finishes the first at once (its rewards granted,
// its icons cleared, its block released, its caller called back), then starts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_handle.h"
#include "game/meta/reward_data.h"
#include "game/meta/reward_hooks.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Project {
class SFXClip;
}

namespace Project::UI {

class PlayerProfileDisplay;
class XPBarDisplay;

struct CurrencyFlyAnimatorSettings {
  /// Icons are created under it (an overlay over the whole menu).
  Engine::Handle<Engine::RectTransform> SpawnParent;
  Engine::Handle<Engine::RectTransform> CoinTarget, GemTarget, XPTarget;
  std::vector<Engine::Handle<Engine::Text>> CoinCounterTexts, GemCounterTexts;
  Engine::Handle<XPBarDisplay> XPBar;
  std::vector<Engine::Handle<PlayerProfileDisplay>> ProfileDisplays;
  std::string CoinIcon = "Icon_Coin", GemIcon = "Icon_Gem", XPIcon = "Icon_XP";
  const SFXClip* CoinCollectSFX = nullptr;
  const SFXClip* GemCollectSFX = nullptr;
  const SFXClip* XPCollectSFX = nullptr;
  int IconsPerType = 8;
  float SpawnRadius = 300;
  float GatherDuration = 0.4f, HoldDuration = 0.2f, FlyDuration = 0.5f, FlyStagger = 0.03f;
  float CounterDuration = 0.6f, XPFillDuration = 0.8f;
  Engine::Ease GatherEase = Engine::Ease::OutQuad, FlyEase = Engine::Ease::InBack;
  float TargetPunchScale = 0.2f;
  Engine::Vector2 IconSize{64, 64};
  float MultiTypeSpacing = 120;
  bool UseCompactNumbers = true;
  bool EnableDebugLogs = false;
};

class CurrencyFlyAnimator : public Meta::ICurrencyCollectionPlayer {
 public:
  /// One step of the experience bar's fill: from and to (0..1), and whether it ends a level.
  struct XPSegment {
    float From = 0, To = 0;
    bool LevelUp = false;
    /// Experience the segment's level needs (its "XP / required" text); the last segment
    /// of a rise to the cap marks it.
    int Required = 0;
    /// After a level reached: what the next level needs.
    int NextRequired = 0;
    bool ReachesCap = false;
  };

  explicit CurrencyFlyAnimator(CurrencyFlyAnimatorSettings settings = {});
  CurrencyFlyAnimator(const CurrencyFlyAnimator&) = delete;

  void PlayCurrencyCollection(const std::vector<Meta::RewardData>& rewards, std::function<void()> onComplete) override;
  bool IsPlaying() const;
  std::string FormatNumber(long long value) const;
  /// Centre x of each present kind's group, in the order coins, gems, experience.
  static std::vector<float> GroupCentres(int kindsPresent, float spacing);
  /// The bar's steps for a gain of `gained` from `xp` of `required` at `level`; stops at the cap.
  static std::vector<XPSegment> BuildXPSegments(int xp, int level, int required, int gained);

 protected:
  void OnDestroy() override;

 private:
  struct Flight;
  void Grant(Flight& flight);
  void Cleanup(Flight& flight, const char* message);
  void Info(const std::string& message) const;

  CurrencyFlyAnimatorSettings _s;
  std::shared_ptr<Flight> _current;
  Engine::TweenHandle _flySequence;
};

}  // namespace Project::UI
