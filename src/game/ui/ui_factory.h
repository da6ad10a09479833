#pragma once
// Builds the game's screen-space UI pieces in code: canvases, panels, labels and
// buttons, placed by anchors in the 1080 x 1920 reference layout.
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "game/content/art/art.h"

namespace Engine {
class Button;
class RectTransform;
class UIImage;
}  // namespace Engine

namespace Project::UI {

/// Where an element sits in its parent: anchors, pivot, offset from the anchor, size.
struct Placement {
  Engine::Vector2 AnchorMin{0.5f, 0.5f};
  Engine::Vector2 AnchorMax{0.5f, 0.5f};
  Engine::Vector2 Pivot{0.5f, 0.5f};
  Engine::Vector2 Position;
  Engine::Vector2 Size{200, 80};
  /// Fills the parent with a margin on every side.
  static Placement Stretch(float margin = 0);
  /// A box of `size` at a point of the parent (0..1 each way) with an offset.
  static Placement At(Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 offset = {});
  /// As At, pivoted on the box's centre: the box is centred on the anchor point plus the offset.
  static Placement Centred(Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 offset = {});
  /// A band across the parent's full width along its top (or bottom) edge, `height` tall,
  /// moved up by `offset`.
  static Placement AlongEdge(bool top, float height, float offset = 0);
};

/// The game's art of this name, or null for a name the art does not know (test catalogues).
Engine::SpriteRef ArtOrNone(std::string_view name);

/// The smallest size a name label shrinks to before "..." cuts it (still readable on a phone).
inline constexpr float SMALLEST_NAME_FONT_SIZE = 40;
/// How far a card's name may shrink from its label's size to stay whole ("Archer Tower").
inline constexpr float SMALLEST_CARD_NAME_SCALE = 0.7f;

/// Sets a one-line label's text at the largest size from `largest` down to `smallest` at
/// which it fits its box; past that the label's own overflow mode applies.
void FitOnOneLine(Engine::Text& text, std::string value, float largest, float smallest);

class UiFactory {
 public:
  /// An overlay canvas (and the scene's event system, when it has none yet).
  static Engine::GameObject* CreateCanvas(const std::string& name, int sortingOrder = 0);
  /// A bare rectangle.
  static Engine::RectTransform* CreateRect(Engine::GameObject* parent, const std::string& name, const Placement& p);
  /// A filled rectangle; with a sprite it is drawn stretched.
  static Engine::UIImage* CreatePanel(Engine::GameObject* parent, const std::string& name, const Placement& p,
                                      Engine::Color color, Engine::SpriteRef sprite = nullptr);
  static Engine::Text* CreateText(Engine::GameObject* parent, const std::string& name, const std::string& text,
                                  const Placement& p, float fontSize, Engine::Color color = Engine::Color::White(),
                                  Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter, bool bold = false);
  /// A button with a background and a centred label; the label is the child "Label".
  static Engine::Button* CreateButton(Engine::GameObject* parent, const std::string& name, const std::string& label,
                                      const Placement& p, Engine::Color color, std::function<void()> onClick,
                                      Engine::SpriteRef sprite = nullptr, float fontSize = 44);
  /// A panel in the game's rounded panel art, exactly the placement's size (a flat colour
  /// when that size is not positive); the tint multiplies the art.
  static Engine::UIImage* CreateRoundedPanel(Engine::GameObject* parent, const std::string& name, const Placement& p,
                                             Engine::Color tint = Engine::Color::White());
  /// A button in the game's rounded button art of the placement's size, with a bold label.
  static Engine::Button* CreateArtButton(Engine::GameObject* parent, const std::string& name, const std::string& label,
                                         const Placement& p, Content::ButtonColor color, std::function<void()> onClick,
                                         float fontSize = 48);
};

}  // namespace Project::UI
