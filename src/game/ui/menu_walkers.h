#pragma once
// A few of the King's soldiers pacing the hill in front of the menu's castle: each a picture
// that a SoldierWander2D walks to and fro, running while it walks and standing while it rests.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace Engine {
class GameObject;
class UIImage;
}  // namespace Engine

namespace Project::Combat {
class SoldierWander2D;
}

namespace Project::UI {

struct MenuWalkerLookSettings {
  Engine::Handle<Engine::UIImage> Image;
  Engine::Handle<Combat::SoldierWander2D> Walker;
  std::vector<Engine::SpriteRef> RunFrames;
  Engine::SpriteRef Standing;
  float FrameDuration = 0.1f;  ///< Seconds per run frame.
};

/// Shows the run frames on the image while the walker walks and the standing look while it rests.
class MenuWalkerLook : public Engine::Component {
 public:
  explicit MenuWalkerLook(MenuWalkerLookSettings settings) : _s(std::move(settings)) {}

 protected:
  // After the walker's own update, so the picture matches what it did this frame.
  void LateUpdate() override;

 private:
  MenuWalkerLookSettings _s;
  float _clock = 0;
};

/// Puts the soldiers on the castle scene, on the hill under BATTLE.
void BuildMenuWalkers(Engine::GameObject* castleScene);

}  // namespace Project::UI
