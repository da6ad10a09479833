/*
 * Assembles the battle screen in code on a single canvas and returns pointers to the pieces the
 * caller needs. BuildBattleHud runs one builder per area; each creates its widgets, fills a
 * settings struct with them and with timings from the config, and adds the component that drives
 * them. BattleHudParts also carries data between builders: the top bar leaves the name texts
 * there, which the later names step reads, so that order must hold. BuildBattleCardTemplate makes
 * the prefab from which the hand gets its cards.
 */
#include "game/ui/battle_hud.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/combat/aim_camera_zoom.h"
#include "game/combat/cannon_aim_controller.h"
#include "game/combat/cannon_controller.h"
#include "game/content/art/art.h"
#include "game/gameplay/battle_card_ui.h"
#include "game/gameplay/battle_deck_ui.h"
#include "game/gameplay/zoom_button_controller.h"
#include "game/meta/card_meta_config.h"
#include "game/ui/battle_hud_config.h"
#include "game/ui/end_turn_button.h"
#include "game/ui/king_attack_warning.h"
#include "game/ui/king_health_bar.h"
#include "game/ui/loaded_cannon_hint.h"
#include "game/ui/match_result_popup.h"
#include "game/ui/matchmaking_state.h"
#include "game/ui/phase_banner.h"
#include "game/ui/placement_refusal_notice.h"
#include "game/ui/player_hud_controller.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"

