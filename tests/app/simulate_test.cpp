// The real program's simulate command and replays, run as a user would run them: the
// same seeds give the same match lines however many processes play them, shards merge
// into one run, bad values are refused with exit code 2, and a replay recorded against
// other content is refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Code stays -1 unless the shell exited normally, so a run that died can't pass for exit code 0 or
// 2.
struct ProgramRun {
  int Code = -1;
  std::string Out;
  std::string Err;
};

// Binary mode keeps every byte, so comparing two results compares the files exactly. A file that
// can't be opened gives an empty string, not an error, which is why the tests check the exit code
// before they compare files.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SimulateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep tests that run at the same time out of each
    // other's folders.
    _dir = fs::temp_directory_path() / ("cannonkeep_simulate_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so a folder left by an earlier run is cleared first; an old
    // output file could otherwise satisfy a check.
    fs::remove_all(_dir);
    fs::create_directories(_dir);
  }
  void TearDown() override { fs::remove_all(_dir); }

  fs::path Path(const std::string& name) const { return _dir / name; }

  // Runs cannonkeep with the arguments (each quoted) in the test's folder.
  ProgramRun Cannonkeep(const std::vector<std::string>& args) const {
    // The cd makes relative names such as one.jsonl land in the test's folder. It also means that
    // the program and data paths must be absolute. Arguments go between single quotes, so they may
    // hold spaces and double quotes but no single quote.
    std::string cmd = "cd '" + _dir.string() + "' && SDL_AUDIODRIVER=dummy '" + CANNONKEEP_PROGRAM + "'";
    for (const auto& a : args) cmd += " '" + a + "'";
    // Each run overwrites both files, so their text is copied into the ProgramRun before another
    // run can start.
    cmd += " > out.txt 2> err.txt";
    ProgramRun r;
    int status = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code: on Linux an exit with 2 comes back as
    // 512, which WEXITSTATUS turns into 2 again.
    r.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.Out = Slurp(Path("out.txt"));
    r.Err = Slurp(Path("err.txt"));
    return r;
  }

  // Short matches keep the test quick; the cut is part of every match line.
  ProgramRun Simulate(std::vector<std::string> args) const {
    // The shared options go in front because the program expects the command name first. The list
    // is taken by value, so the caller's own stays as it was.
    args.insert(args.begin(), {"simulate", "--data-dir", CANNONKEEP_DATA_DIR, "--max-seconds", "25"});
    return Cannonkeep(args);
  }

  fs::path _dir;
};

TEST_F(SimulateTest, SameSeedsGiveTheSameLinesWithOneJobAndWithEight) {
  ProgramRun one = Simulate({"--matches", "8", "--seed", "3", "--jobs", "1", "--out", "one.jsonl"});
  ASSERT_EQ(one.Code, 0) << one.Err;
  ProgramRun eight = Simulate({"--matches", "8", "--seed", "3", "--jobs", "8", "--out", "eight.jsonl"});
  ASSERT_EQ(eight.Code, 0) << eight.Err;
  std::string lines = Slurp(Path("one.jsonl"));
  // Eight jobs may finish their matches in any order; equal bytes show that neither that order nor
  // the job count reaches the file.
  EXPECT_EQ(lines, Slurp(Path("eight.jsonl")));
  EXPECT_EQ(one.Out, eight.Out) << "the same summary";
  // Eight lines in seed order, 3 to 10, each a whole match record.
  std::istringstream in(lines);
  std::string line;
  int seed = 3;
  while (std::getline(in, line)) {
    // rfind with position 0 looks only at the start of the line, so it means "starts with". The
    // comma after the number ends it, so that seed 3 can't match a line of seed 30.
    EXPECT_EQ(line.rfind("{\"seed\":" + std::to_string(seed++) + ",", 0), 0u) << line;
    for (const char* member : {"\"winner\"", "\"decided_by\"", "\"duration\"", "\"fired\"", "\"landed\"",
                               "\"damage\"", "\"king_hp\"", "\"brain\"", "\"attack\"", "\"level\""})
      EXPECT_NE(line.find(member), std::string::npos) << member;
  }
  // Starting at 3, eight lines leave the counter at 11. The loop alone would accept a file that is
  // empty or too short.
  EXPECT_EQ(seed, 11);
  EXPECT_NE(one.Out.find("Player win rate over 8 matches"), std::string::npos) << one.Out;
}

