/*
 * Shows a short note when a dragged defense is refused a place. While enabled it listens to two
 * events of DefenseDragHandler: a refused drop sets the text, moves the note over the spot and
 * starts a fade sequence, and the start of another drag clears it. Disabling the component both
 * unsubscribes and clears. The note is hidden by opacity alone, so its object stays active between
 * refusals.
 */
#include "game/ui/placement_refusal_notice.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/building/defense_drag_handler.h"

namespace Project::UI {

const char* PlacementRefusalNotice::TextFor(Building::PlacementRefusal reason) {
  using Building::PlacementRefusal;
  // There is no default case: a reason without wording of its own leaves the switch and gets the
  // general sentence at the end.
  switch (reason) {
    case PlacementRefusal::None: return "";
    case PlacementRefusal::CellTaken: return "Cell taken";
    case PlacementRefusal::EnemiesInTheWay: return "Enemies in the way";
    case PlacementRefusal::TroopsInTheWay: return "Your troops are in the way";
    case PlacementRefusal::NeedsSupport: return "Needs a building below";
    case PlacementRefusal::OutsideGrid:
    case PlacementRefusal::NoDefinition: break;
  }
  return "Does not fit here";
}

void PlacementRefusalNotice::Awake() {
  if (Engine::CanvasGroup* group = _s.Group.Get()) {
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
  }
}

void PlacementRefusalNotice::OnEnable() {
  // The events are reached through the class, not an instance, and can outlive this component.
  // Registering with this as owner lets Unsubscribe remove exactly these handlers, whose lambdas
  // hold the raw pointer.
  Building::DefenseDragHandler::OnDropRefused().Add([this](const Building::DropRefusal& r) { Show(r); }, this);
  Building::DefenseDragHandler::OnDragStarted().Add([this] { Hide(); }, this);
}

void PlacementRefusalNotice::OnDisable() {
  Unsubscribe();
  // Clears a note caught mid-animation, so it is not still visible when the component is enabled
  // again.
  Hide();
}

void PlacementRefusalNotice::OnDestroy() { Unsubscribe(); }

void PlacementRefusalNotice::Unsubscribe() {
  Building::DefenseDragHandler::OnDropRefused().RemoveAllOwner(this);
  Building::DefenseDragHandler::OnDragStarted().RemoveAllOwner(this);
}

void PlacementRefusalNotice::Hide() {
  _animation.Kill();
  if (Engine::CanvasGroup* group = _s.Group.Get()) group->SetAlpha(0);
}

void PlacementRefusalNotice::Show(const Building::DropRefusal& refusal) {
  Engine::CanvasGroup* group = _s.Group.Get();
  // None means the placement was accepted, so there is nothing to explain and a note already
  // showing is left alone.
  if (!group || refusal.Reason == Building::PlacementRefusal::None) return;
  if (Engine::Text* label = _s.Label.Get()) label->SetText(TextFor(refusal.Reason));
  // Moved while the text is set but before the fade starts, so the note appears at its new spot
  // instead of jumping there.
  PlaceOver(refusal.Above);
  _animation.Kill();
  group->SetAlpha(0);
  Engine::Transform& t = group->GetTransform();
  t.SetLocalScale({0.85f, 0.85f});
  // The defaults add up to 0.12 + 1.4 + 0.35 = 1.87 seconds, with the growth from 0.85 to full
  // size sharing the first 0.12.
  Engine::TweenSequence sequence = Engine::Tweens::CreateSequence();
  sequence.SetLink(this);
  sequence.Append(Engine::UITweens::Fade(*group, 1, _s.FadeIn));
  sequence.Join(Engine::Tweens::Scale(t, 1.f, _s.FadeIn).SetEase(Engine::Ease::OutBack));
  sequence.AppendInterval(_s.Hold);
  sequence.Append(Engine::UITweens::Fade(*group, 0, _s.FadeOut).SetEase(Engine::Ease::InQuad));
  _animation = sequence;
}

// Over the refused shape, where the player is looking, and kept wholly on screen.
void PlacementRefusalNotice::PlaceOver(Engine::Vector2 world) {
  Engine::Camera* camera = _s.Camera.Get();
  if (!camera) camera = Engine::Camera::Main();
  Engine::CanvasGroup* group = _s.Group.Get();
  auto* rect = group ? group->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
  Engine::Transform* parent = rect ? rect->GetTransform().Parent() : nullptr;
  auto* parentRect = parent ? parent->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
  // If a piece is missing, the note keeps its previous position and Show still displays it.
  if (!camera || !parentRect) return;
  // The point goes from world to screen and then into the parent's local space, because the note
  // is positioned relative to its parent.
  Engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
  Engine::Vector2 local;
  if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, {screen.x, screen.y}, nullptr, local))
    return;
  // Half the free width less the margin: a note 400 wide in a parent 1080 wide gives (1080 - 400)
  // * 0.5 - 16 = 324, so x may run from -324 to 324. The floor of 0 matters when the note is too
  // wide to fit: std::clamp needs its low bound no greater than its high one, and the note then
  // sits at the centre.
  const float halfRoom = std::max(0.f, (parentRect->Size().x - rect->Size().x) * 0.5f - _s.Margin);
  local.x = std::clamp(local.x, -halfRoom, halfRoom);
  local.y += _s.Lift;
  rect->SetAnchoredPosition(local);
}

}  // namespace Project::UI
