#pragma once
// A single-line text entry: the text, an optional character limit and a change
// notification. A click focuses it and a press elsewhere ends the editing; each frame the
// event system hands the frame's typed text (Input::InputString) to the focused field,
// which shows a caret after its text. Control characters never enter the text.
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Text;
class Graphic;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  const std::string& GetText() const { return _text; }
  /// Replaces the text (control characters left out, cut to the limit); raises
  /// OnValueChanged when it changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  /// Maximum characters (code points); 0 is unlimited.
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit);
  /// Drawn after the text on the label while the field has the keyboard.
  static constexpr const char* CARET = "|";

  /// Label that shows the text, and the graphic shown while the text is empty (and the
  /// field is not being edited).
  void SetTextComponent(Text* t);
  Text* TextComponent() const;
  void SetPlaceholder(Graphic* g);

  Event<const std::string&>& OnValueChanged() { return _onValueChanged; }
  /// Raised when editing ends (Deactivate, or Enter).
  Event<const std::string&>& OnEndEdit() { return _onEndEdit; }

  bool IsFocused() const { return _focused; }
  void ActivateInputField();
  void DeactivateInputField();
  /// The field that has the keyboard, or null.
  static InputField* Focused();
  /// Typed text (UTF-8) for the focused field, if any; the limit applies.
  static void FeedText(const std::string& utf8);
  /// Erases the last character of the focused field.
  static void FeedBackspace();
  /// Ends editing of the focused field.
  static void FeedSubmit();
  /// A frame's typed text as Input gives it: text, TEXT_ERASE and TEXT_SUBMIT in order.
  static void FeedTyped(const std::string& typed);

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void Apply(std::string text, bool notify);
  void RefreshLabel();

  std::string _text;
  int _characterLimit = 0;
  bool _focused = false;
  Handle<Text> _textComponent;
  Handle<Graphic> _placeholder;
  Event<const std::string&> _onValueChanged;
  Event<const std::string&> _onEndEdit;
};

}  // namespace Engine
