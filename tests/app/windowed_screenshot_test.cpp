// Runs the real program in a window on the X display (CI runs the tests under xvfb-run)
// and checks that the frame it saved shows a game: many colours, a wide sky, warm
// ground and figures below it. Skipped when no X display is around.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

Uint32 PixelAt(SDL_Surface* s, int x, int y) {
  const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  return *reinterpret_cast<const Uint32*>(row + x * 4);
}

TEST(WindowedScreenshotTest, TheWindowShowsTheBattlefield) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run the tests under xvfb-run)";
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("cannonkeep_window_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path shot = dir / "frame.png";
  std::string cmd = std::string("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy '") + CANNONKEEP_PROGRAM +
                    "' --frames 90 --data-dir '" + CANNONKEEP_DATA_DIR + "' --save-dir '" + dir.string() +
                    "' --screenshot '" + shot.string() + "' > '" + (dir / "log.txt").string() + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << "see " << (dir / "log.txt");
  ASSERT_TRUE(fs::exists(shot));

  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(img, nullptr);
  std::set<Uint32> colours;
  for (int y = 0; y < img->h; y += 7)
    for (int x = 0; x < img->w; x += 7) colours.insert(PixelAt(img, x, y));
  EXPECT_GT(colours.size(), 200u) << "a real scene, not a cleared frame";
  // Sky fills much of the view; earth, castles and Kings bring warm colours in below it.
  int skyish = 0, warm = 0, samples = 0;
  for (int y = 0; y < img->h; y += 5) {
    for (int x = 0; x < img->w; x += 5) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(PixelAt(img, x, y), img->format, &r, &g, &b, &a);
      ++samples;
      if (b > r + 40 && b > 150) ++skyish;
      if (r > b + 30) ++warm;
    }
  }
  EXPECT_GT(skyish, samples / 5) << "a sky";
  EXPECT_GT(warm, samples / 50) << "ground and figures";
  SDL_FreeSurface(img);
  fs::remove_all(dir);
}

}  // namespace
