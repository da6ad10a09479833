/*
 * Assembles a battle from a layout and a spec: field, castles, Kings, grids, cannons and gates
 * first, then the match services on one shared object. The helpers build one piece each, and
 * BuildBattleScene hands the pointers they return to the services. Order matters, because settings
 * are filled from objects that must already exist: the framing needs the camera and the HUD, and
 * the result controller needs the match, its timer and its camera. The player stands at negative
 * x, the enemy at positive x, and ground level is y = 0.
 */
#include "game/scenes/battle_scene.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/store/config_database.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/building/build_area_visual.h"
#include "game/building/building_placement_controller.h"
#include "game/building/grid_blocker.h"
#include "game/building/grid_manager.h"
#include "game/combat/aim_camera_zoom.h"
#include "game/combat/cannon_aim_controller.h"
#include "game/combat/cannon_body_animator.h"
#include "game/combat/cannon_config.h"
#include "game/combat/cannon_controller.h"
#include "game/combat/cannon_rotator.h"
#include "game/combat/game_layers.h"
#include "game/combat/multiplier_gate.h"
#include "game/combat/trajectory_renderer.h"
#include "game/combat/unit_templates.h"
#include "game/content/art/art.h"
#include "game/gameplay/battle_deck_manager.h"
#include "game/gameplay/bot_brain.h"
#include "game/gameplay/camera_controller.h"
#include "game/gameplay/difficulty_scaler.h"
#include "game/gameplay/match_difficulty_applier.h"
#include "game/gameplay/match_camera.h"
#include "game/gameplay/opponent_ai.h"
#include "game/match/king_death_handler.h"
#include "game/match/match_manager.h"
#include "game/match/match_rules.h"
#include "game/match/match_result_controller.h"
#include "game/match/match_timer_controller.h"
#include "game/match/turn_timer_controller.h"
#include "game/meta/card_meta_config.h"
#include "game/meta/coin_drop_manager.h"
#include "game/meta/match_reward_controller.h"
#include "game/meta/deck_slot_config.h"
#include "game/scenes/auto_player.h"
#include "game/scenes/auto_player_skill.h"
#include "game/scenes/battle_content.h"
#include "game/scenes/battlefield_hazards.h"
#include "game/scenes/battlefield_layout.h"
#include "game/scenes/king_loadout.h"
#include "game/scenes/match_outcome_reporter.h"
#include "game/scenes/result_auto_player.h"
#include "game/scenes/scene_names.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_view.h"
#include "game/scenes/menu_scenes.h"
#include "game/gameplay/battle_deck_ui.h"
#include "game/ui/battle_hud.h"
#include "game/ui/coin_drop_counter.h"
#include "game/ui/match_result_popup.h"
#include "game/ui/matchmaking_config.h"
#include "game/ui/matchmaking_shutter_opener.h"
#include "game/ui/shutter_controller.h"
#include "game/ui/shutter_overlay.h"

