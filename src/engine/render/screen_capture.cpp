#include "engine/render/screen_capture.h"

#include "engine/core/log.h"
#include "engine/render/render_pipeline.h"

namespace Engine {

namespace {
std::string& PendingPath() {
  static std::string path;
  return path;
}

void CaptureNow(Renderer& r) {
  if (PendingPath().empty()) return;
  std::string path = std::move(PendingPath());
  PendingPath().clear();
  Image frame;
  if (!r.ReadPixels(frame)) {
    Log::Error("ScreenCapture", "Cannot read the frame back, no screenshot written to " + path);
    return;
  }
  if (ScreenCapture::SaveImage(frame, path)) Log::Info("ScreenCapture", "Screenshot written to " + path);
}
}  // namespace

void ScreenCapture::Request(std::string path) {
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    RenderPipeline::OnFrameDrawn().Add([](Renderer& r) { CaptureNow(r); });
  }
  PendingPath() = std::move(path);
}

bool ScreenCapture::Pending() { return !PendingPath().empty(); }

}  // namespace Engine
