/*
 * Builds one tween timeline per reward show and sees that its two debts, granting the rewards and
 * calling the caller back, are settled however the show ends, and not twice.
 * PlayCurrencyCollection notes the old figures, silences the displays and lays out icons, counters
 * and bar steps around T, the moment the icons set off. The show's state lives in a Flight, which
 * the timeline's callbacks reach through a weak pointer. The normal end, an early kill, a newer
 * show and destruction all rely on Grant and then Cleanup, whose flags turn repeated calls into
 * no-ops.
 */
#include "game/ui/currency_fly_animator.h"

#include <algorithm>
#include <optional>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "game/content/art/art.h"
#include "game/core/number_formatter.h"
#include "game/meta/reward_manager.h"
#include "game/player/player_profile_manager.h"
#include "game/player/player_xp_manager.h"
#include "game/ui/main_menu_input_blocker.h"
#include "game/ui/player_profile_display.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_sfx.h"
#include "game/ui/xp_bar_display.h"

namespace Project::UI {

using Engine::Tweens;
using Engine::Vector2;
using Meta::RewardType;

namespace {
constexpr const char* CURRENCY_FLY_ANIMATOR_LOG = "CurrencyFlyAnimator";
constexpr float ICON_PUNCH = 0.15f;
constexpr float TARGET_PUNCH_SECONDS = 0.3f;
constexpr float LEVEL_PAUSE = 0.1f;
// Groups stand from left to right in this order. The enum values also index the three-element
// arrays in PlayCurrencyCollection, so coins, gems and experience must keep the values 0, 1 and 2.
constexpr RewardType KINDS[] = {RewardType::Coin, RewardType::Gem, RewardType::XP};
}  // namespace

// What one show owes and owns. The animator holds it through _current while the tween callbacks
// keep weak pointers, so a callback that outlives the show finds nothing to act on. Granted and
// CleanedUp are separate because the rewards go out at T, while the icons and the input block last
// until the end.
struct CurrencyFlyAnimator::Flight {
  std::vector<Meta::RewardData> Rewards;
  std::function<void()> OnComplete;
  std::vector<Engine::Handle<Engine::GameObject>> Icons;
  std::optional<MainMenuInputBlocker::Hold> Block;
  bool Granted = false;
  bool CleanedUp = false;
};

CurrencyFlyAnimator::CurrencyFlyAnimator(CurrencyFlyAnimatorSettings settings) : _s(std::move(settings)) {
  _s.IconsPerType = std::clamp(_s.IconsPerType, 1, 20);
}

void CurrencyFlyAnimator::Info(const std::string& message) const {
  if (_s.EnableDebugLogs) Engine::Log::Info(CURRENCY_FLY_ANIMATOR_LOG, message);
}

bool CurrencyFlyAnimator::IsPlaying() const { return _current && !_current->CleanedUp; }

std::string CurrencyFlyAnimator::FormatNumber(long long value) const {
  return Core::NumberFormatter::FormatCompact(value, _s.UseCompactNumbers);
}

// Spreads the groups evenly around zero: with a spacing of 120, three kinds give -120, 0 and 120,
// two give -60 and 60, and a single one gives 0.
std::vector<float> CurrencyFlyAnimator::GroupCentres(int kindsPresent, float spacing) {
  std::vector<float> xs;
  for (int n = 0; n < kindsPresent; ++n)
    xs.push_back(kindsPresent < 2 ? 0.f : -0.5f * static_cast<float>(kindsPresent - 1) * spacing + static_cast<float>(n) * spacing);
  return xs;
}

// Spends the gain level by level. With 80 of 100 and a gain of 150, the first step runs 0.8 to 1
// and uses 20; if the next level needs 120, a full step 0 to 1 follows, and the last 10 fill
// 10/150 of a level that needs 150. A gain that exactly completes a level ends on a level-up step
// with no partial one after it. Without a manager each level is taken to need the same amount; a
// gain or requirement of zero gives no steps.
std::vector<CurrencyFlyAnimator::XPSegment> CurrencyFlyAnimator::BuildXPSegments(int xp, int level, int required, int gained) {
  std::vector<XPSegment> segments;
  Player::PlayerXPManager* manager = Player::PlayerXPManager::InstanceIfAny();
  int r = required;
  float x = static_cast<float>(xp);
  long long left = gained;
  while (r > 0 && left > 0) {
    float rf = static_cast<float>(r);
    if (left >= static_cast<long long>(r) - static_cast<long long>(x)) {
      segments.push_back({x / rf, 1.f, true, r});
      ++level;
      // At the cap the rest of the gain is dropped and NextRequired stays 0, so ReachesCap has to
      // be checked before the bar is emptied for a next level.
      if (manager && manager->Config() && level >= manager->Config()->MaxLevel()) {
        segments.back().ReachesCap = true;
        break;
      }
      left -= static_cast<long long>(r) - static_cast<long long>(x);
      x = 0;
      r = manager ? manager->GetXPForLevel(level) : r;
      segments.back().NextRequired = r;
    } else {
      segments.push_back({x / rf, (x + static_cast<float>(left)) / rf, false, r});
      left = 0;
    }
  }
  return segments;
}

void CurrencyFlyAnimator::PlayCurrencyCollection(const std::vector<Meta::RewardData>& rewards, std::function<void()> onComplete) {
  // Returns before a running show is touched, so an empty request neither interrupts it nor takes
  // an input block.
  if (rewards.empty()) {
    Info("No rewards to animate.");
    if (onComplete) onComplete();
    return;
  }
  // A show still playing is finished first: nothing it owes is lost, its caller goes on.
  if (std::shared_ptr<Flight> previous = _current) {
    // Settled before the sequence is killed, so the kill handler finds the flight cleaned up and
    // does nothing. It also comes before the figures below are read, so the new show counts from
    // the state after the earlier grant. For a show that already ended both calls do nothing.
    Grant(*previous);
    Cleanup(*previous, "Superseded by a new collection — finished at once.");
  }
  _flySequence.Kill();

  auto flight = std::make_shared<Flight>();
  flight->Rewards = rewards;
  flight->OnComplete = std::move(onComplete);
  if (MainMenuInputBlocker* blocker = MainMenuInputBlocker::Instance()) flight->Block = blocker->BlockUntilReleased();
  _current = flight;

  Player::PlayerProfileManager* profiles = Player::PlayerProfileManager::InstanceIfAny();
  Player::PlayerXPManager* xpManager = Player::PlayerXPManager::InstanceIfAny();
  // The starting figures must be read now: the grant at T changes the real ones, and the counters
  // and the bar animate from these.
  long long oldCoins = profiles ? profiles->Coins() : 0;
  long long oldGems = profiles ? profiles->Gems() : 0;
  int startXP = xpManager ? xpManager->CurrentXP() : 0;
  int startLevel = xpManager ? xpManager->CurrentLevel() : 1;
  int startRequired = xpManager ? xpManager->XPRequiredForNextLevel() : 1;
  float startProgress = xpManager ? xpManager->XPProgress() : 0;
  for (const auto& d : _s.ProfileDisplays)
    if (PlayerProfileDisplay* p = d.Get()) p->SetSuppressUpdates(true);
  if (XPBarDisplay* bar = _s.XPBar.Get()) bar->SetSuppressUpdates(true);

  long long totals[3] = {0, 0, 0};
  for (const Meta::RewardData& r : rewards) totals[static_cast<int>(r.RewardType())] += r.Amount();
  Info(Engine::StrFormat("Animating: Coins={0}, Gems={1}, XP={2}", totals[0], totals[1], totals[2]));

  // Kinds with a zero total take no place, so the remaining groups stay centred. If every total is
  // zero, no icons appear, but the timeline still grants, cleans up and calls back.
  int present = 0;
  for (long long t : totals) present += t > 0 ? 1 : 0;
  std::vector<float> centres = GroupCentres(present, _s.MultiTypeSpacing);

  Engine::TweenSequence seq = Tweens::CreateSequence();
  seq.SetLink(this);
  const float T = _s.GatherDuration + _s.HoldDuration;
  Engine::RectTransform* parent = _s.SpawnParent.Get();
  Engine::Handle<Engine::RectTransform> targets[3] = {_s.CoinTarget, _s.GemTarget, _s.XPTarget};
  const std::string* icons[3] = {&_s.CoinIcon, &_s.GemIcon, &_s.XPIcon};
  const SFXClip* sounds[3] = {_s.CoinCollectSFX, _s.GemCollectSFX, _s.XPCollectSFX};
  int group = 0;
  for (RewardType kind : KINDS) {
    int k = static_cast<int>(kind);
    if (totals[k] <= 0) continue;
    Vector2 centre{centres[static_cast<size_t>(group++)], 0};
    if (!parent) continue;
    Engine::RectTransform* target = targets[k].Get();
    Vector2 targetLocal;
    // The target's position is needed in the icons' parent space because they move by anchored
    // position. Without a target the icons still gather and pulse, then wait for Cleanup to remove
    // them.
    bool flies = target && Engine::RectTransformUtility::ElementPositionIn(*target, *parent, targetLocal);
    if (flies) seq.InsertCallback(T, [sound = sounds[k]] { PlayUiSound(sound); });
    Engine::SpriteRef sprite = Content::Art::Sprite(*icons[k]);
    if (!sprite) Info("No icon sprite assigned for " + Meta::ToString(kind) + ".");
    for (int i = 0; i < _s.IconsPerType; ++i) {
      Placement at = Placement::At({0.5f, 0.5f}, _s.IconSize, centre + Engine::Random::Cosmetic().InsideUnitCircle() * _s.SpawnRadius);
      Engine::UIImage* icon = UiFactory::CreatePanel(&parent->GetGameObject(), Engine::StrFormat("FlyIcon_{0}_{1}", Meta::ToString(kind), i), at,
                                                     Engine::Color::White(), sprite);
      icon->SetRaycastTarget(false);
      icon->SetEnabled(sprite != nullptr);
      auto* fade = icon->GetGameObject().AddComponent<Engine::CanvasGroup>();
      fade->SetAlpha(0);
      fade->SetBlocksRaycasts(false);
      flight->Icons.emplace_back(&icon->GetGameObject());
      Engine::RectTransform* rect = icon->GetRectTransform();
      Engine::Transform& t = icon->GetTransform();
      seq.Insert(0, Engine::UITweens::Fade(*fade, 1, _s.GatherDuration * 0.5f));
      seq.Insert(0, Engine::UITweens::MoveAnchored(*rect, centre, _s.GatherDuration).SetEase(_s.GatherEase));
      seq.Insert(_s.GatherDuration, Tweens::PunchScale(t, {ICON_PUNCH, ICON_PUNCH}, _s.HoldDuration, 2, 1));
      if (!flies) continue;
      float start = T + _s.FlyStagger * static_cast<float>(i);
      seq.Insert(start, Engine::UITweens::MoveAnchored(*rect, targetLocal, _s.FlyDuration).SetEase(_s.FlyEase));
      // Shrinking starts at 60% of the flight and lasts 40%, fading starts at 70% and lasts 30%,
      // so both finish on arrival: for a 0.5 s flight they start at 0.3 s and 0.35 s.
      seq.Insert(start + 0.6f * _s.FlyDuration, Tweens::Scale(t, 0.3f, 0.4f * _s.FlyDuration));
      seq.Insert(start + 0.7f * _s.FlyDuration, Engine::UITweens::Fade(*fade, 0, 0.3f * _s.FlyDuration));
    }
    seq.Insert(T + 0.1f + 0.5f * _s.FlyDuration,
               Tweens::PunchScale(target ? target->GetTransform() : parent->GetTransform(), {_s.TargetPunchScale, _s.TargetPunchScale},
                                  TARGET_PUNCH_SECONDS, 5, 1));
  }

  std::weak_ptr<Flight> weak = flight;
  seq.InsertCallback(T, [this, weak] {
    if (auto f = weak.lock()) Grant(*f);
  });

  // Counters count from the old figures to the new ones.
  auto counter = [&](const std::vector<Engine::Handle<Engine::Text>>& texts, long long from, long long add) {
    if (add <= 0 || texts.empty()) return;
    seq.Insert(T + 0.1f, Tweens::Value(static_cast<float>(from), static_cast<float>(from + add), _s.CounterDuration, [this, texts](float v) {
                           std::string text = FormatNumber(static_cast<long long>(Engine::Mathf::RoundHalfEven(v)));
                           for (const auto& h : texts)
                             if (Engine::Text* t = h.Get()) t->SetText(text);
                         }).SetEase(Engine::Ease::OutQuad));
  };
  counter(_s.CoinCounterTexts, oldCoins, totals[0]);
  counter(_s.GemCounterTexts, oldGems, totals[1]);

  // The bar fills level by level, emptying after each level reached.
  float barEnd = 0;
  XPBarDisplay* bar = _s.XPBar.Get();
  Engine::Slider* slider = bar ? bar->XPBarSlider() : nullptr;
  if (totals[2] > 0 && slider) {
    // The total is capped at 2^30 before it is narrowed, so it fits an int.
    std::vector<XPSegment> segments = BuildXPSegments(startXP, startLevel, startRequired, static_cast<int>(std::min<long long>(totals[2], 1 << 30)));
    Engine::Handle<Engine::Slider> handle(slider);
    float at = T + 0.1f;
    seq.InsertCallback(at, [handle, startProgress] {
      if (Engine::Slider* s = handle.Get()) s->SetValue(startProgress);
    });
    // The steps share the fill time equally whatever their length: three steps in 0.8 s take about
    // 0.27 s each. Level pauses are added on top. The empty case avoids a division by zero.
    float each = segments.empty() ? 0 : _s.XPFillDuration / static_cast<float>(segments.size());
    Engine::Handle<XPBarDisplay> barHandle(bar);
    for (size_t i = 0; i < segments.size(); ++i) {
      // Copied because the callbacks below run long after the local vector is gone.
      const XPSegment seg = segments[i];
      seq.Insert(at, Tweens::Value(seg.From, seg.To, each, [handle, barHandle, seg](float v) {
                       if (Engine::Slider* s = handle.Get()) s->SetValue(v);
                       if (XPBarDisplay* b = barHandle.Get())
                         b->ShowProgressText(Engine::Mathf::RoundToInt(v * static_cast<float>(seg.Required)), seg.Required);
                     }).SetEase(Engine::Ease::OutQuad));
      at += each;
      // A level reached empties the bar for the next one, the last too: the bar then fills
      // from the left to the new level's share rather than draining back from full.
      if (seg.LevelUp && !seg.ReachesCap) {
        seq.InsertCallback(at, [handle, barHandle, seg] {
          if (Engine::Slider* s = handle.Get()) s->SetValue(0);
          if (XPBarDisplay* b = barHandle.Get()) b->ShowProgressText(0, seg.NextRequired);
        });
        at += LEVEL_PAUSE;
      }
    }
    barEnd = at;
  }

  // Waits for the slower of the icons with their counters and the bar. With the default settings
  // the first is 0.6 + 0.5 + 0.24 + 0.6 + 0.2 = 2.14 s. Ten level-ups push the bar to 0.7 + 0.8 +
  // 10 * 0.1 = 2.5 s, so the show then ends at 2.6 s instead.
  float end = std::max(T + _s.FlyDuration + _s.FlyStagger * static_cast<float>(_s.IconsPerType) + _s.CounterDuration + 0.2f, barEnd + 0.1f);
  seq.InsertCallback(end, [this, weak] {
    if (auto f = weak.lock()) Cleanup(*f, "Animation complete. Displays restored.");
  });
  // Stopped from outside before its end: the rewards still arrive and the caller goes on.
  seq.OnKill([this, weak] {
    // The locked pointer keeps the flight alive while its callback runs, even if that callback
    // replaces _current.
    if (auto f = weak.lock(); f && !f->CleanedUp) {
      Grant(*f);
      Cleanup(*f, "Sequence killed early — running safety cleanup.");
    }
  });
  _flySequence = seq;
}

// The flag goes up before the manager is called, so a call that comes back here during the grant
// can't pay twice.
void CurrencyFlyAnimator::Grant(Flight& flight) {
  if (flight.Granted) return;
  flight.Granted = true;
  if (Meta::RewardManager* rewards = Meta::RewardManager::Instance()) {
    rewards->GrantRewards(flight.Rewards, true);
    Info("Rewards granted.");
  }
}

void CurrencyFlyAnimator::Cleanup(Flight& flight, const char* message) {
  if (flight.CleanedUp) return;
  flight.CleanedUp = true;
  for (const auto& icon : flight.Icons)
    if (Engine::GameObject* go = icon.Get()) {
      go->SetActive(false);
      Engine::Destroy(go);
    }
  flight.Icons.clear();
  // The bar's fill target is matched to the slider while updates are still suppressed; only then
  // may the bar refresh to the real figures.
  if (XPBarDisplay* bar = _s.XPBar.Get()) {
    bar->SyncTargetFillToSlider();
    bar->SetSuppressUpdates(false);
    bar->Refresh();
  }
  for (const auto& d : _s.ProfileDisplays)
    if (PlayerProfileDisplay* p = d.Get()) {
      p->SetSuppressUpdates(false);
      p->RefreshAll();
    }
  if (flight.Block) flight.Block->Release();
  Info(message);
  // The callback goes last, once the block is released and IsPlaying is already false, because it
  // may start the next show. It is moved out first, so the flight no longer holds it while it
  // runs.
  std::function<void()> done = std::move(flight.OnComplete);
  flight.OnComplete = nullptr;
  if (done) done();
}

void CurrencyFlyAnimator::OnDestroy() {
  // The caller's rewards are granted and its wait ends even when the menu goes first.
  if (std::shared_ptr<Flight> flight = _current) {
    Grant(*flight);
    Cleanup(*flight, "Destroyed while playing — finished at once.");
  }
  // Dropped before the kill, so the kill handler can't lock the flight and does nothing.
  _current.reset();
  _flySequence.Kill();
}

}  // namespace Project::UI
