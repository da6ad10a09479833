#pragma once
// The coins of a battle: when an enemy unit or building dies, a few coins burst out of it,
// lie on the ground a moment, then fly as screen icons into the battle screen's coin
// counter, which counts up. Keeps the match's total. One per battle scene.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/single_instance.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_handle.h"
#include "game/meta/coin_drop_config.h"

namespace Engine {
class Camera;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Project::Meta {

struct CoinDropReferences {
  /// The screen layer the flying icons are made on.
  Engine::Handle<Engine::RectTransform> SpawnCanvas;
  /// Where they fly to: the coin display of the battle screen.
  Engine::Handle<Engine::RectTransform> CoinTarget;
  /// The texts that count the match's coins.
  std::vector<Engine::Handle<Engine::Text>> CounterTexts;
  /// World to screen; the main camera when empty.
  Engine::Handle<Engine::Camera> Camera;
};

class CoinDropManager : public Engine::Component, public Engine::SingleInstance<CoinDropManager> {
 public:
  static constexpr const char* FLY_ICON_NAME = "CoinFly_Icon";

  explicit CoinDropManager(const CoinDropReferences& refs = {}, const CoinDropConfig& config = CoinDropConfig::Get())
      : _refs(refs), _config(config) {}
  CoinDropManager(const CoinDropManager&) = delete;

  /// Amount counted, new total.
  Engine::Event<int, int> OnCoinsCollected;

  /// Coins burst at the position and, after they flew, add the amount to the total. Nothing
  /// for amounts of 0 or less, or without a screen layer or target to fly to.
  void SpawnCoinDrop(Engine::Vector2 worldPosition, int amount);
  int MatchCoinsGathered() const { return _matchCoinsGathered; }
  /// Total and counter back to 0.
  void ResetMatchCoins();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Sequence CollectionSequence(std::vector<Engine::Handle<Engine::GameObject>> coins, int amount);
  void CollectAndAnimateCounter(int amount);
  void WriteCounter(long long value);
  Engine::GameObject* CreateFlyIcon(Engine::Vector2 localPoint);

  CoinDropReferences _refs;
  CoinDropConfig _config;
  Engine::SpriteRef _coinSprite;
  int _matchCoinsGathered = 0;
  int _displayedCoinValue = 0;
  Engine::TweenHandle _counterTween;
  Engine::TweenHandle _punchTween;
  std::vector<Engine::TweenHandle> _flights;
};

}  // namespace Project::Meta
