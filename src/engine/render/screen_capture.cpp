/*
 * Takes screenshots in two steps: Request stores a path, and a hook on the pipeline's frame-drawn
 * event reads the next frame back and saves it. The path and the failure flag are statics shared
 * by both steps.
 */
#include "engine/render/screen_capture.h"

#include "engine/core/log.h"
#include "engine/render/render_pipeline.h"

namespace Engine {

namespace {
std::string& PendingPath() {
  static std::string path;
  return path;
}

bool& LastFailed() {
  static bool failed = false;
  return failed;
}

void CaptureNow(Renderer& r) {
  if (PendingPath().empty()) return;
  // Taken out before the read, so a failed capture is not tried again on each later frame.
  std::string path = std::move(PendingPath());
  PendingPath().clear();
  Image frame;
  if (!r.ReadPixels(frame)) {
    Log::Error("ScreenCapture", "Cannot read the frame back, no screenshot written to " + path);
    LastFailed() = true;
    return;
  }
  if (ScreenCapture::SaveImage(frame, path)) Log::Info("ScreenCapture", "Screenshot written to " + path);
  else LastFailed() = true;
}
}  // namespace

void ScreenCapture::Request(std::string path) {
  static bool hooked = false;
  // One hook serves all requests, so listeners do not pile up.
  if (!hooked) {
    hooked = true;
    RenderPipeline::OnFrameDrawn().Add([](Renderer& r) { CaptureNow(r); });
  }
  PendingPath() = std::move(path);
  LastFailed() = false;
}

bool ScreenCapture::Pending() { return !PendingPath().empty(); }

bool ScreenCapture::Failed() { return LastFailed(); }

}  // namespace Engine
