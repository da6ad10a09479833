#pragma once
// Engine-internal: the timeline behind TweenSequence.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/tween/tween_core.h"

namespace Engine::TweenDetail {

class SequenceCore : public TweenCore {
 public:
  SequenceCore() { EaseType = Ease::Linear; }

  /// Places a tween at `at` seconds; false (with a warning) when it cannot be nested.
  bool AddTween(double at, const TweenPtr& tween);
  /// Places a callback at `at` seconds; false once the sequence has started.
  bool AddCallback(double at, std::function<void()> fn);
  /// Lengthens the timeline by `seconds`.
  bool AddInterval(double seconds);

  double End() const { return _end; }
  double LastStart() const { return _lastStart; }
  void Prepare() override;

 protected:
  void ApplyCycle(int cycle, double local) override;
  void OnKilled(bool silent) override;

 private:
  struct Item {
    double Start = 0;
    TweenPtr Tween;
    std::function<void()> Callback;
    bool Fired = false;
  };
  bool CanEdit(std::string_view what) const;
  void GotoTime(double t);
  void Forward(double t);
  void Backward(double t);
  void Rewind();

  std::vector<Item> _items;
  double _end = 0;
  double _lastStart = 0;
  double _last = -1;
  int _lastCycle = 0;
  bool _locked = false;
};

}  // namespace Engine::TweenDetail
