#include "game/scenes/game_runner.h"

#include <cstdio>

#include "engine/core/frame_loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/app_runner.h"
#include "engine/platform/window.h"
#include "engine/render/baked_image_cache.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "game/content/art/paint_ahead.h"
#include "game/content/sound/sound_bank.h"
#include "game/scenes/game_boot.h"
#include "game/scenes/match_outcome_reporter.h"
#include "game/meta/match_reward_controller.h"
#include "game/meta/match_reward_processor.h"
#include "game/player/player_profile_manager.h"
#include "game/ui/match_result_popup.h"
#include "engine/core/format.h"

namespace Project::Scenes {

namespace {
constexpr float HEADLESS_FRAME_TIME = 1.f / 60.f;
// Without a limit a headless run plays ten minutes of game time.
constexpr int HEADLESS_DEFAULT_FRAMES = 60 * 600;
// From the menu to the battle: a moment's thought, the search (at most a few seconds),
// "MATCH FOUND!" and the shutters. Far more than that means the menu is stuck.
constexpr int MENU_TO_BATTLE_FRAME_LIMIT = 60 * 60;
}  // namespace

// A screenshot needs pixels: draw into an offscreen software target, no display needed.
bool PrepareScreenshot(const LaunchSettings& settings) {
  if (settings.Screenshot.empty()) return true;
  auto offscreen = Engine::SdlRenderer::CreateOffscreen(Engine::Screen::Width(), Engine::Screen::Height());
  if (!offscreen) {
    std::fprintf(stderr, "cannonkeep: cannot draw offscreen for the screenshot\n");
    return false;
  }
  Engine::RenderPipeline::SetRenderer(std::move(offscreen));
  return true;
}

bool FinishScreenshot(const LaunchSettings& settings) {
  if (settings.Screenshot.empty() || (!Engine::ScreenCapture::Pending() && !Engine::ScreenCapture::Failed()))
    return true;
  std::fprintf(stderr, "cannonkeep: the screenshot was not written to \"%s\"\n", settings.Screenshot.c_str());
  return false;
}

// The end sequence runs, the result popup shows, a moment later Collect is pressed and the
// main menu grants what the match paid. Generous limits: none of it takes half as long.
constexpr int RESULT_POPUP_FRAME_LIMIT = 60 * 30;
constexpr float COLLECT_THINK_SECONDS = 1.f;
constexpr int MENU_REWARDS_FRAME_LIMIT = 60 * 60;

bool CollectMatchRewards(Engine::HeadlessDriver& driver) {
  auto popupShown = [] {
    UI::MatchResultPopup* popup = Engine::FindFirstObjectByType<UI::MatchResultPopup>();
    return popup && popup->IsShown();
  };
  if (!driver.StepUntil(popupShown, RESULT_POPUP_FRAME_LIMIT)) return false;
  driver.StepSeconds(COLLECT_THINK_SECONDS);
  auto* rewards = Engine::FindFirstObjectByType<Meta::MatchRewardController>();
  if (!rewards) return false;
  // Collect, then straight to the menu: the same queue and the same processing as the
  // popup's button, without the shutters in between.
  Meta::MatchRewardProcessor::ResetAnyFinished();
  Engine::SceneManager::LoadSceneImmediate(rewards->CollectRewards());
  return driver.StepUntil([] { return Meta::MatchRewardProcessor::AnyFinished(); }, MENU_REWARDS_FRAME_LIMIT);
}

// The player's standing after the match's rewards: "level: 3; coins: 1,240; gems: 35".
std::string DescribeProgression() {
  auto* profiles = Player::PlayerProfileManager::Instance();
  if (!profiles) return "no profile";
  return Engine::StrFormat("level: {0}; coins: {1:N0}; gems: {2:N0}", profiles->PlayerLevel(), profiles->Coins(),
                           profiles->Gems());
}

// Plays matches back to back with a bot on each side and prints one line per match.
int RunAutoplay(const LaunchSettings& settings) {
  if (!PrepareScreenshot(settings)) return 1;
  Engine::HeadlessDriver driver(HEADLESS_FRAME_TIME);
  // A match lasts at most its timer plus the end sequence; this is a safety net only.
  const int framesPerMatchLimit = settings.Frames > 0 ? settings.Frames : 60 * 60 * 12;
  int decided = 0;
  // After a match whose rewards were collected the menu is up and sends the bot on itself.
  bool inMenu = false;
  for (int match = 1; match <= settings.Matches; ++match) {
    if (!inMenu) Engine::SceneManager::LoadSceneImmediate(FirstScene(settings));
    // A battle scene has its reporter at once; the menu gets there through matchmaking.
    driver.StepUntil([] { return Engine::FindFirstObjectByType<MatchOutcomeReporter>() != nullptr; },
                     MENU_TO_BATTLE_FRAME_LIMIT);
    MatchOutcomeReporter* reporter = Engine::FindFirstObjectByType<MatchOutcomeReporter>();
    if (!reporter) {
      std::fprintf(stderr, "cannonkeep: the scene \"%s\" does not lead to a battle\n", FirstScene(settings).c_str());
      return 1;
    }
    Engine::Handle<MatchOutcomeReporter> watch(reporter);
    bool done = driver.StepUntil([&] { return !watch || watch->Outcome().Decided; }, framesPerMatchLimit);
    MatchOutcome outcome = watch ? watch->Outcome() : MatchOutcomeReporter::Last();
    if (done && outcome.Decided) ++decided;
    if (match == 1 && !settings.Screenshot.empty()) {
      Engine::ScreenCapture::Request(settings.Screenshot);
      driver.StepFrames(1);
    }
    // The result popup's Collect queues the match's rewards; the main menu grants them.
    inMenu = done && outcome.Decided && CollectMatchRewards(driver);
    std::printf("match %d: %s; %s\n", match, MatchOutcomeReporter::Describe(outcome).c_str(),
                DescribeProgression().c_str());
    std::fflush(stdout);
  }
  Engine::World::Current().SendApplicationQuit();
  if (!FinishScreenshot(settings)) return 1;
  // With a frame limit the matches are cut short on purpose: that is not a failure.
  return (decided == settings.Matches || settings.Frames > 0) ? 0 : 1;
}

int RunHeadless(const LaunchSettings& settings) {
  // Nobody hears a headless run: its sounds last as long as ever but are not synthesised.
  Content::SoundBank::SetSilent(true);
  if (settings.Autoplay) return RunAutoplay(settings);
  if (!PrepareScreenshot(settings)) return 1;
  if (settings.BeforeFirstScene) settings.BeforeFirstScene();
  Engine::SceneManager::LoadSceneImmediate(FirstScene(settings));
  Engine::HeadlessDriver driver(HEADLESS_FRAME_TIME);
  int limit = settings.Frames > 0 ? settings.Frames : HEADLESS_DEFAULT_FRAMES;
  for (int frame = 0; frame < limit; ++frame) {
    if (settings.Seconds > 0 && Engine::Time::GameTime() >= settings.Seconds) break;
    bool last = frame == limit - 1 ||
                (settings.Seconds > 0 && Engine::Time::GameTime() + HEADLESS_FRAME_TIME * 1.5f >= settings.Seconds);
    if (!settings.Screenshot.empty() && last) Engine::ScreenCapture::Request(settings.Screenshot);
    driver.StepFrames(1);
  }
  Engine::World::Current().SendApplicationQuit();
  return FinishScreenshot(settings) ? 0 : 1;
}

int RunWindowed(const LaunchSettings& settings) {
  // Synthesising a track takes longer than a frame: the music is made while the window opens.
  std::vector<std::string_view> music;
  for (std::string_view name : Content::SoundBank::Names())
    if (name.starts_with("music_")) music.push_back(name);
  Content::SoundBank::MakeAhead(music);
  std::unique_ptr<Engine::Window> window = Engine::Window::Open();
  if (!window) {
    std::fprintf(stderr, "cannonkeep: no display available; run with --headless to play without a window\n");
    return 1;
  }
  Engine::AudioSystem::OpenDevice();
  // Everything a scene asks for is about to be drawn: paint it on workers meanwhile, or read
  // it back from the images an earlier run baked (kept apart from the save folder).
  Content::PaintAhead::SetEnabled(true);
  Engine::BakedImageCache::SetDirectory(Engine::BakedImageCache::UserCacheDirectory("cannonkeep") / "art");
  if (settings.BeforeFirstScene) settings.BeforeFirstScene();
  Engine::SceneManager::LoadSceneImmediate(FirstScene(settings));
  return Engine::AppRunner::Run(*window, {settings.Frames, settings.Seconds, settings.Screenshot, settings.FixedFrameTime});
}

}  // namespace Project::Scenes
