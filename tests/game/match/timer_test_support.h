#pragma once
// Shared by the timer tests: a timer with a text label and a root group, and a
// frame-by-frame record of what the display did.
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/core/one_shot_sounds.h"

namespace TimerTest {

/// One change seen on the display, with the sounds played in that frame.
struct Step {
  std::string Text;
  bool Warning = false;
  std::vector<std::string> Sounds;
};

class Recorder {
 public:
  Recorder() {
    Project::Core::OneShotSounds::SetPlayer([this](const std::string& clip) { _pending.push_back(clip); });
  }
  ~Recorder() { Project::Core::OneShotSounds::ClearPlayer(); }

  /// Steps frames until `done` holds (or maxFrames), recording each change of the text.
  template <typename Timer, typename Pred>
  std::vector<Step> Run(const Timer& timer, float frameTime, Pred done, int maxFrames) {
    std::vector<Step> steps;
    std::string last = timer.DisplayedText();
    Engine::HeadlessDriver driver{frameTime};
    for (int i = 0; i < maxFrames && !done(); ++i) {
      driver.StepFrames(1);
      if (timer.DisplayedText() != last || !_pending.empty()) {
        last = timer.DisplayedText();
        steps.push_back({last, timer.DisplayedColor() == Engine::Color(1, 0, 0, 1), _pending});
        _pending.clear();
      }
    }
    return steps;
  }

 private:
  std::vector<std::string> _pending;
};

}  // namespace TimerTest
