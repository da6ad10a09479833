/*
 * Gives cannon tests a fixture that records what the cannon announces. SetUp prepares the card and
 * its template lookup but creates no objects, so a test can add ground first and then call
 * BuildScene to fill the component pointers. From then on two listeners append state changes to
 * _states and shots to _shots, which tests compare with what they expect after loading, aiming,
 * firing or stepping frames.
 */
#pragma once
// A battlefield with a player cannon for cannon and aiming tests: a camera at the
// origin (size 5 on the 540 x 960 headless screen, so 96 pixels per world unit), the
// cannon at (-2, 0) with its touch area, the area behind it, the preview, the barrel
// and the free camera, and an authored attack card whose template is the Soldier.
#include <memory>
#include <vector>

#include "combat_test_world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/input.h"
#include "engine/platform/scripted_input.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/combat/aim_camera_zoom.h"
#include "game/combat/cannon_aim_controller.h"
#include "game/combat/cannon_body_animator.h"
#include "game/combat/cannon_controller.h"
#include "game/combat/cannon_rotator.h"
#include "game/combat/trajectory_renderer.h"
#include "game/core/one_shot_sounds.h"
#include "game/gameplay/camera_controller.h"
#include "game/meta/card_data.h"
#include "game/meta/card_instance.h"

namespace CombatTesting {

using Project::Combat::CannonState;
using Project::Gameplay::CameraController;
using Project::Meta::CardData;
using Project::Meta::CardInstance;

class CannonTestScene : public CombatTestWorld {
 protected:
  // Half the 960 pixel screen height over the camera size: 480 / 5 = 96. ScreenOf is only right
  // while both values hold.
  static constexpr float PIXELS_PER_UNIT = 96;
  static constexpr Vector2 CANNON_POSITION{-2, 0};

  void SetUp() override {
    CombatTestWorld::SetUp();
    Screen::ResetToDefault();
    Input::SetMouseActsAsTouch(false);
    // The card argument is ignored and the name is looked up at call time, so a test can rename or
    // copy the card freely.
    CardData::SetTemplateLookup([](const CardData&, const std::string& name) { return UnitTemplates::Get(name); });
    _card._cardId = "Soldier";
    _card._unitPrefab = "Soldier";
    // Each entry is key, base value and increase per level above the first. A level 4 card
    // therefore has a unit count of 3 + 3 x 0.2 = 3.6, which the cannon rounds to 4, while level 1
    // gives 3.
    _card._stats = {Stat("Health", 150, 20), Stat("Attack", 12, 3), Stat("UnitCount", 3, 0.2f)};
  }
  void TearDown() override {
    // A test's sound player may capture its local variables by reference, so it must not outlive
    // the test.
    Project::Core::OneShotSounds::ClearSourcePlayer();
    CardData::SetTemplateLookup(nullptr);
    CombatTestWorld::TearDown();
  }

  static Project::Meta::CardStatEntry Stat(const char* key, float base, float perLevel) {
    Project::Meta::CardStatEntry e;
    e.StatKey = key;
    e.BaseValue = base;
    e.IncreasePerLevel = perLevel;
    return e;
  }

