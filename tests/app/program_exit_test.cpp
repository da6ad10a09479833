// Runs the real program headless on broken data folders and bad options, and checks
// that it refuses with the documented exit code and names what is wrong.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/store/temp_folder.h"
#include "game/scenes/data_files.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int Code = -1;
  std::string Errors;
};

class ProgramExitTest : public ::testing::Test {
 protected:
  ProgramExitTest() {
    fs::copy(CANNONKEEP_DATA_DIR, _folder / "data", fs::copy_options::recursive);
    fs::create_directories(_folder / "save");
  }

  fs::path Data(const std::string& name = "") const { return _folder / "data" / name; }

  Outcome Run(const std::string& options) const {
    fs::path log = _folder / "stderr.txt";
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + CANNONKEEP_PROGRAM +
                      "' --headless --frames 2 " + options + " >/dev/null 2>'" + log.string() + "'";
    int status = std::system(cmd.c_str());
    Outcome out;
    out.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    out.Errors = text.str();
    return out;
  }

  Outcome RunOnCopy(const std::string& extra = "") const {
    return Run("--data-dir '" + Data().string() + "' --save-dir '" + (_folder / "save").string() + "' " + extra);
  }

  TempFolder _folder;
};

TEST_F(ProgramExitTest, EachDataFileMissingOrAFolderInItsPlaceIsRefusedByName) {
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
    fs::remove(Data(name));
    fs::rename(Data(name + ".away"), Data(name));
  }
}

TEST_F(ProgramExitTest, AScreenshotThatCannotBeWrittenAndAnEmptyFolderOptionFail) {
  Outcome shot = RunOnCopy("--screenshot '" + (_folder / "no-such-folder" / "x.png").string() + "'");
  EXPECT_NE(shot.Code, 0);
  EXPECT_NE(shot.Errors.find("the screenshot was not written"), std::string::npos) << shot.Errors;

  Outcome emptySave = Run("--save-dir ''");
  EXPECT_EQ(emptySave.Code, 2);
  EXPECT_NE(emptySave.Errors.find("--save-dir needs a value"), std::string::npos) << emptySave.Errors;
}

}  // namespace
