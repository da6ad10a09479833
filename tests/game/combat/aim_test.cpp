#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cannon_test_scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace CombatTesting {
namespace {

// 0.375 is the shortest drag that fires here: a length that world and screen coordinates
// both hold exactly (36 pixels), so "exactly the minimum" means exactly that.
constexpr const char* AIM_CONFIG = R"({"CannonConfig": [{"name": "Aim", "MinDragDistance": 0.375}]})";
constexpr float FULL_SPEED = 18;

float AngleOf(Vector2 v) { return std::atan2(v.y, v.x) * Mathf::Rad2Deg; }

class AimTest : public CannonTestScene {
 protected:
  void SetUp() override {
    CannonTestScene::SetUp();
    auto loaded = Config::LoadText(AIM_CONFIG, "aim_test.json");
    ASSERT_TRUE(loaded.Ok) << loaded.Error;
    _config = Config::Find<Project::Combat::CannonConfig>("Aim");
    BuildScene();
    _aim->OnAimStarted().Add([this] { _aimEvents.push_back("started"); });
    _aim->OnAimUpdated().Add([this](Vector2 v) {
      _aimEvents.push_back("updated");
      _lastUpdate = v;
      _sawInputConsumed = _sawInputConsumed || CameraController::IsInputConsumed();
    });
    _aim->OnFireRequested().Add([this](Vector2 v) {
      _aimEvents.push_back("fire");
      _fired = v;
    });
    _aim->OnAimCancelled().Add([this] { _aimEvents.push_back("cancelled"); });
    _aim->OnAimEnded().Add([this] { _aimEvents.push_back("ended"); });
  }

  void LoadCard(int level = 1) {
    CardInstance instance("Soldier", level, true);
    _cannon->LoadUnit(&_card, &instance);
  }

  /// A finger pressed at `from` and moved to `to` (world points) over `frames` frames, then held
  /// (not released): the aim as it stands mid-drag.
  void PressAndMove(Vector2 from, Vector2 to, int frames = 4) {
    ScriptedInput::Press(0, ScreenOf(from));
    _driver.StepFrames(1);
    for (int i = 1; i <= frames; ++i) {
      ScriptedInput::Move(0, ScreenOf(Vector2::Lerp(from, to, static_cast<float>(i) / frames)));
      _driver.StepFrames(1);
    }
  }
  void Release() {
    ScriptedInput::Release(0);
    _driver.StepFrames(1);
  }

