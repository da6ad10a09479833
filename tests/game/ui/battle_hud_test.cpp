// The battle screen built over a headless match: the banner through a whole phase cycle,
// the King bars following hits and heals, the pieces the scene wires to its timers, and
// the look at phone size (drawn by the software renderer).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/store/config_database.h"
#include "engine/store/store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/combat/unit_health.h"
#include "ui_test_kings.h"
#include "game/gameplay/battle_card_ui.h"
#include "game/gameplay/battle_deck_manager.h"
#include "game/gameplay/battle_deck_ui.h"
#include "game/match/king_target.h"
#include "game/match/match_timer_controller.h"
#include "game/match/stand_in_battle.h"
#include "game/match/turn_timer_controller.h"
#include "game/meta/card_data.h"
#include "game/meta/card_instance.h"
#include "game/meta/card_meta_config.h"
#include "game/meta/deck_slot_config.h"
#include "game/player/player_profile_manager.h"
#include "game/ui/battle_hud.h"
#include "game/ui/king_attack_warning.h"
#include "game/ui/king_health_bar.h"
#include "game/ui/match_result_popup.h"
#include "game/ui/phase_banner.h"
#include "game/ui/player_hud_controller.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"

using namespace Engine;
using namespace Project::UI;
using Project::Combat::KingTarget;
using Project::Combat::UnitHealth;
using Project::Combat::UnitOwner;
using UITesting::MakeKing;
using Project::Gameplay::MatchPhase;

namespace {

constexpr float FRAME = 1.f / 60;

class BattleHudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Config::Clear();
    Store::UseMemory();
    Screen::ResetToDefault();
  }
  void TearDown() override {
    RenderPipeline::SetRenderer(nullptr);
    World::Reset();
    Config::Clear();
    Screen::ResetToDefault();
  }


  HeadlessDriver driver{FRAME};
  LogCapture quiet;
};

