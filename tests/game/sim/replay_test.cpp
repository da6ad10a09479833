// A match played with scripted touches, recorded, written and read back, replays to the
// same result at the same frame; without its input it does not.
#include <filesystem>
#include <fstream>

#include "engine/core/time.h"
#include "engine/platform/scripted_input.h"
#include "game/building/building_registry.h"
#include "game/building/placed_building.h"
#include "game/combat/unit_presentation.h"
#include "game/scenes/match_outcome_reporter.h"
#include "game/scenes/scene_names.h"
#include "game/scenes/scene_test_fixture.h"
#include "game/sim/replay.h"

namespace {

using Project::Sim::ReplayFile;
namespace SceneNames = Project::Scenes::SceneNames;
constexpr int FRAME_LIMIT = 60 * 420;

int PlayerDefenses() {
  int n = 0;
  for (const auto& b : Project::Building::BuildingRegistry::ActiveBuildings())
    if (b && b->Owner() == Project::Combat::UnitOwner::Player) ++n;
  return n;
}

class ReplayTest : public GameSceneTest {
 protected:
  void StartBattle() {
    Engine::World::Reset();
    Engine::SceneManager::ResetState();
    Engine::Screen::ResetToDefault();
    Register(/*autoplay=*/false);
  }

  // Plays the loaded battle until it is decided.
  void PlayToDecision() {
    auto* reporter = Engine::FindFirstObjectByType<Project::Scenes::MatchOutcomeReporter>();
    ASSERT_NE(reporter, nullptr);
    Engine::Handle<Project::Scenes::MatchOutcomeReporter> watch(reporter);
    ASSERT_TRUE(driver.StepUntil([&] { return !watch || watch->Outcome().Decided; }, FRAME_LIMIT));
  }

  ReplayFile Replay(const ReplayFile& file) {
    StartBattle();
    Project::Sim::ReplayPlayback playback;
    playback.Begin(file);
    Engine::SceneManager::LoadSceneImmediate(SceneNames::DESERT_LANDS);
    driver.StepFrames(static_cast<int>(file.Frames));
    return playback.Finish();
  }

  // Seed 5, the three defense cards of the first hand dragged onto the grid as a finger
  // would (screen pixels, origin bottom-left, on the default 540 x 960 screen), then the
  // match played to its decision.
  ReplayFile RecordScriptedMatch() {
    StartBattle();
    Project::Sim::ReplayRecorder recorder;
    ReplayFile header;
    header.Seed = 5;
    header.ContentVersion = "test";
    recorder.Begin(header);
    Engine::SceneManager::LoadSceneImmediate(SceneNames::DESERT_LANDS);
    long long now = Engine::Time::FrameCount();
    const float cardX[] = {100, 270, 440};
    const float cellX[] = {400, 330, 260};
    for (int i = 0; i < 3; ++i)
      Engine::ScriptedInput::Drag(0, {cardX[i], 110}, {cellX[i], 370}, 12, now + 360 + 40 * i);
    driver.StepFrames(560);
    EXPECT_GE(PlayerDefenses(), 1) << "the script's drags placed defenses";
    PlayToDecision();
    return recorder.Finish();
  }
};

TEST_F(ReplayTest, ARecordedScriptedMatchReplaysToTheSameResultAndFrameCount) {
  ReplayFile recorded = RecordScriptedMatch();
  ASSERT_EQ(recorded.Outcomes.size(), 1u);
  ASSERT_FALSE(recorded.Events.empty());

  const std::string path = (std::filesystem::temp_directory_path() / "cannonkeep_replay_test.json").string();
  ASSERT_EQ(Project::Sim::WriteReplay(path, recorded), "");
  ReplayFile read;
  ASSERT_EQ(Project::Sim::ReadReplay(path, read), "");
  std::filesystem::remove(path);
  EXPECT_EQ(read.Events.size(), recorded.Events.size());

  ReplayFile played = Replay(read);
  EXPECT_EQ(Project::Sim::CompareRuns(recorded, played), "");
  EXPECT_EQ(played.Frames, recorded.Frames);
  EXPECT_EQ(played.Outcomes, recorded.Outcomes);
  EXPECT_EQ(played.FinalState, recorded.FinalState);

  // The input is what made that match: without it the replay ends otherwise.
  ReplayFile withoutInput = read;
  withoutInput.Events.clear();
  EXPECT_NE(Project::Sim::CompareRuns(recorded, Replay(withoutInput)), "");
}

// In the window units and buildings carry their looks, sounds and effects, and the menus
// animate; a match recorded there must still replay headless, so none of that may change
// what the match draws from the game's random numbers.
TEST_F(ReplayTest, AMatchRecordedWithPresentationReplaysWithoutIt) {
  Project::Combat::SetPresentationEnabled(true);
  ReplayFile recorded = RecordScriptedMatch();
  Project::Combat::SetPresentationEnabled(false);
  ReplayFile played = Replay(recorded);
  Project::Combat::SetPresentationEnabled(std::nullopt);
  ASSERT_EQ(recorded.Outcomes.size(), 1u);
  EXPECT_EQ(Project::Sim::CompareRuns(recorded, played), "");
  EXPECT_EQ(played.FinalState, recorded.FinalState);
}

// A name typed in a recorded run must type the same name when played back: typed text,
// erasing included, survives the file beside the touches.
TEST_F(ReplayTest, TypedTextIsWrittenAndReadBackWithTheTouches) {
  using Kind = Engine::InputEvent::Type;
  ReplayFile file;
  file.ContentVersion = "test";
  file.ScreenWidth = 540;
  file.ScreenHeight = 960;
  file.Frames = 10;
  file.Events = {{3, {Kind::Text, 0, {}, false, std::string("Bo") + Engine::TEXT_ERASE + "b"}},
                 {4, {Kind::FingerDown, 0, {12, 34}, true, {}}}};
  const std::string path = (std::filesystem::temp_directory_path() / "cannonkeep_typed_replay.json").string();
  ASSERT_EQ(Project::Sim::WriteReplay(path, file), "");
  ReplayFile read;
  ASSERT_EQ(Project::Sim::ReadReplay(path, read), "");
  std::filesystem::remove(path);
  ASSERT_EQ(read.Events.size(), 2u);
  EXPECT_EQ(read.Events[0].Event.Kind, Kind::Text);
  EXPECT_EQ(read.Events[0].Event.Text, file.Events[0].Event.Text);
  EXPECT_EQ(read.Events[1].Event.Kind, Kind::FingerDown);
  EXPECT_EQ(read.Events[1].Event.Value, (Engine::Vector2{12, 34}));
}

TEST_F(ReplayTest, ContentVersionAndDamagedFilesAreRefused) {
  ReplayFile file;
  file.ContentVersion = "0123456789abcdef";
  EXPECT_EQ(Project::Sim::CheckContentVersion(file, "0123456789abcdef"), "");
  EXPECT_NE(Project::Sim::CheckContentVersion(file, "fedcba9876543210").find("other game content"), std::string::npos);

  namespace fs = std::filesystem;
  const fs::path path = fs::temp_directory_path() / "cannonkeep_damaged_replay.json";
  const char* damaged[] = {"", "{}", R"({"Format": "cannonkeep-replay", "Version": 99})",
                           R"({"Format": "cannonkeep-replay", "Version": 1, "Seed": 3})"};
  for (const char* text : damaged) {
    std::ofstream(path, std::ios::trunc) << text;
    ReplayFile out;
    EXPECT_NE(Project::Sim::ReadReplay(path.string(), out), "") << text;
  }
  fs::remove(path);
}

}  // namespace
