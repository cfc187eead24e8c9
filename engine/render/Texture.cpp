/*
 * Owns SDL textures and makes them from surfaces, pixel grids or nothing, returning null when the
 * arguments are unusable or SDL fails. Textures whose pixels are final are marked unchanging, and
 * only those hand out stretched or mirrored copies, which would go stale if the original could
 * still be drawn into or written. Both kinds of copy are rendered by one helper, which borrows the
 * renderer and then puts back its target and clip. Streaming textures are filled between Lock and
 * Unlock.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <string>

#include "platform/PlatformLog.h"

namespace tidebook {

// Takes ownership of the handle, so the same SDL texture must not be given to two objects.
Texture::Texture(SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height) {}

// SDL_DestroyRenderer frees its textures too, so this object must go before its renderer does.
Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

// The surface is only read and remains the caller's to free.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!renderer || !surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (!texture) {
    PlatformLog::Error(std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  auto made = std::make_shared<Texture>(texture, surface->w, surface->h);
  made->unchanging_ = true;
  return made;
}

// Not marked unchanging, since it is made to be drawn into; CopyInto sets the mark itself once its
// drawing is done.
std::shared_ptr<Texture> Texture::CreateTarget(SDL_Renderer* renderer, int width, int height) {
  if (!renderer || width <= 0 || height <= 0) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) {
    PlatformLog::Error(std::string("cannot make a render target: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::make_shared<Texture>(texture, width, height);
}

std::shared_ptr<Texture> Texture::FromPixels(SDL_Renderer* renderer, const PixelGrid& grid) {
  if (!renderer || grid.Empty()) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           grid.width, grid.height);
  // Rows are packed without gaps: a grid 100 pixels wide has a pitch of 400 bytes. If the upload
  // fails, the texture must be destroyed by hand, as no Texture owns it yet.
  if (!texture || SDL_UpdateTexture(texture, nullptr, grid.pixels.data(),
                                    grid.width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
    PlatformLog::Error(std::string("cannot make a texture of pixels: ") + SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  auto made = std::make_shared<Texture>(texture, grid.width, grid.height);
  made->unchanging_ = true;
  return made;
}

// Keeps a single slot. The first request is noted and gets null, the second equal one makes the
// copy, later ones reuse it. Two sizes asked for in turn keep replacing each other and never get a
// copy. The returned pointer lasts only until a different request takes the slot.
const Texture* Texture::Stretched(SDL_Renderer* renderer, int x, int y, int w, int h, int width, int height) const {
  if (!unchanging_ || width <= 0 || height <= 0) return nullptr;
  const Stretch& kept = stretched_;
  if (kept.texture && kept.x == x && kept.y == y && kept.w == w && kept.h == h && kept.texture->width_ == width &&
      kept.texture->height_ == height) {
    return kept.texture.get();
  }
  // A size asked for once (a card growing as it opens) is drawn stretched as before; the copy is
  // made when the same size is asked for again.
  const bool asked_before = !kept.texture && kept.x == x && kept.y == y && kept.w == w && kept.h == h &&
                            kept.width == width && kept.height == height;
  if (!asked_before) {
    stretched_ = Stretch{nullptr, x, y, w, h, width, height};
    return nullptr;
  }
  std::shared_ptr<Texture> copy = CopyInto(renderer, x, y, w, h, width, height, SDL_FLIP_NONE);
  // The noted request stays in place, so the next equal call tries again.
  if (!copy) return nullptr;
  stretched_ = Stretch{std::move(copy), x, y, w, h, width, height};
  return stretched_.texture.get();
}

// Also a single slot: asking for another flip replaces the copy and ends the earlier pointer. Null
// for no flip means there is nothing to copy.
const Texture* Texture::Mirrored(SDL_Renderer* renderer, int flip) const {
  if (!unchanging_ || flip == SDL_FLIP_NONE) return nullptr;
  if (mirrored_ && mirrored_flip_ == flip) return mirrored_.get();
  std::shared_ptr<Texture> copy = CopyInto(renderer, 0, 0, width_, height_, width_, height_, flip);
  if (!copy) return nullptr;
  mirrored_ = std::move(copy);
  mirrored_flip_ = flip;
  return mirrored_.get();
}

std::shared_ptr<Texture> Texture::CopyInto(SDL_Renderer* renderer, int x, int y, int w, int h, int width, int height,
                                           int flip) const {
  std::shared_ptr<Texture> target = CreateTarget(renderer, width, height);
  if (!target) return nullptr;
  SDL_Texture* const previous_target = SDL_GetRenderTarget(renderer);
  SDL_Rect previous_clip;
  // Read before the target is switched and set again only after it is switched back, because the
  // clip belongs to the target in use.
  SDL_RenderGetClipRect(renderer, &previous_clip);
  // An empty clip and no clip give the same rectangle, so the flag is needed to restore the right
  // one.
  const bool clipped = SDL_RenderIsClipEnabled(renderer);
  SDL_SetRenderTarget(renderer, target->native());
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(texture_, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture_, &a);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture_, &mode);
  // Neutral while copying, or the tint would be baked in and applied again on drawing: 128 of 255
  // would come out near 64.
  SDL_SetTextureColorMod(texture_, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture_, 255);
  // Copies colour and alpha as they are. Blending onto the clear target would already multiply
  // colour by alpha, and drawing the copy would do so a second time.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  const SDL_Rect source{x, y, w, h};
  const bool drawn = SDL_RenderCopyEx(renderer, texture_, &source, nullptr, 0.0, nullptr,
                                      static_cast<SDL_RendererFlip>(flip)) == 0;
  SDL_SetTextureColorMod(texture_, r, g, b);
  SDL_SetTextureAlphaMod(texture_, a);
  SDL_SetTextureBlendMode(texture_, mode);
  SDL_SetRenderTarget(renderer, previous_target);
  SDL_RenderSetClipRect(renderer, clipped ? &previous_clip : nullptr);
  // Checked only now, so that a failed copy still leaves the renderer and this texture as they
  // were set before.
  if (!drawn) return nullptr;
  target->opaque_ = opaque_;
  // Never drawn into again: it may be stretched or turned over in its turn.
  target->unchanging_ = true;
  return target;
}

// Left without the unchanging mark because its pixels are rewritten through Lock.
std::shared_ptr<Texture> Texture::CreateStreaming(SDL_Renderer* renderer, int width, int height) {
  if (!renderer || width <= 0 || height <= 0) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!texture) {
    PlatformLog::Error(std::string("cannot make a streaming texture: ") + SDL_GetError());
    return nullptr;
  }
  return std::make_shared<Texture>(texture, width, height);
}

// The pitch is returned in pixels, not bytes: a row of 448 bytes gives 112, even if the texture is
// 100 wide, so step rows by pitch. On failure pitch is untouched. SDL does not promise the old
// pixels in the locked memory, so write all of them.
std::uint32_t* Texture::Lock(int& pitch) {
  void* pixels = nullptr;
  int bytes_per_row = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &bytes_per_row) != 0) return nullptr;
  pitch = bytes_per_row / static_cast<int>(sizeof(std::uint32_t));
  return static_cast<std::uint32_t*>(pixels);
}

// Needed after each successful Lock and before drawing, as this is what hands the written pixels
// over to SDL.
void Texture::Unlock() { SDL_UnlockTexture(texture_); }

}  // namespace tidebook
