/*
 * Runs the speech box from bounce-in to dismissal. Show empties the text and grows the box from
 * zero; once that tween completes, input opens and the Typewriter sequence starts. Update then
 * turns a tap into the whole text while typing, or into OnSkipped afterwards. Show, Hide and
 * HideImmediate each stop the running sequence and scale tween first, because all of them work on
 * the same box, text and flags.
 */
#include "game/tutorial/tutorial_dialogue.h"

#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/utf8.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Tutorial {

namespace {
// A box captured at (almost) zero scale would never show again.
constexpr float NEAR_ZERO_SCALE_SQUARED = 1e-10f;
}

// Of the touches only the first is looked at, and the count is checked before GetTouch(0) so that
// no absent finger is read.
bool TapBeganThisFrame() {
  if (Engine::Input::GetMouseButtonDown(0)) return true;
  return Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).Phase == Engine::TouchPhase::Began;
}

// An interval below 2, zero and negatives included, becomes 1, which also keeps the modulo from
// dividing by zero. With interval 2, "Go on" sounds at indexes 0 and 4: index 2 is the space and
// stays silent.
bool TutorialDialogue::TypingSoundOn(int index, char32_t character, int interval) {
  if (interval < 2) interval = 1;
  return index % interval == 0 && character != U' ';
}

void TutorialDialogue::Awake() {
  CaptureRestingScale();
  if (Engine::GameObject* root = _s.DialogueRoot.Get()) root->SetActive(false);
  HideSkipLabel();
}

void TutorialDialogue::OnDestroy() {
  _scaleTween.Kill();
  _blinkTween.Kill();
}

// Must read the scale before Show first sets it to zero, so both Awake and Show call it and the
// flag lets only one reading count. Without a box the flag stays false and a later call tries
// again.
void TutorialDialogue::CaptureRestingScale() {
  if (_scaleCaptured) return;
  Engine::GameObject* root = _s.DialogueRoot.Get();
  if (!root) return;
  _scaleCaptured = true;
  Engine::Vector2 s = root->GetTransform().LocalScale();
  _restingScale = s.x * s.x + s.y * s.y < NEAR_ZERO_SCALE_SQUARED ? Engine::Vector2{1, 1} : s;
}

void TutorialDialogue::Show(const std::string& text, bool interactive) {
  Engine::GameObject* root = _s.DialogueRoot.Get();
  if (!root) return;
  CaptureRestingScale();
  StopSequence(_typewriter);
  _scaleTween.Kill();
  _fullText = text;
  _interactive = interactive;
  _isVisible = true;
  // Taps are ignored until the bounce has ended, so an early one can't skip words not yet shown.
  _acceptingInput = false;
  _isTyping = false;
  HideSkipLabel();
  if (Engine::Text* t = _s.DialogueText.Get()) t->SetText("");
  root->GetTransform().SetLocalScale({0, 0});
  root->SetActive(true);
  Core::OneShotSounds::Play(_s.ShowSFX);
  _scaleTween = Engine::Tweens::Scale(root->GetTransform(), _restingScale, _s.BounceInDuration)
                    .SetEase(Engine::Ease::OutBack, _s.BounceOvershoot)
                    .OnComplete([this] {
                      _acceptingInput = true;
                      _typewriter = StartSequence(Typewriter());
                    });
}

Engine::Sequence TutorialDialogue::Typewriter() {
  _isTyping = true;
  Engine::Text* text = _s.DialogueText.Get();
  if (text) text->SetText("");
  // Counts characters, not bytes, so a prefix never ends inside a multi-byte one: "é!" is three
  // bytes but appears in two steps.
  int length = Engine::Utf8::Length(_fullText);
  for (int i = 0; i < length; ++i) {
    std::string shown = Engine::Utf8::Prefix(_fullText, i + 1);
    if (text) text->SetText(shown);
    // The first byte is enough for the space test, since in UTF-8 a multi-byte character never
    // starts with the byte of a space.
    char32_t last = static_cast<unsigned char>(shown[Engine::Utf8::LastCodePointStart(shown)]);
    if (!_s.TypingSFX.empty() && TypingSoundOn(i, last, _s.TypingSFXInterval)) Core::OneShotSounds::Play(_s.TypingSFX);
    co_await Engine::WaitSeconds(_s.TypingSpeed);
  }
  _isTyping = false;
  if (_interactive) ShowSkipLabel();
}

