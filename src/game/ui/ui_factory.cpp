/*
 * Turns placements into live UI objects by layering. CreateRect makes the child object and copies
 * the placement onto its transform; CreatePanel and CreateText each add one graphic to such a
 * rectangle, and CreateButton combines a panel with a click handler and a text child. The rounded
 * and art variants ask for a sprite of the placement's size and hand it to the plain builders,
 * falling back to a flat palette colour. Nothing is remembered between calls.
 */
#include "game/ui/ui_factory.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/ui/ui_palette.h"

namespace Project::UI {

using Engine::Vector2;

// The anchors span the whole parent and the size is added to that span, so a negative size insets
// the box. Stretch(8) gives -16 each way: in a 300 x 100 parent the box is 284 x 84.
Placement Placement::Stretch(float margin) {
  Placement p;
  p.AnchorMin = {0, 0};
  p.AnchorMax = {1, 1};
  p.Size = {-2 * margin, -2 * margin};
  return p;
}

// The pivot equals the anchor, so the box grows inward from a corner or edge: anchor {1, 1} puts
// its top right corner on the parent's, moved by the offset.
Placement Placement::At(Vector2 anchor, Vector2 size, Vector2 offset) {
  Placement p;
  p.AnchorMin = p.AnchorMax = anchor;
  p.Pivot = anchor;
  p.Size = size;
  p.Position = offset;
  return p;
}

Placement Placement::Centred(Vector2 anchor, Vector2 size, Vector2 offset) {
  Placement p = At(anchor, size, offset);
  p.Pivot = {0.5f, 0.5f};
  return p;
}

// Width 0 means exactly the parent's width, since the anchors already span it. A positive offset
// is upward for both edges: 50 lifts a top band's upper edge 50 above the parent, while a bottom
// band needs -50 to reach as far below it.
Placement Placement::AlongEdge(bool top, float height, float offset) {
  Placement p;
  p.AnchorMin = {0, top ? 1.f : 0.f};
  p.AnchorMax = {1, top ? 1.f : 0.f};
  p.Pivot = {0.5f, top ? 1.f : 0.f};
  p.Size = {0, height};
  p.Position = {0, offset};
  return p;
}

Engine::SpriteRef ArtOrNone(std::string_view name) {
  return Content::Art::Has(name) ? Content::Art::Sprite(name) : nullptr;
}

void FitOnOneLine(Engine::Text& text, std::string value, float largest, float smallest) {
  // The text goes in before any measuring, because the overflow test below has to judge the new
  // value.
  text.SetText(std::move(value));
  // Steps of two canvas units: fine enough to fill the box, few enough to stay cheap.
  for (float size = largest; ; size -= 2) {
    // The clamp lets the last try land on `smallest` when the steps would jump over it: from 45
    // down to 40 the sizes tried are 45, 43, 41 and 40. A `largest` below `smallest` gives
    // `smallest` at once.
    text.SetFontSize(std::max(size, smallest));
    if (size <= smallest || !text.IsOverflowing()) return;
  }
}

Engine::GameObject* UiFactory::CreateCanvas(const std::string& name, int sortingOrder) {
  Engine::GameObject* go = Engine::CreateGameObject(name);
  auto* canvas = go->AddComponent<Engine::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  // The event system gets an object of its own rather than a place under this canvas, so later
  // canvases can share it.
  if (!Engine::EventSystem::Current()) Engine::CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();
  return go;
}

Engine::RectTransform* UiFactory::CreateRect(Engine::GameObject* parent, const std::string& name, const Placement& p) {
  Engine::GameObject* go = parent->CreateChild(name);
  auto* rt = go->AddComponent<Engine::RectTransform>();
  rt->SetAnchors(p.AnchorMin, p.AnchorMax);
  rt->SetPivot(p.Pivot);
  rt->SetSizeDelta(p.Size);
  rt->SetAnchoredPosition(p.Position);
  return rt;
}

Engine::UIImage* UiFactory::CreatePanel(Engine::GameObject* parent, const std::string& name, const Placement& p,
                                        Engine::Color color, Engine::SpriteRef sprite) {
  Engine::RectTransform* rt = CreateRect(parent, name, p);
  auto* img = rt->GetGameObject().AddComponent<Engine::UIImage>();
  img->SetColor(color);
  // Without a sprite the image stays a plain fill of `color`.
  if (sprite) img->SetSprite(std::move(sprite));
  return img;
}

Engine::Text* UiFactory::CreateText(Engine::GameObject* parent, const std::string& name, const std::string& text,
                                    const Placement& p, float fontSize, Engine::Color color,
                                    Engine::TextAnchor alignment, bool bold) {
  Engine::RectTransform* rt = CreateRect(parent, name, p);
  auto* t = rt->GetGameObject().AddComponent<Engine::Text>();
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(alignment);
  t->SetBold(bold);
  // Labels never catch touches meant for what lies under them.
  t->SetRaycastTarget(false);
  return t;
}

Engine::Button* UiFactory::CreateButton(Engine::GameObject* parent, const std::string& name, const std::string& label,
                                        const Placement& p, Engine::Color color, std::function<void()> onClick,
                                        Engine::SpriteRef sprite, float fontSize) {
  Engine::UIImage* bg = CreatePanel(parent, name, p, color, std::move(sprite));
  auto* button = bg->GetGameObject().AddComponent<Engine::Button>();
  button->SetTargetGraphic(bg);
  // An empty function is not registered, since invoking an empty std::function throws.
  if (onClick) button->OnClick().Add(std::move(onClick));
  // CreateArtButton finds this child by the name "Label", so the two must change together.
  CreateText(&bg->GetGameObject(), "Label", label, Placement::Stretch(8), fontSize, Engine::Color::White(),
             Engine::TextAnchor::MiddleCenter, true);
  return button;
}

namespace {
// Stretched placements carry zero or negative sizes (an AlongEdge band has width 0), which say
// nothing of the final size in pixels, so no art can be requested for them.
bool HasArtSize(const Placement& p) { return p.Size.x >= 1 && p.Size.y >= 1; }
int Pixels(float units) { return Engine::Mathf::RoundToInt(units); }
}  // namespace

Engine::UIImage* UiFactory::CreateRoundedPanel(Engine::GameObject* parent, const std::string& name, const Placement& p,
                                               Engine::Color tint) {
  // The palette colour stands in for the art, and multiplying keeps the tint's effect the same in
  // both cases.
  if (!HasArtSize(p)) return CreatePanel(parent, name, p, tint * Palette::PANEL);
  return CreatePanel(parent, name, p, tint, Content::Art::Panel(Pixels(p.Size.x), Pixels(p.Size.y)));
}

Engine::Button* UiFactory::CreateArtButton(Engine::GameObject* parent, const std::string& name, const std::string& label,
                                           const Placement& p, Content::ButtonColor color,
                                           std::function<void()> onClick, float fontSize) {
  Engine::SpriteRef sprite = HasArtSize(p) ? Content::Art::Button(color, Pixels(p.Size.x), Pixels(p.Size.y)) : nullptr;
  // White leaves the art's own colours unchanged. The sprite is copied, not moved, because the
  // colour choice reads it in the same call and the order in which arguments are evaluated is not
  // fixed.
  Engine::Button* button = CreateButton(parent, name, label, p, sprite ? Engine::Color::White() : Palette::BUTTON,
                                        std::move(onClick), sprite, fontSize);
  // The art's lower lip is its shadow: the label sits on the raised face.
  if (auto* label = button->GetGameObject().GetTransform().Find("Label")) {
    // The label is stretched over the button, so moving it shifts the whole text box without
    // resizing it: a button 100 high lifts its label by 4.
    if (auto* rt = label->GetGameObject().GetComponent<Engine::RectTransform>()) rt->SetAnchoredPosition({0, p.Size.y * 0.04f});
  }
  return button;
}

}  // namespace Project::UI
