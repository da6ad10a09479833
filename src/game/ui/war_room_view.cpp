/*
 * Puts the War Room screen together out of factory-made panels, texts and buttons, then hands them
 * to the controllers that run it. BuildWarRoom makes a switched-off root and a local
 * WarRoomSettings; the deck and armory builders each add their part of the tree and write the
 * handles of what they made into it. Each builder also fills the settings of its own smaller
 * controllers and adds those to the root. The WarRoomController comes last because it is
 * constructed from the collected settings, and only then is the root switched on. Positions are
 * offsets from anchors, so y is negative below a top edge.
 */
#include "game/ui/war_room_view.h"

#include <string>

#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/content/art/art.h"
#include "game/ui/armory_info_controller.h"
#include "game/ui/armory_unit_list_controller.h"
#include "game/ui/deck_slot_ui.h"
#include "game/ui/deck_unit_list_controller.h"
#include "game/ui/player_profile_display.h"
#include "game/ui/purchase_button.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"
#include "game/ui/ui_sfx.h"
#include "game/ui/war_room_controller.h"

namespace Project::UI {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;

namespace {
// Offsets from the top of the War Room panel, in reference pixels.
constexpr float SECTION_ROW_Y = -20;
constexpr Vector2 SECTION_BUTTON{380, 116};
constexpr float TAB_ROW_Y = -150;
constexpr Vector2 TAB_BUTTON{310, 100};
// The deck titles and the armory's info panel start here, and the deck slots and the armory grid
// are derived from it, so changing it moves both sections.
constexpr float CONTENT_TOP = -268;
constexpr Vector2 SLOT_SIZE{204, 272};
constexpr float SLOT_SPACING = 22;
constexpr Vector2 KING_SLOT_SIZE{270, 360};
constexpr Vector2 LIST_CARD{200, 267};
constexpr float STRIP_HEIGHT = 320;
// Used twice, as the grid's cell size and as the size given to the armory's card list, so the
// cards and their cells agree.
constexpr Vector2 GRID_CARD{216, 288};
constexpr float GRID_SPACING = 24;
constexpr float INFO_HEIGHT = 660;

struct ButtonArt {
  Engine::SpriteRef Active, Inactive;
};

ButtonArt ArtFor(Vector2 size) {
  int w = Engine::Mathf::RoundToInt(size.x), h = Engine::Mathf::RoundToInt(size.y);
  return {Content::Art::Button(Content::ButtonColor::Yellow, w, h), Content::Art::Button(Content::ButtonColor::Blue, w, h)};
}

// Makes a section or tab button that starts out blue, the same colour as its Inactive sprite, and
// returns it with both sprites so the look can be swapped later. The sprites are made for the
// button's own size.
WarRoomButton MakeButton(GameObject* parent, const std::string& name, const std::string& label, Vector2 anchor, Vector2 size,
                         Vector2 offset, float fontSize) {
  Placement at = Placement::At(anchor, size, offset);
  Engine::Button* button = UiFactory::CreateArtButton(parent, name, label, at, Content::ButtonColor::Blue, nullptr, fontSize);
  ButtonArt art = ArtFor(size);
  return {button, art.Active, art.Inactive};
}

// Anchors to the middle of the parent's top edge: y is negative going down and x counts from the
// centre line, so x = -150 shifts left by 150.
Placement FromTop(float y, Vector2 size, float x = 0) {
  Placement p = Placement::At({0.5f, 1}, size, {x, y});
  return p;
}

// A clipped scrolling viewport with its content; `horizontal` picks the direction.
Engine::RectTransform* BuildScrollList(GameObject* parent, const std::string& name, const Placement& at, bool horizontal,
                                       Engine::GameObject** viewportOut) {
  Engine::UIImage* view = UiFactory::CreatePanel(parent, name, at, Color(0.04f, 0.06f, 0.14f, 0.55f));
  GameObject* viewport = &view->GetGameObject();
  viewport->AddComponent<Engine::RectMask>();
  auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
  scroll->SetHorizontal(horizontal);
  scroll->SetVertical(!horizontal);
  Placement contentAt;
  if (horizontal) {
    // The row is pinned to the left edge and stretched over the viewport's height. Its width
    // starts at 0 and is left to the fitter, so it grows to the right as cards are added.
    contentAt.AnchorMin = {0, 0};
    contentAt.AnchorMax = {0, 1};
    contentAt.Pivot = {0, 0.5f};
    contentAt.Size = {0, 0};
  } else {
    contentAt.AnchorMin = {0, 1};
    contentAt.AnchorMax = {1, 1};
    contentAt.Pivot = {0.5f, 1};
    contentAt.Size = {0, 0};
  }
  Engine::RectTransform* content = UiFactory::CreateRect(viewport, name + "_Content", contentAt);
  auto* fitter = content->GetGameObject().AddComponent<Engine::ContentSizeFitter>();
  if (horizontal) {
    auto* row = content->GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(18);
    row->SetPadding({24, 24, 0, 0});
    row->SetChildAlignment(TextAnchor::MiddleLeft);
    // The layout only places the cards; with control and forced expansion off, they keep the size
    // they were made with.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    // Only the width is fitted, as the height comes from the anchors. Without this the content
    // would stay 0 wide and leave nothing to scroll.
    fitter->SetHorizontalFit(Engine::FitMode::PreferredSize);
  } else {
    auto* grid = content->GetGameObject().AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize(GRID_CARD);
    grid->SetSpacing({GRID_SPACING, GRID_SPACING});
    grid->SetPadding({20, 20, 24, 24});
    grid->SetConstraint(Engine::GridConstraint::FixedColumnCount);
    // Four columns take 4 * 216 + 3 * 24 + 2 * 20 = 976, which fits the armory viewport's 1080 -
    // 40 = 1040 on the reference screen; a fifth would not.
    grid->SetConstraintCount(4);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    fitter->SetVerticalFit(Engine::FitMode::PreferredSize);
  }
  scroll->SetContent(content);
  if (viewportOut) *viewportOut = viewport;
  return content;
}

Engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, const Placement& at, float size,
                    Color color, TextAnchor align = TextAnchor::MiddleCenter, bool bold = true) {
  return UiFactory::CreateText(parent, name, text, at, size, color, align, bold);
}

void BuildDeckSection(GameObject* root, GameObject* dragCanvas, WarRoomSettings& s) {
  Engine::RectTransform* section = UiFactory::CreateRect(root, "DeckSection", Placement::Stretch());
  GameObject* deck = &section->GetGameObject();
  s.DeckSection = deck;
  s.DeckTitleText = Label(deck, "DeckTitle", "Attack Deck", FromTop(CONTENT_TOP, {700, 70}, -150), 60, Palette::TITLE,
                          TextAnchor::MiddleLeft);
  s.DeckSummaryText = Label(deck, "DeckSummary", "", FromTop(CONTENT_TOP - 66, {700, 50}, -150), 38, Palette::SUBTLE_TEXT,
                            TextAnchor::MiddleLeft, false);
  s.DeckErrorText = Label(deck, "DeckStatus", "", FromTop(CONTENT_TOP - 20, {380, 60}, 330), 40, Color::White(),
                          TextAnchor::MiddleRight);

  // Eight slots in two rows of four.
  float gridTop = CONTENT_TOP - 140;
  // Four slots and three gaps: 4 * 204 + 3 * 22 = 882 wide; the two rows come to 2 * 272 + 22 =
  // 566 high.
  float rowWidth = 4 * SLOT_SIZE.x + 3 * SLOT_SPACING;
  Engine::RectTransform* slots = UiFactory::CreateRect(deck, "StandardSlots", FromTop(gridTop, {rowWidth, 2 * SLOT_SIZE.y + SLOT_SPACING}));
  s.StandardDeckSlotsContainer = &slots->GetGameObject();
  for (int i = 0; i < 8; ++i) {
    int row = i / 4, col = i % 4;
    Placement at;
    at.AnchorMin = at.AnchorMax = {0, 1};
    at.Pivot = {0, 1};
    at.Size = SLOT_SIZE;
    // Slot 5 is row 1, column 1: x = 1 * (204 + 22) = 226 and y = -1 * (272 + 22) = -294, from the
    // container's top left corner.
    at.Position = {col * (SLOT_SIZE.x + SLOT_SPACING), -row * (SLOT_SIZE.y + SLOT_SPACING)};
    s.DeckSlotUIs[static_cast<size_t>(i)] = BuildDeckSlotView(&slots->GetGameObject(), Engine::StrFormat("DeckSlot_{0}", i), at, dragCanvas);
  }
  // The King's group has the same top and height as the eight slots, so the two lie over the same
  // area. They are recorded as separate containers so that one can be shown at a time.
  Engine::RectTransform* kingItems = UiFactory::CreateRect(deck, "KingItems", FromTop(gridTop, {900, 2 * SLOT_SIZE.y + SLOT_SPACING}));
  s.KingDeckItems = &kingItems->GetGameObject();
  s.KingDeckSlotUI = BuildDeckSlotView(&kingItems->GetGameObject(), "KingSlot", Placement::At({0.5f, 1}, KING_SLOT_SIZE, {0, -10}), dragCanvas);
  Engine::Text* kingNote = Label(&kingItems->GetGameObject(), "KingNote",
                                 "The King in this slot defends your castle in battle, with the card's Health as hit points",
                                 Placement::At({0.5f, 0}, {860, 120}, {0, 20}), 38, Palette::SUBTLE_TEXT, TextAnchor::MiddleCenter, false);
  kingNote->SetWordWrapping(true);

  // The strip of cards to add, with its hint, along the bottom.
  GameObject* viewport = nullptr;
  Placement stripAt = Placement::At({0.5f, 0}, {1080, STRIP_HEIGHT}, {0, 24});
  // The strip is a child of the root, not of the deck section, so hiding the section does not hide
  // it. Its viewport is recorded on its own, to be switched separately.
  Engine::RectTransform* content = BuildScrollList(root, "DeckCardList", stripAt, true, &viewport);
  s.DeckUnitListRoot = viewport;
  s.DeckListDrop = viewport->AddComponent<DeckListDropArea>();
  // The hint belongs to the section and hides with it. Its offset, 320 + 30 = 350, lies just above
  // the strip's offset plus height, 24 + 320 = 344.
  Engine::Text* hint = Label(deck, "DeckHint", WarRoomController::DECK_HINT, Placement::At({0.5f, 0}, {1040, 50}, {0, STRIP_HEIGHT + 30}), 34,
                             Color(0.72f, 0.77f, 0.86f, 1), TextAnchor::MiddleCenter, false);
  s.DeckHintText = hint;
  DeckUnitListSettings list;
  list.ContentParent = content;
  list.CardSize = LIST_CARD;
  list.RootCanvas = Engine::Handle<GameObject>(dragCanvas);
  // The list controller sits on the root and gets its settings on construction, so the content and
  // canvas must be set before this line.
  s.DeckUnitList = root->AddComponent<DeckUnitListController>(list);
}

// A stat line of the info panel: icon, value and what the next level adds.
void StatRow(GameObject* panel, const std::string& name, const char* icon, float y, Engine::Handle<Engine::Text>& value,
             Engine::Handle<Engine::Text>& gain) {
  // Measures from the panel's top left corner, with the pivot at the middle of the left side: y is
  // the row's centre line and x is where the piece begins. The columns run 450 to 520, 540 to 800
  // and 800 to 990, inside the panel's 1020.
  auto left = [&](float x, Vector2 size) {
    Placement p = Placement::At({0, 1}, size, {x, y});
    p.Pivot = {0, 0.5f};
    return p;
  };
  Engine::UIImage* image = UiFactory::CreatePanel(panel, name + "Icon", left(450, {70, 70}), Color::White(), Content::Art::Sprite(icon));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  value = Label(panel, name + "Value", "", left(540, {260, 70}), 58, Color::White(), TextAnchor::MiddleLeft);
  gain = Label(panel, name + "Gain", "", left(800, {190, 70}), 46, Palette::WIN, TextAnchor::MiddleLeft);
}

// The player's purse over the picture's corner, so an upgrade's price is read against it
// and the figures drop as it is paid.
void BuildHeaderBar(GameObject* panel, WarRoomSettings& s) {
  Placement barAt = Placement::At({0, 1}, {400, 80}, {20, -14});
  barAt.Pivot = {0, 1};
  Engine::RectTransform* bar = UiFactory::CreateRect(panel, "HeaderBar", barAt);
  GameObject* header = &bar->GetGameObject();
  s.HeaderBar = header;
  PlayerProfileDisplaySettings purse;
  // Makes an icon with its number to the right and returns the text's handle. The icon takes x to
  // x + 64 and the number x + 70 to x + 194.
  auto counter = [&](const char* name, const char* icon, float x, Color colour) {
    Placement iconAt = Placement::At({0, 0.5f}, {64, 64}, {x, 0});
    iconAt.Pivot = {0, 0.5f};
    Engine::UIImage* image = UiFactory::CreatePanel(header, std::string(name) + "Icon", iconAt, Color::White(), Content::Art::Sprite(icon));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    Placement textAt = Placement::At({0, 0.5f}, {124, 70}, {x + 70, 0});
    textAt.Pivot = {0, 0.5f};
    return Engine::Handle<Engine::Text>(Label(header, name, "", textAt, 50, colour, TextAnchor::MiddleLeft));
  };
  purse.CoinValueTexts = {counter("PurseCoins", "Icon_Coin", 0, Palette::COIN)};
  // The gems start at 204, past the coin text's end at 194, and end at 204 + 194 = 398, within the
  // bar's 400.
  purse.GemValueTexts = {counter("PurseGems", "Icon_Gem", 204, Palette::GEM)};
  header->AddComponent<PlayerProfileDisplay>(purse);
}

void BuildArmorySection(GameObject* root, WarRoomSettings& s) {
  Engine::RectTransform* section = UiFactory::CreateRect(root, "ArmorySection", Placement::Stretch());
  GameObject* armory = &section->GetGameObject();
  s.ArmorySection = armory;
  Engine::UIImage* panelImage = UiFactory::CreateRoundedPanel(armory, "ArmoryInfo", FromTop(CONTENT_TOP, {1020, INFO_HEIGHT}));
  GameObject* panel = &panelImage->GetGameObject();
  ArmoryInfoSettings info;
  info.InfoPanelRoot = panel;

  // The stage: a glow behind the picture, the effect layers, the picture itself.
  Engine::UIImage* stage = UiFactory::CreatePanel(panel, "Stage", Placement::At({0.22f, 0.56f}, {400, 400}), Color(1, 1, 1, 0.35f),
                                                  Content::Art::Sprite("LightRays"));
  // Decoration is taken out of pointer hits, so it cannot catch presses meant for something else.
  stage->SetRaycastTarget(false);
  s.WarRoomScene = &stage->GetGameObject();
  // The layers share one anchor and are made from back to front: the stage and back effect before
  // the picture, the front effect after it. Reordering these calls would change which covers
  // which.
  Engine::UIImage* back = UiFactory::CreatePanel(panel, "UpgradeBackVFX", Placement::At({0.22f, 0.56f}, {520, 520}), Color::White(),
                                                 Content::Art::Sprite("LightRays"));
  back->SetRaycastTarget(false);
  info.UnitUpgradeBackVFX = &back->GetGameObject();
  Engine::UIImage* picture = UiFactory::CreatePanel(panel, "UnitPicture", Placement::At({0.22f, 0.56f}, {340, 340}), Color::White());
  picture->SetRaycastTarget(false);
  info.UnitPicture = picture;
  Engine::UIImage* front = UiFactory::CreatePanel(panel, "UpgradeFrontVFX", Placement::At({0.22f, 0.56f}, {300, 300}),
                                                  Color(1, 1, 0.8f, 0.9f), Content::Art::Sprite("Icon_XP"));
  front->SetRaycastTarget(false);
  info.UnitUpgradeFrontVFX = &front->GetGameObject();
  BuildHeaderBar(panel, s);

  info.UnitNameText = Label(panel, "UnitName", "", Placement::At({0.7f, 1}, {500, 80}, {0, -20}), 62, Palette::TITLE);
  info.UnitLevelText = Label(panel, "UnitLevel", "", Placement::At({0.7f, 1}, {400, 56}, {0, -96}), 46, Palette::XP);
  // The rows' centres are 74 apart and each row is 70 high, leaving a gap of 4: health runs from
  // -149 to -219, attack from -223 to -293.
  StatRow(panel, "Health", "Icon_Heart", -184, info.HpInfoText, info.HpGainText);
  StatRow(panel, "Attack", "Icon_Sword", -258, info.AttackInfoText, info.AttackGainText);
  // What the card does, in up to two lines across the foot of the panel.
  Engine::Text* note = Label(panel, "CardNote", "", Placement::At({0.5f, 0}, {980, 100}, {0, 10}), 38, Palette::SUBTLE_TEXT,
                             TextAnchor::MiddleCenter, false);
  note->SetWordWrapping(true);
  info.CardNoteText = note;

  // The upgrade button: "UPGRADE" over a dark plate with the coin price.
  Vector2 buttonSize{420, 140};
  Engine::Button* upgrade = UiFactory::CreateArtButton(panel, "UpgradeButton", "", Placement::At({0.7f, 0}, buttonSize, {0, 170}),
                                                       Content::ButtonColor::Green, nullptr, 44);
  GameObject* button = &upgrade->GetGameObject();
  Label(button, "Caption", "UPGRADE", Placement::At({0.5f, 1}, {400, 48}, {0, -10}), 40, Color::White());
  Engine::UIImage* plate = UiFactory::CreatePanel(button, "PricePlate", Placement::At({0.5f, 0}, {300, 56}, {0, 18}), Color(0.05f, 0.06f, 0.12f, 0.8f));
  plate->SetRaycastTarget(false);
  Engine::UIImage* coin = UiFactory::CreatePanel(&plate->GetGameObject(), "Coin", Placement::At({0, 0.5f}, {48, 48}, {10, 0}), Color::White(),
                                                 Content::Art::Sprite("Icon_Coin"));
  coin->SetRaycastTarget(false);
  PurchaseButtonSettings price;
  price.Button = upgrade;
  price.PriceText = Label(&plate->GetGameObject(), "Price", "", Placement::At({1, 0.5f}, {220, 54}, {-12, 0}), 42, Color::White(),
                          TextAnchor::MiddleRight);
  price.FailSFX = FindUiSound("PurchaseFail");
  info.UpgradePurchaseBtn = button->AddComponent<PurchaseButton>(price);
  // Cards that also cost gems show that price beside the button.
  Engine::RectTransform* gemRoot = UiFactory::CreateRect(panel, "GemPrice", Placement::At({0.7f, 1}, {400, 50}, {0, -300}));
  info.GemPriceRoot = &gemRoot->GetGameObject();
  Engine::UIImage* gem = UiFactory::CreatePanel(&gemRoot->GetGameObject(), "Gem", Placement::At({0.3f, 0.5f}, {50, 50}), Color::White(),
                                                Content::Art::Sprite("Icon_Gem"));
  gem->SetRaycastTarget(false);
  info.GemPriceText = Label(&gemRoot->GetGameObject(), "GemPriceValue", "", Placement::At({0.38f, 0.5f}, {200, 54}), 42, Color::White(),
                            TextAnchor::MiddleLeft);
  info.RefusalText = Label(panel, "Refusal", "", Placement::At({0.7f, 0}, {600, 50}, {0, 116}), 40, Palette::LOSE);
  info.UpgradeSuccessSFX = FindUiSound("UpgradeSuccess");
  // Kept on the root rather than on the panel, so switching the panel off through InfoPanelRoot
  // does not switch the controller off with it.
  s.ArmoryInfo = root->AddComponent<ArmoryInfoController>(info);

  GameObject* viewport = nullptr;
  Placement gridAt;
  gridAt.AnchorMin = {0, 0};
  gridAt.AnchorMax = {1, 1};
  gridAt.Pivot = {0.5f, 1};
  // The anchors span the root, so Size is a difference from it: the width is the root's less 40
  // and the height the root's less 268 + 660 + 20 + 24 = 972. With the top edge 948 down, that
  // leaves 24 free at the bottom.
  gridAt.Size = {-40, CONTENT_TOP - INFO_HEIGHT - 20 - 24};
  gridAt.Position = {0, CONTENT_TOP - INFO_HEIGHT - 20};
  // Like the deck's strip, a child of the root with its viewport recorded separately, so hiding
  // the armory section leaves it in place.
  Engine::RectTransform* content = BuildScrollList(root, "ArmoryCardList", gridAt, false, &viewport);
  s.ArmoryUnitsListRoot = viewport;
  ArmoryUnitListSettings list;
  list.ContentParent = content;
  list.CardSize = GRID_CARD;
  s.ArmoryUnitList = root->AddComponent<ArmoryUnitListController>(list);
}
}  // namespace

