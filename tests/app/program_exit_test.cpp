// Runs the real program headless on broken data folders and bad options, and checks
// that it refuses with the documented exit code and names what is wrong.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/store/temp_folder.h"
#include "game/scenes/data_files.h"

namespace {

namespace fs = std::filesystem;

// Binary, so that text written back later is byte for byte the original. A file that cannot be
// opened gives an empty text.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Outcome {
  // Stays -1 when the run did not exit normally; real exit codes are 0 to 255, so the two cannot
  // be mixed up.
  int Code = -1;
  std::string Errors;
};

// Each test gets a fresh fixture and with it a fresh copy of the data folder, so tests may damage
// files without touching the real data or each other.
class ProgramExitTest : public ::testing::Test {
 protected:
  ProgramExitTest() {
    fs::copy(CANNONKEEP_DATA_DIR, _folder / "data", fs::copy_options::recursive);
    fs::create_directories(_folder / "save");
  }

  fs::path Data(const std::string& name = "") const { return _folder / "data" / name; }

  // Runs the program for two frames, so a good start ends by itself, and keeps what it wrote to
  // stderr. `options` goes into the shell command as it stands, so callers put their own quotes
  // around paths.
  Outcome Run(const std::string& options) const {
    fs::path log = _folder / "stderr.txt";
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + CANNONKEEP_PROGRAM +
                      "' --headless --frames 2 " + options + " >/dev/null 2>'" + log.string() + "'";
    int status = std::system(cmd.c_str());
    Outcome out;
    // std::system gives a wait status, not the exit code: on Linux an exit with 3 arrives as 768,
    // and WEXITSTATUS takes the 3 out of it.
    out.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    out.Errors = ReadText(log);
    return out;
  }

  Outcome RunOnCopy(const std::string& extra = "") const {
    return Run("--data-dir '" + Data().string() + "' --save-dir '" + (_folder / "save").string() + "' " + extra);
  }

  TempFolder _folder;
};

TEST_F(ProgramExitTest, EachDataFileMissingOrAFolderInItsPlaceIsRefusedByName) {
  // The baseline: if the copy itself did not start, the refusals below would prove nothing about
  // the file being removed.
  ASSERT_EQ(RunOnCopy().Code, 0) << "the untouched copy starts";
  for (const std::string& name : Project::Scenes::RequiredDataFiles()) {
    fs::rename(Data(name), Data(name + ".away"));
    Outcome missing = RunOnCopy();
    EXPECT_EQ(missing.Code, 3) << name;
    EXPECT_NE(missing.Errors.find(name + ": missing"), std::string::npos) << missing.Errors;

    fs::create_directory(Data(name));
    Outcome folder = RunOnCopy();
    EXPECT_EQ(folder.Code, 3) << name;
    EXPECT_NE(folder.Errors.find(name + ": is a folder"), std::string::npos) << folder.Errors;
    // The empty folder has to go before the file can take its name back. The checks above use
    // EXPECT, so a failed one still reaches this point and the next file starts from a whole copy.
    fs::remove(Data(name));
    fs::rename(Data(name + ".away"), Data(name));
  }
}