TEST_F(BattleHudTest, TheBannerNamesEachPhaseOnTheSidesColourAndClearsWhenTheMatchIsOver) {
  Project::Gameplay::StandInBattleOptions options;
  options.EnableDebugLogs = false;
  Project::Gameplay::StandInBattle battle = Project::Gameplay::BuildStandInBattle(options);
  BattleHudParts hud = BuildBattleHud({});
  PhaseBanner* banner = hud.Banner.Get();
  ASSERT_NE(banner, nullptr);
  Text* label = banner->GetGameObject().GetComponentInChildren<Text>();
  Graphic* ribbon = banner->GetGameObject().GetTransform().Find("Ribbon")->GetGameObject().GetComponent<Graphic>();
  auto* group = banner->GetGameObject().GetComponent<CanvasGroup>();
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
  EXPECT_FALSE(group->BlocksRaycasts());

  struct Case {
    MatchPhase Phase;
    const char* Text;
    bool PlayerSide;
  };
  for (const Case& c : {Case{MatchPhase::PlayerDefense, "YOUR DEFENSE", true},
                        Case{MatchPhase::OpponentDefense, "ENEMY DEFENSE", false},
                        Case{MatchPhase::PlayerAttack, "YOUR ATTACK", true},
                        Case{MatchPhase::OpponentAttack, "ENEMY ATTACK", false}}) {
    SCOPED_TRACE(c.Text);
    ASSERT_TRUE(driver.StepUntil([&] { return battle.Match->IsPhaseActive() && battle.Match->CurrentPhase() == c.Phase; },
                                 60 * 60));
    driver.StepSeconds(0.4f);  // past the entrance
    EXPECT_EQ(label->GetText(), c.Text);
    EXPECT_TRUE(banner->IsShowing());
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    Color side = c.PlayerSide ? Palette::PLAYER_SIDE : Palette::ENEMY_SIDE;
    EXPECT_FLOAT_EQ(ribbon->GetColor().r, side.r);
    driver.StepSeconds(2);
    EXPECT_FALSE(banner->IsShowing());
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
  }
  banner->Show(MatchPhase::PlayerAttack);
  battle.Match->EndMatch(true);
  EXPECT_FALSE(banner->IsShowing());
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

TEST_F(BattleHudTest, KingBarsFollowHitsAndHealsWithAGhostThatLingersThenDrains) {
  UnitHealth* player = MakeKing(UnitOwner::Player, 1000);
  UnitHealth* enemy = MakeKing(UnitOwner::Enemy, 500);
  BattleHudParts hud = BuildBattleHud({});
  KingHealthBar* enemyBar = hud.EnemyKingBar.Get();
  KingHealthBar* playerBar = hud.PlayerKingBar.Get();
  ASSERT_NE(enemyBar, nullptr);
  driver.StepFrames(2);
  ASSERT_TRUE(enemyBar->IsBound());
  ASSERT_TRUE(playerBar->IsBound());
  EXPECT_FLOAT_EQ(enemyBar->DisplayedFill(), 1);

  enemy->TakeDamage(200);  // to 0.6
  driver.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(enemyBar->TargetFill(), 0.6f);
  EXPECT_FLOAT_EQ(enemyBar->DisplayedFill(), 0.6f);  // 2.5 per second covers 0.4 in 0.16 s
  EXPECT_FLOAT_EQ(enemyBar->GhostFill(), 1);         // still waiting out its 0.4 s
  driver.StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(enemyBar->GhostFill(), 0.6f);      // 0.8 per second covers 0.4 in 0.5 s
  Text* percent = World::Current().FindByName("EnemyKingHP")->GetComponent<Text>();
  EXPECT_EQ(percent->GetText(), "60%");
  EXPECT_FLOAT_EQ(playerBar->TargetFill(), 1);

  // A heal (the King's floor) raises the bar at once; the ghost never lags under it.
  enemy->Heal(100);
  driver.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(enemyBar->DisplayedFill(), 0.8f);
  EXPECT_FLOAT_EQ(enemyBar->GhostFill(), 0.8f);
  EXPECT_EQ(percent->GetText(), "80%");

  // Under a stream of hits the ghost shows only the last moment's damage; it never stands
  // where the bar was before the stream began.
  for (int hit = 0; hit < 8; ++hit) {
    enemy->TakeDamage(20);
    driver.StepSeconds(0.2f);
  }
  EXPECT_NEAR(enemyBar->TargetFill(), 0.48f, 1e-4f);
  EXPECT_LE(enemyBar->GhostFill(), enemyBar->TargetFill() + 0.1f);

  // A King taken off the field at the end of a match keeps the share he had (the result
  // popup quotes it); one who died shows the 0 he died with.
  player->TakeDamage(300);  // to 0.7
  driver.StepSeconds(1);
  Destroy(&player->GetGameObject());
  driver.StepSeconds(1);
  EXPECT_FLOAT_EQ(playerBar->DisplayedFill(), 0.7f);
  EXPECT_EQ(World::Current().FindByName("PlayerKingHP")->GetComponent<Text>()->GetText(), "70%");
  enemy->TakeDamage(10000);
  driver.StepFrames(1);
  Destroy(&enemy->GetGameObject());
  driver.StepSeconds(1);
  EXPECT_FLOAT_EQ(enemyBar->DisplayedFill(), 0);
}

// The King warning belongs to the attack on the player's side: a new phase ends it at once
// (under a stream of hits it would otherwise stay up two seconds into the next turn), the
// enemy's defense turn, with the view on the enemy's castle, never raises it, and the
// player's own turns, with the view on his side, do.
TEST_F(BattleHudTest, TheKingWarningEndsWithTheAttackAndNeverShowsOverTheEnemysCastle) {
  Project::Gameplay::StandInBattleOptions options;
  options.EnableDebugLogs = false;
  options.DecideResult = false;
  Project::Gameplay::StandInBattle battle = Project::Gameplay::BuildStandInBattle(options);
  BattleHudParts hud = BuildBattleHud({});
  Project::Combat::KingAttackWarning* warning = hud.KingWarning.Get();
  ASSERT_NE(warning, nullptr);
  auto phaseIs = [&](MatchPhase phase) {
    return battle.Match->IsPhaseActive() && battle.Match->CurrentPhase() == phase;
  };
  UnitHealth* king = battle.PlayerKing.Get();
  ASSERT_TRUE(driver.StepUntil([&] { return phaseIs(MatchPhase::OpponentAttack); }, 60 * 120));
  king->TakeDamage(1);
  driver.StepFrames(1);
  EXPECT_TRUE(warning->IsShowing());
  // Hits until the very end of the attack.
  ASSERT_TRUE(driver.StepUntil(
      [&] {
        if (battle.Match->CurrentPhase() != MatchPhase::OpponentAttack) return true;
        king->TakeDamage(1);
        return false;
      },
      60 * 120));
  driver.StepFrames(1);
  EXPECT_FALSE(warning->IsShowing());

  struct Case {
    MatchPhase Phase;
    bool Shows;
  };
  for (Case c : {Case{MatchPhase::PlayerDefense, true}, Case{MatchPhase::OpponentDefense, false},
                 Case{MatchPhase::PlayerAttack, true}}) {
    SCOPED_TRACE(ToString(c.Phase));
    ASSERT_TRUE(driver.StepUntil([&] { return phaseIs(c.Phase); }, 60 * 120));
    king->TakeDamage(1);
    driver.StepFrames(1);
    EXPECT_EQ(warning->IsShowing(), c.Shows);
  }
}

// In the second match the player's King stands on a floor: the bar marks it and, while it
// holds him, says PROTECTED, so that the hits that no longer count do not look uncounted.
TEST_F(BattleHudTest, APlayersKingOnHisFloorIsMarkedProtected) {
  UnitHealth* player = MakeKing(UnitOwner::Player, 1000);
  MakeKing(UnitOwner::Enemy, 500);
  BattleHudParts hud = BuildBattleHud({});
  KingHealthBar* bar = hud.PlayerKingBar.Get();
  ASSERT_NE(bar, nullptr);
  Transform& frame = bar->GetGameObject().GetTransform();
  Transform* tickAt = frame.Find("FloorTick");
  Transform* markAt = frame.Parent() ? frame.Parent()->Find("PlayerKingProtected") : nullptr;
  ASSERT_TRUE(tickAt && markAt);
  GameObject* tick = &tickAt->GetGameObject();
  GameObject* mark = &markAt->GetGameObject();
  float floor = 0;
  bar->SetFloorSource([&] { return floor; });
  driver.StepFrames(2);

  struct Case {
    const char* What;
    float Floor, HP;
    bool Protected;
  };
  for (Case c : {Case{"no floor, low", 0, 300, false}, Case{"above the floor", 0.75f, 900, false},
                 Case{"held at the floor", 0.75f, 750, true}, Case{"floor lifted", 0, 750, false}}) {
    SCOPED_TRACE(c.What);
    floor = c.Floor;
    player->Heal(1000);
    player->TakeDamage(1000 - c.HP);
    driver.StepFrames(2);
    EXPECT_EQ(bar->ShowsProtected(), c.Protected);
    EXPECT_EQ(mark->ActiveSelf(), c.Protected);
    EXPECT_EQ(tick->ActiveSelf(), c.Floor > 0);
    if (c.Floor > 0) {
      EXPECT_FLOAT_EQ(tick->GetComponent<RectTransform>()->AnchorMin().x, c.Floor);
    }
  }
}

TEST_F(BattleHudTest, TheTimersAndHandTheSceneWiresShowFromTheFirstFrame) {
  BattleHudParts hud = BuildBattleHud({});
  ASSERT_NE(hud.TurnTimerText.Get(), nullptr);
  EXPECT_EQ(hud.TurnTimerText->GetGameObject().Name(), "TurnTitle_Value");
  EXPECT_EQ(hud.MatchTimerText->GetGameObject().Name(), "MatchTimer_Value");
  EXPECT_EQ(hud.MoveCounterText->GetGameObject().Name(), "MoveCounter_Value");
  GameObject* services = CreateGameObject("Services");
  Project::Gameplay::TurnTimerSettings turn;
  turn.TimerValueText = hud.TurnTimerText;
  turn.TimerRoot = hud.TurnTimerRoot;
  auto* turnTimer = services->AddComponent<Project::Gameplay::TurnTimerController>(turn);
  Project::Gameplay::MatchTimerSettings match;
  match.TimerValueText = hud.MatchTimerText;
  match.TimerRoot = hud.MatchTimerRoot;
  services->AddComponent<Project::Gameplay::MatchTimerController>(match);
  driver.StepFrames(1);
  EXPECT_EQ(hud.MatchTimerText->GetText(), "05:00");
  EXPECT_FALSE(hud.TurnTimerRoot->ActiveSelf());
  turnTimer->StartTimer(true);
  EXPECT_TRUE(hud.TurnTimerRoot->ActiveSelf());
  EXPECT_EQ(hud.TurnTimerText->GetText(), "60");
  ASSERT_NE(hud.HandView.Get(), nullptr);
  EXPECT_FALSE(hud.HandView->IsDeckVisible());
  EXPECT_NE(hud.ResultPopup.Get(), nullptr);
}

// A bot opponent's name is for show: the same seed shows the same name, and picking it
// takes nothing from the match's own random numbers.
TEST_F(BattleHudTest, ABotsNameFollowsTheSeedAndLeavesTheMatchsDrawsAlone) {
  auto nameAndNextDraw = [this](uint64_t seed) {
    World::Reset();
    Random::Seed(seed);
    BuildBattleHud({});
    driver.StepFrames(1);
    auto* names = FindFirstObjectByType<Project::Gameplay::PlayerHUDController>();
    return std::make_pair(names ? names->ResolvedEnemyName() : std::string(), Random::Next());
  };
  auto first = nameAndNextDraw(11);
  EXPECT_FALSE(first.first.empty());
  EXPECT_EQ(nameAndNextDraw(11), first);
  Random::Seed(11);
  EXPECT_EQ(first.second, Random::Next()) << "the HUD drew from the match's numbers";
}

// What a player sees with the shipped cards at the smallest supported screen. Set
// CANNONKEEP_HUD_SNAPSHOT to a file path to keep the picture.
TEST_F(BattleHudTest, AtPhoneSizeEveryLabelIsLargeAndFitsItsBox) {
  ConfigLoadOptions options;
  options.IgnoreUnknownTypes = true;
  ConfigLoadResult loaded = Config::LoadDirectory(CANNONKEEP_DATA_DIR, options);
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
  auto renderer = SdlRenderer::CreateOffscreen(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
  ASSERT_TRUE(renderer);
  RenderPipeline::SetRenderer(std::move(renderer));
  GameObject* cam = CreateGameObject("Main Camera");
  cam->GetTransform().SetZ(-10);
  cam->AddComponent<Camera>()->SetBackgroundColor(Color::Hex(0x8CC8F0));
  Project::Player::PlayerProfileManager::Instance();
  UnitHealth* player = MakeKing(UnitOwner::Player, 1000);
  UnitHealth* enemy = MakeKing(UnitOwner::Enemy, 1000);

  Project::Gameplay::BattleDeckManagerSettings handSettings;
  handSettings.CardMetaConfig = Project::Meta::CardMetaConfig::Loaded();
  handSettings.DeckSlotConfig = Project::Meta::DeckSlotConfig::Loaded();
  auto* hand = CreateGameObject("BattleDeckManager")->AddComponent<Project::Gameplay::BattleDeckManager>(handSettings);
  BattleHudRefs refs;
  refs.DeckManager = hand;
  BattleHudParts hud = BuildBattleHud(refs);
  hud.PlayerKingBar->SetFloorSource([] { return 0.75f; });  // the King below is held there
  GameObject* services = CreateGameObject("Services");
  Project::Gameplay::TurnTimerSettings turn;
  turn.TimerValueText = hud.TurnTimerText;
  turn.TimerRoot = hud.TurnTimerRoot;
  auto* turnTimer = services->AddComponent<Project::Gameplay::TurnTimerController>(turn);
  driver.StepFrames(1);

  hand->SetMovesForDeck(Project::Meta::DeckType::Defense, 3);
  ASSERT_GT(hand->CurrentHandCount(), 0);
  hud.HandView->ShowDeckAnimated();
  turnTimer->StartTimer(true);
  hud.Banner->Show(MatchPhase::PlayerDefense);
  player->TakeDamage(250);
  enemy->TakeDamage(600);
  driver.StepSeconds(0.9f);  // the banner still up, the cards in, the bars settling
  ASSERT_TRUE(hud.PlayerKingBar->ShowsProtected());

  auto expectReadable = [] {
    for (Text* text : FindObjectsByType<Text>()) {
      if (!text->GetGameObject().ActiveInHierarchy() || text->GetText().empty()) continue;
      SCOPED_TRACE(text->GetGameObject().Name() + " \"" + text->GetText() + "\"");
      EXPECT_GE(text->FontSize(), 40);
      if (!RenderPipeline::Current().Fonts().HasRealFonts()) continue;  // measuring needs the font file
      EXPECT_FALSE(text->IsOverflowing());
      if (text->GetGameObject().Name() == "Result_Reason") continue;  // the one paragraph
      // No label wraps: it keeps the lines it was written with.
      const size_t lines = 1 + std::count(text->GetText().begin(), text->GetText().end(), '\n');
      EXPECT_EQ(text->LayoutLines().size(), lines) << "broken over lines";
    }
  };
  expectReadable();
  // Every opponent name matchmaking can announce, and a battle id as long, fits either
  // corner at a readable size.
  for (Engine::Handle<Text> label : {hud.PlayerNameText, hud.EnemyNameText}) {
    ASSERT_NE(label.Get(), nullptr);
    const float size = label->FontSize();
    for (const std::string& name : Project::Gameplay::PlayerHUDController::BotUsernames()) {
      FitOnOneLine(*label, name, size, SMALLEST_NAME_FONT_SIZE);
      expectReadable();
    }
    FitOnOneLine(*label, "YOU", size, SMALLEST_NAME_FONT_SIZE);
    EXPECT_EQ(label->FontSize(), size) << "a short name keeps the full size";
  }
  // Every shipped card, at its first level and at its last, fits a card view.
  Project::Gameplay::BattleCardUI* view = hud.HandView->SpawnedCards().front().Get();
  ASSERT_NE(view, nullptr);
  for (const auto& ref : Project::Meta::CardMetaConfig::Loaded()->AllCards()) {
    const Project::Meta::CardData* card = ref.Get();
    if (!card) continue;
    for (int level : {1, card->MaxLevel()}) {
      SCOPED_TRACE(card->CardId() + " level " + std::to_string(level));
      Project::Meta::CardInstance copy(card->CardId(), level, true);
      bool defense = card->Category() == Project::Meta::CardCategory::Defense;
      view->Setup(Project::Gameplay::BattleCard(card, &copy, 0),
                  defense ? Project::Meta::DeckType::Defense : Project::Meta::DeckType::Attack,
                  Project::Meta::CardMetaConfig::Loaded());
      expectReadable();
    }
  }
  view->Setup(hand->CurrentHand().front(), hand->ActiveDeckType(), Project::Meta::CardMetaConfig::Loaded());

  RenderPipeline::DrawFrame();
  Image frame;
  ASSERT_TRUE(RenderPipeline::Current().ReadPixels(frame));
  if (const char* path = std::getenv("CANNONKEEP_HUD_SNAPSHOT")) {
    EXPECT_TRUE(ScreenCapture::SaveImage(frame, path));
  }
  // The hand panel covers the bottom of the screen; the sky shows between it and the top bar
  // (here under the King warning, which is up).
  Rgba8 sky = frame.GetPixel(20, 640);
  EXPECT_NEAR(sky.b, 0xF0, 3);
  Rgba8 handPanel = frame.GetPixel(181, 150);  // between the first two cards
  EXPECT_LT(handPanel.b, 0xA0);

  // The result over it all.
  hud.ResultPopup->ShowMatchResult(false);
  driver.StepSeconds(1.5f);
  expectReadable();
  RenderPipeline::DrawFrame();
  ASSERT_TRUE(RenderPipeline::Current().ReadPixels(frame));
  if (const char* path = std::getenv("CANNONKEEP_HUD_SNAPSHOT")) {
    EXPECT_TRUE(ScreenCapture::SaveImage(frame, std::string(path) + ".result.png"));
  }
  EXPECT_LT(frame.GetPixel(20, 700).b, 0x70) << "the battlefield is dimmed";
}

}  // namespace