WarRoomController* BuildWarRoom(GameObject* parent, GameObject* dragCanvas) {
  Engine::RectTransform* rootRect = UiFactory::CreateRect(parent, "WarRoom", Placement::Stretch());
  GameObject* root = &rootRect->GetGameObject();
  // Built inactive so the controller's first refresh sees the whole screen.
  root->SetActive(false);
  WarRoomSettings s;
  // Offsets 400 apart leave 20 between the 380-wide section buttons; the tabs below are 330 apart
  // and 310 wide, so they have the same gap.
  s.DeckBuilderBtn = MakeButton(root, "DeckButton", "DECK", {0.5f, 1}, SECTION_BUTTON, {-235, SECTION_ROW_Y}, 52);
  s.ArmoryBtn = MakeButton(root, "ArmoryButton", "ARMORY", {0.5f, 1}, SECTION_BUTTON, {165, SECTION_ROW_Y}, 52);
  s.AttackTabBtn = MakeButton(root, "AttackTab", "Attack", {0.5f, 1}, TAB_BUTTON, {-330, TAB_ROW_Y}, 44);
  s.DefenseTabBtn = MakeButton(root, "DefenseTab", "Defense", {0.5f, 1}, TAB_BUTTON, {0, TAB_ROW_Y}, 44);
  s.KingTabBtn = MakeButton(root, "KingTab", "King", {0.5f, 1}, TAB_BUTTON, {330, TAB_ROW_Y}, 44);
  BuildDeckSection(root, dragCanvas, s);
  BuildArmorySection(root, s);
  s.CardEquipSFX = FindUiSound("CardEquip");
  auto* controller = root->AddComponent<WarRoomController>(s);
  root->SetActive(true);
  return controller;
}

}  // namespace Project::UI
