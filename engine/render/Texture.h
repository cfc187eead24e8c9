#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/PixelGrid.h"

struct SDL_Texture;
struct SDL_Surface;
struct SDL_Renderer;

namespace tidebook {

// An owned SDL texture with its pixel size. Textures are shared through TexturePtr by the caches
// that make them; a view keeps the pointer it draws.
class Texture {
 public:
  Texture(SDL_Texture* texture, int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  // Uploads the surface (any pixel format) with alpha blending on. None when SDL refuses.
  static std::shared_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
  // A texture that can be drawn into (Renderer::BeginTarget) and then drawn itself.
  static std::shared_ptr<Texture> CreateTarget(SDL_Renderer* renderer, int width, int height);
  // A texture holding these pixels, blended by their alpha.
  static std::shared_ptr<Texture> FromPixels(SDL_Renderer* renderer, const PixelGrid& grid);
  // A texture whose ARGB8888 pixels are written on the CPU between Lock and Unlock.
  static std::shared_ptr<Texture> CreateStreaming(SDL_Renderer* renderer, int width, int height);

  // Streaming textures only: the pixels to write and their pitch in pixels, or null.
  std::uint32_t* Lock(int& pitch);
  void Unlock();

  SDL_Texture* native() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Every pixel fully opaque (generated paper and wood): drawn without blending when untinted
  // in alpha, which the software renderer does several times faster.
  bool opaque() const { return opaque_; }
  void SetOpaque(bool opaque) { opaque_ = opaque; }

  // Made once from a surface or pixels and never drawn into or written again.
  bool unchanging() const { return unchanging_; }
  // This texture's part (x, y, w, h in its pixels) stretched to width x height, made once and
  // kept beside it for the next frame asking the same: the software renderer blends a
  // stretched copy several times slower than a plain one. Unchanging textures only; none when
  // SDL cannot make it.
  const Texture* Stretched(SDL_Renderer* renderer, int x, int y, int w, int h, int width, int height) const;
  // This texture turned over (an SDL_RendererFlip), made once and kept beside it: the software
  // renderer turns the whole texture over for every copy, however little of it a clip lets
  // through. Unchanging textures only; none when SDL cannot make it.
  const Texture* Mirrored(SDL_Renderer* renderer, int flip) const;

 private:
  // A new unchanging texture of width x height holding the source part of this one, turned by
  // flip, drawn as it is (alpha and all).
  std::shared_ptr<Texture> CopyInto(SDL_Renderer* renderer, int x, int y, int w, int h, int width, int height,
                                    int flip) const;

  SDL_Texture* texture_;
  int width_;
  int height_;
  bool opaque_ = false;
  bool unchanging_ = false;
  struct Stretch {
    std::shared_ptr<Texture> texture;
    int x = 0, y = 0, w = 0, h = 0;
    int width = 0, height = 0;
  };
  mutable Stretch stretched_;
  mutable std::shared_ptr<Texture> mirrored_;
  mutable int mirrored_flip_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace tidebook
