/*
 * Plays the speech bubble as one endless sequence that lives as long as the component is enabled.
 * DialogueLoop waits, picks a line and then awaits the bounce-in, the typing, the display time and
 * the bounce-out in turn. The box and the text layer are separate objects that are scaled and
 * switched together. Disabling can cut the loop at any step, so HideNow puts everything back to a
 * hidden resting state.
 */
#include "game/ui/popups/king_dialogue_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "game/core/one_shot_sounds.h"

namespace Project {

namespace {
// The first line comes sooner than the later ones, so the menu feels alive at once.
constexpr float FIRST_LINE_EARLIEST = 2.f;

}  // namespace

void KingDialogueController::OnEnable() {
  // The resting scales are read on the first enable only, before a bounce has changed them.
  // HideNow writes them back, so they must be taken before it runs.
  if (!_restingScalesTaken) {
    _restingScalesTaken = true;
    if (auto* box = _s.DialogueBox.Get()) _boxScale = box->GetTransform().LocalScale();
    if (auto* layer = _s.DialogueCanvas.Get()) _canvasScale = layer->GetTransform().LocalScale();
  }
  HideNow();
  StartSequence(DialogueLoop());
}

void KingDialogueController::OnDisable() {
  // The loop is stopped before hiding, so it cannot bring the bubble back. The next enable starts
  // again with the short first wait.
  StopAllSequences();
  HideNow();
}

int KingDialogueController::PickLineIndex() {
  int count = static_cast<int>(_s.Dialogues.size());
  if (count == 0) return -1;
  // A single line has to skip the loop below, which would never end once index 0 was the last one.
  if (count == 1) return _lastDialogueIndex = 0;
  // Draws until the index differs from the last. With three lines and 1 spoken last, a drawn 1 is
  // thrown away and 0 or 2 is kept. The initial -1 matches no draw, so the first pick is free.
  int index = _lastDialogueIndex;
  while (index == _lastDialogueIndex) index = Engine::Random::Range(0, count);
  return _lastDialogueIndex = index;
}

Engine::Sequence KingDialogueController::DialogueLoop() {
  // With the default settings the first wait lies between 2 and 5 seconds, and later ones between
  // 5 and 12.
  co_await Engine::WaitSeconds(Engine::Random::Range(FIRST_LINE_EARLIEST, _s.MinInterval));
  while (true) {
    int index = PickLineIndex();
    std::string line = index >= 0 ? _s.Dialogues[static_cast<size_t>(index)] : std::string();
    Core::OneShotSounds::Play(_s.KingSpeakSFX);
    _speaking = true;
    // Each step finishes before the next begins. By default "Prepare for battle!" takes 0.4 s to
    // pop in, 19 × 0.04 = 0.76 s to type, 3 s on show and 0.3 s to leave, about 4.5 s in all. The
    // next pause is counted from there.
    co_await BounceIn();
    co_await TypeLine(line);
    co_await Engine::WaitSeconds(_s.DisplayDuration);
    co_await BounceOut();
    _speaking = false;
    co_await Engine::WaitSeconds(Engine::Random::Range(_s.MinInterval, _s.MaxInterval));
  }
}

Engine::Sequence KingDialogueController::BounceIn() {
  StopTweens();
  SetText("");
  if (auto* box = _s.DialogueBox.Get()) {
    // The scale goes to zero before the object is switched on, so it never shows at full size
    // ahead of the bounce.
    box->GetTransform().SetLocalScale({0, 0});
    box->SetActive(true);
    _boxTween = Engine::Tweens::Scale(box->GetTransform(), _boxScale, _s.BounceInDuration)
                    .SetEase(Engine::Ease::OutBack, _s.BounceOvershoot);
  }
  if (auto* layer = _s.DialogueCanvas.Get()) {
    layer->GetTransform().SetLocalScale({0, 0});
    layer->SetActive(true);
    _canvasTween = Engine::Tweens::Scale(layer->GetTransform(), _canvasScale, _s.BounceInDuration)
                       .SetEase(Engine::Ease::OutBack, _s.BounceOvershoot);
  }
  co_await Engine::WaitSeconds(_s.BounceInDuration);
}

// The line is taken by value because the sequence outlives the call and needs its own copy across
// the waits. The first character appears at once, and each one, the last included, is followed by
// a wait.
Engine::Sequence KingDialogueController::TypeLine(std::string line) {
  SetText("");
  int length = Engine::Utf8::Length(line);
  for (int shown = 1; shown <= length; ++shown) {
    SetText(Engine::Utf8::Prefix(line, shown));
    co_await Engine::WaitSeconds(_s.TypingSpeed);
  }
}

Engine::Sequence KingDialogueController::BounceOut() {
  StopTweens();
  if (auto* box = _s.DialogueBox.Get()) {
    _boxTween = Engine::Tweens::Scale(box->GetTransform(), Engine::Vector2{0, 0}, _s.BounceOutDuration)
                    .SetEase(Engine::Ease::InBack, _s.BounceOvershoot);
  }
  if (auto* layer = _s.DialogueCanvas.Get()) {
    _canvasTween = Engine::Tweens::Scale(layer->GetTransform(), Engine::Vector2{0, 0}, _s.BounceOutDuration)
                       .SetEase(Engine::Ease::InBack, _s.BounceOvershoot);
  }
  // The objects stay active until the shrinking tweens have had their full time.
  co_await Engine::WaitSeconds(_s.BounceOutDuration);
  if (auto* box = _s.DialogueBox.Get()) box->SetActive(false);
  if (auto* layer = _s.DialogueCanvas.Get()) layer->SetActive(false);
  SetText("");
}

void KingDialogueController::SetText(const std::string& text) {
  if (Engine::Text* t = _s.DialogueText.Get()) t->SetText(text);
}

void KingDialogueController::StopTweens() {
  _boxTween.Kill();
  _canvasTween.Kill();
}

// Restores the full scale although the objects are hidden, so an interrupted bounce leaves no
// half-shrunk bubble behind.
void KingDialogueController::HideNow() {
  StopTweens();
  _speaking = false;
  if (auto* box = _s.DialogueBox.Get()) {
    box->GetTransform().SetLocalScale(_boxScale);
    box->SetActive(false);
  }
  if (auto* layer = _s.DialogueCanvas.Get()) {
    layer->GetTransform().SetLocalScale(_canvasScale);
    layer->SetActive(false);
  }
  SetText("");
}

}  // namespace Project
