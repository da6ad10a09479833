/*
 * Shows hit points as sprite strips: a fill for the current value, and a ghost that lingers after
 * a hit before shrinking to match. Events from the bound UnitHealth set a target fill; Update then
 * glides the fill towards it and, once the delay has run out, the ghost. A strip's width is its
 * local x scale, the shown fraction times a full length. The callbacks capture the bar itself, so
 * they are registered with it as owner and must be removed when it is disabled or destroyed.
 */
#include "game/combat/health_bar_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "game/combat/unit_health.h"

namespace Project::Combat {

namespace {
// Fills from here up count as full: 1 point lost out of 2000 leaves 0.9995, which does not bring
// up a bar that hides when full.
constexpr float FULL = 0.999f;
constexpr const char* BAR_LAYER = "Effects";

// A 1 x 1 unit white square with its pivot on the left edge, so an x scale fills from the left.
Engine::SpriteRef BarSprite() {
  Engine::TextureRef tex = Engine::TextureCache::GetOrCreateTexture(
      "HealthBar_White", [] { return Engine::Image(4, 4, Engine::Rgba8{255, 255, 255, 255}); });
  return Engine::TextureCache::GetOrCreateSprite("HealthBar_White", tex, {"HealthBar_White", {0, 0, 4, 4}, {0.f, 0.5f}, 4});
}

Engine::SpriteRenderer* AddStrip(Engine::GameObject& bar, const char* name, Engine::Vector2 at, Engine::Vector2 size,
                                 Engine::Color color, int order) {
  Engine::GameObject* strip = bar.CreateChild(name);
  strip->GetTransform().SetLocalPosition(at);
  strip->GetTransform().SetLocalScale(size);
  auto* r = strip->AddComponent<Engine::SpriteRenderer>();
  r->SetSprite(BarSprite());
  r->SetColor(color);
  r->SetSortingLayerName(BAR_LAYER);
  r->SetSortingOrder(order);
  return r;
}
}  // namespace

// Only the settings are copied. The health and the subscription stay with the original, so the
// copy has to find and subscribe to its own.
HealthBarUI::HealthBarUI(const HealthBarUI& other) : Engine::Component(other), _s(other._s) {}

void HealthBarUI::OnCloned(const Engine::CloneMap& map) {
  // The copied handles still refer to the original's strips; without the remap the clone would
  // resize those.
  _s.FillImage = map.Remap(_s.FillImage);
  _s.DrainImage = map.Remap(_s.DrainImage);
}

Engine::Color HealthBarUI::GradientAt(float fill) {
  static const Engine::Gradient gradient({{0, Engine::Color(0.8f, 0.1f, 0.1f)},
                                          {0.5f, Engine::Color(0.9f, 0.8f, 0.1f)},
                                          {1, Engine::Color(0.2f, 0.8f, 0.2f)}});
  return gradient.Evaluate(fill);
}

HealthBarUI* HealthBarUI::AddWorldBar(Engine::GameObject& owner, Engine::Vector2 localPosition, Engine::Vector2 size,
                                      bool hideWhenFull) {
  Engine::GameObject* bar = owner.CreateChild("HpBar");
  bar->GetTransform().SetLocalPosition(localPosition);
  // For a size of 1 x 0.2 the border is 0.05: the back strip starts at x -0.55 and measures 1.1 x
  // 0.3, leaving an even rim around the other two.
  const float border = size.y * 0.25f;
  Engine::Vector2 left{-size.x * 0.5f, 0};
  AddStrip(*bar, "Back", left - Engine::Vector2{border, 0}, size + Engine::Vector2{2 * border, 2 * border},
           Engine::Color{0.12f, 0.1f, 0.14f, 0.85f}, 0);
  HealthBarUISettings s;
  s.DrainImage = AddStrip(*bar, "Ghost", left, size, Engine::Color{1, 0.95f, 0.85f, 0.9f}, 1);
  s.FillImage = AddStrip(*bar, "Fill", left, size, GradientAt(1), 2);
  s.FillLength = s.DrainLength = size.x;
  s.UseColorGradient = true;
  s.HideWhenFull = hideWhenFull;
  return bar->AddComponent<HealthBarUI>(s);
}

void HealthBarUI::Awake() {
  // Without a given length, the strip's present x scale is taken as full width. It has to be read
  // before the first SetFill, which overwrites that scale.
  if (_s.FillLength <= 0)
    if (Engine::SpriteRenderer* fill = _s.FillImage.Get()) _s.FillLength = fill->GetTransform().LocalScale().x;
  if (_s.DrainLength <= 0)
    if (Engine::SpriteRenderer* drain = _s.DrainImage.Get()) _s.DrainLength = drain->GetTransform().LocalScale().x;
  if (!_health) _health = GetGameObject().GetComponentInParent<UnitHealth>(true);
}

void HealthBarUI::OnEnable() {
  if (!_health) _health = GetGameObject().GetComponentInParent<UnitHealth>(true);
  Subscribe();
}

void HealthBarUI::OnDisable() { Unsubscribe(); }

void HealthBarUI::OnDestroy() { Unsubscribe(); }

// OnEnable, Bind and Update all come here, and the flag keeps the callbacks from being added
// twice. Without a health the flag stays down, so a later call can still succeed.
void HealthBarUI::Subscribe() {
  UnitHealth* health = _health.Get();
  if (_isSubscribed || !health) return;
  health->OnInitialized().Add([this](UnitHealth&) { RefreshImmediate(); }, this);
  health->OnDamaged().Add([this](float, float) { HandleChanged(true); }, this);
  // A heal (a King held at its floor) must show as surely as the hit before it.
  health->OnHealed().Add([this](float, float) { HandleChanged(false); }, this);
  health->OnDied().Add(
      [this](UnitHealth&) {
        // Death bypasses HandleChanged, so colour and visibility stay as they were; only the
        // target and the ghost's delay change.
        _targetFill = 0;
        _drainDelayTimer = _s.DrainDelay;
        if (!_s.SmoothFill) SetFill(0);
      },
      this);
  _isSubscribed = true;
  RefreshImmediate();
}

void HealthBarUI::Unsubscribe() {
  if (UnitHealth* health = _health.Get(); health && _isSubscribed) {
    health->OnInitialized().RemoveAllOwner(this);
    health->OnDamaged().RemoveAllOwner(this);
    health->OnHealed().RemoveAllOwner(this);
    health->OnDied().RemoveAllOwner(this);
  }
  // Cleared even when the health no longer exists, so that the bar can subscribe to another.
  _isSubscribed = false;
}

void HealthBarUI::Bind(UnitHealth* health) {
  // Must come before the handle changes, because Unsubscribe reaches the old health only through
  // it.
  Unsubscribe();
  _health = health;
  Subscribe();
  // Also covers a null health, for which Subscribe does nothing: the bar shows empty until Update
  // finds a health among the parents.
  RefreshImmediate();
}

// A hit from 100 to 60 of 100 sets the target to 0.6 while the ghost waits at 1. If a heal to 80
// comes after the ghost has drained to 0.6, the ghost jumps to 0.8 and the fill glides up to it.
void HealthBarUI::HandleChanged(bool damaged) {
  UnitHealth* health = _health.Get();
  if (!health) return;
  float f = health->MaxHP() > 0 ? Engine::Mathf::Clamp01(health->CurrentHP() / health->MaxHP()) : 0.f;
  _targetFill = f;
  // The colour follows the hit points, not the gliding fill.
  if (Engine::SpriteRenderer* fill = _s.FillImage.Get(); fill && _s.UseColorGradient) fill->SetColor(GradientAt(f));
  // Each hit restarts the delay, so the ghost holds still through a quick run of hits.
  if (damaged) _drainDelayTimer = _s.DrainDelay;
  // The ghost shows what was lost, never what was gained.
  if (_drainFill < f) SetDrain(f);
  if (!_s.SmoothFill) SetFill(f);
  if (_s.HideWhenFull) SetChildrenVisible(f < FULL);
}

void HealthBarUI::RefreshImmediate() {
  UnitHealth* health = _health.Get();
  float f = health && health->MaxHP() > 0 ? Engine::Mathf::Clamp01(health->CurrentHP() / health->MaxHP()) : 0.f;
  _targetFill = _drainFill = f;
  _drainDelayTimer = 0;
  SetFill(f);
  SetDrain(f);
  if (Engine::SpriteRenderer* fill = _s.FillImage.Get(); fill && _s.UseColorGradient) fill->SetColor(GradientAt(f));
  if (_s.HideWhenFull) SetChildrenVisible(f < FULL);
}

// Without a fill strip the target itself is reported, which leaves Update nothing to glide.
float HealthBarUI::DisplayedFill() const { return _s.FillImage ? _shownFill : _targetFill; }

void HealthBarUI::SetFill(float fill) {
  _shownFill = fill;
  Engine::SpriteRenderer* image = _s.FillImage.Get();
  if (!image) return;
  Engine::Transform& t = image->GetTransform();
  // Only x changes: a fill of 0.25 with a full length of 2 gives an x scale of 0.5, and the height
  // stays as set.
  t.SetLocalScale({fill * _s.FillLength, t.LocalScale().y});
  image->SetEnabled(fill > 0);
}

void HealthBarUI::SetDrain(float fill) {
  _drainFill = fill;
  Engine::SpriteRenderer* image = _s.DrainImage.Get();
  if (!image) return;
  Engine::Transform& t = image->GetTransform();
  t.SetLocalScale({fill * _s.DrainLength, t.LocalScale().y});
  image->SetEnabled(fill > 0);
}

void HealthBarUI::SetChildrenVisible(bool visible) {
  // The children are switched, not the bar's own object, whose OnDisable would drop the
  // subscriptions that bring the bar back.
  for (Engine::Transform* child : GetTransform().Children()) child->GetGameObject().SetActive(visible);
}

void HealthBarUI::Update() {
  if (!_health) {
    // A bar made before its health: keep looking up the parents.
    if (UnitHealth* health = GetGameObject().GetComponentInParent<UnitHealth>(true)) {
      _health = health;
      Subscribe();
    }
    return;
  }
  if (!_isSubscribed) Subscribe();
  const float dt = Engine::Time::DeltaTime();
  float shown = DisplayedFill();
  // The speed is in bar fractions per second: at 2, a drop from 1 to 0.6 takes 0.2 seconds.
  if (_s.SmoothFill && shown != _targetFill) SetFill(Engine::Mathf::MoveTowards(shown, _targetFill, _s.FillSpeed * dt));
  if (_s.DrainImage) {
    if (_drainDelayTimer > 0) {
      _drainDelayTimer -= dt;
    } else if (_drainFill != _targetFill) {
      SetDrain(Engine::Mathf::MoveTowards(_drainFill, _targetFill, _s.DrainSpeed * dt));
    }
  }
}

}  // namespace Project::Combat
