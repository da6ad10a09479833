// The window and its main loop, under a real SDL video driver when one is available.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/app_runner.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "render_test_fixture.h"

namespace Engine {
namespace {

// Counts its callbacks, so a test can tell how many frames ran and how often the quit notice
// arrived.
class QuitProbe : public Component {
 public:
  int Quits = 0;
  int Updates = 0;

 protected:
  void Update() override { ++Updates; }
  void OnApplicationQuit() override { ++Quits; }
};

// Application settings are static and outlive a test, so they are reset both before and after each
// one.
class WindowTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Application::ResetSettings();
  }
  void TearDown() override {
    Application::ResetSettings();
    RenderTest::TearDown();
  }
};

TEST_F(WindowTest, RunsFramesWritesTheLastOneAndSaysGoodbyeOnce) {
  auto window = Window::Open({.Hidden = true, .SoftwareRenderer = true});
  if (!window) GTEST_SKIP() << "No video driver on this machine";
  EXPECT_FALSE(Application::IsHeadless());
  EXPECT_TRUE(RenderPipeline::Current().DrawsPixels());
  EXPECT_EQ(Screen::Width(), static_cast<int>(window->SizeInPixels().x));
  Application::SetTargetFrameRate(0);
  CreateGameObject("Main Camera")->AddComponent<Camera>();
  auto* probe = CreateGameObject("Probe")->AddComponent<QuitProbe>();
  auto path = (std::filesystem::temp_directory_path() / "cannonkeep_window_shot.png").string();
  // A picture left by an earlier run would satisfy the existence check below.
  std::filesystem::remove(path);
  EXPECT_EQ(AppRunner::Run(*window, {.Frames = 3, .Screenshot = path}), 0);
  EXPECT_EQ(probe->Updates, 3);
  EXPECT_EQ(probe->Quits, 1);
  EXPECT_TRUE(std::filesystem::exists(path));
  std::filesystem::remove(path);

  // A quit requested before Run stops it with no update, yet the quit notice still goes out,
  // bringing the count to 2. Run also clears the request.
  Application::Quit();
  EXPECT_EQ(AppRunner::Run(*window, {}), 0);  // ends before its first frame
  EXPECT_EQ(probe->Updates, 3);
  EXPECT_EQ(probe->Quits, 2);
  EXPECT_FALSE(Application::QuitRequested());
  // Closing the window brings back the headless state and a pipeline that draws no pixels.
  window.reset();
  EXPECT_TRUE(Application::IsHeadless());
  EXPECT_FALSE(RenderPipeline::Current().DrawsPixels());
}

TEST_F(WindowTest, WithoutADisplayTheMessagePointsToHeadless) {
  const char* old = std::getenv("SDL_VIDEODRIVER");
  // Copied because setenv may invalidate the pointer that getenv returned.
  std::string saved = old ? old : "";
  // SDL picks its driver when the video subsystem starts, so a running one must be shut down
  // before the new name can count.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
  LogCapture log;
  auto window = Window::Open({.Hidden = true});
  // A variable that was not set before is removed again, not left behind with an empty value.
  if (old) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(window, nullptr);
  EXPECT_TRUE(log.Contains("[Window] No display available"));
  EXPECT_TRUE(log.Contains("--headless"));
  EXPECT_TRUE(Application::IsHeadless());
}

}  // namespace
}  // namespace Engine
