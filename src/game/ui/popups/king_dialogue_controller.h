#pragma once
// The King's speech bubble in the menu: now and then it pops in, types a random line letter
// by letter (never the same line twice in a row), stays a moment and pops out.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/tween/tween_handle.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Project {

struct KingDialogueSettings {
  Engine::Handle<Engine::GameObject> DialogueBox;     ///< The bubble.
  Engine::Handle<Engine::GameObject> DialogueCanvas;  ///< The layer that holds the text.
  Engine::Handle<Engine::Text> DialogueText;
  /// "List of random dialogue lines the King can say"
  std::vector<std::string> Dialogues = {
      "Prepare for battle!",      "Our kingdom grows stronger!", "Train your soldiers well.", "Victory awaits the brave!",
      "The enemy won't rest...",  "Upgrade your defenses!",      "A wise king plans ahead.",  "Our army is unstoppable!",
      "Gather your forces!",      "Glory to the kingdom!"};
  float MinInterval = 5;          ///< "Minimum seconds between dialogues"
  float MaxInterval = 12;         ///< "Maximum seconds between dialogues"
  float DisplayDuration = 3;      ///< "How long the dialogue stays visible after fully typed (seconds)"
  float TypingSpeed = 0.04f;      ///< "Seconds between each character appearing"
  float BounceInDuration = 0.4f;  ///< "Duration of the bounce-in animation"
  float BounceOutDuration = 0.3f; ///< "Duration of the bounce-out animation"
  float BounceOvershoot = 1.5f;   ///< "Overshoot amount for the bounce (higher = bouncier)"
  std::string KingSpeakSFX;       ///< Clip record played when the King starts speaking.
};

class KingDialogueController : public Engine::Component {
 public:
  explicit KingDialogueController(const KingDialogueSettings& settings = {}) : _s(settings) {}

  /// The next line's index: -1 without lines, never the last one again when there are two or more.
  int PickLineIndex();
  /// True from the bounce-in until the bubble has popped out again.
  bool IsSpeaking() const { return _speaking; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Sequence DialogueLoop();
  Engine::Sequence BounceIn();
  Engine::Sequence TypeLine(std::string line);
  Engine::Sequence BounceOut();
  void SetText(const std::string& text);
  void StopTweens();
  void HideNow();

  KingDialogueSettings _s;
  int _lastDialogueIndex = -1;
  bool _restingScalesTaken = false;
  Engine::Vector2 _boxScale{1, 1};
  Engine::Vector2 _canvasScale{1, 1};
  Engine::TweenHandle _boxTween;
  Engine::TweenHandle _canvasTween;
  bool _speaking = false;
};

}  // namespace Project
