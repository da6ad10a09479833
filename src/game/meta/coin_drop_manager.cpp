/*
 * Plays a coin drop from burst to counter. A request from a unit or building reaches
 * SpawnCoinDrop, which throws physics coins and starts CollectionSequence; after a delay that
 * replaces the surviving coins with screen icons and flies them to the target. The match total
 * changes only when the last icon lands, in CollectAndAnimateCounter. Waiting code and tween
 * callbacks hold handles and look them up again, because scene objects may disappear in between.
 */
#include "game/meta/coin_drop_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "game/building/placed_building.h"
#include "game/combat/game_layers.h"
#include "game/combat/unit_ai.h"
#include "game/content/art/art.h"
#include "game/core/number_formatter.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Meta {

namespace {
constexpr const char* COIN_DROP_MANAGER_LOG = "CoinDropManager";
// The flight: icons shrink to half on the way and fade over its last 30%; the arrival
// sound plays at 80%; the counter is punched 0.2 over 0.3 s when the last coin lands.
constexpr float FLY_END_SCALE = 0.5f;
constexpr float FADE_START = 0.7f;
// Adds up to 1 with FADE_START, so the fade ends exactly as the icon lands; change the two
// together.
constexpr float FADE_SHARE = 0.3f;
constexpr float COLLECT_SOUND_AT = 0.8f;
constexpr float PUNCH = 0.2f;
constexpr float PUNCH_DURATION = 0.3f;
constexpr int PUNCH_VIBRATO = 5;
constexpr float PUNCH_ELASTICITY = 0.5f;
constexpr int COIN_SORTING_ORDER = 40;

void PlaySound(const std::string& name) { Core::OneShotSounds::Play(name); }
}  // namespace

// The manager's constructor copies the returned record, so each manager keeps the tuning it was
// created with.
const CoinDropConfig& CoinDropConfig::Get() {
  static const CoinDropConfig defaults;
  auto all = Engine::Config::All<CoinDropConfig>();
  return all.empty() ? defaults : *all.front();
}

void CoinDropManager::Awake() {
  // An instance that fails to claim the slot leaves the counter texts untouched.
  if (!ClaimInstance()) return;
  WriteCounter(0);
}

void CoinDropManager::OnEnable() {
  // The events outlive this component and the lambdas capture it raw. Passing this as the owner is
  // what lets OnDisable remove them; without that, a later drop would call into a dead object.
  Combat::UnitAI::OnCoinDropRequested().Add([this](Engine::Vector2 at, int amount) { SpawnCoinDrop(at, amount); }, this);
  Building::PlacedBuilding::OnCoinDropRequested().Add([this](Engine::Vector2 at, int amount) { SpawnCoinDrop(at, amount); },
                                                      this);
}

void CoinDropManager::OnDisable() {
  Combat::UnitAI::OnCoinDropRequested().RemoveAllOwner(this);
  Building::PlacedBuilding::OnCoinDropRequested().RemoveAllOwner(this);
}

void CoinDropManager::OnDestroy() {
  _counterTween.Kill();
  _punchTween.Kill();
  for (Engine::TweenHandle& flight : _flights) flight.Kill();
  _flights.clear();
  ReleaseInstance();
}

void CoinDropManager::ResetMatchCoins() {
  // A running count would otherwise write its next value over the 0.
  _counterTween.Kill();
  _matchCoinsGathered = 0;
  // The next count starts from this value, so it has to be reset together with the total.
  _displayedCoinValue = 0;
  WriteCounter(0);
}