  std::vector<std::string> _aimEvents;
  Vector2 _lastUpdate;
  Vector2 _fired;
  bool _sawInputConsumed = false;
};

// A drag on the cannon becomes a launch velocity: full power at the full-power length,
// the force curve below it, the direction turned 15 degrees up, nothing more past the
// full length, and a pull from behind the cannon shooting the opposite way. On release a
// forward drag at least the minimum long fires; a short, vertical or backward one cancels.
TEST_F(AimTest, DragBecomesLaunchVelocity) {
  struct Case {
    const char* Name;
    Vector2 From;
    Vector2 Drag;  // world units moved by the finger
    float Speed;
    float Angle;
    bool Fires;
  };
  const Vector2 cannon = CANNON_POSITION;
  const Vector2 behind = CANNON_POSITION + Vector2{-1.5f, 0};
  const float diagonal = 7 / std::sqrt(2.f);
  const Case cases[] = {
      {"full length", cannon, {3.5f, 0}, 18, 15, true},
      {"half length", cannon, {1.75f, 0}, 18 * std::pow(0.5f, 1.3f), 15, true},  // about 7.31
      {"twice the length, up-right", cannon, {diagonal, diagonal}, 18, 60, true},
      {"slingshot pull left and down", behind, {-2, -2}, 18 * std::pow(std::sqrt(8.f) / 3.5f, 1.3f), 60, true},
      {"exactly the minimum", cannon, {0.375f, 0}, 18 * std::pow(0.375f / 3.5f, 1.3f), 15, true},
      {"just short of the minimum", cannon, {0.36f, 0}, 18 * std::pow(0.36f / 3.5f, 1.3f), 15, false},
      {"straight up", cannon, {0, 2}, 18 * std::pow(2 / 3.5f, 1.3f), 105, false},
      {"backward", cannon, {-2, 1}, 18 * std::pow(std::sqrt(5.f) / 3.5f, 1.3f), AngleOf({-2, 1}) + 15, false},
  };
  // The aim zoom would change the pixels per world unit in mid-drag; the formula is the point here.
  _zoom->SetEnabled(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    LoadCard();
    ASSERT_EQ(_cannon->CurrentState(), CannonState::Loaded);
    _aimEvents.clear();
    _shots.clear();

    PressAndMove(c.From, c.From + c.Drag);
    EXPECT_EQ(_cannon->CurrentState(), CannonState::Aiming);
    EXPECT_NEAR(_lastUpdate.Magnitude(), c.Speed, 1e-3f);
    EXPECT_NEAR(AngleOf(_lastUpdate), c.Angle, 1e-2f);
    EXPECT_EQ(_aim->CurrentLaunchVelocity(), _lastUpdate);
    EXPECT_TRUE(_preview->IsVisible());
    Release();

    ASSERT_GE(_aimEvents.size(), 4u);
    EXPECT_EQ(_aimEvents.front(), "started");
    EXPECT_EQ(_aimEvents[_aimEvents.size() - 2], c.Fires ? "fire" : "cancelled");
    EXPECT_EQ(_aimEvents.back(), "ended");
    EXPECT_FALSE(_aim->IsAiming());
    EXPECT_EQ(_aim->CurrentLaunchVelocity(), Vector2{});
    EXPECT_FALSE(CameraController::IsInputConsumed());
    EXPECT_FALSE(_preview->IsVisible());
    if (c.Fires) {
      EXPECT_NEAR(_fired.Magnitude(), c.Speed, 1e-3f);
      EXPECT_EQ(_shots.size(), 1u);
      _cannon->ForceReset();
    } else {
      // A cancel goes back to Loaded; the next drag aims again without a reload.
      EXPECT_EQ(_cannon->CurrentState(), CannonState::Loaded);
      EXPECT_TRUE(_shots.empty());
      _cannon->ForceReset();
    }
    _driver.StepFrames(1);
  }
  EXPECT_TRUE(_sawInputConsumed);
}

// The scripted drag and release of the player's turn: the card's units fly, as many as the
// card gives at its level, and the free camera never moves while the drag holds its input.
TEST_F(AimTest, ScriptedDragAndReleaseFiresTheLoadedCardsUnits) {
  MakeGround();
  LoadCard(4);
  ASSERT_EQ(_cannon->UnitCount(), 4);
  Vector2 cameraAt = _camera->GetTransform().Position();
  long long release = ScriptedInput::Drag(0, ScreenOf(CANNON_POSITION), ScreenOf(CANNON_POSITION + Vector2{2.5f, 1}), 10);
  ASSERT_TRUE(_driver.StepUntil([&] { return Time::FrameCount() > release; }, 30));
  ASSERT_EQ(_shots.size(), 1u);
  EXPECT_EQ(_shots[0].Card, &_card);
  EXPECT_EQ(_shots[0].Count, 4);
  EXPECT_EQ(_cannon->CurrentState(), CannonState::Fired);
  _driver.StepSeconds(0.3f);
  EXPECT_EQ(Units().size(), 4u);
  EXPECT_EQ(_camera->GetTransform().Position(), cameraAt);
  // The barrel kept the angle it fired at.
  EXPECT_NEAR(_rotator->TargetAngle(), AngleOf(_fired), 1e-3f);
}

// On a desktop the mouse aims when no finger is down.
TEST_F(AimTest, MouseDragFiresWhenThereAreNoTouches) {
  LoadCard();
  ScriptedInput::MouseMove(ScreenOf(CANNON_POSITION));
  ScriptedInput::MouseDown(0);
  _driver.StepFrames(1);
  ScriptedInput::MouseMove(ScreenOf(CANNON_POSITION + Vector2{3.5f, 0}));
  _driver.StepFrames(1);
  EXPECT_EQ(_aim->AimFingerId(), Input::MOUSE_POINTER_ID);
  ScriptedInput::MouseUp(0);
  _driver.StepFrames(1);
  EXPECT_NEAR(_fired.Magnitude(), FULL_SPEED, 1e-3f);
  EXPECT_EQ(_shots.size(), 1u);
}

// A touch that begins over a button never aims, even on the cannon; the same touch with
// the button gone does.
TEST_F(AimTest, TouchBeginningOverAButtonNeverAims) {
  GameObject* canvasObject = CreateGameObject("Canvas");
  canvasObject->AddComponent<Canvas>();
  CreateGameObject("EventSystem")->AddComponent<EventSystem>();
  GameObject* button = canvasObject->CreateChild("ZoomButton");
  auto* rect = button->AddComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {0.5f, 1});  // the left half of the screen, over the cannon
  rect->SetSizeDelta({0, 0});
  button->AddComponent<UIImage>();
  button->AddComponent<Button>();
  LoadCard();

