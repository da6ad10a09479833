/*
 * Checks the command-line parser on lists of arguments: one line of valid options must fill the
 * values and leave the error empty, and each bad line must give an error that contains a given
 * piece of text.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

using App::ParseCommandLine;

TEST(CommandLineTest, ValidOptions) {
  auto r = ParseCommandLine({"--headless", "--frames", "600", "--seed", "42", "--save-dir", "/tmp/x", "--autoplay",
                             "--seconds", "2.5", "--screenshot", "a.png"});
  ASSERT_EQ(r.Error, "");
  EXPECT_TRUE(r.Values.Headless);
  EXPECT_TRUE(r.Values.Autoplay);
  EXPECT_EQ(r.Values.Frames, 600);
  EXPECT_EQ(r.Values.Seed.value(), 42u);
  EXPECT_EQ(r.Values.SaveDir, "/tmp/x");
  EXPECT_FLOAT_EQ(r.Values.Seconds, 2.5f);
  EXPECT_EQ(r.Values.Screenshot, "a.png");
}

TEST(CommandLineTest, BadInputNamesTheProblem) {
  struct Case {
    std::vector<std::string> Args;
    std::string Needle;
  };
  // The needles are fragments, so a message may be reworded around them. An option standing where
  // a value belongs, as in --save-dir --headless, counts as a missing value, and 0 frames falls
  // below the least allowed, 1.
  const Case cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "\"ten\""},
      {{"--frames", "0"}, "from 1 up"},
      {{"--frames", "12abc"}, "\"12abc\""},
      {{"--seed", "-3"}, "non-negative"},
      {{"--seconds", "-1"}, "positive"},
      {{"--save-dir", "--headless"}, "needs a value"},
      {{"--save-dir", ""}, "--save-dir needs a value, not an empty text"},
      {{"--data-dir", ""}, "--data-dir needs a value"},
      {{"--screenshot", ""}, "--screenshot needs a value"},
      {{"--scene", ""}, "--scene needs a value"},
  };
  for (const auto& c : cases) {
    auto r = ParseCommandLine(c.Args);
    EXPECT_NE(r.Error.find(c.Needle), std::string::npos) << r.Error;
  }
}