void CoinDropManager::SpawnCoinDrop(Engine::Vector2 worldPosition, int amount) {
  if (amount <= 0 || !_refs.SpawnCanvas || !_refs.CoinTarget) return;
  // The sprite is looked up on the first drop and kept. While it is missing, each drop tries again
  // and logs again.
  if (!_coinSprite) {
    _coinSprite = Content::Art::Sprite(_config._coinSprite);
    if (!_coinSprite) Engine::Log::Warning(COIN_DROP_MANAGER_LOG, "The coin sprite '" + _config._coinSprite + "' does not exist.");
  }
  // Handles, because coins may be destroyed while they lie on the ground.
  std::vector<Engine::Handle<Engine::GameObject>> coins;
  for (int i = 0; i < _config._coinsPerDrop; ++i) {
    Engine::GameObject* coin = Engine::CreateGameObject("Coin");
    coin->SetLayer(Combat::GameLayers::COIN);
    coin->GetTransform().SetPosition(worldPosition);
    auto* look = coin->AddComponent<Engine::SpriteRenderer>();
    look->SetSprite(_coinSprite);
    look->SetSortingLayerName("Effects");
    look->SetSortingOrder(COIN_SORTING_ORDER);
    float width = look->LocalBounds().width;
    // Scales the sprite to the configured width: a sprite 0.7 units wide with a size of 0.35 gets
    // scale 0.5. A width of 0 keeps scale 1 and avoids the division.
    float scale = width > 0 ? _config._coinWorldSize / width : 1.f;
    coin->GetTransform().SetLocalScale({scale, scale});
    Engine::Rigidbody2DDef body;
    body.GravityScale = _config._coinGravity;
    body.CollisionDetection = Engine::CollisionDetectionMode2D::Discrete;
    auto* rb = coin->AddComponent<Engine::Rigidbody2D>(body);
    // The object's scale shrinks the collider too, so the radius is divided by it first: 0.05 /
    // 0.5 gives 0.1 locally and 0.05 in the world.
    coin->AddComponent<Engine::CircleCollider2D>(_config._coinColliderRadius / scale);
    // With the default spread 2 and force 3, x falls between -2 and 2 and y between 1.8 and 3, so
    // the coins scatter but each one goes up.
    rb->AddForce({Engine::Random::Range(-_config._splashSpread, _config._splashSpread),
                  Engine::Random::Range(0.6f * _config._splashForce, _config._splashForce)},
                 Engine::ForceMode2D::Impulse);
    coins.emplace_back(coin);
  }
  PlaySound(_config._coinDropSFX);
  // The coins are moved into the sequence, which keeps running after this call returns and must
  // own its list.
  StartSequence(CollectionSequence(std::move(coins), amount));
}

Engine::GameObject* CoinDropManager::CreateFlyIcon(Engine::Vector2 localPoint) {
  Engine::RectTransform* canvas = _refs.SpawnCanvas.Get();
  Engine::GameObject* icon = Engine::CreateGameObject(FLY_ICON_NAME, &canvas->GetTransform());
  auto* rect = icon->AddComponent<Engine::RectTransform>();
  // Anchored at the canvas's pivot, an anchored position is a point of the canvas's local space.
  rect->SetAnchors(canvas->Pivot(), canvas->Pivot());
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(_config._uiIconSize);
  rect->SetAnchoredPosition(localPoint);
  auto* image = icon->AddComponent<Engine::UIImage>();
  image->SetSprite(_coinSprite);
  image->SetPreserveAspect(true);
  // Keeps icons in flight from catching clicks meant for the screen below.
  image->SetRaycastTarget(false);
  // The fade in CollectionSequence works on this group and fetches it without a null check.
  icon->AddComponent<Engine::CanvasGroup>();
  return icon;
}