  PressAndMove(CANNON_POSITION, CANNON_POSITION + Vector2{3.5f, 0});
  EXPECT_TRUE(_aimEvents.empty());
  EXPECT_FALSE(_aim->IsAiming());
  Release();
  EXPECT_EQ(_cannon->CurrentState(), CannonState::Loaded);
  EXPECT_TRUE(_shots.empty());

  button->SetActive(false);
  _driver.StepFrames(1);
  PressAndMove(CANNON_POSITION, CANNON_POSITION + Vector2{3.5f, 0});
  EXPECT_TRUE(_aim->IsAiming());
  Release();
  EXPECT_EQ(_shots.size(), 1u);
}

// A drag whose finger vanishes without a release just ends: only "ended" is raised, the
// camera gets its input back, and the cannon stays aiming with the preview shown until
// the next drag or state change.
TEST_F(AimTest, LostFingerEndsTheDragButLeavesTheCannonAiming) {
  LoadCard();
  PressAndMove(CANNON_POSITION, CANNON_POSITION + Vector2{2, 1});
  ASSERT_TRUE(_aim->IsAiming());
  ASSERT_TRUE(CameraController::IsInputConsumed());
  _aimEvents.clear();

  Input::Clear();  // the platform forgot the finger (focus lost, system gesture)
  _driver.StepFrames(1);
  EXPECT_EQ(_aimEvents, std::vector<std::string>{"ended"});
  EXPECT_FALSE(_aim->IsAiming());
  EXPECT_FALSE(CameraController::IsInputConsumed());
  EXPECT_EQ(_cannon->CurrentState(), CannonState::Aiming);
  EXPECT_TRUE(_preview->IsVisible());
  EXPECT_TRUE(_shots.empty());

  // The next drag picks the aim up again and can fire.
  PressAndMove(CANNON_POSITION, CANNON_POSITION + Vector2{3, 0});
  Release();
  EXPECT_EQ(_shots.size(), 1u);
}

// Disabling the aim input mid-drag (the match flow ending the turn) ends the drag at once
// with "ended" only, whichever way it is switched off.
TEST_F(AimTest, DisablingMidDragEndsItQuietly) {
  for (bool throughComponent : {false, true}) {
    SCOPED_TRACE(throughComponent);
    LoadCard();
    PressAndMove(CANNON_POSITION, CANNON_POSITION + Vector2{2, 0});
    _aimEvents.clear();
    if (throughComponent) static_cast<Component*>(_aim)->SetEnabled(false);
    else _aim->SetEnabled(false);
    EXPECT_EQ(_aimEvents, std::vector<std::string>{"ended"});
    EXPECT_FALSE(CameraController::IsInputConsumed());
    EXPECT_FALSE(_aim->IsInputEnabled());
    Release();
    EXPECT_TRUE(_shots.empty());
    _cannon->ForceReset();
  }
}