namespace Project::Scenes {

using Combat::UnitOwner;
using Engine::GameObject;
using Engine::Vector2;

namespace {

// Layout distances for castles, Kings and cannons are magnitudes that this sign turns into
// positions: a _castleX of 12 puts the player's castle at -12 and the enemy's at 12. Gates are the
// exception, since their _x is used directly as a world coordinate.
constexpr float SIDE[2] = {-1.f, 1.f};  // x sign of the player's and the enemy's side

float Side(UnitOwner owner) { return SIDE[owner == UnitOwner::Player ? 0 : 1]; }

Engine::SpriteRenderer* AddSprite(GameObject* go, const std::string& artName, const std::string& layer, int order) {
  auto* r = go->AddComponent<Engine::SpriteRenderer>();
  r->SetSprite(Content::Art::Sprite(artName));
  r->SetSortingLayerName(layer);
  r->SetSortingOrder(order);
  return r;
}

// A 1 x 1 white sprite (one unit across) that fills tinted areas.
Engine::SpriteRef WhiteSprite() {
  Engine::TextureRef tex = Engine::TextureCache::GetOrCreateTexture(
      "Battle_White", [] { return Engine::Image(4, 4, Engine::Rgba8{255, 255, 255, 255}); });
  // Four pixels at four pixels per unit give the one-unit size, so a local scale reads directly as
  // a size in units. The pivot sits at the middle of the top edge, so a scaled area hangs down
  // from its position; BuildGround relies on that for the earth.
  return Engine::TextureCache::GetOrCreateSprite("Battle_White", tex, {"Battle_White", {0, 0, 4, 4}, {0.5f, 1.f}, 4});
}

// Falls back to the first loaded brain, with a warning, when the name is unknown, so a misspelt
// name still gives a playable bot. The result is null only when no brain is loaded or the first
// entry is itself null.
const Gameplay::BotBrain* FindBrain(const std::string& name) {
  if (const auto* b = Engine::Config::Find<Gameplay::BotBrain>(name)) return b;
  auto all = Engine::Config::All<Gameplay::BotBrain>();
  Engine::Log::Warning("BattleScene", "No bot brain named \"" + name + "\".");
  return all.empty() ? nullptr : all.front();
}

// Both pointers refer to components on the one "Main Camera" object and own nothing. Inside this
// namespace the plain name Camera means this struct, so the engine's component has to be written
// Engine::Camera.
struct Camera {
  Engine::Camera* Cam = nullptr;
  Gameplay::CameraController* Controller = nullptr;
};

/// How the camera frames this battlefield on the present screen: what each phase looks at,
/// at what zoom, and how high the ground line sits so the hand panel never covers it.
struct Framing {
  float Aspect = 0.5625f;
  float GroundLift = 0;        ///< Camera height above the ground per unit of zoom.
  float OpeningZoom = 9;
  float DefenseZoom = 5;
  Vector2 DefenseOffset;       ///< From the player's King to the middle of King and grid.
  float AttackZoom = 4.5f;
  Vector2 AttackOffset;        ///< From the player's cannon to the middle of cannon and gates.
  float MaxZoom = 14;
};

// Works out the zooms and focus offsets from layout distances. Zoom is half the view's height, so
// a camera at GroundLift times zoom shows y = 0 at (1 - GroundLift) / 2 of the screen height. With
// bottomCover 0.25 the lift is 1 - 2 * 0.3 = 0.4, which puts the ground at 0.3, just above the
// panel at every zoom.
Framing FrameBattlefield(const BattlefieldLayout& layout, float aspect, float bottomCover) {
  Framing f;
  // An aspect of zero or less is replaced by 9:16, which keeps the division in zoomForWidth
  // finite.
  f.Aspect = aspect > 0 ? aspect : 0.5625f;
  // The ground line sits just above the hand panel.
  f.GroundLift = 1.f - 2.f * (bottomCover + 0.05f);
  // Half the width divided by the aspect is the half height that shows that width. Nine units at
  // an aspect of 0.5625 need a zoom of 4.5 / 0.5625 = 8; a narrower screen needs a larger one.
  auto zoomForWidth = [&](float width) { return width * 0.5f / f.Aspect; };
  // Defense: the King (with room around it) to the front edge of the grid.
  const float kingX = -layout._kingX;
  const float left = kingX - 1.5f;
  // The right edge repeats the arithmetic BuildGrid uses for the player's grid, plus 0.6 of
  // margin, so a change to the grid's placement has to be made in both. With a King at -10 and a
  // right edge of -4.5, the span runs from -11.5 to -4.5, its middle is -8 and the offset from the
  // King is 2.
  const float right = -layout._gridStartX + layout._gridWidth * layout._cellSize + 0.6f;
  f.DefenseZoom = std::max(layout._cameraMinZoom, zoomForWidth(right - left));
  f.DefenseOffset = {(left + right) * 0.5f - kingX, 0};
  // Attack: the cannon (and the ground behind it, where a slingshot pull starts) to past the
  // furthest gate, so the shot's first part through the gates stays in view.
  const float cannonX = -layout._cannonX;
  // Four units ahead of the cannon is the least that is framed, so a layout without gates still
  // gets a usable view. Every gate counts, on either half of the field, so one placed far to the
  // right widens the attack zoom.
  float gatesRight = cannonX + 4;
  for (const GateLayout& g : layout._gates) gatesRight = std::max(gatesRight, g._x + 1.2f);
  const float aimLeft = cannonX - 2.6f;
  f.AttackZoom = std::max(layout._cameraMinZoom, zoomForWidth(gatesRight - aimLeft));
  f.AttackOffset = {(aimLeft + gatesRight) * 0.5f - cannonX, 0};
  // The opening takes in both castles.
  f.OpeningZoom = std::max(f.DefenseZoom, zoomForWidth(2 * layout._castleX + 3));
  // The opening may need more than the layout's largest zoom, so the limit handed to unit tracking
  // is raised to match. On a narrow screen the opening zoom can therefore be the one that decides
  // it.
  f.MaxZoom = std::max(layout._cameraMaxZoom, f.OpeningZoom);
  return f;
}

// Creates the camera at a provisional height, since the HUD that decides the ground lift does not
// exist yet. BuildBattleScene moves it once FrameBattlefield has run.
Camera BuildCamera(const BattlefieldLayout& layout) {
  GameObject* go = Engine::CreateGameObject("Main Camera");
  go->GetTransform().SetPosition({layout._cameraMinX, layout._cameraY});
  go->GetTransform().SetZ(-10);
  Camera c;
  c.Cam = go->AddComponent<Engine::Camera>();
  c.Cam->SetIsMainCamera(true);
  c.Cam->SetOrthographicSize(layout._cameraSize);
  c.Cam->SetBackgroundColor(Engine::Color::Hex(0x8CC8F0));
  Gameplay::CameraControllerSettings s;
  s.MinZoom = layout._cameraMinZoom;
  s.MaxZoom = layout._cameraMaxZoom;
  // From King to King, and high enough for the widest view lifted over the hand panel.
  s.PanBounds = Engine::Rect{-layout._castleX, -2, 2 * layout._castleX, 14};
  c.Controller = go->AddComponent<Gameplay::CameraController>(s);

  // The sky hangs behind the camera and moves with it, so it always fills the view.
  GameObject* sky = go->CreateChild("Sky");
  Engine::SpriteRenderer* r = AddSprite(sky, layout._background, "Background", -100);
  // The bounds are read while the sprite still has scale 1 and no offset of its own; the scale and
  // the centring below are both derived from that unscaled measurement, so this has to come before
  // either is set.
  Engine::Rect b = r->Bounds();
  // A height in units: zoom is half a view height, hence the doubling, and 1.15 leaves some spare.
  // With a largest zoom of 14 and _castleX of 12 it is 2 * 24 * 1.15 = 55.2. The castle distance
  // takes part because the opening can zoom out beyond _cameraMaxZoom.
  float cover = 2.f * std::max(layout._cameraMaxZoom, 2.f * layout._castleX) * 1.15f;
  float scale = b.height > 0 ? cover / b.height : 1.f;
  // The width has to reach only 0.8 of the cover height, and the larger of the two scales wins, so
  // the art keeps its proportions and overflows in the other direction. Art with empty bounds
  // skips both divisions and stays at scale 1.
  if (b.width > 0) scale = std::max(scale, cover * 0.8f / b.width);
  sky->GetTransform().SetLocalScale({scale, scale});
  // Brings the middle of the art onto the camera whatever its pivot. If the unscaled middle lies 1
  // unit above the camera and the scale is 4, it would end up 4 units too high, so the child moves
  // down by 4.
  sky->GetTransform().SetLocalPosition({0, -(b.y + b.height * 0.5f - go->GetTransform().Position().y) * scale});
  return c;
}

void BuildGround(const BattlefieldLayout& layout) {
  GameObject* ground = Engine::CreateGameObject("Ground");
  ground->SetLayer(Combat::GameLayers::GROUND);
  // The collider is 1 unit high and centred on this object, so its top face lies exactly at y = 0,
  // the level at which castles, Kings, grids and cannons are placed. The children add 0.5 to get
  // back to that level.
  ground->GetTransform().SetPosition({0, -0.5f});
  ground->AddComponent<Engine::BoxCollider2D>(Vector2{layout._groundWidth, 1});
  GameObject* look = ground->CreateChild("GroundLook");
  look->GetTransform().SetLocalPosition({0, 0.5f});
  Engine::SpriteRenderer* r = AddSprite(look, "Ground", "Background", -10);
  r->SetDrawMode(Engine::SpriteDrawMode::Tiled);
  Engine::Rect b = r->Bounds();
  float stripHeight = b.height > 0 ? b.height : 3.f;
  r->SetSize({layout._groundWidth, stripHeight});
  // Deep earth under the strip, down past the lowest the camera can look.
  GameObject* earth = ground->CreateChild("Earth");
  // Starts half a strip below ground level and hangs down 40 units from there: a strip 3 high puts
  // the top at y = -1.5 and the bottom at -41.5. Its sorting order of -11 keeps it behind the
  // strip at -10, so any overlap is hidden, yet in front of the sky at -100.
  earth->GetTransform().SetLocalPosition({0, 0.5f - stripHeight * 0.5f});
  earth->GetTransform().SetLocalScale({layout._groundWidth, 40});
  auto* fill = earth->AddComponent<Engine::SpriteRenderer>();
  fill->SetSprite(WhiteSprite());
  fill->SetColor(Engine::Color::Hex(0x5A3A22));
  fill->SetSortingLayerName("Background");
  fill->SetSortingOrder(-11);
}

GameObject* BuildCastle(UnitOwner owner, const BattlefieldLayout& layout) {
  GameObject* castle = Engine::CreateGameObject(owner == UnitOwner::Player ? "PlayerCastle" : "EnemyCastle");
  castle->GetTransform().SetPosition({Side(owner) * layout._castleX, 0});
  AddSprite(castle, owner == UnitOwner::Player ? "Castle_Player" : "Castle_Enemy", "Buildings", -5);
  return castle;
}

// Returns null when no King could be created from the template. BuildBattleScene doesn't use the
// result, so the rest of the scene is still built in that case.
GameObject* BuildKing(UnitOwner owner, const BattlefieldLayout& layout) {
  GameObject* king = Engine::Instantiate(Combat::UnitTemplates::Get(owner == UnitOwner::Player ? "PlayerKing" : "EnemyKing"),
                                         {Side(owner) * layout._kingX, 0});
  if (!king) return nullptr;
  // The player's King is the King card of the King deck.
  if (owner == UnitOwner::Player) ApplyKingLoadout(*king, ResolveKingLoadout());
  Combat::KingDeathHandlerSettings death;
  death.ExtraDeathSFXClip = "KingFall";
  king->AddComponent<Combat::KingDeathHandler>(death);
  return king;
}

Building::GridManager* BuildGrid(UnitOwner owner, const BattlefieldLayout& layout) {
  GameObject* go = Engine::CreateGameObject(owner == UnitOwner::Player ? "PlayerGrid" : "EnemyGrid");
  float width = layout._gridWidth * layout._cellSize;
  // The object's position is the grid's left edge for both sides, so the enemy's has to be stepped
  // back by the full width to mirror the player's. With _gridStartX 9 and five cells of size 1,
  // the player's grid spans -9 to -4 and the enemy's 4 to 9.
  float left = owner == UnitOwner::Player ? -layout._gridStartX : layout._gridStartX - width;
  go->GetTransform().SetPosition({left, 0});
  auto* grid = go->AddComponent<Building::GridManager>();
  grid->_width = layout._gridWidth;
  grid->_height = layout._gridHeight;
  grid->_cellSize = layout._cellSize;
  grid->_owner = owner;
  // Upper cells take buildings that stand on something, for the player and the bot alike.
  grid->_requireSupport = true;
  return grid;
}

struct CannonParts {
  Combat::CannonController* Controller = nullptr;
  Combat::CannonAimController* Aim = nullptr;
};

// Builds the cannon's parts, gathers them in one settings object and creates the controller from
// it at the end. Touch areas, aiming and the aim zoom exist only with playerInput; otherwise the
// returned Aim is null, and callers must allow for that.
CannonParts BuildCannon(UnitOwner owner, const BattlefieldLayout& layout, const Combat::CannonConfig* config,
                        const Camera& camera, bool playerInput) {
  const bool player = owner == UnitOwner::Player;
  GameObject* cannon = Engine::CreateGameObject(player ? "PlayerCannon" : "EnemyCannon");
  cannon->GetTransform().SetPosition({Side(owner) * layout._cannonX, 0});
  // The art faces +x; the enemy's cannon is the mirror image, barrel and muzzle included.
  if (!player) cannon->GetTransform().SetLocalScale({-1, 1});
  const std::string suffix = player ? "_Player" : "_Enemy";
  Content::CannonLayout art = Content::Art::Cannon();
  GameObject* base = cannon->CreateChild("Base");
  AddSprite(base, "CannonBase" + suffix, "Buildings", 20);
  GameObject* barrel = cannon->CreateChild("Barrel");
  barrel->GetTransform().SetLocalPosition(art.Trunnion);
  GameObject* barrelLook = barrel->CreateChild("BarrelLook");
  AddSprite(barrelLook, "CannonBarrel" + suffix, "Buildings", 19);
  GameObject* muzzle = barrel->CreateChild("Muzzle");
  // The muzzle hangs under the barrel, which sits at the trunnion, so turning the barrel carries
  // the muzzle along. Both offsets come from the art's own layout and are mirrored with the root
  // for the enemy.
  muzzle->GetTransform().SetLocalPosition(art.Muzzle);

  Combat::CannonControllerSettings settings;
  settings.Config = config;
  settings.BarrelPivot = barrel;
  settings.Muzzle = muzzle;
  settings.GroundLayer = Combat::GameLayers::GroundMask();
  settings.Owner = owner;

  Combat::CannonRotatorSettings rot;
  rot.BarrelPivot = barrel;
  rot.FlipX = !player;
  settings.Rotator = cannon->AddComponent<Combat::CannonRotator>(rot);

  Combat::TrajectoryRendererSettings traj;
  traj.Config = config;
  traj.DotColor = player ? Engine::Color::White() : Engine::Color::Hex(0xFFB0A8);
  traj.CollisionMask = Combat::GameLayers::GroundMask() | Combat::GameLayers::ObstacleMask();
  settings.Trajectory = cannon->AddComponent<Combat::TrajectoryRenderer>(traj);

  auto* animator = cannon->AddComponent<Engine::Animator>();
  animator->SetController(Engine::AnimatorController::Create(
      {"CannonBody", {{"Shoot", Engine::AnimatorParameterType::Trigger}}, {{"Idle"}, {"Shoot"}}, "Idle",
       {{"Idle", "Shoot", {{"Shoot"}}}}}));
  settings.BodyAnimator = cannon->AddComponent<Combat::CannonBodyAnimator>(
      Combat::CannonBodyAnimatorSettings{"CannonLoad", "CannonAim", "CannonShoot"});

  CannonParts parts;
  if (playerInput) {
    GameObject* touch = cannon->CreateChild("TouchArea");
    touch->GetTransform().SetLocalPosition({0, 0.8f});
    auto* area = touch->AddComponent<Engine::BoxCollider2D>(Vector2{2.4f, 2.4f});
    area->SetIsTrigger(true);
    GameObject* behind = cannon->CreateChild("BehindArea");
    // For the player this centres the box 2.4 units to the left, away from the enemy. Both boxes
    // are 2.4 wide, so they meet without a gap: the cannon's spans -1.2 to 1.2 and this one -3.6
    // to -1.2. Both are triggers, so they block nothing.
    behind->GetTransform().SetLocalPosition({Side(owner) * 2.4f, 0.8f});
    auto* behindArea = behind->AddComponent<Engine::BoxCollider2D>(Vector2{2.4f, 2.4f});
    behindArea->SetIsTrigger(true);
    parts.Aim = cannon->AddComponent<Combat::CannonAimController>(
        Combat::CannonAimControllerSettings{camera.Cam, config, area, behindArea});
    settings.AimController = parts.Aim;
    Combat::AimCameraZoomSettings zoom{parts.Aim, camera.Controller, config};
    // On a narrow portrait screen the arc runs off the side: keep it all in view.
    zoom.FitArc = settings.Trajectory;
    zoom.FitGroundMargin = 2.5f;  // above the loaded-cannon strip
    cannon->AddComponent<Combat::AimCameraZoom>(zoom);
  }
  // Has to come last, because the settings passed here name the rotator, trajectory, body animator
  // and aim controller added above.
  parts.Controller = cannon->AddComponent<Combat::CannonController>(settings);
  return parts;
}

void BuildGate(const GateLayout& g, const Combat::CannonConfig* config) {
  // Only the exact text "Sum" makes an adding gate. Any other value, an empty one included, gives
  // a multiplying gate, and the same flag picks the art, colour and operation so that they can't
  // disagree.
  const bool sum = g._operation == "Sum";
  GameObject* go = Engine::CreateGameObject(sum ? "Gate_Sum" : "Gate_Multiply");
  go->GetTransform().SetPosition({g._x, g._y});
  go->AddComponent<Engine::BoxCollider2D>(Vector2{0.5f, g._height})->SetIsTrigger(true);
  GameObject* look = go->CreateChild("GateLook");
  Engine::SpriteRenderer* r = AddSprite(look, sum ? "Gate_Sum" : "Gate_Multiply", "Default", 5);
  Engine::Rect b = r->Bounds();
  if (b.height > 0) {
    // Fits the art to the trigger's height and then centres it on the trigger. Art 6 high on a
    // gate of 3 gives a scale of 0.5; if its middle was 0.4 above the gate's, the child moves down
    // 0.2. The bounds are in world space, which is why g._y is subtracted.
    float s = g._height / b.height;
    look->GetTransform().SetLocalScale({s, s});
    look->GetTransform().SetLocalPosition({0, -(b.y + b.height * 0.5f - g._y) * s});
  }
  // The label rides on a small world-space canvas over the gate.
  GameObject* labelCanvas = go->CreateChild("Label");
  labelCanvas->GetTransform().SetLocalPosition({0, g._height * 0.5f + 0.45f});
  labelCanvas->AddComponent<Engine::Canvas>(Engine::RenderMode::WorldSpace);
  // The canvas brings its own rectangle: size that one, not a second.
  labelCanvas->GetOrAddComponent<Engine::RectTransform>()->SetSizeDelta({2.4f, 0.9f});
  auto* text = labelCanvas->CreateChild("Value")->AddComponent<Engine::Text>();
  auto* trt = text->GetGameObject().GetComponent<Engine::RectTransform>();
  // The text may already have brought a rectangle with it, so one is added only when it is
  // missing. Anchors from corner to corner with a zero size delta then make it fill the label
  // canvas.
  if (!trt) trt = text->GetGameObject().AddComponent<Engine::RectTransform>();
  trt->SetAnchors({0, 0}, {1, 1});
  trt->SetSizeDelta({0, 0});
  text->SetFontSize(0.75f);
  text->SetBold(true);
  const Engine::Color tint = sum ? Engine::Color::Hex(0x7CFF6B) : Engine::Color::Hex(0xFFE14A);
  text->SetColor(tint);
  text->SetAlignment(Engine::TextAnchor::MiddleCenter);
  auto* gate = go->AddComponent<Combat::MultiplierGate>();
  gate->SetCannonConfig(config);
  gate->SetGroundLayer(Combat::GameLayers::GroundMask());
  gate->SetValueText(text);
  gate->SetGate(sum ? Combat::GateOperation::Sum : Combat::GateOperation::Multiply, g._value);
  // The burst takes the label's tint, so both show the same colour. It is an empty reference when
  // presentation is off.
  gate->SetMultiplyVFXPrefab(GatePassEffect(tint));
  gate->SetMultiplySFX("GatePass");
  AddGateMovement(*go, g);
}

// What the match pays: coins from dead enemies fly into a counter under the top bar, and
// the result popup shows and collects them with the outcome's rewards for the main menu.
void BuildMatchRewards(const BattleSceneSpec& spec, GameObject* services, const UI::BattleHudParts& hud,
                       Engine::Camera* camera) {
  Meta::CoinDropReferences coins;
  // Without a live HUD canvas the counter and the coin targets are left unset, but the coin
  // manager is still added with the camera alone.
  if (GameObject* canvas = hud.Canvas.Get()) {
    UI::CoinDropCounterParts counter = UI::BuildCoinDropCounter(canvas);
    coins.SpawnCanvas = canvas->GetComponent<Engine::RectTransform>();
    coins.CoinTarget = counter.Target;
    coins.CounterTexts = {counter.Value};
  }
  coins.Camera = camera;
  services->AddComponent<Meta::CoinDropManager>(coins);

  Meta::MatchRewardSettings rewards;
  // The choice depends on the tutorial flag alone, so an autoplayed tutorial uses the "Tutorial"
  // rewards as well.
  rewards.Rewards = Meta::MatchRewardConfig::Find(spec.Tutorial ? "Tutorial" : "Default");
  rewards.MainMenuSceneName = SceneNames::MAIN_MENU;
  rewards.TestMode = false;
  rewards.EnableDebugLogs = spec.EnableDebugLogs;
  auto* controller = services->AddComponent<Meta::MatchRewardController>(rewards);
  // Links the popup to the controller after both exist: the popup came with the HUD, the
  // controller was created just above. A HUD without a popup skips the link.
  if (UI::MatchResultPopup* popup = hud.ResultPopup.Get()) popup->SetRewardController(controller);
}

}  // namespace

// Builds everything in dependency order and leaves the finished objects in the world; nothing is
// returned. The spec chooses the layout and the bot's brain, and its two flags choose between a
// player at the controls, a guided tutorial and an automatic player.
void BuildBattleScene(const BattleSceneSpec& spec) {
  // Layers, sorting layers and templates come before any object, because the helpers below ask for
  // layer masks, name sorting layers and instantiate the Kings by template name.
  Combat::GameLayers::Setup();
  Engine::SortingLayers::Set({"Background", "Buildings", "Default", "Units", "Effects", "Foreground"});
  RegisterDefenseTemplates();
  InstallCardTemplateLookup();
  EnsureServices();

  const BattlefieldLayout& layout = BattlefieldLayout::Get(spec.LayoutName);
  const Combat::CannonConfig* cannonConfig = Combat::CannonConfig::Default();

  Camera camera = BuildCamera(layout);
  BuildGround(layout);
  GameObject* playerCastle = BuildCastle(UnitOwner::Player, layout);
  GameObject* enemyCastle = BuildCastle(UnitOwner::Enemy, layout);
  BuildKing(UnitOwner::Player, layout);
  BuildKing(UnitOwner::Enemy, layout);
  Building::GridManager* playerGrid = BuildGrid(UnitOwner::Player, layout);
  Building::GridManager* enemyGrid = BuildGrid(UnitOwner::Enemy, layout);
  // Autoplay drops the touch controls, so playerCannon.Aim is null in such a run. The enemy's
  // cannon never gets them, as its shots come from the bot.
  CannonParts playerCannon = BuildCannon(UnitOwner::Player, layout, cannonConfig, camera, !spec.Autoplay);
  CannonParts enemyCannon = BuildCannon(UnitOwner::Enemy, layout, cannonConfig, camera, false);
  for (const GateLayout& g : layout._gates) BuildGate(g, cannonConfig);
  BuildHazards(layout);

  // The grid overlay and the placement of dragged defenses on the player's grid.
  Building::BuildAreaVisualSettings areaSettings;
  areaSettings.GridManager = playerGrid;
  areaSettings.CellSprite = Content::Art::Sprite("GridCell_Valid");
  areaSettings.GridColor = Engine::Color{1, 1, 1, 0.5f};
  // Order 5 in the rearmost layer draws the cells over the sky and the ground strip, but behind
  // castles, cannons and units.
  areaSettings.SortingLayerName = "Background";
  areaSettings.SortingOrder = 5;
  // While a card is held each cell says whether that card can go there.
  areaSettings.CanTakeSprite = Content::Art::Sprite("GridCell_Valid");
  areaSettings.RefusedSprite = Content::Art::Sprite("GridCell_Invalid");
  // A child of its own: the overlay places its object over the grid, and the grid's object is
  // the grid's origin, so the two must not be the same object.
  GameObject* overlay = playerGrid->GetGameObject().CreateChild("GridOverlay");
  overlay->AddComponent<Engine::SpriteRenderer>();
  auto* area = overlay->AddComponent<Building::BuildAreaVisual>(areaSettings);
  Building::BuildingPlacementControllerSettings placeSettings;
  placeSettings.GridManager = playerGrid;
  placeSettings.Camera = camera.Cam;
  auto* placement = playerGrid->GetGameObject().AddComponent<Building::BuildingPlacementController>(placeSettings);

  GameObject* services = Engine::CreateGameObject("MatchServices");
  Gameplay::BattleDeckManagerSettings deckSettings;
  deckSettings.CannonController = playerCannon.Controller;
  deckSettings.BuildingPlacementController = placement;
  deckSettings.GridManager = playerGrid;
  deckSettings.Camera = camera.Cam;
  deckSettings.CardMetaConfig = Meta::CardMetaConfig::Loaded();
  deckSettings.DeckSlotConfig = Meta::DeckSlotConfig::Loaded();
  deckSettings.EnableDebugLogs = spec.EnableDebugLogs;
  auto* deck = services->AddComponent<Gameplay::BattleDeckManager>(deckSettings);

  Gameplay::OpponentAISettings botSettings;
  // This can be null when no brain is loaded; an unknown name alone only leads to a warning and
  // another brain.
  botSettings.Brain = FindBrain(spec.BrainName);
  botSettings.EnemyCannon = enemyCannon.Controller;
  botSettings.EnemyGridManager = enemyGrid;
  botSettings.PlayerGridManager = playerGrid;
  botSettings.EnableDebugLogs = spec.EnableDebugLogs;
  auto* bot = services->AddComponent<Gameplay::OpponentAI>(botSettings);

  // The shutters over the battle: open on arrival from matchmaking, closed on the way back.
  Engine::Handle<UI::ShutterController> shutters = UI::BuildShutterOverlay(spec.EnableDebugLogs);
  UI::ShutterOpenerSettings opener;
  opener.Shutters = shutters;
  opener.OpenDelay = UI::MatchmakingConfig::Get()._shutterOpenDelay;
  opener.OpenDuration = UI::MatchmakingConfig::Get()._shutterOpenDuration;
  opener.EnableDebugLogs = spec.EnableDebugLogs;
  services->AddComponent<UI::MatchmakingShutterOpener>(opener);

  UI::BattleHudRefs hudRefs;
  hudRefs.Shutters = shutters;
  hudRefs.DeckManager = deck;
  hudRefs.CardMetaConfig = deckSettings.CardMetaConfig;
  hudRefs.PlayerCannon = playerCannon.Controller;
  hudRefs.PlayerAim = playerCannon.Aim;
  // With autoplay there is no aim controller to ask, so the HUD's zoom reference keeps its
  // default.
  if (playerCannon.Aim) hudRefs.AimCameraZoom = playerCannon.Aim->GetComponent<Combat::AimCameraZoom>();
  // The guided first battle leads every turn itself.
  hudRefs.OfferEndTurn = !spec.Tutorial;
  UI::BattleHudParts hud = UI::BuildBattleHud(hudRefs);
  // Can only run now: it needs the real aspect from the camera and the covered part of the screen
  // from the HUD.
  Framing framing = FrameBattlefield(layout, camera.Cam->Aspect(), hud.BottomCover);
  // Replaces the height set in BuildCamera with one that clears the hand panel. A lift of 0.4 and
  // a camera size of 9 put the camera at y = 3.6.
  camera.Controller->SetPositionImmediate(layout._cameraMinX, framing.GroundLift * layout._cameraSize);

  const Gameplay::MatchRules* rules = Gameplay::MatchRules::Default();
  Gameplay::TurnTimerSettings turnSettings;
  // Apply returns a settings object that replaces the whole variable, so the HUD handles and
  // sounds are filled in afterwards. Missing rules leave the defaults in place. The match timer
  // below follows the same order.
  if (rules) turnSettings = rules->Apply(turnSettings);
  turnSettings.TimerValueText = hud.TurnTimerText;
  turnSettings.TimerRoot = hud.TurnTimerRoot;
  turnSettings.TickSFX = "TimerTick";
  turnSettings.ExpiredSFX = "TimerExpired";
  auto* turnTimer = services->AddComponent<Gameplay::TurnTimerController>(turnSettings);
  Gameplay::MatchTimerSettings matchTimerSettings;
  if (rules) matchTimerSettings = rules->Apply(matchTimerSettings);
  matchTimerSettings.TimerValueText = hud.MatchTimerText;
  matchTimerSettings.TimerRoot = hud.MatchTimerRoot;
  auto* matchTimer = services->AddComponent<Gameplay::MatchTimerController>(matchTimerSettings);

  // The bot grows with the player's wins. The tutorial has its own guide, and autoplay runs
  // measure the brain they were given, so neither scales.
  if (!spec.Tutorial && !spec.Autoplay) {
    Gameplay::MatchDifficultyApplierSettings difficulty;
    difficulty.Scaler = Gameplay::DifficultyScaler::Default();
    // These lookups don't go through FindBrain, so a missing brain is passed on as null, without a
    // warning or a substitute.
    difficulty.BrainMedium = Engine::Config::Find<Gameplay::BotBrain>("Medium");
    difficulty.BrainHard = Engine::Config::Find<Gameplay::BotBrain>("Hard");
    difficulty.BrainVeryHard = Engine::Config::Find<Gameplay::BotBrain>("VeryHard");
    difficulty.Bot = Engine::Handle<Gameplay::OpponentAI>(bot);
    difficulty.EnemyCannon = Engine::Handle<Combat::CannonController>(enemyCannon.Controller);
    difficulty.MatchTimer = Engine::Handle<Gameplay::MatchTimerController>(matchTimer);
    difficulty.EnableDebugLogs = spec.EnableDebugLogs;
    services->AddComponent<Gameplay::MatchDifficultyApplier>(difficulty);
  }

  Gameplay::MatchManagerSettings matchSettings;
  if (rules) matchSettings = rules->Apply(matchSettings);
  matchSettings.EnableDebugLogs = spec.EnableDebugLogs;
  Gameplay::MatchManagerReferences refs;
  refs.BattleDeckManager = deck;
  refs.BattleDeckUI = hud.HandView;
  refs.CannonController = playerCannon.Controller;
  refs.CannonAimController = playerCannon.Aim;
  refs.BuildAreaVisual = area;
  refs.OpponentAI = bot;
  refs.TurnTimer = turnTimer;
  refs.MatchTimer = matchTimer;
  // The match and its camera need each other. The match is therefore added first with every
  // reference but the camera, and SetReferences below supplies the full set once MatchCamera
  // exists.
  auto* match = services->AddComponent<Gameplay::MatchManager>(matchSettings, refs);
  // A match decided with the cannon still loaded leaves nothing to look over for a shot.
  if (GameObject* zoom = hud.ZoomButton.Get()) {
    // The callback keeps a handle and not the raw pointer, and tests it when the match ends, so a
    // button destroyed earlier is simply skipped. The bool it receives is ignored: the button goes
    // away whatever the outcome.
    Engine::Handle<GameObject> button(zoom);
    match->OnMatchOver().Add([button](bool) {
      if (GameObject* z = button.Get()) z->SetActive(false);
    });
  }

  Gameplay::MatchCameraSettings cameraSettings;
  cameraSettings.CameraController = camera.Controller;
  cameraSettings.Camera = camera.Cam;
  cameraSettings.MatchManager = match;
  cameraSettings.PlayerCannon = playerCannon.Controller;
  cameraSettings.EnemyCannon = enemyCannon.Controller;
  cameraSettings.OpeningZoom = framing.OpeningZoom;
  cameraSettings.OpeningHoldDuration = 2.5f;
  cameraSettings.OpeningZoomInTarget = framing.DefenseZoom;
  cameraSettings.DefenseZoom = framing.DefenseZoom;
  // Slightly wider than the defense view itself: a defense zoom of 8 ends at 9.5.
  cameraSettings.DefenseEndZoom = framing.DefenseZoom + 1.5f;
  cameraSettings.AttackCannonZoom = framing.AttackZoom;
  cameraSettings.UnitTrackingMinZoom = framing.AttackZoom;
  cameraSettings.UnitTrackingMaxZoom = framing.MaxZoom;
  cameraSettings.UnitLandedZoom = framing.AttackZoom;
  cameraSettings.LandingHoldDuration = 1.5f;
  cameraSettings.DefenseFocusOffset = framing.DefenseOffset;
  cameraSettings.AttackFocusOffset = framing.AttackOffset;
  cameraSettings.GroundLift = framing.GroundLift;
  cameraSettings.OpenGroundLift = 0.55f;
  cameraSettings.EnableDebugLogs = spec.EnableDebugLogs;
  auto* matchCamera = camera.Cam->GetGameObject().AddComponent<Gameplay::MatchCamera>(cameraSettings);
  refs.MatchCamera = matchCamera;
  // Passes the complete set again, not just the camera. Any reference added to refs later must be
  // set before this call to reach the match.
  match->SetReferences(refs);

  BuildMatchRewards(spec, services, hud, camera.Cam);

  Gameplay::MatchResultSettings resultSettings;
  resultSettings.EnableDebugLogs = spec.EnableDebugLogs;
  Gameplay::MatchResultReferences resultRefs;
  resultRefs.MatchManager = match;
  // The popup fills this reference, not the MatchRewardController created in BuildMatchRewards;
  // the popup holds that controller itself through SetRewardController.
  resultRefs.MatchRewardController = hud.ResultPopup;
  resultRefs.MatchTimer = matchTimer;
  resultRefs.MatchCamera = matchCamera;
  resultRefs.PlayerCastle = playerCastle;
  resultRefs.EnemyCastle = enemyCastle;
  services->AddComponent<Gameplay::MatchResultController>(resultSettings, resultRefs);

  auto* reporter = services->AddComponent<MatchOutcomeReporter>();
  // A guided tutorial marks itself done on a win; an autoplayed one has no guide to do it.
  bool guided = spec.Tutorial && !spec.Autoplay;
  // Comes out true only for a tutorial played by autoplay. A guided tutorial and an ordinary
  // battle both give false, so the reporter and the guide don't both mark the tutorial as done.
  reporter->_tutorial = spec.Tutorial && !guided;
  if (guided) {
    Tutorial::TutorialManagerSettings guide;
    guide.MatchCamera = Engine::Handle<Gameplay::MatchCamera>(matchCamera);
    guide.MatchTimer = Engine::Handle<Gameplay::MatchTimerController>(matchTimer);
    guide.TurnTimer = Engine::Handle<Gameplay::TurnTimerController>(turnTimer);
    guide.DeckManager = Engine::Handle<Gameplay::BattleDeckManager>(deck);
    guide.DeckUI = hud.HandView;
    guide.CannonController = Engine::Handle<Combat::CannonController>(playerCannon.Controller);
    guide.MatchManager = Engine::Handle<Gameplay::MatchManager>(match);
    guide.Grid = Engine::Handle<Building::GridManager>(playerGrid);
    guide.OpeningDialogueY = 1150;
    guide.DefenseDialogueY = 1180;
    // Guided excludes autoplay, so the player's cannon was built with input and this aim
    // controller exists.
    guide.CannonAim = Engine::Handle<Combat::CannonAimController>(playerCannon.Aim);
    // In the sky over the player's cannon, under the coin counter and left of the first gate:
    // clear of the Kings' panel, the gates' labels and the hand, as the attack camera frames them.
    guide.AttackBox.Size = {500, 400};
    guide.AttackBox.X = -266;
    guide.AttackBox.Top = 400;
    guide.CannonAimDragOffset = {220, 220};
    guide.HandFollowsCannon = true;
    Tutorial::BuildBattleTutorial(Engine::CreateGameObject("TutorialManager"), guide);
  }

  if (spec.Autoplay) {
    // The trailing underscore is needed because auto is a C++ keyword.
    AutoPlayerSettings auto_;
    auto_.Hand = deck;
    auto_.Cannon = playerCannon.Controller;
    auto_.Grid = playerGrid;
    auto_.EnemyGrid = enemyGrid;
    auto_.Bot = bot;
    auto_.Skill = AutoPlayerSkill::Find(spec.AutoplaySkill);
    // An unknown skill only produces a warning; the AutoPlayer below is still added, with a null
    // Skill.
    if (!auto_.Skill) Engine::Log::Warning("BattleScene", "No autoplayer skill " + std::to_string(spec.AutoplaySkill) + ".");
    services->AddComponent<AutoPlayer>(auto_);
    // This flag has an effect only together with Autoplay; without it the result popup stays open
    // at the end of an automatic run.
    if (spec.AutoplayClosesResult) {
      ResultAutoPlayerSettings close;
      close.Popup = hud.ResultPopup;
      services->AddComponent<ResultAutoPlayer>(close);
    }
  }
}

}  // namespace Project::Scenes
