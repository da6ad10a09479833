/*
 * Rasterises draw calls that arrive in screen pixels, turning them into SDL vertices with y
 * flipped, because SDL counts y from the top. Textures and lines of text become SDL textures on
 * first use and stay in maps, where each use stamps the entry with the current frame number.
 * OnBeginFrame advances that number and regularly drops entries left unused for long. A frame must
 * be read back before Present, and the cached textures must be destroyed before the renderer that
 * made them.
 */
#include "engine/render/sdl/sdl_renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace Engine {

namespace {
// Eviction runs on every 60th frame, so an unused entry goes when it is between 301 and 360 frames
// old.
constexpr long long EVICT_AFTER_FRAMES = 300;

// Clamping comes first, since a value above 1 would wrap around in a byte. 0.5 becomes 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Window* window, SdlRendererDef def) {
  if (!window) {
    Log::Error("SdlRenderer", "No window to draw into");
    return nullptr;
  }
  Uint32 flags = def.Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (def.VSync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
  // Falls back to software when no accelerated renderer can be made. This second try does not ask
  // for vsync.
  if (!r && !def.Software) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    Log::Error("SdlRenderer", std::string("Cannot create an SDL renderer: ") + SDL_GetError());
    return nullptr;
  }
  // This blend mode covers untextured drawing; textures carry their own, set when they are made.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Error("SdlRenderer", "Offscreen size must be positive");
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!r) {
    Log::Error("SdlRenderer", std::string("Cannot create an offscreen renderer: ") + SDL_GetError());
    // On failure no SdlRenderer exists to own the surface, so it is freed here.
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, surface));
}

// The order matters: destroying the renderer also frees its textures, so they go first, and the
// surface goes last because an offscreen renderer draws into it.
SdlRenderer::~SdlRenderer() {
  for (auto& [id, u] : _uploads) {
    if (u.Normal) SDL_DestroyTexture(u.Normal);
    if (u.White) SDL_DestroyTexture(u.White);
  }
  for (auto& [key, t] : _texts)
    if (t.Tex) SDL_DestroyTexture(t.Tex);
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_target) SDL_FreeSurface(_target);
}

Vector2 SdlRenderer::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::OnBeginFrame(const Color& clear) {
  ++_frame;
  // Runs before anything is drawn in this frame, so no texture the frame needs is dropped midway.
  if (_frame % 60 == 0) Evict();
  SDL_Color c = ToSdl(clear);
  // The clear colour's alpha is ignored: the frame starts opaque.
  SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
  SDL_RenderClear(_renderer);
}