// A drag too short for a direction gives no velocity: the cannon still aims and the dots
// fall straight down from the barrel.
TEST_F(AimTest, TinyDragAimsWithDotsFallingStraightDown) {
  LoadCard();
  PressAndMove(CANNON_POSITION, CANNON_POSITION + Vector2{0.005f, 0}, 1);
  EXPECT_EQ(_cannon->CurrentState(), CannonState::Aiming);
  EXPECT_EQ(_lastUpdate, Vector2{});
  ASSERT_EQ(_preview->VisibleDotCount(), _config->TrajectoryDotCount());
  for (int i = 0; i < _preview->DotCount(); ++i) {
    Vector2 p = _preview->Dot(i)->GetTransform().Position();
    EXPECT_FLOAT_EQ(p.x, CANNON_POSITION.x);
    EXPECT_LT(p.y, CANNON_POSITION.y);
  }
  Release();
  EXPECT_EQ(_cannon->CurrentState(), CannonState::Loaded);
}

// While aiming the camera widens as the drag pulls forward and tightens as it pulls back.
// Holding the zoom button in mid-drag shows the enemy side at the button's size; letting
// go puts the camera back and the aim zoom resumes; the drag's end restores the start size.
TEST_F(AimTest, AimZoomFollowsTheDragAndYieldsToTheZoomButton) {
  LoadCard();
  PressAndMove(CANNON_POSITION, CANNON_POSITION + Vector2{-1.75f, 0});
  float s = _aim->SignedDragNormalized();
  EXPECT_LT(s, 0);
  EXPECT_FLOAT_EQ(_zoom->BaseZoom(), 5);
  EXPECT_FLOAT_EQ(_cameraController->TargetZoom(), 5 + s * _config->AimZoomInAmount());

  ScriptedInput::Move(0, ScreenOf(CANNON_POSITION + Vector2{1.75f, 0}));
  _driver.StepFrames(1);
  s = _aim->SignedDragNormalized();
  EXPECT_GT(s, 0);
  EXPECT_FLOAT_EQ(_cameraController->TargetZoom(), 5 + s * _config->AimZoomOutAmount());

  Vector2 cameraAt = _camera->GetTransform().Position();
  _zoom->SetZoomButtonHeld(true);
  _driver.StepFrames(1);
  EXPECT_FLOAT_EQ(_cameraController->TargetZoom(), 8);
  EXPECT_EQ(_cameraController->TargetPosition().XY(), (cameraAt + Vector2{3, 0}));
  _zoom->SetZoomButtonHeld(false);
  EXPECT_EQ(_cameraController->TargetPosition().XY(), cameraAt);
  _driver.StepFrames(1);
  EXPECT_FLOAT_EQ(_cameraController->TargetZoom(), 5 + _aim->SignedDragNormalized() * _config->AimZoomOutAmount());

  Release();
  EXPECT_FLOAT_EQ(_cameraController->TargetZoom(), 5);
}

class TrajectoryTest : public CannonTestScene {};

