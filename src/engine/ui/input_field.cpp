/*
 * Holds one line of editable text and manages which field has the keyboard. A single shared handle
 * names the focused field, and typed input reaches it through the static feed functions. Every
 * text change goes through Apply, which cleans and cuts the text, refreshes the label and then
 * notifies. Focus changes keep the handle, the field's own flag and the platform's text input
 * request in step.
 */
#include "engine/ui/input_field.h"

#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace Engine {

namespace {
Handle<InputField>& FocusedField() {
  static Handle<InputField> focused;
  return focused;
}

// One line of text: tabs, line breaks and other control codes have no place in it.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }
}  // namespace

void InputField::OnEnable() {
  Selectable::OnEnable();
  RefreshLabel();
}

void InputField::OnDisable() {
  // Disabling a field in mid-edit ends the edit, so the keyboard is released and OnEndEdit is
  // raised.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  _textComponent = map.Remap(_textComponent);
  _placeholder = map.Remap(_placeholder);
}

void InputField::SetText(std::string text) { Apply(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::SetCharacterLimit(int limit) {
  _characterLimit = limit < 0 ? 0 : limit;
  // Applying the current text again cuts it when the new limit is shorter.
  Apply(_text, true);
}

void InputField::Apply(std::string text, bool notify) {
  // Control codes go first so they do not count toward the limit. Bytes of multi-byte UTF-8
  // characters are 0x80 or above, so none of them is removed here.
  std::erase_if(text, IsControl);
  if (_characterLimit > 0 && Utf8::Length(text) > _characterLimit) text = Utf8::Prefix(text, _characterLimit);
  // Compared after cleaning, so typing into a full field raises no change event.
  if (text == _text) return;
  _text = std::move(text);
  RefreshLabel();
  if (notify) _onValueChanged.Raise(_text);
}

void InputField::SetTextComponent(Text* t) {
  _textComponent = Handle<Text>(t);
  RefreshLabel();
}
Text* InputField::TextComponent() const { return _textComponent.Get(); }

void InputField::SetPlaceholder(Graphic* g) {
  _placeholder = Handle<Graphic>(g);
  RefreshLabel();
}

void InputField::RefreshLabel() {
  if (Text* t = _textComponent.Get()) t->SetText(_focused ? _text + CARET : _text);
  if (Graphic* p = _placeholder.Get()) p->SetEnabled(_text.empty() && !_focused);
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  InputField* prev = FocusedField().Get();
  if (prev == this) return;
  // The previous field must let go first: its deactivation clears the shared handle and turns text
  // input off, which would undo the lines below if it came later.
  if (prev) prev->DeactivateInputField();
  FocusedField() = Handle<InputField>(this);
  _focused = true;
  Input::SetWantsTextInput(true);
  RefreshLabel();
}

void InputField::DeactivateInputField() {
  // Keeps OnEndEdit to one call per edit; the flag is cleared before the event, so a listener that
  // deactivates the field again returns here.
  if (!_focused) return;
  _focused = false;
  if (FocusedField().Get() == this) {
    FocusedField().Reset();
    Input::SetWantsTextInput(false);
  }
  RefreshLabel();
  _onEndEdit.Raise(_text);
}

InputField* InputField::Focused() { return FocusedField().Get(); }

void InputField::FeedText(const std::string& utf8) {
  InputField* f = Focused();
  if (!f || !f->IsInteractable()) return;
  f->SetText(f->_text + utf8);
}

void InputField::FeedBackspace() {
  InputField* f = Focused();
  if (!f || !f->IsInteractable() || f->_text.empty()) return;
  f->SetText(f->_text.substr(0, Utf8::LastCodePointStart(f->_text)));
}

void InputField::FeedSubmit() {
  if (InputField* f = Focused()) f->DeactivateInputField();
}

void InputField::FeedTyped(const std::string& typed) {
  size_t run = 0;
  // Runs one step past the end so that trailing text is flushed. "ab", an erase and "c" become
  // FeedText("ab"), FeedBackspace and FeedText("c"). Text after a submit is dropped unless an
  // OnEndEdit listener has focused a field.
  for (size_t i = 0; i <= typed.size(); ++i) {
    bool end = i == typed.size();
    if (!end && typed[i] != TEXT_ERASE && typed[i] != TEXT_SUBMIT) continue;
    if (i > run) FeedText(typed.substr(run, i - run));
    if (!end && typed[i] == TEXT_ERASE) FeedBackspace();
    if (!end && typed[i] == TEXT_SUBMIT) FeedSubmit();
    run = i + 1;
  }
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (!IsInteractable()) return;
  ActivateInputField();
  e.Use();
}

}  // namespace Engine
