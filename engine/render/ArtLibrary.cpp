#include "engine/render/ArtLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/Palette.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Renderer.h"
#include "platform/BuildSettings.h"
#include "platform/PlatformLog.h"


namespace tidebook {

namespace {

bool EveryPixelOpaque(SDL_Surface& surface) {
  const Uint32 alpha = surface.format->Amask;
  if (alpha == 0) return true;
  if (surface.format->BytesPerPixel != 4 || SDL_LockSurface(&surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface.h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & alpha) != alpha) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(&surface);
  return opaque;
}

std::string ResourceRoot() { return BuildSettings::ResourceFolder(); }

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

constexpr std::string_view kOffSuffix = "_Off";
// "Art/ship/Sloop_1" names assets/art/ship/Sloop_1.svg.
constexpr std::string_view kArtPrefix = "Art/";

}  // namespace

ArtLibrary::ArtLibrary(Renderer& renderer) : renderer_(&renderer) {
  LoadIconSet(DefaultIconSetPath());
  LoadIconMap(DefaultIconMapPath());
}

ArtLibrary::~ArtLibrary() = default;

std::string ArtLibrary::DefaultIconSetPath() {
  return ResourceRoot() + "/assets/vendor/node_modules/@iconify-json/game-icons/icons.json";
}

std::string ArtLibrary::DefaultIconMapPath() { return ResourceRoot() + "/assets/icon_map.json"; }

void ArtLibrary::LoadIconSet(const std::string& path) {
  icon_set_path_ = path;
  icon_set_.reset();
  rasterised_.clear();
}

std::shared_ptr<const ArtLibrary::IconSet> ArtLibrary::ReadIconSet(const std::string& path) {
  static std::map<std::string, std::shared_ptr<const IconSet>> read;
  if (auto found = read.find(path); found != read.end()) return found->second;
  auto set = std::make_shared<IconSet>();
  std::ifstream file(path);
  if (!file) {
    PlatformLog::Error(path + ": cannot read the icon set (run scripts/deps.sh); icons show as placeholders");
  } else {
    try {
      const nlohmann::json json = nlohmann::json::parse(file);
      const int width = json.value("width", 512);
      const int height = json.value("height", 512);
      for (const auto& [name, icon] : json.at("icons").items()) {
        set->icons[name] = IconEntry{icon.at("body").get<std::string>(), icon.value("width", width), icon.value("height", height)};
      }
      if (json.contains("aliases")) {
        for (const auto& [name, alias] : json["aliases"].items()) set->aliases[name] = alias.value("parent", "");
      }
    } catch (const nlohmann::json::exception& failure) {
      set = std::make_shared<IconSet>();
      PlatformLog::Error(path + ": broken icon set: " + failure.what());
    }
  }
  read[path] = set;
  return set;
}

const ArtLibrary::IconSet& ArtLibrary::icons() const {
  if (!icon_set_) icon_set_ = ReadIconSet(icon_set_path_);
  return *icon_set_;
}

void ArtLibrary::LoadIconMap(const std::string& path) {
  map_.clear();
  std::ifstream file(path);
  if (!file) {
    PlatformLog::Error(path + ": cannot read the icon map; pictures show as placeholders");
    return;
  }
  try {
    const nlohmann::json entries = nlohmann::json::parse(file);
    for (const auto& [picture_path, entry] : entries.items()) {
      MapEntry mapped;
      mapped.icon = entry.value("icon", "");
      mapped.generated = entry.value("generated", "");
      mapped.art = entry.value("art", "");
      mapped.tint = Color::FromHex(entry.value("color", "#2B2118"));
      map_[picture_path] = mapped;
    }
  } catch (const nlohmann::json::exception& failure) {
    map_.clear();
    PlatformLog::Error(path + ": broken icon map: " + failure.what());
  }
}

std::string ArtLibrary::ResolveAlias(std::string_view name) const {
  const IconSet& set = icons();
  std::string resolved(name);
  for (int depth = 0; depth < 4 && !set.icons.count(resolved); ++depth) {
    auto alias = set.aliases.find(resolved);
    if (alias == set.aliases.end()) break;
    resolved = alias->second;
  }
  return resolved;
}

bool ArtLibrary::HasIcon(std::string_view name) const { return icons().icons.count(ResolveAlias(name)) > 0; }

TexturePtr ArtLibrary::Icon(std::string_view name, int pixel_size) {
  pixel_size = std::clamp(pixel_size, 8, 1024);
  const std::string resolved = ResolveAlias(name);
  auto icon = icons().icons.find(resolved);
  if (icon == icons().icons.end()) {
    if (reported_missing_.insert(resolved).second) PlatformLog::Warning("no icon named \"" + resolved + "\"");
    return Placeholder(pixel_size);
  }
  auto key = std::make_pair(resolved, pixel_size);
  if (auto found = rasterised_.find(key); found != rasterised_.end()) return found->second;
  TexturePtr texture = Rasterise(icon->second, pixel_size);
  if (!texture) texture = Placeholder(pixel_size);
  rasterised_[key] = texture;
  return texture;
}

TexturePtr ArtLibrary::Rasterise(const IconEntry& entry, int pixel_size) {
  // White silhouettes, so one raster serves every tint.
  const std::string body = ReplaceAll(entry.body, "currentColor", "#ffffff");
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(entry.width) +
                          "\" height=\"" + std::to_string(entry.height) + "\" viewBox=\"0 0 " +
                          std::to_string(entry.width) + " " + std::to_string(entry.height) + "\">" + body + "</svg>";
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const float aspect = static_cast<float>(entry.width) / std::max(1, entry.height);
  const int width = aspect >= 1.0f ? pixel_size : std::max(1, static_cast<int>(pixel_size * aspect));
  const int height = aspect >= 1.0f ? std::max(1, static_cast<int>(pixel_size / aspect)) : pixel_size;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
  SDL_RWclose(stream);
  if (!surface) {
    PlatformLog::Error(std::string("cannot rasterise an icon: ") + IMG_GetError());
    return nullptr;
  }
  TexturePtr texture = Texture::FromSurface(renderer_->native(), surface);
  SDL_FreeSurface(surface);
  return texture;
}

TexturePtr ArtLibrary::Illustration(const std::string& name) {
  if (auto found = illustrations_.find(name); found != illustrations_.end()) return found->second;
  const std::string path = ResourceRoot() + "/assets/art/" + name + ".svg";
  TexturePtr texture;
  if (SDL_Surface* surface = IMG_Load(path.c_str())) {
    texture = Texture::FromSurface(renderer_->native(), surface);
    // A picture with no see-through pixel (a sky) is copied, not blended: the same pixels, faster.
    if (texture && EveryPixelOpaque(*surface)) texture->SetOpaque(true);
    SDL_FreeSurface(surface);
  } else {
    PlatformLog::Error(path + ": cannot draw the illustration: " + IMG_GetError());
  }
  illustrations_[name] = texture;
  return texture;
}

// A dashed frame with a cross: reads as "art missing" at any size.
TexturePtr ArtLibrary::Placeholder(int pixel_size) {
  pixel_size = std::clamp(pixel_size, 8, 1024);
  if (auto found = placeholders_.find(pixel_size); found != placeholders_.end()) return found->second;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixel_size, pixel_size, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, 0x00FFFFFF);
  const int stroke = std::max(2, pixel_size / 14);
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  const int pitch = surface->pitch / 4;
  for (int y = 0; y < pixel_size; ++y) {
    for (int x = 0; x < pixel_size; ++x) {
      const bool frame = x < stroke || y < stroke || x >= pixel_size - stroke || y >= pixel_size - stroke;
      const bool cross = std::abs(x - y) < stroke / 2 + 1 || std::abs(x + y - pixel_size + 1) < stroke / 2 + 1;
      const bool dashed_gap = frame && ((x + y) / (stroke * 3)) % 2 == 1;
      if ((frame && !dashed_gap) || cross) pixels[y * pitch + x] = 0xFFFFFFFF;
    }
  }
  TexturePtr texture = Texture::FromSurface(renderer_->native(), surface);
  SDL_FreeSurface(surface);
  placeholders_[pixel_size] = texture;
  return texture;
}