TEST_F(SimulateTest, MergingTwoShardsEqualsOneRunOfBoth) {
  // The whole run and both shards share this plan and differ only in the options added by `with`;
  // any other difference would make the comparison meaningless.
  const std::vector<std::string> plan{"--matches", "5", "--seed", "20", "--brain", "Default,Medium", "--jobs", "3"};
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = plan;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  ProgramRun whole = Simulate(with({"--out", "whole.jsonl"}));
  ASSERT_EQ(whole.Code, 0) << whole.Err;
  ASSERT_EQ(Simulate(with({"--shard", "1/2", "--out", "a.jsonl"})).Code, 0);
  ASSERT_EQ(Simulate(with({"--shard", "2/2", "--out", "b.jsonl"})).Code, 0);
  EXPECT_NE(Slurp(Path("a.jsonl")), Slurp(Path("b.jsonl"))) << "the shards hold different seeds";
  // Given in the other order, the merge still puts the seeds in order.
  ProgramRun merged = Cannonkeep({"simulate", "--merge", "b.jsonl", "a.jsonl", "--out", "merged.jsonl", "--plot", "m.svg"});
  ASSERT_EQ(merged.Code, 0) << merged.Err;
  EXPECT_EQ(Slurp(Path("merged.jsonl")), Slurp(Path("whole.jsonl")));
  // The merge has to rebuild the summary from the shard files, so equal text shows that the match
  // lines carry all the summary needs.
  EXPECT_EQ(merged.Out, whole.Out);
  EXPECT_NE(merged.Out.find("brain  Medium"), std::string::npos) << merged.Out;
  std::string svg = Slurp(Path("m.svg"));
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_NE(svg.find("brain: Medium"), std::string::npos);
}

TEST_F(SimulateTest, BadValuesAreRefusedWithExitCodeTwo) {
  // The file is valid JSON with a deliberately misspelt member, so the refusal must come from the
  // member check. The temporary stream closes at the end of the statement, which puts the text on
  // disk before the program runs.
  std::ofstream(Path("bad_plan.json")) << R"({"Matches": 3, "Brian": ["Default"]})";
  std::ofstream(Path("junk.jsonl")) << "{\"seed\": 1}\nnot json\n";
  struct Case {
    std::vector<std::string> Args;
    std::string Says;
  };
  // Each row spoils one thing, and Says is a part of the error text that must name it, so an exit
  // with 2 for some other reason still fails.
  const Case cases[] = {
      {{"--jobs", "0"}, "--jobs needs a whole number"},
      {{"--matches", "-4"}, "--matches needs"},
      {{"--shard", "3/2"}, "--shard needs K/N"},
      {{"--skill", "99"}, "no autoplayer skill 99"},
      {{"--brain", "Nobody"}, "no bot brain \"Nobody\""},
      {{"--attack-deck", "Wall"}, "\"Wall\" is not an attack card"},
      {{"--defense-deck", "Unobtainium"}, "no card \"Unobtainium\""},
      {{"--scene", "MainMenu"}, "not a battle scene"},
      {{"--random-decks", "--attack-deck", "Soldier"}, "--random-decks draws the decks itself"},
      {{"--plan", "bad_plan.json"}, "\"Brian\" is not a plan member"},
      {{"--frobnicate"}, "unknown simulate option"},
      {{"--merge", "missing.jsonl"}, "cannot read"},
      {{"--merge", "junk.jsonl"}, "junk.jsonl:1: not a match line"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"simulate", "--data-dir", CANNONKEEP_DATA_DIR};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    ProgramRun r = Cannonkeep(args);
    EXPECT_EQ(r.Code, 2) << c.Args.front() << ": " << r.Err;
    EXPECT_NE(r.Err.find(c.Says), std::string::npos) << c.Args.front() << ": " << r.Err;
    // No row passes --out, and all rows share one folder, so a file written by one row would fail
    // the later ones too.
    EXPECT_FALSE(fs::exists(Path("simulate.jsonl"))) << "nothing is written on a refusal";
  }
}

TEST_F(SimulateTest, AReplayAgainstChangedContentIsRefused) {
  ProgramRun recorded = Cannonkeep({"--headless", "--frames", "120", "--scene", "Desert Lands", "--data-dir",
                             CANNONKEEP_DATA_DIR, "--save-dir", Path("save").string(), "--record", "r.json"});
  ASSERT_EQ(recorded.Code, 0) << recorded.Err;
  // Replaying against the unchanged data first proves the recording good, so the refusal further
  // down can only come from the edited number.
  ProgramRun same = Cannonkeep({"--headless", "--replay", "r.json", "--data-dir", CANNONKEEP_DATA_DIR, "--save-dir",
                         Path("save").string()});
  EXPECT_EQ(same.Code, 0) << same.Err;
  EXPECT_NE(same.Out.find("replay matches the recording: 120 frames"), std::string::npos) << same.Out;

  // The same data with one number changed is other content.
  fs::copy(CANNONKEEP_DATA_DIR, Path("data"), fs::copy_options::recursive);
  std::string cannon = Slurp(Path("data") / "cannon.json");
  size_t at = cannon.find("\"ResetDelay\": 1.5");
  // Stops the test if cannon.json no longer has this text, since replace would throw on npos.
  ASSERT_NE(at, std::string::npos);
  // 17 is the length of the old text, quotes included. The new text is just as long, so the file
  // size stays the same and only the content can give the change away.
  cannon.replace(at, 17, "\"ResetDelay\": 1.6");
  std::ofstream(Path("data") / "cannon.json", std::ios::trunc) << cannon;
  ProgramRun changed = Cannonkeep({"--headless", "--replay", "r.json", "--data-dir", Path("data").string(), "--save-dir",
                            Path("save").string()});
  EXPECT_EQ(changed.Code, 2);
  EXPECT_NE(changed.Err.find("recorded against other game content"), std::string::npos) << changed.Err;
  EXPECT_EQ(changed.Out.find("replay matches"), std::string::npos);
}

}  // namespace
