// The battle as the window shows it: the real program in the battle scene, a frame saved in
// the player's first defense (the camera on the player's side, the grid's overlay over its
// cells) and one later in the match, when defenses stand and units fight (hit-point bars).
// Skipped when no X display is around.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Frame {
  SDL_Surface* Image = nullptr;
  ~Frame() {
    if (Image) SDL_FreeSurface(Image);
  }
  SDL_Color At(int x, int y) const {
    const Uint8* row = static_cast<const Uint8*>(Image->pixels) + y * Image->pitch;
    Uint32 p = *reinterpret_cast<const Uint32*>(row + x * 4);
    SDL_Color c;
    SDL_GetRGBA(p, Image->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
};

class BattleViewScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run the tests under xvfb-run)";
    dir = fs::temp_directory_path() / ("cannonkeep_battleview_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    if (!dir.empty()) fs::remove_all(dir);
  }

  /// Runs the battle for `seconds` of game time and loads the last frame.
  bool Shoot(const std::string& name, float seconds, bool autoplay, Frame& frame) {
    fs::path shot = dir / (name + ".png");
    std::string cmd = std::string("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy '") + CANNONKEEP_PROGRAM +
                      "' --scene 'Desert Lands' --seed 11 --seconds " + std::to_string(seconds) +
                      (autoplay ? " --autoplay" : "") + " --data-dir '" + CANNONKEEP_DATA_DIR + "' --save-dir '" +
                      (dir / name).string() + "' --screenshot '" + shot.string() + "' > '" +
                      (dir / (name + ".log")).string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    if (status != 0 || !fs::exists(shot)) {
      // The folder goes with the test, so the run's own words are kept in the failure.
      why = "exit status " + std::to_string(status) + (fs::exists(shot) ? "" : ", no screenshot") + "; the run's last lines:\n" +
            LastLines(dir / (name + ".log"), 15);
      return false;
    }
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    if (!loaded) {
      why = std::string("the screenshot does not load: ") + IMG_GetError();
      return false;
    }
    frame.Image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return frame.Image != nullptr;
  }

  // The overlay's cells: a pale green wash with a brighter green rim, which turns the sky's
  // blue to green. A cell shows as a run of greenish pixels at least `minSide` wide whose
  // middle column stays greenish at least as far down. Looks between the top bar and the hand.
  static bool Greenish(SDL_Color c) { return c.g >= c.b && c.g > c.r + 12 && c.g > 120; }
  static int CountOverlayCells(const Frame& f, int minSide) {
    std::vector<int> centres;
    const int h = f.Image->h, w = f.Image->w;
    for (int y = h / 5; y < h * 3 / 4; y += 3) {
      int run = 0;
      for (int x = 0; x <= w; ++x) {
        bool g = x < w && Greenish(f.At(x, y));
        if (g) {
          ++run;
          continue;
        }
        if (run >= minSide) {
          int cx = x - run / 2, tall = 0;
          while (y + tall < h && Greenish(f.At(cx, y + tall))) ++tall;
          bool known = false;
          for (int c : centres) known = known || std::abs(c - cx) < minSide / 2;
          if (tall >= minSide && !known) centres.push_back(cx);
        }
        run = 0;
      }
    }
    return static_cast<int>(centres.size());
  }
  // A hit-point bar: a thin strip of strong green (or the yellow and red of a worn one) at
  // least 10 pixels long and at most 8 tall, on a dark back, below the top bar.
  static bool BarColour(SDL_Color c) {
    return (c.g > 150 && c.r < 120 && c.b < 110) || (c.r > 180 && c.g > 150 && c.b < 70) ||
           (c.r > 170 && c.g < 60 && c.b < 60);
  }
  static int CountBars(const Frame& f) {
    int bars = 0;
    const int h = f.Image->h, w = f.Image->w;
    for (int y = h / 4; y < h - 2; ++y) {
      int run = 0;
      for (int x = 0; x <= w; ++x) {
        if (x < w && BarColour(f.At(x, y))) {
          ++run;
          continue;
        }
        if (run >= 10 && run <= w / 4) {
          int cx = x - run / 2, top = y;
          while (top > 0 && BarColour(f.At(cx, top - 1))) --top;
          int bottom = y;
          while (bottom + 1 < h && BarColour(f.At(cx, bottom + 1))) ++bottom;
          SDL_Color under = f.At(cx, std::min(h - 1, bottom + 2));
          bool dark = under.r < 90 && under.g < 90 && under.b < 100;
          if (top == y && bottom - top < 8 && dark) ++bars;  // counted once, on its top row
        }
        run = 0;
      }
    }
    return bars;
  }

  static std::string LastLines(const fs::path& file, size_t count) {
    std::ifstream in(file);
    std::deque<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
      if (lines.size() > count) lines.pop_front();
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }

  fs::path dir;
  std::string why;  // what went wrong in the last Shoot that failed
};

TEST_F(BattleViewScreenshotTest, DefenseShowsTheOverlayAndTheFightShowsBars) {
  // The opening takes about five seconds; then the first defense with the hand and overlay.
  Frame defense;
  ASSERT_TRUE(Shoot("defense", 7, false, defense)) << why;
  const int cellPixels = defense.Image->w / 14;  // a one-unit cell is wider than 1/14 of the view here
  // The grid has five columns; the wash is faint over the darkest sky, so four must show.
  EXPECT_GE(CountOverlayCells(defense, cellPixels / 2), 4) << "the columns of the player's grid";

  // Well into the match both sides have built and attacked: bars over what stands and fights
  // (at 30 s the view has settled on the player's first landing, by the enemy's tower).
  Frame attack;
  ASSERT_TRUE(Shoot("attack", 30, true, attack)) << why;
  EXPECT_GE(CountBars(attack), 1) << "a hit-point bar over a unit or building";
}

}  // namespace