// Absurd numbers a designer might type: each is refused at start with its file, record,
// field and the allowed range, before it can hang the art or take the physics engine down.
TEST_F(ProgramExitTest, AnAbsurdNumberInAnyDataFileIsRefusedWithItsFieldAndRange) {
  // Was is text found in File, Now takes its place, and Error is what must follow the file's path
  // in the message.
  struct Case {
    const char* File;
    const char* Was;
    const char* Now;
    const char* Error;
  };
  // The expected numbers are the values as the program holds them, which can differ from the text:
  // 2147483647 is reported as 2147483648 and 1e12 as 999999995904, their nearest floats. The bot's
  // MaxLaunchSpeed of 6 is refused not by a range but for being below its MinLaunchSpeed of 10.
  const Case cases[] = {
      {"battlefield.json", R"("GroundWidth": 90)", R"("GroundWidth": 1e30)",
       R"(BattlefieldLayout "Desert Lands": field "GroundWidth": 1e+30 is outside the allowed range 10 to 1000)"},
      {"unit_templates.json", R"("BodySize": [0.3, 0.36])", R"("BodySize": [1000000, 0.36])",
       R"(UnitTemplate "Soldier": field "BodySize[0]": 1000000 is outside the allowed range 0.05 to 5)"},
      {"unit_templates.json", R"("BodySize": [0.3, 0.36])", R"("BodySize": [0.3, -1000000])",
       R"(UnitTemplate "Soldier": field "BodySize[1]": -1000000 is outside the allowed range 0.05 to 5)"},
      {"units.json", R"({"name": "Soldier", "MaxHP": 100)", R"({"name": "Soldier", "MaxHP": 2147483647)",
       R"(UnitStats "Soldier": field "MaxHP": 2147483648 is outside the allowed range 1 to 1000000)"},
      {"cannon.json", R"("MaxLaunchSpeed": 18)", R"("MaxLaunchSpeed": -5)",
       R"(CannonConfig "Default": field "MaxLaunchSpeed": -5 is outside the allowed range 0.5 to 100)"},
      {"buildings.json", R"("Footprint": [1, 2])", R"("Footprint": [1, 1000000])",
       R"(BuildingData "Wall": field "Footprint[1]": 1000000 is outside the allowed range 1 to 10)"},
      {"bot_brains.json", R"("MinLaunchSpeed": 10, "MaxLaunchSpeed": 16,)", R"("MinLaunchSpeed": 10, "MaxLaunchSpeed": 6,)",
       R"(BotBrain "Default": field "MaxLaunchSpeed": 6 must not be below MinLaunchSpeed (10))"},
      {"cards.json", R"("BaseValue": 100, "IncreasePerLevel": 10)", R"("BaseValue": -100, "IncreasePerLevel": 10)",
       R"(CardData "Soldier": field "Stats[0].BaseValue": -100 is outside the allowed range 0 to 1000000)"},
      {"profile.json", R"("StartingCoins": 500)", R"("StartingCoins": -500)",
       R"(PlayerProfileConfig "Default": field "StartingCoins": -500 is outside the allowed range 0 to 1000000000)"},
      {"decks.json", R"({"RequiredPlayerLevel": 3})", R"({"RequiredPlayerLevel": 3000})",
       R"(DeckSlotConfig "Default": field "SlotEntries[4].RequiredPlayerLevel": 3000 is outside the allowed range 0 to 1000)"},
      {"audio.json", R"({"name": "ButtonClick", "Clip": "click", "DefaultVolume": 0.8})",
       R"({"name": "ButtonClick", "Clip": "click", "DefaultVolume": 80})",
       R"(SFXClip "ButtonClick": field "DefaultVolume": 80 is outside the allowed range 0 to 1)"},
      {"battle_hud.json", R"("CardScale": 1)", R"("CardScale": 1e9)",
       R"(BattleHudConfig "Default": field "CardScale": 1000000000 is outside the allowed range 0.1 to 5)"},
      {"match_rules.json", R"("InitialDefenseMoves": 3)", R"("InitialDefenseMoves": 0)",
       R"(MatchRules "Default": field "InitialDefenseMoves": 0 is outside the allowed range 1 to 20)"},
      {"match_rules.json", R"("MatchDuration": 300)", R"("MatchDuration": -5)",
       R"(MatchRules "Default": field "MatchDuration": -5 is outside the allowed range 30 to 36000)"},
      {"match_rules.json", R"("DefenseTimeLimit": 60)", R"("DefenseTimeLimit": 1e9)",
       R"(MatchRules "Default": field "DefenseTimeLimit": 1000000000 is outside the allowed range 5 to 3600)"},
      {"difficulty.json", R"("KingHPPlus": 250)", R"("KingHPPlus": 1e12)",
       R"(DifficultyScaler "Default": field "ManualMilestones[0].KingHPPlus": 999999995904 is outside the allowed range 0 to 1000000)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Now);
    std::string original = ReadText(Data(c.File));
    size_t at = original.find(c.Was);
    // Stops the test if the data has changed, since replacing at npos would throw.
    ASSERT_NE(at, std::string::npos) << c.Was << " is no longer in " << c.File;
    // The edit is made on a copy, keeping `original` for the restore, and the temporary stream
    // closes at the end of the statement, so the file is complete before the program reads it.
    std::ofstream(Data(c.File), std::ios::binary) << std::string(original).replace(at, std::strlen(c.Was), c.Now);
    Outcome refused = RunOnCopy();
    EXPECT_EQ(refused.Code, 3);
    EXPECT_NE(refused.Errors.find(Data(c.File).generic_string() + ": " + c.Error), std::string::npos) << refused.Errors;
    std::ofstream(Data(c.File), std::ios::binary) << original;
  }
}

TEST_F(ProgramExitTest, AScreenshotThatCannotBeWrittenAndAnEmptyFolderOptionFail) {
  Outcome shot = RunOnCopy("--screenshot '" + (_folder / "no-such-folder" / "x.png").string() + "'");
  EXPECT_NE(shot.Code, 0);
  EXPECT_NE(shot.Errors.find("the screenshot was not written"), std::string::npos) << shot.Errors;

  // Run and not RunOnCopy, which would already pass a --save-dir. A bad option exits with 2, where
  // bad data exits with 3.
  Outcome emptySave = Run("--save-dir ''");
  EXPECT_EQ(emptySave.Code, 2);
  EXPECT_NE(emptySave.Errors.find("--save-dir needs a value"), std::string::npos) << emptySave.Errors;
}

}  // namespace
