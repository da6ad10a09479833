#include "game/ui/loaded_cannon_hint.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/combat/cannon_aim_controller.h"
#include "game/combat/cannon_controller.h"
#include "game/content/art/art.h"
#include "game/meta/card_data.h"

namespace Project::UI {

void LoadedCannonHint::Awake() {
  _group = GetGameObject().GetOrAddComponent<Engine::CanvasGroup>();
  // Touches go through to the battlefield: the hint sits over where the player aims.
  _group->SetBlocksRaycasts(false);
  Show(false);
}

bool LoadedCannonHint::IsShown() const {
  const Engine::CanvasGroup* group = _group.Get();
  return group && group->Alpha() > 0;
}

void LoadedCannonHint::OnEnable() {
  if (Combat::CannonController* cannon = _s.Cannon.Get()) {
    cannon->OnStateChanged().Add([this](Combat::CannonState s) { HandleState(s); }, this);
    HandleState(cannon->CurrentState());
  }
  if (Combat::CannonAimController* aim = _s.Aim.Get()) {
    aim->OnAimUpdated().Add([this](Engine::Vector2) { HandleAim(); }, this);
    aim->OnAimCancelled().Add(
        [this] {
          // Whichever hears the cancel first, the cannon or this hint, the notice shows.
          _cancelled = true;
          Combat::CannonController* cannon = _s.Cannon.Get();
          if (cannon && cannon->CurrentState() == Combat::CannonState::Loaded) HandleState(Combat::CannonState::Loaded);
        },
        this);
  }
}

void LoadedCannonHint::OnDisable() {
  if (Combat::CannonController* cannon = _s.Cannon.Get()) cannon->OnStateChanged().RemoveAllOwner(this);
  if (Combat::CannonAimController* aim = _s.Aim.Get()) {
    aim->OnAimUpdated().RemoveAllOwner(this);
    aim->OnAimCancelled().RemoveAllOwner(this);
  }
}

void LoadedCannonHint::HandleState(Combat::CannonState state) {
  if (state != Combat::CannonState::Loaded) {
    if (state != Combat::CannonState::Aiming) _cancelled = false;
    Show(false);
    return;
  }
  // Back to Loaded from a released drag that did not fire: say why.
  ShowLoaded(_cancelled ? CANCELLED : HOW_TO_AIM);
  _cancelled = false;
}

// While aiming the strip is away, so as not to stand in the way, except to warn that the drag
// as it points now would cancel when let go.
void LoadedCannonHint::HandleAim() {
  Combat::CannonController* cannon = _s.Cannon.Get();
  Combat::CannonAimController* aim = _s.Aim.Get();
  if (!cannon || !aim || cannon->CurrentState() != Combat::CannonState::Aiming) return;
  if (aim->IsAiming() && aim->PointsAway()) ShowLoaded(LET_GO_CANCELS);
  else Show(false);
}

void LoadedCannonHint::ShowLoaded(const char* help) {
  Combat::CannonController* cannon = _s.Cannon.Get();
  const Meta::CardData* card = cannon ? cannon->LoadedCard() : nullptr;
  if (Engine::Text* title = _s.Title.Get()) title->SetText(card ? card->CardName() + " loaded" : "Cannon loaded");
  if (Engine::UIImage* icon = _s.Icon.Get()) {
    Engine::SpriteRef sprite = card && Content::Art::Has(card->Icon()) ? Content::Art::Sprite(card->Icon()) : nullptr;
    icon->SetSprite(sprite);
    icon->SetEnabled(sprite != nullptr);
  }
  if (Engine::Text* text = _s.Help.Get()) text->SetText(help);
  Show(true);
}

void LoadedCannonHint::Show(bool shown) {
  if (Engine::CanvasGroup* group = _group.Get()) group->SetAlpha(shown ? 1.f : 0.f);
}

}  // namespace Project::UI