// The arc stops at what it meets: a ground whose top the seventh point passes shows seven
// dots, the last on the ground. Dots scale with the camera: size 10 against a reference
// of 5 draws them twice as large. Alpha fades from 1 along the arc.
TEST_F(TrajectoryTest, ArcIsCutAtTheGroundAndDotsFollowTheZoom) {
  GameObject* ground = CreateGameObject("Ground");
  ground->SetLayer(GameLayers::GROUND);
  ground->AddComponent<BoxCollider2D>(Vector2{200, 1});
  // Falling from rest, point i is 0.5 g (0.05 i)^2 below the origin: the sixth lies
  // 0.44 below, the seventh 0.60. The ground's top sits between them.
  ground->GetTransform().SetPosition({0, -0.5f - 0.5f});
  BuildScene();
  _camera->SetOrthographicSize(10);
  _cameraController->SetZoomImmediate(10);
  _driver.StepFrames(2);  // a physics step puts the ground in place for queries

  _preview->Show({0, 0}, {0, 0});
  EXPECT_EQ(_preview->VisibleDotCount(), 7);
  Vector2 last = _preview->Dot(6)->GetTransform().Position();
  EXPECT_NEAR(last.y, -0.5f, 1e-3f);
  float expectedScale = 2 * 2 * _config->TrajectoryDotRadius();
  EXPECT_FLOAT_EQ(_preview->Dot(0)->GetTransform().LocalScale().x, expectedScale);
  auto* first = _preview->Dot(0)->GetComponent<SpriteRenderer>();
  auto* seventh = _preview->Dot(6)->GetComponent<SpriteRenderer>();
  EXPECT_FLOAT_EQ(first->GetColor().a, 1);
  EXPECT_FLOAT_EQ(seventh->GetColor().a, 1 - 0.8f * 6 / _config->TrajectoryDotCount());

  // A flatter, clear arc shows every dot; hiding switches the container off.
  _preview->Show({0, 5}, {10, 10});
  EXPECT_EQ(_preview->VisibleDotCount(), _config->TrajectoryDotCount());
  _preview->Hide();
  EXPECT_FALSE(_preview->Container()->ActiveSelf());
}

// The dot pool is made once per renderer under its container; the dot sprite once per
// process: a 16 x 16 white disc, transparent in the corners, one world unit across.
TEST_F(TrajectoryTest, DotPoolAndSharedDotSprite) {
  BuildScene();
  GameObject* container = _preview->Container();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->Name(), "TrajectoryDots_Container");
  EXPECT_FALSE(container->ActiveSelf());
  ASSERT_EQ(_preview->DotCount(), _config->TrajectoryDotCount());
  EXPECT_EQ(_preview->Dot(0)->Name(), "TrajectoryDot_0");
  EXPECT_EQ(_preview->Dot(29)->Name(), "TrajectoryDot_29");

  SpriteRef sprite = _preview->Dot(0)->GetComponent<SpriteRenderer>()->GetSprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->Name(), "TrajectoryDot_Circle");
  EXPECT_EQ(sprite->Size(), (Vector2{1, 1}));
  const Image& pixels = sprite->GetTexture()->Pixels();
  ASSERT_EQ(pixels.Width(), 16);
  EXPECT_EQ(pixels.GetPixel(0, 0).a, 0);
  EXPECT_EQ(pixels.GetPixel(8, 8), (Rgba8{255, 255, 255, 255}));
  // Column 0 lies just outside the disc ((0 - 7.5)^2 + (8 - 7.5)^2 = 56.5); column 1 is inside.
  EXPECT_EQ(pixels.GetPixel(0, 8).a, 0);
  EXPECT_EQ(pixels.GetPixel(1, 8).a, 255);
  EXPECT_EQ(sprite->GetTexture()->Filter(), FilterMode::Bilinear);

  // A second renderer, and a second world, share the very same sprite.
  Project::Combat::TrajectoryRendererSettings settings;
  settings.Config = _config;
  GameObject* other = CreateGameObject("OtherCannon");
  auto* second = other->AddComponent<TrajectoryRenderer>(settings);
  EXPECT_EQ(second->Dot(0)->GetComponent<SpriteRenderer>()->GetSprite(), sprite);
  World::Reset();
  EXPECT_EQ(TrajectoryRenderer::DotSprite(), sprite);

  // Destroying the renderer takes its dots with it.
  GameObject* third = CreateGameObject("Third");
  auto* renderer = third->AddComponent<TrajectoryRenderer>(settings);
  Handle<GameObject> dots = renderer->Container();
  Destroy(third);
  _driver.StepFrames(1);
  EXPECT_FALSE(dots.IsAlive());
}

}  // namespace
}  // namespace CombatTesting