namespace Project::UI {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;

namespace {

// Reference-canvas sizes (1080 x 1920). Text never goes below 40 units: 20 pixels on a
// 540 x 960 phone screen.
constexpr Vector2 CARD_SIZE{320, 426};
// Three cards with two gaps take 3 * 320 + 2 * 22 = 1004 units, which fits the 1060 of the card
// row; a fourth at full size would not.
constexpr float CARD_SPACING = 22;
constexpr float HAND_HEIGHT = 570;
// Kept free for the header. Together with 20 units under the cards it leaves 570 - 104 - 20 = 446
// for cards 426 high, so taller cards need a taller HAND_HEIGHT.
constexpr float HAND_HEADER = 104;
constexpr float HAND_MARGIN = 10;  // between the hand panel and the bottom edge
// The turn timer and the King warning are placed from this value too, so they move down when the
// bar grows.
constexpr float TOP_BAR_HEIGHT = 210;
constexpr Vector2 KING_BAR_SIZE{360, 60};
constexpr Color SHADE{0, 0, 0, 0.55f};
constexpr Color PILL{0.05f, 0.06f, 0.12f, 0.78f};

Engine::RectTransform* RectOf(Engine::Component* c) { return c->GetGameObject().GetComponent<Engine::RectTransform>(); }

// A placement covering a normalised area of the parent (origin bottom-left).
Placement Area(const Engine::Rect& r, float inset = 0) {
  Placement p;
  p.AnchorMin = r.Min();
  p.AnchorMax = r.Max();
  // Between spread anchors the size is a difference from the anchored area: an inset of 10 gives
  // -20, a rectangle 20 units narrower and 20 lower than the area.
  p.Size = {-2 * inset, -2 * inset};
  return p;
}

// The bar keeps its full rectangle and shows a share of it through the fill amount. The origin is
// the end that stays put: filled from the right, a shrinking bar pulls back toward the right.
Engine::UIImage* FilledBar(GameObject* parent, const char* name, Color color, bool fromRight) {
  Engine::UIImage* bar = UiFactory::CreatePanel(parent, name, Placement::Stretch(), color, ArtOrNone("HPBar_Fill"));
  bar->SetType(Engine::ImageType::Filled);
  bar->SetFillMethod(Engine::FillMethod::Horizontal);
  bar->SetFillOrigin(fromRight ? Engine::FillOrigin::RightOrTop : Engine::FillOrigin::LeftOrBottom);
  bar->SetRaycastTarget(false);
  return bar;
}

// One King's name and bar at a top corner; the enemy's mirrors the player's.
Engine::Handle<KingHealthBar> BuildKingBar(GameObject* topBar, Combat::UnitOwner owner, const BattleHudConfig& config,
                                           Engine::Handle<Engine::Text>& nameText) {
  const bool player = owner == Combat::UnitOwner::Player;
  const float anchorX = player ? 0.f : 1.f;
  // Turns one set of offsets into both layouts: side * 36 puts the player's name 36 units right of
  // the left corner and the enemy's 36 units left of the right corner.
  const float side = player ? 1.f : -1.f;
  const TextAnchor align = player ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
  Engine::Text* name = UiFactory::CreateText(topBar, player ? "PlayerName" : "EnemyName", player ? "YOU" : "ENEMY",
                                             Placement::At({anchorX, 1}, {360, 60}, {side * 36, -28}), 44,
                                             player ? Palette::PLAYER_SIDE : Palette::ENEMY_SIDE, align, true);
  // A name too long for its 360 units is cut with an ellipsis on one line, so it cannot run down
  // over the bar or across to the match clock.
  name->SetWordWrapping(false);
  name->SetOverflowMode(Engine::TextOverflowMode::Ellipsis);
  // Handed back because the text set here is just a starting value; the component that receives
  // the real names is added later, in BuildNamesAndWarning.
  nameText = name;
  // White leaves the frame art in its own colours. Without that art the panel is a plain shape and
  // takes the dark PILL colour instead.
  Engine::UIImage* frame = UiFactory::CreatePanel(topBar, player ? "PlayerKingBar" : "EnemyKingBar",
                                                  Placement::At({anchorX, 1}, KING_BAR_SIZE, {side * 30, -98}),
                                                  ArtOrNone("HPBar_Frame") ? Color::White() : PILL,
                                                  ArtOrNone("HPBar_Frame"));
  frame->SetRaycastTarget(false);
  GameObject* bar = &frame->GetGameObject();
  // Created before the fill so that the fill draws over it; the ghost then shows where it reaches
  // past the fill's end.
  Engine::UIImage* ghost = FilledBar(bar, "Ghost", Color(1, 1, 1, 0.75f), !player);
  // Starts in the colour of full health, matching the "100%" text below.
  Engine::UIImage* fill = FilledBar(bar, "Fill", KingHealthBar::ColorAt(1), !player);
  Engine::Text* value = UiFactory::CreateText(topBar, player ? "PlayerKingHP" : "EnemyKingHP", "100%",
                                              Placement::At({anchorX, 1}, {200, 50}, {side * 40, -160}), 40,
                                              Color::White(), align, true);
  KingHealthBarSettings s;
  s.Fill = fill;
  s.Ghost = ghost;
  s.Value = value;
  s.FillSpeed = config._barFillSpeed;
  s.DrainDelay = config._barDrainDelay;
  s.DrainSpeed = config._barDrainSpeed;
  auto* healthBar = bar->AddComponent<KingHealthBar>(s);
  bar->AddComponent<Combat::KingHPBinder>(owner);
  return healthBar;
}

void BuildTopBar(GameObject* canvas, const BattleHudConfig& config, BattleHudParts& parts) {
  // The bar takes the touches that land on it, so they neither pan the camera nor aim.
  Engine::UIImage* panel = UiFactory::CreateRoundedPanel(canvas, "TopBar", Placement::At({0.5f, 1}, {1040, TOP_BAR_HEIGHT}, {0, -16}));
  GameObject* top = &panel->GetGameObject();
  parts.PlayerKingBar = BuildKingBar(top, Combat::UnitOwner::Player, config, parts.PlayerNameText);
  parts.EnemyKingBar = BuildKingBar(top, Combat::UnitOwner::Enemy, config, parts.EnemyNameText);

  Engine::UIImage* match = UiFactory::CreateRoundedPanel(top, "MatchTimer", Placement::At({0.5f, 0.5f}, {230, 150}));
  // A touch on the clock falls through to the top bar beneath it, which still takes it.
  match->SetRaycastTarget(false);
  parts.MatchTimerRoot = &match->GetGameObject();
  UiFactory::CreateText(&match->GetGameObject(), "MatchTimer_Title", "MATCH", Placement::At({0.5f, 1}, {230, 50}, {0, -6}),
                        40, Palette::SUBTLE_TEXT, TextAnchor::MiddleCenter);
  parts.MatchTimerText = UiFactory::CreateText(&match->GetGameObject(), "MatchTimer_Value", "05:00",
                                               Placement::At({0.5f, 0}, {230, 90}, {0, 8}), 68, Color::White(),
                                               TextAnchor::MiddleCenter, true);

  // A child of the canvas, not of the top bar, so it can hang below it. The bar ends 16 + 210 =
  // 226 units from the top and the timer starts at 240. Its panel takes no touches, as there is no
  // bar behind it and the battlefield stays in reach there.
  Engine::UIImage* turn = UiFactory::CreateRoundedPanel(canvas, "TurnTimer",
                                                        Placement::At({0.5f, 1}, {240, 150}, {0, -TOP_BAR_HEIGHT - 30}));
  turn->SetRaycastTarget(false);
  parts.TurnTimerRoot = &turn->GetGameObject();
  UiFactory::CreateText(&turn->GetGameObject(), "TurnTitle", "TURN", Placement::At({0.5f, 1}, {240, 50}, {0, -8}), 40,
                        Palette::SUBTLE_TEXT, TextAnchor::MiddleCenter);
  parts.TurnTimerText = UiFactory::CreateText(&turn->GetGameObject(), "TurnTitle_Value", "", Placement::At({0.5f, 0}, {240, 96}, {0, 6}),
                                              84, Color::White(), TextAnchor::MiddleCenter, true);
}

void BuildPhaseBanner(GameObject* canvas, const BattleHudRefs& refs, const BattleHudConfig& config,
                      BattleHudParts& parts) {
  Engine::RectTransform* root = UiFactory::CreateRect(canvas, "PhaseBanner", Placement::At({0.5f, 0.6f}, {1080, 200}));
  // One group on the root lets the ribbon, its edges and the label fade together.
  auto* group = root->GetGameObject().AddComponent<Engine::CanvasGroup>();
  Engine::UIImage* ribbon = UiFactory::CreatePanel(&root->GetGameObject(), "Ribbon", Placement::Stretch(), Palette::PLAYER_SIDE);
  ribbon->SetRaycastTarget(false);
  // Thin bright edges make the ribbon read as a band over any part of the battlefield.
  for (float y : {0.f, 1.f}) {
    UiFactory::CreatePanel(&root->GetGameObject(), y > 0 ? "EdgeTop" : "EdgeBottom",
                           Placement::At({0.5f, y}, {1080, 8}), Palette::TITLE)->SetRaycastTarget(false);
  }
  Engine::Text* label = UiFactory::CreateText(&root->GetGameObject(), "PhaseBanner_Text", "", Placement::Stretch(10), 104,
                                              Color::White(), TextAnchor::MiddleCenter, true);
  PhaseBannerSettings s;
  s.MatchManager = refs.MatchManager;
  s.Group = group;
  s.Label = label;
  s.Ribbon = ribbon;
  // Slightly see-through even when the group is fully faded in. The ribbon's colour at creation is
  // just its first one; the banner gets a colour for each side here.
  s.PlayerColor = Palette::PLAYER_SIDE.WithAlpha(0.92f);
  s.EnemyColor = Palette::ENEMY_SIDE.WithAlpha(0.92f);
  s.FadeIn = config._bannerFadeIn;
  s.Hold = config._bannerHold;
  s.FadeOut = config._bannerFadeOut;
  parts.Banner = root->GetGameObject().AddComponent<PhaseBanner>(s);
}

void BuildHand(GameObject* canvas, const BattleHudRefs& refs, const BattleHudConfig& config, BattleHudParts& parts) {
  // The hand's root stays on so that it keeps hearing the battle hand while the panel is away.
  Engine::RectTransform* hand = UiFactory::CreateRect(canvas, "Hand", Placement::At({0.5f, 0}, {1080, HAND_HEIGHT}));
  Engine::UIImage* panelImage = UiFactory::CreateRoundedPanel(&hand->GetGameObject(), "HandPanel",
                                                              Placement::At({0.5f, 0}, {1060, HAND_HEIGHT}, {0, HAND_MARGIN}));
  GameObject* panel = &panelImage->GetGameObject();

  // Header: the deck's name, the deck switch buttons (hidden during a match), the moves left.
  Engine::Text* title = UiFactory::CreateText(panel, "DeckTitle", "Defense", Placement::At({0, 1}, {250, 80}, {26, -20}),
                                              52, Palette::TITLE, TextAnchor::MiddleLeft, true);
  // The header is a tight row across 1060 units: the title spans 26 to 276, ATTACK 286 to 516,
  // DEFENSE 528 to 758 and the move counter 770 to 1040. Widening one of them means shifting its
  // neighbours.
  Engine::Button* attack = UiFactory::CreateArtButton(panel, "AttackDeckButton", "ATTACK",
                                                      Placement::At({0, 1}, {230, 84}, {286, -18}),
                                                      Content::ButtonColor::Grey, nullptr, 40);
  Engine::Button* defense = UiFactory::CreateArtButton(panel, "DefenseDeckButton", "DEFENSE",
                                                       Placement::At({0, 1}, {230, 84}, {528, -18}),
                                                       Content::ButtonColor::Grey, nullptr, 40);
  Engine::UIImage* moves = UiFactory::CreateRoundedPanel(panel, "MoveCounter", Placement::At({1, 1}, {270, 84}, {-20, -18}));
  UiFactory::CreateText(&moves->GetGameObject(), "MoveCounter_Title", "MOVES", Placement::At({0, 0.5f}, {170, 60}, {14, 0}),
                        40, Palette::SUBTLE_TEXT, TextAnchor::MiddleLeft, true);
  parts.MoveCounterText = UiFactory::CreateText(&moves->GetGameObject(), "MoveCounter_Value", "0",
                                                Placement::At({1, 0.5f}, {86, 80}, {-14, 0}), 64, Palette::TITLE,
                                                TextAnchor::MiddleRight, true);

  // Where the deck switch buttons stand outside a match (they hide during one): DONE, for a
  // defense turn the player has finished before its moves or its time run out.
  if (refs.OfferEndTurn) {
    // Has the same placement as DEFENSE and is created after it, so it would cover that button if
    // both were shown at once.
    Engine::Button* done = UiFactory::CreateArtButton(panel, "EndTurnButton", "DONE", Placement::At({0, 1}, {230, 84}, {528, -18}),
                                                      Content::ButtonColor::Green, nullptr, 40);
    parts.EndTurn = done->GetGameObject().AddComponent<EndTurnButton>(refs.MatchManager);
  }

  // Anchored to the panel, not to the hand's root, so the cards travel with the panel when it
  // slides.
  Engine::RectTransform* cards = UiFactory::CreateRect(
      panel, "Cards", Placement::At({0.5f, 0}, {1060, HAND_HEIGHT - HAND_HEADER - 20}, {0, 20}));
  auto* row = cards->GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
  row->SetSpacing(CARD_SPACING);
  row->SetChildAlignment(TextAnchor::MiddleCenter);

  Gameplay::BattleDeckUISettings s;
  s.DeckManager = refs.DeckManager;
  // The deck view receives the panel as a separate rectangle, while the component itself sits on
  // the root above it. Passing the root here would move the object that has to stay.
  s.DeckPanel = RectOf(panelImage);
  s.CardContainer = cards;
  s.CardPrefab = BuildBattleCardTemplate();
  s.CardScale = config._cardScale;
  // Without a catalogue in refs the loaded one is used, as it stands at the moment the screen is
  // built.
  s.CardMetaConfig = refs.CardMetaConfig ? refs.CardMetaConfig : Meta::CardMetaConfig::Loaded();
  s.AttackDeckButton = attack;
  s.DefenseDeckButton = defense;
  s.DeckTitleText = title;
  s.MoveCounterText = parts.MoveCounterText;
  s.SlideDistance = config._handSlideDistance;
  s.SlideDuration = config._handSlideDuration;
  s.CardDropDelay = config._cardDropDelay;
  s.CardDropDuration = config._cardDropDuration;
  // Added last, because its settings point at the title, buttons and card row made above.
  parts.HandView = hand->GetGameObject().AddComponent<Gameplay::BattleDeckUI>(s);
}

// The names over the King bars, and the banner that warns of a King under attack.
void BuildNamesAndWarning(GameObject* canvas, const BattleHudRefs& refs, BattleHudParts& parts) {
  Gameplay::PlayerHUDSettings names;
  // Both texts come from BuildTopBar, so this function has to run after it.
  names.PlayerIdText = parts.PlayerNameText;
  names.EnemyIdText = parts.EnemyNameText;
  // Read as the screen is built: the shutters forget matchmaking once they open.
  names.OpponentName = refs.OpponentName.empty() ? MatchmakingState::OpponentName : refs.OpponentName;
  canvas->AddComponent<Gameplay::PlayerHUDController>(names);

  // Sits below the turn timer, which ends 240 + 150 = 390 units from the top; the warning starts
  // at 210 + 210 = 420.
  Engine::UIImage* banner = UiFactory::CreateRoundedPanel(canvas, "KingWarning",
                                                          Placement::At({0.5f, 1}, {640, 96}, {0, -TOP_BAR_HEIGHT - 210}),
                                                          Palette::ENEMY_SIDE);
  banner->SetRaycastTarget(false);
  Engine::Text* text = UiFactory::CreateText(&banner->GetGameObject(), "KingWarning_Text", "KING UNDER ATTACK!",
                                             Placement::Stretch(), 40, Color::White(), TextAnchor::MiddleCenter, true);
  Combat::KingAttackWarningSettings warning;
  warning.WarningImage = banner;
  warning.WarningText = text;
  warning.WarningSFX = "KingAlarm";
  parts.KingWarning = banner->GetGameObject().AddComponent<Combat::KingAttackWarning>(warning);
}

// While the cannon is loaded the hand is away: a strip along the bottom says what is loaded
// and how to shoot, and a button at the side holds the view out over the enemy's side.
void BuildAimAids(GameObject* canvas, const BattleHudRefs& refs, BattleHudParts& parts) {
  // Without a player cannon neither the hint nor the view button is built, and their entries in
  // parts keep their initial values, so callers must check before using them.
  if (!refs.PlayerCannon) return;
  Engine::UIImage* strip = UiFactory::CreateRoundedPanel(canvas, "LoadedHint", Placement::At({0.5f, 0}, {1000, 200}, {0, 40}));
  strip->SetRaycastTarget(false);
  GameObject* hint = &strip->GetGameObject();
  Engine::UIImage* icon = UiFactory::CreatePanel(hint, "LoadedHint_Icon", Placement::At({0, 0.5f}, {160, 160}, {24, 0}),
                                                 Color::White());
  // Card pictures need not be square; this fits them into the 160 x 160 box without stretching.
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  LoadedCannonHintSettings s;
  s.Cannon = refs.PlayerCannon;
  s.Aim = refs.PlayerAim;
  s.Icon = icon;
  // Both texts start at 200, clear of the icon that ends at 24 + 160 = 184, and run 780 units to
  // 980 in a strip 1000 wide.
  s.Title = UiFactory::CreateText(hint, "LoadedHint_Title", "", Placement::At({0, 1}, {780, 80}, {200, -14}), 52,
                                  Palette::TITLE, TextAnchor::MiddleLeft, true);
  s.Help = UiFactory::CreateText(hint, "LoadedHint_Help", "", Placement::At({0, 0}, {780, 100}, {200, 12}), 40,
                                 Color::White(), TextAnchor::MiddleLeft);
  // The help line may be longer than the 780 units, so it wraps within its height of 100.
  s.Help->SetWordWrapping(true);
  hint->AddComponent<LoadedCannonHint>(s);
  parts.LoadedHint = hint;

  // Stands above the strip: the hint reaches up to 40 + 200 = 240 units from the bottom and the
  // button starts at 270.
  Engine::Button* zoom = UiFactory::CreateArtButton(canvas, "ZoomButton", "VIEW",
                                                    Placement::At({1, 0}, {200, 120}, {-24, 270}),
                                                    Content::ButtonColor::Blue, nullptr, 44);
  Gameplay::ZoomButtonSettings zs;
  zs.CannonController = refs.PlayerCannon;
  zs.AimCameraZoom = refs.AimCameraZoom;
  zs.AimController = refs.PlayerAim;
  zoom->GetGameObject().AddComponent<Gameplay::ZoomButtonController>(zs);
  parts.ZoomButton = &zoom->GetGameObject();
}

// A defense card dropped where it cannot stand: a note over the spot says why.
void BuildPlacementRefusalNotice(GameObject* canvas) {
  Placement p = Placement::At({0.5f, 0.5f}, {720, 96});
  // With the pivot at its bottom centre the note rises from the point it is put on, instead of
  // lying across it.
  p.Pivot = {0.5f, 0};
  Engine::UIImage* panel = UiFactory::CreateRoundedPanel(canvas, "PlacementRefusal", p);
  // The note can appear in the middle of the battlefield, so its panel must not catch the touch of
  // the next drop.
  panel->SetRaycastTarget(false);
  GameObject* note = &panel->GetGameObject();
  PlacementRefusalNoticeSettings s;
  // The group and the label go into the settings, so both are made before the notice component.
  // Nothing is added to parts: the notice gets no link to the caller.
  s.Group = note->AddComponent<Engine::CanvasGroup>();
  s.Label = UiFactory::CreateText(note, "PlacementRefusal_Text", "", Placement::Stretch(12), 46, Palette::TITLE,
                                  TextAnchor::MiddleCenter, true);
  s.Label->SetWordWrapping(false);
  note->AddComponent<PlacementRefusalNotice>(s);
}

}  // namespace

// Describes one card as a prefab. The builder captures nothing, so it does not depend on the HUD
// being built; it collects the parts of the card in a BattleCardLook and hands that to
// BattleCardUI at the end, once each entry is filled.
Engine::PrefabRef BuildBattleCardTemplate() {
  return Engine::Prefab::Create("BattleCard", [](GameObject& root) {
    auto* rt = root.AddComponent<Engine::RectTransform>();
    rt->SetSizeDelta(CARD_SIZE);
    Gameplay::BattleCardLook look;
    // The frame is on the root itself, so it draws behind the children and gives the whole card a
    // surface for touches.
    auto* frame = root.AddComponent<Engine::UIImage>();
    look.Frame = frame;
    look.Portrait = UiFactory::CreatePanel(&root, "Portrait", Area(Content::Art::CardPortraitArea(), 10), Color::White());
    look.Portrait->SetPreserveAspect(true);
    // Pictures and badges laid over the card let touches through to the frame, so a press on the
    // portrait still reaches the root.
    look.Portrait->SetRaycastTarget(false);
    // Names run nearly the card's width: the longest ("Cannon Tower") just fit at 40 units.
    Engine::Rect nameArea = Content::Art::CardNameArea();
    // Takes just the height and vertical place from the art. The width is fixed at 0.94 * 320,
    // about 301 units, starting 3 percent in from the left.
    look.Name = UiFactory::CreateText(&root, "Name", "", Area({0.03f, nameArea.y, 0.94f, nameArea.height}), 40,
                                      Color::White(), TextAnchor::MiddleCenter);
    look.Name->SetWordWrapping(false);
    look.Name->SetOverflowMode(Engine::TextOverflowMode::Ellipsis);
    Engine::UIImage* levelPill = UiFactory::CreateRoundedPanel(&root, "LevelBadge", Placement::At({0, 1}, {140, 56}, {16, -16}));
    levelPill->SetRaycastTarget(false);
    look.Level = UiFactory::CreateText(&levelPill->GetGameObject(), "Level", "", Placement::Stretch(), 40, Color::White(),
                                       TextAnchor::MiddleCenter, true);
    // The stat rides as a band along the bottom of the portrait window.
    Engine::Rect portrait = Content::Art::CardPortraitArea();
    // Portrait areas are fractions of the card, so the width is scaled to units and then trimmed
    // by 8: a portrait 0.8 wide would give 0.8 * 320 - 8 = 248.
    Vector2 bandSize{portrait.width * CARD_SIZE.x - 8, 58};
    Placement band = Placement::At({portrait.x + portrait.width * 0.5f, portrait.y}, bandSize, {0, 6});
    // Anchored at the middle of the portrait's lower edge, the band must grow upward from there to
    // stay inside the window; it begins 6 units above the edge.
    band.Pivot = {0.5f, 0};
    Engine::UIImage* statBand = UiFactory::CreateRoundedPanel(&root, "StatBadge", band);
    statBand->SetRaycastTarget(false);
    look.Stat = UiFactory::CreateText(&statBand->GetGameObject(), "Stat", "", Placement::Stretch(), 44, Palette::TITLE,
                                      TextAnchor::MiddleCenter, true);
    look.Stat->SetWordWrapping(false);
    // The frame's own silhouette, darkened, so the shade keeps the card's rounded corners.
    Engine::UIImage* shade = UiFactory::CreatePanel(&root, "NoMoves", Placement::Stretch(), SHADE, ArtOrNone("CardBack_Common"));
    shade->SetRaycastTarget(false);
    // Off until the card is told otherwise. As the last child it covers the portrait, name, level
    // and stat when shown.
    shade->GetGameObject().SetActive(false);
    look.NoMovesShade = &shade->GetGameObject();
    // Passed as a function, so the card can look up sprites by name without depending on this HUD.
    look.SpriteLookup = ArtOrNone;
    root.AddComponent<Engine::CanvasGroup>();
    // Comes after the CanvasGroup, so the group is already on the root when the card component is
    // added.
    root.AddComponent<Gameplay::BattleCardUI>(look);
  });
}

BattleHudParts BuildBattleHud(const BattleHudRefs& refs) {
  // Read during the build only. The timings are copied into the settings of each component, so
  // changing the config later does not affect a HUD that already stands.
  const BattleHudConfig& config = refs.Config ? *refs.Config : BattleHudConfig::Get();
  BattleHudParts parts;
  GameObject* canvas = UiFactory::CreateCanvas("BattleCanvas");
  parts.Canvas = canvas;
  // Must run first among the builders, since it fills the name texts. The order also decides what
  // lies on top, as later children of the canvas draw over earlier ones.
  BuildTopBar(canvas, config, parts);
  BuildPhaseBanner(canvas, refs, config, parts);
  BuildHand(canvas, refs, config, parts);
  BuildNamesAndWarning(canvas, refs, parts);
  BuildAimAids(canvas, refs, parts);
  // Last on the canvas, so the note is drawn over the hand and the other widgets.
  BuildPlacementRefusalNotice(canvas);
  // The share of the screen's height that the hand covers from the bottom, margin included: (570 +
  // 10) / 1920 is about 0.30. Computed from the constants so that it follows a change in the
  // hand's size.
  parts.BottomCover = (HAND_HEIGHT + HAND_MARGIN) / Engine::Canvas::REFERENCE_HEIGHT;
  MatchResultPopupSettings popup;
  // The popup gets the finished canvas, which is why it is built after everything on it.
  popup.GameplayCanvas = canvas;
  popup.MatchTimer = refs.MatchTimer;
  popup.Shutters = refs.Shutters;
  popup.FadeIn = config._popupFadeIn;
  popup.ButtonDelay = config._popupButtonDelay;
  parts.ResultPopup = BuildMatchResultPopup(popup);
  return parts;
}

}  // namespace Project::UI
