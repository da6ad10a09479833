#pragma once
// The SDL_Renderer back end: quads and triangles through SDL_RenderGeometry,
// textures uploaded on first use and again after Texture::Apply, text through SDL_ttf.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

/// Creation parameters of the SDL back end.
struct SdlRendererDef {
  bool Software = false;  ///< Force the software renderer (golden images, CI).
  bool VSync = false;
};

class SdlRenderer : public Renderer {
 public:
  /// A renderer for the window, or null (logged) when SDL cannot make one. Destroy it before the window.
  static std::unique_ptr<SdlRenderer> Create(SDL_Window* window, SdlRendererDef def = {});
  /// A software renderer drawing into a memory surface of width x height pixels: screenshots
  /// without a window or video driver. Null (logged) for a bad size.
  static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  bool DrawsPixels() const override { return true; }
  Vector2 OutputSize() const override;
  bool ReadPixels(Image& out) override;
  void Present() override;
  /// The SDL renderer, for the window layer (never for game code).
  SDL_Renderer* Native() const { return _renderer; }

 protected:
  void OnBeginFrame(const Color& clear) override;
  void SubmitQuad(const QuadDraw& q) override;
  void SubmitGeometry(const Texture* texture, std::span<const Vertex> pixels, std::span<const int> indices) override;
  void SubmitText(const TextDraw& t) override;
  void ApplyClip(const Rect* screenPixels) override;

 private:
  struct Upload {
    SDL_Texture* Normal = nullptr;
    SDL_Texture* White = nullptr;  // same alpha, white colour: the flash overlay
    unsigned Version = 0;
    long long LastUsed = 0;
  };
  struct TextEntry {
    SDL_Texture* Tex = nullptr;
    int Width = 0, Height = 0;
    long long LastUsed = 0;
  };
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target) : _renderer(renderer), _target(target) {}
  SDL_Texture* TextureFor(const Texture& texture, bool white);
  SDL_Texture* MakeTexture(const Texture& texture, bool white);
  void Evict();
  void Geometry(SDL_Texture* tex, const SDL_Vertex* v, int nv, const int* idx, int ni);
  float Height() const { return OutputSize().y; }

  SDL_Renderer* _renderer = nullptr;
  SDL_Surface* _target = nullptr;  // owned; only for offscreen renderers
  std::map<uint64_t, Upload> _uploads;
  std::map<std::tuple<int, int, std::string>, TextEntry> _texts;
  std::vector<SDL_Vertex> _verts;
  long long _frame = 0;
  bool _warnedNoFont = false;
};

}  // namespace Engine