  /// Builds the scene and runs its first frame (starts, physics in place).
  void BuildScene() {
    GameObject* camObject = CreateGameObject("Main Camera");
    camObject->GetTransform().SetZ(-10);
    _camera = camObject->AddComponent<Camera>();
    _cameraController = camObject->AddComponent<CameraController>();

    GameObject* cannon = CreateGameObject("PlayerCannon");
    cannon->GetTransform().SetPosition(CANNON_POSITION);
    auto* area = cannon->AddComponent<BoxCollider2D>(Vector2{1, 1});
    area->SetIsTrigger(true);
    GameObject* behind = CreateGameObject("BehindArea");
    // Centred at x = -3.5 and one unit wide, it covers -4 to -3. The cannon's own area covers -2.5
    // to -1.5, so no point lies in both.
    behind->GetTransform().SetPosition(CANNON_POSITION + Vector2{-1.5f, 0});
    auto* behindArea = behind->AddComponent<BoxCollider2D>(Vector2{1, 1});
    behindArea->SetIsTrigger(true);
    GameObject* barrel = cannon->CreateChild("Barrel");

    // Built before the zoom and the controller, whose settings take this pointer by value;
    // creating it later would hand them null.
    _aim = cannon->AddComponent<CannonAimController>(
        Project::Combat::CannonAimControllerSettings{nullptr, _config, area, behindArea});
    _preview = cannon->AddComponent<TrajectoryRenderer>(
        Project::Combat::TrajectoryRendererSettings{_config, Color::White(), true, 200, nullptr, 5, GameLayers::GroundMask()});
    Project::Combat::CannonRotatorSettings rotator;
    rotator.BarrelPivot = barrel;
    _rotator = cannon->AddComponent<CannonRotator>(rotator);
    _zoom = cannon->AddComponent<AimCameraZoom>(Project::Combat::AimCameraZoomSettings{_aim, _cameraController, _config});
    _animator = cannon->AddComponent<Animator>();
    // No transition leads back to Idle, so a test can still find "Shoot" playing a frame after the
    // shot.
    _animator->SetController(AnimatorController::Create(
        {"CannonBody", {{"Shoot", AnimatorParameterType::Trigger}}, {{"Idle"}, {"Shoot"}}, "Idle",
         {{"Idle", "Shoot", {{"Shoot"}}}}}));
    _body = cannon->AddComponent<CannonBodyAnimator>(
        Project::Combat::CannonBodyAnimatorSettings{"CannonLoad", "CannonAimStart", "CannonShoot"});
    Project::Combat::CannonControllerSettings settings;
    settings.Config = _config;
    settings.AimController = _aim;
    settings.Trajectory = _preview;
    settings.Rotator = _rotator;
    settings.BodyAnimator = _body;
    settings.BarrelPivot = barrel;
    settings.GroundLayer = GameLayers::GroundMask();
    _cannon = cannon->AddComponent<CannonController>(settings);
    _cannon->OnStateChanged().Add([this](CannonState s) { _states.push_back(s); });
    _cannon->OnUnitsFired().Add([this](const CardData* card, int count) {
      // Units are counted inside the callback, which shows how many existed at the announcement: a
      // staggered shot of 4 records 1.
      _shots.push_back({card, count, static_cast<int>(Units().size())});
    });
    _driver.StepFrames(1);
    // Drops any state announced during start, so tests see only the changes they cause.
    _states.clear();
  }

  /// Screen pixel of a world point (the camera stays at the origin unless a test moves it).
  static Vector2 ScreenOf(Vector2 world) {
    // The cannon at (-2, 0) maps to (270 - 192, 480) = (78, 480).
    return {Screen::Width() * 0.5f + world.x * PIXELS_PER_UNIT, Screen::Height() * 0.5f + world.y * PIXELS_PER_UNIT};
  }

  struct Shot {
    // Null when the shot came from a template and not from a card.
    const CardData* Card;
    int Count;
    int UnitsWhenRaised;
  };

  // Tests compare its address with the loaded card, so a copy counts as a different card.
  CardData _card;
  // This and the component pointers below stay null until BuildScene runs.
  Camera* _camera = nullptr;
  CameraController* _cameraController = nullptr;
  CannonAimController* _aim = nullptr;
  TrajectoryRenderer* _preview = nullptr;
  CannonRotator* _rotator = nullptr;
  AimCameraZoom* _zoom = nullptr;
  Animator* _animator = nullptr;
  CannonBodyAnimator* _body = nullptr;
  CannonController* _cannon = nullptr;
  std::vector<CannonState> _states;
  std::vector<Shot> _shots;
};

}  // namespace CombatTesting