void SdlRenderer::Evict() {
  for (auto it = _uploads.begin(); it != _uploads.end();) {
    if (_frame - it->second.LastUsed > EVICT_AFTER_FRAMES) {
      if (it->second.Normal) SDL_DestroyTexture(it->second.Normal);
      if (it->second.White) SDL_DestroyTexture(it->second.White);
      // erase returns the next entry; the old iterator is no longer valid.
      it = _uploads.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = _texts.begin(); it != _texts.end();) {
    if (_frame - it->second.LastUsed > EVICT_AFTER_FRAMES) {
      if (it->second.Tex) SDL_DestroyTexture(it->second.Tex);
      it = _texts.erase(it);
    } else {
      ++it;
    }
  }
}

// Builds a static SDL texture from the image's pixels. With white set, the colours become white
// and the alpha stays, which gives the silhouette used for flashes. The caller owns the result.
SDL_Texture* SdlRenderer::MakeTexture(const Texture& texture, bool white) {
  const Image& img = texture.Pixels();
  int w = img.Width(), h = img.Height();
  SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) {
    Log::Error("SdlRenderer", "Cannot upload texture '" + texture.Name() + "': " + SDL_GetError());
    return nullptr;
  }
  // SDL wants the top row first; images keep the bottom row first.
  std::vector<Rgba8> rows(static_cast<size_t>(w) * h);
  const std::vector<Rgba8>& pixels = img.Pixels();
  for (int y = 0; y < h; ++y) {
    auto from = pixels.begin() + static_cast<std::ptrdiff_t>(y) * w;
    // In an image 4 rows high, row 0 is copied to row 3.
    auto to = rows.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w;
    if (white) std::transform(from, from + w, to, [](Rgba8 p) { return Rgba8{255, 255, 255, p.a}; });
    else std::copy(from, from + w, to);
  }
  SDL_UpdateTexture(t, nullptr, rows.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, texture.Filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return t;
}

// Returns the cached texture for this Uid, making it when needed. The result belongs to the cache
// and must not be destroyed by the caller.
SDL_Texture* SdlRenderer::TextureFor(const Texture& texture, bool white) {
  Upload& u = _uploads[texture.Uid()];
  u.LastUsed = _frame;
  // A changed version makes both variants stale, so both are dropped, though only the one asked
  // for is rebuilt now.
  if (u.Version != texture.Version()) {
    if (u.Normal) SDL_DestroyTexture(u.Normal);
    if (u.White) SDL_DestroyTexture(u.White);
    u.Normal = u.White = nullptr;
    u.Version = texture.Version();
  }
  SDL_Texture*& slot = white ? u.White : u.Normal;
  // A failed upload leaves the slot null, so the next draw tries again.
  if (!slot) slot = MakeTexture(texture, white);
  return slot;
}

void SdlRenderer::Geometry(SDL_Texture* tex, const SDL_Vertex* v, int nv, const int* idx, int ni) {
  if (SDL_RenderGeometry(_renderer, tex, v, nv, idx, ni) != 0) {
    // Static, so the warning appears once for all renderers together and not on every draw.
    static bool warned = false;
    if (!warned) {
      warned = true;
      Log::Warning("SdlRenderer", std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
    }
  }
}

void SdlRenderer::SubmitQuad(const QuadDraw& q) {
  float h = Height();
  float u0 = q.UV.x, u1 = q.UV.x + q.UV.width, v0 = q.UV.y, v1 = q.UV.y + q.UV.height;
  // Flips swap texture coordinates only; the corners stay where the caller put them.
  if (q.FlipX) std::swap(u0, u1);
  if (q.FlipY) std::swap(v0, v1);
  const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  static const int INDICES[6] = {0, 1, 2, 0, 2, 3};
  float flash = Mathf::Clamp01(q.Flash);
  Color tint = q.Tint;
  // Without a texture there is no silhouette to overlay, so the tint itself moves towards white:
  // red 0.2 with flash 0.5 gives 0.6.
  if (!q.Tex && flash > 0) tint = {tint.r + (1 - tint.r) * flash, tint.g + (1 - tint.g) * flash, tint.b + (1 - tint.b) * flash, tint.a};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i)
    v[i] = {{q.Corners[i].x, h - q.Corners[i].y}, ToSdl(tint), {uv[i].x, 1.f - uv[i].y}};
  SDL_Texture* tex = q.Tex ? TextureFor(*q.Tex, false) : nullptr;
  // A null texture would make SDL draw a solid quad, so a failed upload skips the draw instead.
  if (q.Tex && !tex) return;
  Geometry(tex, v, 4, INDICES, 6);
  if (q.Tex && flash > 0) {
    // The white silhouette over the sprite, as opaque as the flash: a lerp towards white.
    SDL_Texture* white = TextureFor(*q.Tex, true);
    if (!white) return;
    // Scaling by the tint's alpha keeps a faded sprite faded while it flashes: alpha 0.5 with
    // flash 0.4 gives an overlay of 0.2.
    for (auto& vert : v) vert.color = ToSdl({1, 1, 1, tint.a * flash});
    Geometry(white, v, 4, INDICES, 6);
  }
}

void SdlRenderer::SubmitGeometry(const Texture* texture, std::span<const Vertex> pixels, std::span<const int> indices) {
  float h = Height();
  // The buffer is a member so that its memory is reused from call to call.
  _verts.resize(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Vertex& p = pixels[i];
    _verts[i] = {{p.Position.x, h - p.Position.y}, ToSdl(p.Tint), {p.UV.x, 1.f - p.UV.y}};
  }
  SDL_Texture* tex = texture ? TextureFor(*texture, false) : nullptr;
  if (texture && !tex) return;
  Geometry(tex, _verts.data(), static_cast<int>(_verts.size()), indices.data(), static_cast<int>(indices.size()));
}

// Draws a line from a cached texture keyed by style, pixel size and text. Text that changes often
// makes a new entry for each value, and Evict reclaims the old ones.
void SdlRenderer::SubmitText(const TextDraw& t) {
  // Fonts open at whole pixel sizes; the rest is made up by scaling below. Size 20.4 uses the
  // 20-pixel font stretched by 1.02.
  int px = std::max(1, static_cast<int>(std::lround(t.Size)));
  auto* font = static_cast<TTF_Font*>(Fonts().NativeFont(t.Style, px));
  if (!font) {
    if (!_warnedNoFont) {
      _warnedNoFont = true;
      Log::Warning("SdlRenderer", "No font available: text is measured but not drawn");
    }
    return;
  }
  auto key = std::make_tuple(static_cast<int>(t.Style), px, std::string(t.Text));
  TextEntry& e = _texts[key];
  e.LastUsed = _frame;
  if (!e.Tex) {
    // Rendered white once; the tint is applied per draw through the vertex colour.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, std::get<2>(key).c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) {
      // No entry without a texture is kept. The reference e is dead after the erase, so the
      // function returns at once.
      _texts.erase(key);
      return;
    }
    e.Tex = SDL_CreateTextureFromSurface(_renderer, s);
    // The size must be copied before the surface is freed, as later draws have only the entry.
    e.Width = s->w;
    e.Height = s->h;
    SDL_FreeSurface(s);
    if (!e.Tex) {
      _texts.erase(key);
      return;
    }
    SDL_SetTextureBlendMode(e.Tex, SDL_BLENDMODE_BLEND);
  }
  float k = t.Size / px;
  float h = Height();
  float x0 = t.TopLeft.x, x1 = x0 + e.Width * k;
  float yTop = h - t.TopLeft.y, yBottom = yTop + e.Height * k;
  SDL_Color c = ToSdl(t.Tint);
  // V runs from 0 at the top here, because the rendered surface already has its top row first,
  // unlike the flipped UVs of quads.
  SDL_Vertex v[4] = {{{x0, yBottom}, c, {0, 1}}, {{x1, yBottom}, c, {1, 1}}, {{x1, yTop}, c, {1, 0}}, {{x0, yTop}, c, {0, 0}}};
  static const int INDICES[6] = {0, 1, 2, 0, 2, 3};
  Geometry(e.Tex, v, 4, INDICES, 6);
}

