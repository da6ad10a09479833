#pragma once
// The tutorial's speech box: bounces in, types its text letter by letter and, when it is
// interactive, waits for a tap (the first tap while typing shows the whole text, the next
// one raises OnSkipped). A "tap to continue" label blinks once the text is complete.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/tween/tween_handle.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Project::Tutorial {

struct TutorialDialogueSettings {
  Engine::Handle<Engine::GameObject> DialogueRoot;  ///< The box, switched on and off and scaled.
  Engine::Handle<Engine::Text> DialogueText;
  /// "Optional 'Tap to continue' text that blinks after typewriter finishes."
  Engine::Handle<Engine::Text> SkipText;
  float BlinkDuration = 0.6f;
  float BlinkMinAlpha = 0.2f;
  float TypingSpeed = 0.04f;  ///< Seconds per character.
  std::string ShowSFX;
  std::string TypingSFX;
  /// "Play typing SFX every Nth character (1 = every char, 2 = every other, etc.)."
  int TypingSFXInterval = 2;
  float BounceInDuration = 0.4f;
  float BounceOutDuration = 0.3f;
  float BounceOvershoot = 1.5f;
};

class TutorialDialogue : public Engine::Component {
 public:
  explicit TutorialDialogue(const TutorialDialogueSettings& settings = {}) : _s(settings) {}

  void Show(const std::string& text, bool interactive);
  void Hide();
  void HideImmediate();
  /// Moves the box up or down only.
  void SetAnchoredY(float y);
  /// Gives the box this size and puts its centre x canvas units right of its anchor; a zero
  /// size gives back the size it was built with.
  void SetBoxShape(Engine::Vector2 size, float x);
  /// The y that puts the box's top edge `margin` canvas units under the top of its parent,
  /// whatever the screen's height; 0 without a box.
  float TopAnchoredY(float margin) const;

  bool IsVisible() const { return _isVisible; }
  bool IsTyping() const { return _isTyping; }
  Engine::Event<>& OnSkipped() { return _onSkipped; }

  /// Whether the typing sound plays on this character: every interval-th one that is not a space.
  static bool TypingSoundOn(int index, char32_t character, int interval);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Sequence Typewriter();
  void FinishTyping();
  void ShowSkipLabel();
  void HideSkipLabel();
  void CaptureRestingScale();

  TutorialDialogueSettings _s;
  Engine::Event<> _onSkipped;
  Engine::SequenceHandle _typewriter;
  Engine::TweenHandle _scaleTween;
  Engine::TweenHandle _blinkTween;
  Engine::Vector2 _restingScale{1, 1};
  bool _scaleCaptured = false;
  Engine::Vector2 _builtSize;
  bool _builtSizeCaptured = false;
  std::string _fullText;
  bool _isTyping = false;
  bool _isVisible = false;
  bool _acceptingInput = false;
  bool _interactive = false;
};

/// True in the frame a finger (or the mouse acting as one) first touches the screen.
bool TapBeganThisFrame();

}  // namespace Project::Tutorial