// Called from Update only for interactive text, so the label needs no further check. The sequence
// stops first, or its next step would put a shorter prefix back.
void TutorialDialogue::FinishTyping() {
  StopSequence(_typewriter);
  _isTyping = false;
  if (Engine::Text* t = _s.DialogueText.Get()) t->SetText(_fullText);
  ShowSkipLabel();
}

void TutorialDialogue::Update() {
  if (!_isVisible || !_acceptingInput || !_interactive || !TapBeganThisFrame()) return;
  if (_isTyping) {
    FinishTyping();
    return;
  }
  // The box stays up and keeps raising this on further taps until a listener hides it.
  _onSkipped.Raise();
}

void TutorialDialogue::ShowSkipLabel() {
  Engine::Text* label = _s.SkipText.Get();
  if (!label) return;
  _blinkTween.Kill();
  label->GetGameObject().SetActive(true);
  // A killed blink can leave the label half faded, so the new one starts from full alpha.
  Engine::Color c = label->GetColor();
  c.a = 1;
  label->SetColor(c);
  _blinkTween = Engine::UITweens::Fade(*label, _s.BlinkMinAlpha, _s.BlinkDuration)
                    .SetEase(Engine::Ease::InOutSine)
                    .SetLoops(-1, Engine::LoopType::Yoyo);
}

void TutorialDialogue::HideSkipLabel() {
  _blinkTween.Kill();
  if (Engine::Text* label = _s.SkipText.Get()) label->GetGameObject().SetActive(false);
}

void TutorialDialogue::Hide() {
  _isVisible = false;
  _acceptingInput = false;
  _isTyping = false;
  StopSequence(_typewriter);
  _scaleTween.Kill();
  HideSkipLabel();
  Engine::GameObject* root = _s.DialogueRoot.Get();
  if (!root || !root->ActiveSelf()) return;
  // The callback looks the objects up again when the shrink ends, as either may be gone by then.
  Engine::Handle<Engine::GameObject> rootHandle(root);
  Engine::Handle<Engine::Text> textHandle = _s.DialogueText;
  _scaleTween = Engine::Tweens::Scale(root->GetTransform(), Engine::Vector2{0, 0}, _s.BounceOutDuration)
                    .SetEase(Engine::Ease::InBack, _s.BounceOvershoot)
                    .OnComplete([rootHandle, textHandle] {
                      if (Engine::GameObject* r = rootHandle.Get()) r->SetActive(false);
                      if (Engine::Text* t = textHandle.Get()) t->SetText("");
                    });
}

void TutorialDialogue::HideImmediate() {
  _isVisible = false;
  _acceptingInput = false;
  _isTyping = false;
  StopSequence(_typewriter);
  _scaleTween.Kill();
  HideSkipLabel();
  Engine::GameObject* root = _s.DialogueRoot.Get();
  if (!root) return;
  // A tween stopped midway leaves an in-between scale, so the resting one is put back before the
  // box is switched off.
  root->GetTransform().SetLocalScale(_scaleCaptured ? _restingScale : Engine::Vector2{1, 1});
  root->SetActive(false);
  if (Engine::Text* t = _s.DialogueText.Get()) t->SetText("");
}

void TutorialDialogue::SetAnchoredY(float y) {
  Engine::GameObject* root = _s.DialogueRoot.Get();
  if (!root) return;
  if (auto* rect = root->GetComponent<Engine::RectTransform>()) rect->SetAnchoredY(y);
}

void TutorialDialogue::SetBoxShape(Engine::Vector2 size, float x) {
  Engine::GameObject* root = _s.DialogueRoot.Get();
  auto* rect = root ? root->GetComponent<Engine::RectTransform>() : nullptr;
  if (!rect) return;
  // The built size is kept before the first change overwrites it; a size with either side at zero
  // or less brings it back.
  if (!_builtSizeCaptured) {
    _builtSize = rect->SizeDelta();
    _builtSizeCaptured = true;
  }
  rect->SetSizeDelta(size.x > 0 && size.y > 0 ? size : _builtSize);
  rect->SetAnchoredX(x);
}

float TutorialDialogue::TopAnchoredY(float margin) const {
  Engine::GameObject* root = _s.DialogueRoot.Get();
  auto* rect = root ? root->GetComponent<Engine::RectTransform>() : nullptr;
  Engine::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
  // With a parent 1920 high, a box 200 high and a margin of 100, the result is 1620.
  if (!parent) return 0;
  // The box stands on its y: its bottom edge, measured up from the parent's bottom.
  return parent->Size().y - rect->Size().y - margin;
}

}  // namespace Project::Tutorial