Engine::Sequence CoinDropManager::CollectionSequence(std::vector<Engine::Handle<Engine::GameObject>> coins, int amount) {
  co_await Engine::WaitSeconds(_config._collectDelay);
  // Looked up only after the wait, since the screen may have closed meanwhile; in that case the
  // amount is not counted.
  Engine::RectTransform* canvas = _refs.SpawnCanvas.Get();
  Engine::RectTransform* target = _refs.CoinTarget.Get();
  if (!canvas || !target) co_return;
  Engine::Camera* camera = _refs.Camera ? _refs.Camera.Get() : Engine::Camera::Main();

  std::vector<Engine::Handle<Engine::GameObject>> icons;
  for (Engine::Handle<Engine::GameObject>& coin : coins) {
    Engine::GameObject* go = coin.Get();
    // Skips coins already gone as well as those whose destruction is still pending.
    if (!go || go->IsMarkedForDestruction()) continue;
    Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, Engine::Vector3(go->GetTransform().Position(), 0.f));
    Engine::Vector2 local;
    // A coin whose position cannot be converted gets no icon but is still removed from the
    // battlefield.
    if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas, screen, nullptr, local))
      icons.emplace_back(CreateFlyIcon(local));
    Engine::Destroy(go);
  }
  // Coins that vanished before take-off carry nothing to the counter.
  if (icons.empty()) co_return;

  // Measured once in the canvas's local space, the same space the icons' anchored positions use. A
  // target that moves during the flight is not followed.
  Engine::Vector2 destination;
  Engine::RectTransformUtility::ElementPositionIn(*target, *canvas, destination);
  const float fly = _config._flyDuration;
  const float stagger = _config._flyStagger;
  Engine::TweenSequence flight = Engine::Tweens::CreateSequence();
  flight.SetLink(this);
  for (size_t i = 0; i < icons.size(); ++i) {
    Engine::GameObject* icon = icons[i].Get();
    // With a stagger of 0.05, the fifth icon (i = 4) takes off at 0.2 s.
    const float start = stagger * static_cast<float>(i);
    auto* rect = icon->GetComponent<Engine::RectTransform>();
    flight.Insert(start, Engine::UITweens::MoveAnchored(*rect, destination, fly).SetEase(Engine::Ease::InBack));
    flight.Insert(start, Engine::Tweens::Scale(icon->GetTransform(), FLY_END_SCALE, fly).SetEase(Engine::Ease::InQuad));
    // For a flight of 0.5 s the fade begins 0.35 s after take-off and lasts 0.15 s.
    flight.Insert(start + FADE_START * fly,
                  Engine::UITweens::Fade(*icon->GetComponent<Engine::CanvasGroup>(), 0, FADE_SHARE * fly));
  }
  // Timed on the first icon's flight and played once per drop, at 0.4 s by default. The name is
  // copied so the callback does not need the manager.
  flight.InsertCallback(COLLECT_SOUND_AT * fly, [sound = _config._coinCollectSFX] { PlaySound(sound); });
  Engine::Handle<CoinDropManager> self(this);
  // The moment the last icon lands: five icons give 0.5 + 0.05 * 4 = 0.7 s. The subtraction cannot
  // wrap because an empty list has already returned.
  flight.InsertCallback(fly + stagger * static_cast<float>(icons.size() - 1), [self, amount] {
    CoinDropManager* manager = self.Get();
    if (!manager) return;
    // The whole amount is added once, however many icons flew; if two of five coins vanished, the
    // other three still bring all of it.
    manager->CollectAndAnimateCounter(amount);
    if (Engine::RectTransform* counter = manager->_refs.CoinTarget.Get()) {
      // A punch cut short leaves the counter at an odd scale. Resetting it to 1 keeps the new
      // punch from starting at, and settling back to, that size.
      manager->_punchTween.Kill();
      counter->GetTransform().SetLocalScale({1, 1});
      manager->_punchTween = Engine::Tweens::PunchScale(counter->GetTransform(), {PUNCH, PUNCH}, PUNCH_DURATION,
                                                         PUNCH_VIBRATO, PUNCH_ELASTICITY);
    }
  });
  flight.OnComplete([self, icons] {
    for (const Engine::Handle<Engine::GameObject>& icon : icons)
      if (Engine::GameObject* go = icon.Get()) Engine::Destroy(go);
    // Drops handles of finished flights so the list does not grow with each drop.
    if (CoinDropManager* manager = self.Get())
      std::erase_if(manager->_flights, [](const Engine::TweenHandle& t) { return !t.IsActive(); });
  });
  // Kept so that OnDestroy can kill a flight still under way.
  _flights.push_back(flight);
}

void CoinDropManager::CollectAndAnimateCounter(int amount) {
  // This is the end value of the previous count, not the number on screen. If a count to 10 is
  // interrupted at 6 by 5 more coins, the new one runs from 10 to 15.
  const int from = _displayedCoinValue;
  _matchCoinsGathered += amount;
  _displayedCoinValue = _matchCoinsGathered;
  const int total = _matchCoinsGathered;
  _counterTween.Kill();
  Engine::Handle<CoinDropManager> self(this);
  _counterTween = Engine::Tweens::Value(static_cast<float>(from), static_cast<float>(total), _config._counterDuration,
                                        [self, total](float value) {
                                          CoinDropManager* manager = self.Get();
                                          if (!manager) return;
                                          // At the end the exact integer is written, because a
                                          // float cannot hold each large total: 16777217 would
                                          // show as 16777216.
                                          manager->WriteCounter(value >= static_cast<float>(total)
                                                                    ? total
                                                                    : static_cast<long long>(Engine::Mathf::RoundHalfEven(value)));
                                        })
                      .SetEase(Engine::Ease::OutQuad)
                      .SetLink(this);
  // Raised as the count begins, so listeners get the final total while the texts are still
  // climbing.
  OnCoinsCollected.Raise(amount, total);
}

void CoinDropManager::WriteCounter(long long value) {
  const std::string text = Core::NumberFormatter::FormatCompact(value, _config._useCompactNumbers);
  for (const Engine::Handle<Engine::Text>& counter : _refs.CounterTexts)
    if (Engine::Text* t = counter.Get()) t->SetText(text);
}

}  // namespace Project::Meta