void SdlRenderer::ApplyClip(const Rect* r) {
  if (!r) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  float h = Height();
  // Edges round outwards so that partly covered pixels stay visible: x 10.3 with width 5.2 clips
  // from 10 to 16.
  int x0 = static_cast<int>(std::floor(r->x)), x1 = static_cast<int>(std::ceil(r->x + r->width));
  // The rectangle's upper edge becomes the smaller y: in a 960-pixel output, y 100 with height 50
  // gives 810 to 860.
  int yTop = static_cast<int>(std::floor(h - (r->y + r->height))), yBottom = static_cast<int>(std::ceil(h - r->y));
  // SDL reads an empty clip as "no clip"; a one-pixel clip outside the output hides everything instead.
  SDL_Rect clip{x0, yTop, std::max(x1 - x0, 0), std::max(yBottom - yTop, 0)};
  if (clip.w == 0 || clip.h == 0) clip = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(_renderer, &clip);
}

bool SdlRenderer::ReadPixels(Image& out) {
  Vector2 size = OutputSize();
  int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  // A failed size query leaves zeros, so it ends here too.
  if (w <= 0 || h <= 0) return false;
  std::vector<Rgba8> rows(static_cast<size_t>(w) * h);
  int rc = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(), w * 4);
  if (rc != 0) {
    Log::Error("SdlRenderer", std::string("Cannot read pixels: ") + SDL_GetError());
    return false;
  }
  out = Image(w, h);
  // SDL delivers the top row first, so row 0 goes to image row h - 1.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.SetPixel(x, h - 1 - y, rows[static_cast<size_t>(y) * w + x]);
  return true;
}

void SdlRenderer::Present() { SDL_RenderPresent(_renderer); }

}  // namespace Engine
