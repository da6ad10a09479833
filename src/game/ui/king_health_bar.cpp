#include "game/ui/king_health_bar.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/combat/unit_health.h"

namespace Project::UI {

namespace {
// A King held at his floor shows at it, to within rounding of the hit points.
constexpr float KING_BAR_FLOOR_SLACK = 0.002f;
}  // namespace

KingHealthBar::KingHealthBar(const KingHealthBarSettings& s)
    : _fill(s.Fill),
      _ghost(s.Ghost),
      _value(s.Value),
      _protectedMark(s.ProtectedMark),
      _floorTick(s.FloorTick),
      _fillSpeed(s.FillSpeed),
      _drainDelay(s.DrainDelay),
      _drainSpeed(s.DrainSpeed) {}

Engine::Color KingHealthBar::ColorAt(float fill) {
  static const Engine::Gradient gradient({{0, Engine::Color(0.8f, 0.1f, 0.1f)},
                                          {0.5f, Engine::Color(0.9f, 0.8f, 0.1f)},
                                          {1, Engine::Color(0.2f, 0.8f, 0.2f)}});
  return gradient.Evaluate(fill);
}

void KingHealthBar::Bind(Combat::UnitHealth* health) {
  _health = Engine::Handle<Combat::UnitHealth>(health);
  _target = _shown = _ghostFill = ReadTarget();
  _drainTimer = 0;
  Apply();
}

float KingHealthBar::ReadTarget() const {
  const Combat::UnitHealth* health = _health.Get();
  // A bar never bound stays full until it is. A King taken off the field at the end of a match
  // keeps the share it had: a King who died had 0 by then, one who lost on time had not.
  if (!health) return _health.Id().IsNull() ? 1.f : _target;
  return Engine::Mathf::Clamp01(health->NormalizedHP());
}

void KingHealthBar::Update() {
  float target = ReadTarget();
  // The ghost waits after a hit only when it had caught up: under a stream of hits it keeps
  // draining instead of standing full over a King that is nearly dead.
  if (target < _target && _ghostFill <= _target) _drainTimer = _drainDelay;
  _target = target;
  float dt = Engine::Time::DeltaTime();
  _shown = Engine::Mathf::MoveTowards(_shown, _target, _fillSpeed * dt);
  if (_ghostFill < _target) {
    _ghostFill = _target;  // a heal: the ghost has nothing to show
  } else if (_drainTimer > 0) {
    _drainTimer -= dt;
  } else {
    _ghostFill = Engine::Mathf::MoveTowards(_ghostFill, _target, _drainSpeed * dt);
  }
  Apply();
}

void KingHealthBar::ShowFloor() {
  float floor = _floorShare ? Engine::Mathf::Clamp01(_floorShare()) : 0.f;
  if (Engine::RectTransform* tick = _floorTick.Get()) {
    tick->GetGameObject().SetActive(floor > 0);
    if (floor > 0) tick->SetAnchors({floor, 0}, {floor, 1});
  }
  _showsProtected = floor > 0 && _target <= floor + KING_BAR_FLOOR_SLACK && _health.IsAlive();
  if (Engine::GameObject* mark = _protectedMark.Get()) mark->SetActive(_showsProtected);
}

void KingHealthBar::Apply() {
  ShowFloor();
  if (Engine::UIImage* fill = _fill.Get()) {
    fill->SetFillAmount(_shown);
    fill->SetColor(ColorAt(_target));
  }
  if (Engine::UIImage* ghost = _ghost.Get()) ghost->SetFillAmount(_ghostFill);
  Engine::Text* value = _value.Get();
  int percent = static_cast<int>(std::ceil(_target * 100 - 0.001f));
  if (value && percent != _shownPercent) {
    value->SetText(Engine::StrFormat("{0}%", percent));
    _shownPercent = percent;
  }
}

}  // namespace Project::UI
