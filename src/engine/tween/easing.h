#pragma once
// Easing curves: map normalised time in [0, 1] to progress (0 at 0, 1 at 1).
#include <string_view>

namespace Engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

namespace Easing {
/// Overshoot of the Back curves when none is given.
constexpr float DEFAULT_OVERSHOOT = 1.70158f;
/// Progress at normalised time t (clamped to [0, 1]); every curve gives exactly 0 at 0 and 1 at 1.
/// `overshoot` shapes the Back curves only.
float Evaluate(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);
/// The curve's name as written in code and data ("OutBack").
const char* Name(Ease ease);
/// Reads a name written as by Name; false (and `out` untouched) for an unknown name.
bool TryParse(std::string_view name, Ease& out);
}  // namespace Easing

}  // namespace Engine
