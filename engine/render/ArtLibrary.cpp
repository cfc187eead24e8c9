/*
 * Turns picture names and paths into textures and keeps them, so that asking again on every frame
 * is a map lookup. LoadPicture resolves a path through the icon map and ends in a generated sheet,
 * an SVG drawing, or an icon name that is rasterised later through Icon or TintedIcon. Surfaces
 * are made on the CPU, handed to Texture::FromSurface and freed here. Background threads produce
 * only surfaces and the icon index; the caches and the renderer are left to the calling thread, so
 * making textures needs a renderer to be set first.
 */
#include "engine/render/ArtLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/render/Palette.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Renderer.h"
#include "platform/BuildSettings.h"
#include "platform/PlatformLog.h"


namespace tidebook {

namespace {

// Each channel times the tint's, in whole numbers as software rendering's tinted copy does it.
void TintPixels(SDL_Surface& surface, Color tint) {
  // Rows are read as 32-bit ARGB words, so the surface must already be in ARGB8888; Rasterise
  // converts it before calling. Division rounds down: a channel of 128 under a tint of 100 gives
  // 12800 / 255 = 50, while a full 255 gives the tint's value exactly.
  SDL_LockSurface(&surface);
  for (int y = 0; y < surface.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      const std::uint32_t pixel = row[x];
      const std::uint32_t a = (pixel >> 24) * tint.a / 255;
      const std::uint32_t r = ((pixel >> 16) & 0xFF) * tint.r / 255;
      const std::uint32_t g = ((pixel >> 8) & 0xFF) * tint.g / 255;
      const std::uint32_t b = (pixel & 0xFF) * tint.b / 255;
      row[x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
  SDL_UnlockSurface(&surface);
}


// Decides whether a picture may be drawn without blending, so a doubtful case answers false: a
// pixel layout with alpha that is not four bytes wide, or a surface that cannot be locked. A
// format without an alpha mask has nothing to see through and answers true at once.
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

// The width and height an SVG file gives itself, in canvas units.
bool DrawnSize(const std::string& svg, int& width, int& height) {
  const std::size_t tag = svg.find("<svg");
  if (tag == std::string::npos) return false;
  // The search stays inside the opening tag, so the sizes of shapes further down are not taken for
  // the drawing's own.
  const std::size_t tag_end = svg.find('>', tag);
  const std::string_view head = std::string_view(svg).substr(tag, tag_end == std::string::npos ? std::string::npos : tag_end - tag);
  auto attribute = [&head](std::string_view name) {
    // The leading space keeps "stroke-width" from matching "width". The value starts after the
    // space, the name, the equals sign and the quote, hence the name's length plus 3. atoi stops
    // at the first character that is no digit, so "960px" reads as 960, and a missing attribute
    // counts as 0, which makes DrawnSize fail.
    const std::size_t at = head.find(std::string(" ") + std::string(name) + "=\"");
    return at == std::string::npos ? 0 : std::atoi(std::string(head.substr(at + name.size() + 3, 12)).c_str());
  };
  width = attribute("width");
  height = attribute("height");
  return width > 0 && height > 0;
}

// The search resumes behind the inserted text, so a replacement that contains the searched word is
// not replaced again. The searched word must not be empty, as an empty one matches everywhere.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

constexpr std::string_view kOffSuffix = "_Off";
// What the icons kept rasterised may take together.
constexpr std::size_t kIconBytes = 8u << 20;
// A page of the open book on the canvas.
constexpr int kPageWidth = 960;
constexpr int kPageHeight = 1080;
// "Art/ship/Sloop_1" names assets/art/ship/Sloop_1.svg.
constexpr std::string_view kArtPrefix = "Art/";

}  // namespace

ArtLibrary::ArtLibrary(Renderer& renderer) : ArtLibrary() { renderer_ = &renderer; }

// The icon map is parsed here at once, but the icon set only has its path noted, which leaves
// PrepareInBackground free to read it on a thread.
ArtLibrary::ArtLibrary() {
  LoadIconSet(DefaultIconSetPath());
  LoadIconMap(DefaultIconMapPath());
}

ArtLibrary::~ArtLibrary() {
  // The worker looks at the flag before each picture: the one in progress is finished, the rest
  // are answered with null. Every promise is therefore kept by the time the join returns, and the
  // get calls below cannot block. The join must also come first because the worker reads a member
  // of this object.
  stop_preparing_ = true;
  if (preparer_.joinable()) preparer_.join();
  if (icon_reader_.joinable()) icon_reader_.join();
  // Only pictures that GeneratedTexture never collected are still listed here, so their surfaces
  // have no other owner.
  for (auto& [which, surface] : preparing_) {
    if (SDL_Surface* made = surface.get()) SDL_FreeSurface(made);
  }
}

void ArtLibrary::PrepareInBackground(std::vector<Generated> order, float page_scale) {
  // A thread stays joinable after its work is done until it is joined, which happens only in the
  // destructor, so this also turns away a call made long after the first.
  if (preparer_.joinable()) return;
  std::vector<std::pair<Generated, std::promise<SDL_Surface*>>> jobs;
  for (Generated which : order) {
    // A picture listed twice in the order is queued once, since its first mention has already put
    // it into preparing_.
    if (generated_.contains(which) || preparing_.contains(which)) continue;
    jobs.emplace_back(which, std::promise<SDL_Surface*>{});
    // The futures are registered before the worker starts, so GeneratedTexture finds an entry to
    // wait on however early it is called. The worker itself touches only the promises it owns, and
    // preparing_ needs no lock.
    preparing_.emplace(which, jobs.back().second.get_future());
  }
  // The icon set is wanted by the first frame's emblem.
  icon_reader_ = std::thread([path = icon_set_path_] { IconIndex::Shared(path); });
  page_scale = std::clamp(page_scale, 0.25f, 1.0f);
  preparer_ = std::thread([this, page_scale, jobs = std::move(jobs)]() mutable {
    for (auto& [which, made] : jobs) made.set_value(stop_preparing_ ? nullptr : MakeGenerated(which, page_scale));
  });
}

// Static and free of shared state, which is what lets the worker and the calling thread both use
// it. The caller owns the surface. A page at scale 0.5 comes out at 480 by 540; the card and the
// desk ignore the scale.
SDL_Surface* ArtLibrary::MakeGenerated(Generated which, float page_scale) {
  const int page_w = static_cast<int>(std::lround(kPageWidth * page_scale));
  const int page_h = static_cast<int>(std::lround(kPageHeight * page_scale));
  switch (which) {
    case Generated::PageLeft: return ProceduralArt::Parchment(page_w, page_h, ProceduralArt::Spine::Right, 11, page_scale);
    case Generated::PageRight: return ProceduralArt::Parchment(page_w, page_h, ProceduralArt::Spine::Left, 12, page_scale);
    case Generated::Card: return ProceduralArt::Parchment(512, 512, ProceduralArt::Spine::None, 13);
    case Generated::Desk: return ProceduralArt::Wood(512, 512, 14);
  }
  return nullptr;
}

std::string ArtLibrary::DefaultIconSetPath() {
  return ResourceRoot() + "/assets/vendor/node_modules/@iconify-json/game-icons/icons.json";
}

std::string ArtLibrary::DefaultIconMapPath() { return ResourceRoot() + "/assets/icon_map.json"; }

void ArtLibrary::LoadIconSet(const std::string& path) {
  icon_set_path_ = path;
  // Cached icons are keyed by name, size and tint, not by the set they came from, so they must go
  // when the set changes. The map, the recency list and the byte count describe the same icons and
  // are emptied together.
  icon_set_.reset();
  rasterised_.clear();
  icon_recency_.clear();
  icon_bytes_ = 0;
}

const IconIndex& ArtLibrary::icons() const {
  // Reading is put off to the first lookup, which is why the pointer is mutable. If the background
  // reader was started for the same path, this asks for the same shared index.
  if (!icon_set_) icon_set_ = IconIndex::Shared(icon_set_path_);
  return *icon_set_;
}

void ArtLibrary::LoadIconMap(const std::string& path) {
  // Cleared before the file is opened, so a failed load leaves an empty map and not the entries of
  // an earlier file.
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
    // Entries ahead of the faulty one were already stored; dropping them makes a broken file count
    // as a whole, not as half a map.
    map_.clear();
    PlatformLog::Error(path + ": broken icon map: " + failure.what());
  }
}

bool ArtLibrary::HasIcon(std::string_view name) const { return icons().Contains(icons().Resolve(name)); }

TexturePtr ArtLibrary::Icon(std::string_view name, int pixel_size) {
  // Clamped before the key is built, so requests for 3 and 8 pixels share one raster.
  pixel_size = std::clamp(pixel_size, 8, 1024);
  const std::string resolved = icons().Resolve(name);
  if (!icons().Contains(resolved)) {
    // The set remembers names already reported, so an icon missing on every frame is logged once.
    if (reported_missing_.insert(resolved).second) PlatformLog::Warning("no icon named \"" + resolved + "\"");
    return Placeholder(pixel_size);
  }
  IconKey key{resolved, pixel_size, colors::White.Packed()};
  if (auto found = rasterised_.find(key); found != rasterised_.end()) {
    // Splicing moves the list node to the front without copying it, and the iterator stored in the
    // map stays valid.
    icon_recency_.splice(icon_recency_.begin(), icon_recency_, found->second.second);
    return found->second.first;
  }
  const std::optional<IconIndex::Icon> icon = icons().Load(resolved);
  TexturePtr texture = icon ? Rasterise(*icon, pixel_size) : nullptr;
  // The placeholder is kept under the icon's own key, so an icon that fails to rasterise is not
  // tried again while that entry lasts.
  if (!texture) texture = Placeholder(pixel_size);
  KeepIcon(key, texture);
  return texture;
}

TexturePtr ArtLibrary::TintedIcon(std::string_view name, int pixel_size, Color tint) {
  pixel_size = std::clamp(pixel_size, 8, 1024);
  const std::string resolved = icons().Resolve(name);
  // Unlike Icon, this returns null quietly for an unknown name, leaving the warning and the
  // placeholder to the plain icon the caller falls back to.
  if (!icons().Contains(resolved)) return nullptr;
  // A white tint gives the very key Icon uses, so both share that raster.
  IconKey key{resolved, pixel_size, tint.Packed()};
  if (auto found = rasterised_.find(key); found != rasterised_.end()) {
    icon_recency_.splice(icon_recency_.begin(), icon_recency_, found->second.second);
    return found->second.first;
  }
  const std::optional<IconIndex::Icon> icon = icons().Load(resolved);
  TexturePtr texture = icon ? Rasterise(*icon, pixel_size, tint) : nullptr;
  // Only a success is kept; a failed tint is tried again on the next call.
  if (texture) KeepIcon(key, texture);
  return texture;
}

// The key must not be in the cache yet, or its bytes would count twice and the list would hold it
// twice; both callers come here only after a failed lookup. Sizes are reckoned at four bytes a
// pixel: a 256 by 256 icon takes 262144 bytes, so 32 of them fill the budget exactly and the next
// one pushes out the oldest.
void ArtLibrary::KeepIcon(const IconKey& key, TexturePtr texture) {
  auto bytes = [](const TexturePtr& kept) {
    return kept ? static_cast<std::size_t>(kept->width()) * kept->height() * 4 : 0;
  };
  icon_recency_.push_front(key);
  icon_bytes_ += bytes(texture);
  rasterised_[key] = {std::move(texture), icon_recency_.begin()};
  // A view keeps the texture it draws: letting go here only frees what nothing shows.
  while (rasterised_.size() > 1 && icon_bytes_ > kIconBytes) {
    const auto oldest = rasterised_.find(icon_recency_.back());
    icon_bytes_ -= bytes(oldest->second.first);
    rasterised_.erase(oldest);
    icon_recency_.pop_back();
  }
}

TexturePtr ArtLibrary::Rasterise(const IconIndex::Icon& entry, int pixel_size, Color tint) {
  // White silhouettes, so one raster serves every tint.
  const std::string body = ReplaceAll(entry.body, "currentColor", "#ffffff");
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(entry.width) +
                          "\" height=\"" + std::to_string(entry.height) + "\" viewBox=\"0 0 " +
                          std::to_string(entry.width) + " " + std::to_string(entry.height) + "\">" + body + "</svg>";
  // The stream reads the string's memory without copying it, so the string has to live until the
  // stream is closed.
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const float aspect = static_cast<float>(entry.width) / std::max(1, entry.height);
  // The longer side gets the asked size and the other follows the shape: a 512 by 256 icon at 64
  // becomes 64 by 32. The lower bound of 1 keeps a very thin icon from losing a side altogether.
  const int width = aspect >= 1.0f ? pixel_size : std::max(1, static_cast<int>(pixel_size * aspect));
  const int height = aspect >= 1.0f ? std::max(1, static_cast<int>(pixel_size / aspect)) : pixel_size;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
  SDL_RWclose(stream);
  if (surface && tint != colors::White) {
    // TintPixels needs this pixel layout. The original is freed whether or not the conversion
    // worked, and a null result falls through to the error below.
    SDL_Surface* tinted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = tinted;
    if (surface) TintPixels(*surface, tint);
  }
  if (!surface) {
    PlatformLog::Error(std::string("cannot rasterise an icon: ") + IMG_GetError());
    return nullptr;
  }
  TexturePtr texture = Texture::FromSurface(renderer_->native(), surface);
  SDL_FreeSurface(surface);
  return texture;
}

TexturePtr ArtLibrary::Illustration(const std::string& name) {
  // Like a page, a drawing is rasterised at the pixels it is shown at, never above its size,
  // and made again only when a larger one is wanted.
  const float scale = std::clamp(renderer_->PixelScale(), 0.25f, 1.0f);
  if (auto found = illustrations_.find(name); found != illustrations_.end()) {
    const Drawing& drawing = found->second;
    // A null texture is returned as well, so a drawing that failed is neither loaded nor logged
    // again. For a drawing 400 wide, a copy made at scale 0.5 has 200 pixels and serves smaller
    // windows, but scale 1 asks for 400 and makes it anew.
    if (!drawing.texture || drawing.texture->width() >= std::lround(drawing.width * scale)) return drawing.texture;
  }
  const std::string path = ResourceRoot() + "/assets/art/" + name + ".svg";
  Drawing drawing;
  SDL_Surface* surface = nullptr;
  int width = 0, height = 0;
  std::string text;
  if (std::ifstream file{path, std::ios::binary}) text.assign(std::istreambuf_iterator<char>(file), {});
  // An unreadable file leaves the text empty, so DrawnSize fails and IMG_Load below sets the error
  // that is logged. Full scale and drawings that state no size take that branch too.
  if (scale < 1.0f && DrawnSize(text, width, height)) {
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    surface = IMG_LoadSizedSVG_RW(stream, std::max(1, static_cast<int>(std::lround(width * scale))),
                                  std::max(1, static_cast<int>(std::lround(height * scale))));
    SDL_RWclose(stream);
  } else {
    surface = IMG_Load(path.c_str());
    // Loaded at its own size, so the surface's width is the drawing's width in canvas units, the
    // figure later calls scale.
    if (surface) width = surface->w;
  }
  if (surface) {
    drawing.texture = Texture::FromSurface(renderer_->native(), surface);
    // A picture with no see-through pixel (a sky) is copied, not blended: the same pixels, faster.
    if (drawing.texture && EveryPixelOpaque(*surface)) drawing.texture->SetOpaque(true);
    drawing.width = width;
    SDL_FreeSurface(surface);
  } else {
    PlatformLog::Error(path + ": cannot draw the illustration: " + IMG_GetError());
  }
  illustrations_[name] = drawing;
  return drawing.texture;
}

Color ArtLibrary::Shaded(Color colour, Color shade) {
  const auto through = [&shade](std::uint8_t channel, std::uint8_t over) {
    // A weighted mean of the two colours; adding 127 rounds to nearest. Channel 100 under black
    // with alpha 128 gives (12700 + 127) / 255 = 50, where plain division would give 49. The sum
    // cannot exceed 255 * 255 + 127, so the result fits a byte.
    return static_cast<std::uint8_t>((channel * (255 - shade.a) + over * shade.a + 127) / 255);
  };
  return Color{through(colour.r, shade.r), through(colour.g, shade.g), through(colour.b, shade.b), colour.a};
}

TexturePtr ArtLibrary::ShadedTexture(const TexturePtr& picture, Color multiply, Color shade) {
  if (!picture || !renderer_) return nullptr;
  const ShadedKey key{picture.get(), multiply.Packed(), shade.Packed()};
  // The key holds a bare address, which a new texture may take over once the old one is gone.
  // Comparing the locked pointer makes sure the copy belongs to this very picture.
  if (auto found = shaded_.find(key); found != shaded_.end() && found->second.picture.lock() == picture) {
    return found->second.copy;
  }
  // Copies of vanished pictures are swept out only on a miss, so a hit costs no walk through the
  // map.
  std::erase_if(shaded_, [](const auto& entry) { return entry.second.picture.expired(); });
  // The picture's own pixels, copied as they are (alpha and all) and read back.
  SDL_Renderer* native = renderer_->native();
  PixelGrid pixels;
  TexturePtr target = Texture::CreateTarget(native, picture->width(), picture->height());
  if (target) {
    renderer_->BeginTarget(*target);
    renderer_->Clear(Color{0, 0, 0, 0});
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(picture->native(), &mode);
    // Full modulation and no blending bring the pixels over unchanged; a tint left from earlier
    // drawing would otherwise be baked into the copy. The blend mode is saved first and put back,
    // since the picture is still drawn elsewhere.
    SDL_SetTextureColorMod(picture->native(), 255, 255, 255);
    SDL_SetTextureAlphaMod(picture->native(), 255);
    SDL_SetTextureBlendMode(picture->native(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(native, picture->native(), nullptr, nullptr);
    SDL_SetTextureBlendMode(picture->native(), mode);
    renderer_->EndTarget();
    renderer_->ReadPixels(*target, pixels);
  }
  TexturePtr copy;
  // The grid stays empty when the target could not be made or read, and the copy then stays null.
  if (!pixels.Empty()) {
    for (std::uint32_t& pixel : pixels.pixels) {
      // Multiplying comes before shading, and only the colours are multiplied: the alpha of
      // multiply is not used. A channel of 200 times 128 gives 100.
      const Color own{static_cast<std::uint8_t>((pixel >> 16 & 0xFF) * multiply.r / 255),
                      static_cast<std::uint8_t>((pixel >> 8 & 0xFF) * multiply.g / 255),
                      static_cast<std::uint8_t>((pixel & 0xFF) * multiply.b / 255), static_cast<std::uint8_t>(pixel >> 24)};
      const Color seen = Shaded(own, shade);
      pixel = static_cast<std::uint32_t>(seen.a) << 24 | static_cast<std::uint32_t>(seen.r) << 16 |
              static_cast<std::uint32_t>(seen.g) << 8 | seen.b;
    }
    copy = Texture::FromPixels(native, pixels);
  }
  if (copy) {
    // Alpha went through untouched, so what held for the picture's opacity holds for the copy.
    copy->SetOpaque(picture->opaque());
  } else {
    PlatformLog::Error(std::string("cannot shade a picture, it is drawn unshaded: ") + SDL_GetError());
  }
  // A failure is kept too: it is not tried again on every frame.
  shaded_[key] = ShadedCopy{picture, copy};
  return copy;
}

// A dashed frame with a cross: reads as "art missing" at any size.
TexturePtr ArtLibrary::Placeholder(int pixel_size) {
  pixel_size = std::clamp(pixel_size, 8, 1024);
  if (auto found = placeholders_.find(pixel_size); found != placeholders_.end()) return found->second;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixel_size, pixel_size, 32, SDL_PIXELFORMAT_ARGB8888);
  // White with zero alpha: clear to look through, yet of the same colour as the strokes.
  SDL_FillRect(surface, nullptr, 0x00FFFFFF);
  const int stroke = std::max(2, pixel_size / 14);
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  // The surface counts its pitch in bytes, while the pixels are indexed as 32-bit words.
  const int pitch = surface->pitch / 4;
  for (int y = 0; y < pixel_size; ++y) {
    for (int x = 0; x < pixel_size; ++x) {
      const bool frame = x < stroke || y < stroke || x >= pixel_size - stroke || y >= pixel_size - stroke;
      const bool cross = std::abs(x - y) < stroke / 2 + 1 || std::abs(x + y - pixel_size + 1) < stroke / 2 + 1;
      // Dashes and gaps are each three strokes long, counted along x + y. At 56 pixels the stroke
      // is 4, so sums 0 to 11 are drawn and 12 to 23 left out. The cross is drawn even where it
      // meets a gap.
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
  const bool page = which == Generated::PageLeft || which == Generated::PageRight;
  // A page is made at the pixels it is shown at (never more than its canvas size), so a small
  // window holds a small sheet; it is made again only when a larger one is wanted.
  const float scale = page ? std::clamp(renderer_->PixelScale(), 0.25f, 1.0f) : 1.0f;
  const int page_w = static_cast<int>(std::lround(kPageWidth * scale));
  if (auto found = generated_.find(which); found != generated_.end()) {
    // The card and the desk have one size and are never remade. A null result is returned too, so
    // a failed picture is not attempted on each frame.
    if (!page || !found->second || found->second->width() >= page_w) return found->second;
  }
  SDL_Surface* surface = nullptr;
  if (auto prepared = preparing_.find(which); prepared != preparing_.end()) {
    // Waits until the worker has finished this picture, and those queued ahead of it. A future
    // gives its value once, so the entry is erased, which also passes the surface from the
    // destructor's care to this method.
    surface = prepared->second.get();
    preparing_.erase(prepared);
    // Made for another window size than the one that opened: made again below.
    if (surface && page && surface->w < page_w) {
      SDL_FreeSurface(surface);
      surface = nullptr;
    }
  }
  if (!surface) surface = MakeGenerated(which, scale);
  TexturePtr texture = Texture::FromSurface(renderer_->native(), surface);
  if (surface) SDL_FreeSurface(surface);
  if (texture) texture->SetOpaque(true);
  generated_[which] = texture;
  return texture;
}

void ArtLibrary::MapPicture(const std::string& path, std::string icon, Color tint) {
  // Replaces any entry for the path. The generated and art names are left blank because to_picture
  // would prefer them to the icon.
  map_[path] = MapEntry{std::move(icon), "", "", tint};
}

Picture ArtLibrary::LoadPicture(const std::string& path) {
  auto to_picture = [&](const MapEntry& entry) {
    Picture picture;
    picture.tint = entry.tint;
    // A generated name wins over a drawing, and a drawing over an icon. A generated name not
    // listed here falls through to the other two. For an icon only the name is passed on, as its
    // pixel size is not known here.
    if (entry.generated == "page_left") picture.texture = GeneratedTexture(Generated::PageLeft);
    else if (entry.generated == "page_right") picture.texture = GeneratedTexture(Generated::PageRight);
    else if (entry.generated == "card") picture.texture = GeneratedTexture(Generated::Card);
    else if (entry.generated == "desk") picture.texture = GeneratedTexture(Generated::Desk);
    else if (!entry.art.empty()) picture.texture = Illustration(entry.art);
    else picture.icon = entry.icon;
    picture.placeholder = picture.icon.empty() && !picture.texture;
    return picture;
  };
  // The map is asked first, so an entry can override an "Art/" path or give a "_Off" picture a
  // look of its own.
  if (auto found = map_.find(path); found != map_.end()) return to_picture(found->second);
  if (path.starts_with(kArtPrefix)) {
    Picture picture;
    picture.texture = Illustration(path.substr(kArtPrefix.size()));
    picture.placeholder = !picture.texture;
    return picture;
  }
  // The length test rejects a path that is nothing but the suffix. "Textures/ShipIcon/Sloop_Off"
  // looks up "Textures/ShipIcon/Sloop" and takes its picture, with the base entry's tint replaced.
  // Without a base entry the path goes on to the checks below.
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
