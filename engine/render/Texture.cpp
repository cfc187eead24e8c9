#include "engine/render/Texture.h"

#include <SDL.h>

#include <string>

#include "platform/PlatformLog.h"

namespace tidebook {

Texture::Texture(SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height) {}

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!renderer || !surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (!texture) {
    PlatformLog::Error(std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::make_shared<Texture>(texture, surface->w, surface->h);
}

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
  if (!texture || SDL_UpdateTexture(texture, nullptr, grid.pixels.data(),
                                    grid.width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
    PlatformLog::Error(std::string("cannot make a texture of pixels: ") + SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::make_shared<Texture>(texture, grid.width, grid.height);
}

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

std::uint32_t* Texture::Lock(int& pitch) {
  void* pixels = nullptr;
  int bytes_per_row = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &bytes_per_row) != 0) return nullptr;
  pitch = bytes_per_row / static_cast<int>(sizeof(std::uint32_t));
  return static_cast<std::uint32_t*>(pixels);
}

void Texture::Unlock() { SDL_UnlockTexture(texture_); }

}  // namespace tidebook
