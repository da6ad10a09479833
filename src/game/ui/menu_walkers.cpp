#include "game/ui/menu_walkers.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/ui_image.h"
#include "game/combat/soldier_wander_2d.h"
#include "game/content/art/art.h"
#include "game/core/unit_owner.h"
#include "game/ui/ui_factory.h"

namespace Project::UI {

namespace {
// On the hill between BATTLE and the tab bar, in canvas units up from the bottom.
constexpr float HILL_Y = 330;
// The soldier's box; every kind is drawn at the soldier's scale, so a spearman's spear
// makes his picture taller rather than the man smaller.
constexpr Engine::Vector2 SOLDIER_SIZE{150, 150};

Engine::Vector2 BoxFor(const Engine::SpriteRef& sprite, const Engine::SpriteRef& soldier) {
  if (!sprite || !soldier) return SOLDIER_SIZE;
  const Engine::Vector2 size = sprite->Size(), reference = soldier->Size();
  const float longest = std::max(reference.x, reference.y);
  if (!(longest > 0) || !(size.x > 0) || !(size.y > 0)) return SOLDIER_SIZE;
  return size * (SOLDIER_SIZE.x / longest);
}
struct Post {
  float X;  ///< Across the screen, 0..1.
  const char* Kind;
};
constexpr Post POSTS[] = {{0.2f, "Soldier"}, {0.8f, "Spearman"}};
}  // namespace

void MenuWalkerLook::LateUpdate() {
  Engine::UIImage* image = _s.Image.Get();
  Combat::SoldierWander2D* walker = _s.Walker.Get();
  if (!image || !walker) return;
  if (walker->IsPaused() || _s.RunFrames.empty()) {
    _clock = 0;
    if (_s.Standing) image->SetSprite(_s.Standing);
    return;
  }
  _clock += Engine::Time::DeltaTime();
  size_t frame = static_cast<size_t>(_clock / _s.FrameDuration) % _s.RunFrames.size();
  image->SetSprite(_s.RunFrames[frame]);
}

void BuildMenuWalkers(Engine::GameObject* castleScene) {
  if (!castleScene) return;
  const Engine::SpriteRef soldier = Content::Art::UnitSprite("Soldier", Combat::UnitOwner::Player);
  for (const Post& post : POSTS) {
    Engine::SpriteRef standing = Content::Art::UnitSprite(post.Kind, Combat::UnitOwner::Player);
    Placement at = Placement::At({post.X, 0}, BoxFor(standing, soldier), {0, HILL_Y});
    at.Pivot = {0.5f, 0};  // mirrored about the feet's middle
    Engine::UIImage* image = UiFactory::CreatePanel(castleScene, std::string("Walker_") + post.Kind, at,
                                                    Engine::Color::White(), standing);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    Combat::SoldierWanderSettings pace;
    // Canvas units: a slow stroll along a short beat.
    pace.MoveSpeed = 45;
    pace.LeftBound = -110;
    pace.RightBound = 110;
    Engine::GameObject& go = image->GetGameObject();
    auto* walker = go.AddComponent<Combat::SoldierWander2D>(pace);
    MenuWalkerLookSettings look;
    look.Image = Engine::Handle<Engine::UIImage>(image);
    look.Walker = Engine::Handle<Combat::SoldierWander2D>(walker);
    look.RunFrames = Content::Art::UnitFrames(post.Kind, Combat::UnitOwner::Player, Content::UnitClip::Run);
    look.Standing = standing;
    go.AddComponent<MenuWalkerLook>(look);
  }
}

}  // namespace Project::UI
