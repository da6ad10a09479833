// The window over SDL2: creation, its renderer, and the event pump.
#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/sdl/sdl_input_source.h"
#include "engine/platform/window.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screen.h"
#include "engine/render/sdl/sdl_renderer.h"

namespace Engine {

// Holds the SDL side of a window and keeps the engine's global state in line with it. Open creates
// the SDL window and renderer, then hands the renderer to RenderPipeline and shares the input
// source with Input. PumpEvents runs once per frame: it offers each SDL event to the input source,
// gathers quit, pause and resume flags for the caller, commits the input batch and applies changed
// sleep and text-input wishes. The destructor undoes the registrations, and the renderer must go
// before the SDL window it draws to.
struct Window::Impl {
  SDL_Window* Sdl = nullptr;
  SDL_Renderer* Native = nullptr;  // owned by the SdlRenderer in the pipeline
  std::shared_ptr<SdlInputSource> InputSource;
  // The value last passed on to SDL, so ApplySleep acts only on a change. Starting from the system
  // setting leaves the screen saver state alone until something else is asked for.
  int AppliedSleep = Application::SYSTEM_SETTING;

  // Screen gets pixels and the input source gets points. The two can differ on high-density
  // displays, and mouse scaling divides one by the other, so they are updated together.
  void SyncSizes() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(Native, &pw, &ph);
    SDL_GetWindowSize(Sdl, &ww, &wh);
    Screen::SetSize(pw, ph);
    InputSource->SetWindowSize(ww, wh);
  }
  // SDL starts taking text on desktops by itself; a phone needs the call to show its keyboard.
  void ApplyTextInput() {
    bool wanted = Input::WantsTextInput();
    // Compares with SDL's own state and not a remembered one, because SDL can start text input
    // without being asked here.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted) SDL_StartTextInput();
    else SDL_StopTextInput();
  }
  void ApplySleep() {
    int wanted = Application::SleepTimeout();
    if (wanted == AppliedSleep) return;
    AppliedSleep = wanted;
    if (wanted == Application::NEVER_SLEEP) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
  }
};

namespace {
bool HasDisplay() {
  // SDL counts subsystem initialisations, so one that is already up is not initialised again.
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
  if (!Application::IsHeadless()) {
    Log::Error("Window", "A window is already open");
    return nullptr;
  }
  // The input source sets SDL's touch and mouse hints, which must precede the video system.
  auto input = std::make_shared<SdlInputSource>();
  if (!HasDisplay()) {
    Log::Error("Window", std::string("No display available (") + SDL_GetError() +
                             "). Run with --headless to play without a window.");
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (settings.Resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.HighDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.Hidden) flags = (flags & ~SDL_WINDOW_SHOWN) | SDL_WINDOW_HIDDEN;
  SDL_Window* sdl = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     settings.Width, settings.Height, flags);
  if (!sdl) {
    Log::Error("Window", std::string("Cannot open a window (") + SDL_GetError() +
                             "). Run with --headless to play without a window.");
    return nullptr;
  }
  auto renderer = SdlRenderer::Create(sdl, {.Software = settings.SoftwareRenderer, .VSync = settings.VSync});
  if (!renderer) {
    // No Window object owns the SDL window yet, so it has to be destroyed by hand here.
    SDL_DestroyWindow(sdl);
    Log::Error("Window", "No renderer for the window. Run with --headless to play without a window.");
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->Sdl = sdl;
  // Must be read before the renderer is moved into the pipeline below, which leaves this pointer
  // null.
  impl->Native = renderer->Native();
  impl->InputSource = input;
  RenderPipeline::SetRenderer(std::move(renderer));
  // Registration waits until the steps that can return early are behind, so a failed Open leaves
  // no renderer or input source registered.
  Input::AddSource(input);
  Input::SetMouseActsAsTouch(settings.MouseActsAsTouch);
  float ddpi = 0;
  // If SDL cannot tell the density, Screen keeps the value it had.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(sdl), &ddpi, nullptr, nullptr) == 0) Screen::SetDpi(ddpi);
  impl->SyncSizes();
  impl->ApplySleep();
  impl->ApplyTextInput();
  Application::_hasWindow = true;
  Log::Info("Window", "Opened " + std::to_string(Screen::Width()) + " x " + std::to_string(Screen::Height()) +
                          " pixels");
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

Window::~Window() {
  // _impl still shares ownership, so the source stays alive while it is being removed.
  Input::RemoveSource(_impl->InputSource.get());
  // The renderer belongs to the window: it goes first.
  RenderPipeline::SetRenderer(nullptr);
  SDL_DestroyWindow(_impl->Sdl);
  Screen::ResetToDefault();
  // The screen saver setting outlasts the window, so a block applied by this one is lifted here.
  if (_impl->AppliedSleep == Application::NEVER_SLEEP) SDL_EnableScreenSaver();
  Application::_hasWindow = false;
}

WindowEvents Window::PumpEvents() {
  WindowEvents out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // The result is ignored because both sides may need the same event: going to the background
    // cancels fingers here and also sets the pause flag below.
    _impl->InputSource->HandleEvent(e);
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        out.Quit = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        out.Paused = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        out.Resumed = true;
        break;
      case SDL_WINDOWEVENT:
        // Sizes change in the middle of the batch, so input events after a resize are converted
        // with the new size and earlier ones keep the old.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) _impl->SyncSizes();
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) out.Paused = true;
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) out.Resumed = true;
        break;
      default:
        break;
    }
  }
  // Committed only once the queue is drained, so the next sample sees the whole batch.
  _impl->InputSource->Commit();
  // Sleep and text-input wishes changed during a frame reach SDL here, at the next pump.
  _impl->ApplySleep();
  _impl->ApplyTextInput();
  if (out.Paused) Application::_paused = true;
  if (out.Resumed) Application::_paused = false;
  return out;
}

// Asks SDL at each call, while SizeInPixels returns what the last SyncSizes stored in Screen.
Vector2 Window::SizeInPoints() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(_impl->Sdl, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 Window::SizeInPixels() const { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(_impl->Sdl, title.c_str()); }

}  // namespace Engine