TexturePtr ArtLibrary::GeneratedTexture(Generated which) {
  if (auto found = generated_.find(which); found != generated_.end()) return found->second;
  SDL_Surface* surface = nullptr;
  switch (which) {
    case Generated::PageLeft: surface = ProceduralArt::Parchment(960, 1080, ProceduralArt::Spine::Right, 11); break;
    case Generated::PageRight: surface = ProceduralArt::Parchment(960, 1080, ProceduralArt::Spine::Left, 12); break;
    case Generated::Card: surface = ProceduralArt::Parchment(512, 512, ProceduralArt::Spine::None, 13); break;
    case Generated::Desk: surface = ProceduralArt::Wood(512, 512, 14); break;
  }
  TexturePtr texture = Texture::FromSurface(renderer_->native(), surface);
  if (surface) SDL_FreeSurface(surface);
  if (texture) texture->SetOpaque(true);
  generated_[which] = texture;
  return texture;
}

void ArtLibrary::MapPicture(const std::string& path, std::string icon, Color tint) {
  map_[path] = MapEntry{std::move(icon), "", "", tint};
}

Picture ArtLibrary::LoadPicture(const std::string& path) {
  auto to_picture = [&](const MapEntry& entry) {
    Picture picture;
    picture.tint = entry.tint;
    if (entry.generated == "page_left") picture.texture = GeneratedTexture(Generated::PageLeft);
    else if (entry.generated == "page_right") picture.texture = GeneratedTexture(Generated::PageRight);
    else if (entry.generated == "card") picture.texture = GeneratedTexture(Generated::Card);
    else if (entry.generated == "desk") picture.texture = GeneratedTexture(Generated::Desk);
    else if (!entry.art.empty()) picture.texture = Illustration(entry.art);
    else picture.icon = entry.icon;
    picture.placeholder = picture.icon.empty() && !picture.texture;
    return picture;
  };
  if (auto found = map_.find(path); found != map_.end()) return to_picture(found->second);
  if (path.starts_with(kArtPrefix)) {
    Picture picture;
    picture.texture = Illustration(path.substr(kArtPrefix.size()));
    picture.placeholder = !picture.texture;
    return picture;
  }
  if (path.size() > kOffSuffix.size() && path.ends_with(kOffSuffix)) {
    if (auto base = map_.find(path.substr(0, path.size() - kOffSuffix.size())); base != map_.end()) {
      Picture picture = to_picture(base->second);
      picture.tint = palette::FadedInk.WithAlpha(0.6f);
      return picture;
    }
  }
  if (!path.starts_with("Textures/")) return {};
  if (reported_missing_.insert(path).second) PlatformLog::Warning("no art for \"" + path + "\"; showing a placeholder");
  Picture placeholder;
  placeholder.placeholder = true;
  placeholder.tint = palette::FadedInk;
  return placeholder;
}

}  // namespace tidebook
