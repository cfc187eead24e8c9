/*
 * Turns a string and a style into a block of white glyphs in one texture, and keeps finished
 * blocks for reuse. Render looks the request up first; on a miss it wraps the text, shrinking and
 * wrapping again if asked, then hands the lines to Rasterise and stores the result. Measuring and
 * drawing open the same font at the same pixel size, so breaks and pixels agree. The map, the
 * recency list and the byte total describe one set of blocks and must change together.
 */
#include "engine/text/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/text/Utf8.h"
#include "platform/PlatformLog.h"

namespace tidebook {

namespace {

constexpr std::size_t kCacheLimit = 512;
// What the kept blocks' textures may take together; the least recently drawn go first.
constexpr std::size_t kCacheBytes = 16u << 20;

std::size_t TextureBytes(const TextImage& image) {
  return image.texture ? static_cast<std::size_t>(image.texture->width()) * image.texture->height() * 4 : 0;
}

std::string FontPath(FontFace face) {
  const char* overridden = std::getenv("TIDEBOOK_FONT_DIR");
  const std::string folder = overridden && *overridden ? overridden : "/usr/share/fonts/truetype/nanum";
  switch (face) {
    case FontFace::Serif: return folder + "/NanumMyeongjo.ttf";
    case FontFace::SerifBold: return folder + "/NanumMyeongjoBold.ttf";
    case FontFace::Gothic: return folder + "/NanumGothic.ttf";
    case FontFace::GothicBold: return folder + "/NanumGothicBold.ttf";
  }
  return folder + "/NanumMyeongjo.ttf";
}

bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == 0x3000; }

// Marks that stay with the word before them.
bool IsClosingMark(char32_t code) {
  switch (code) {
    case U'.': case U',': case U'!': case U'?': case U':': case U';': case U')': case U']':
    case U'}': case U'%': case U'\'': case U'"': case 0x2026: case 0x201D: case 0x2019:
    case 0x3001: case 0x3002: case 0x300D: case 0x300F:
      return true;
    default:
      return false;
  }
}

bool IsHangul(char32_t code) {
  return (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x1100 && code <= 0x11FF) || (code >= 0x3130 && code <= 0x318F);
}

// Ideographs may break between any two; Hangul, like Latin, breaks between words.
bool BreaksAnywhere(char32_t code) { return Utf8::IsHangulOrIdeograph(code) && !IsHangul(code); }

// Pieces a line may break between: words (Latin or Hangul) with their trailing marks and spaces,
// and single ideographs.
std::vector<std::string> BreakAtoms(std::string_view paragraph) {
  std::vector<std::string> atoms;
  std::string atom;
  char32_t previous = 0;
  for (std::size_t offset = 0, length = 0; offset < paragraph.size(); offset += length) {
    const char32_t code = Utf8::Decode(paragraph, offset, length);
    // A space or closing mark joins the piece before it, so "ab, cd" gives "ab, " and "cd". No
    // byte is dropped: the pieces joined together are the paragraph again.
    const bool starts_new = !atom.empty() && !IsSpace(code) && !IsClosingMark(code) &&
                            (IsSpace(previous) || BreaksAnywhere(previous) || BreaksAnywhere(code));
    if (starts_new) atoms.push_back(std::exchange(atom, {}));
    atom.append(paragraph.substr(offset, length));
    previous = code;
  }
  if (!atom.empty()) atoms.push_back(atom);
  return atoms;
}

std::string TrimTrailingSpaces(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
  if (line.size() >= 3 && line.compare(line.size() - 3, 3, "\xE3\x80\x80") == 0) line.resize(line.size() - 3);
  return line;
}

}  // namespace

// A style value that alters the pixels or the line breaks has to be compared here, or two
// different looks would share one block. Colour is absent because the glyphs are white and tinted
// when drawn, vertical alignment because Rasterise does not use it.
bool TextRenderer::CacheKey::operator<(const CacheKey& other) const {
  return std::tie(text, face, align, size_centi, spacing_centi, width, height, scale_centi, wrap, shrink, min_centi) <
         std::tie(other.text, other.face, other.align, other.size_centi, other.spacing_centi, other.width, other.height,
                  other.scale_centi, other.wrap, other.shrink, other.min_centi);
}

TextRenderer::TextRenderer(Renderer& renderer) : renderer_(&renderer) {}

TextRenderer::~TextRenderer() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

float TextRenderer::RasterScale() const { return std::max(0.25f, renderer_->PixelScale()); }

TTF_Font* TextRenderer::Font(FontFace face, int pixel_size) {
  pixel_size = std::max(4, pixel_size);
  const auto key = std::make_pair(static_cast<int>(face), pixel_size);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(FontPath(face).c_str(), pixel_size);
  if (!font && face != FontFace::Serif) font = TTF_OpenFont(FontPath(FontFace::Serif).c_str(), pixel_size);
  if (!font) PlatformLog::Error("cannot open the font " + FontPath(face) + ": " + TTF_GetError());
  // Stored under the requested face even when the serif stood in or nothing opened, so a failed
  // open is not repeated, or logged again, for the same face and size.
  fonts_[key] = font;
  return font;
}

float TextRenderer::MeasureWidth(std::string_view line, FontFace face, float size) {
  const float scale = RasterScale();
  // Measured at the pixel size Rasterise uses, then scaled back: size 30 at scale 1.5 opens a 45
  // pixel font, and 90 pixels of text come back as 60 units. Without a font every line measures 0
  // and so fits any limit above 0.
  TTF_Font* font = Font(face, static_cast<int>(std::lround(size * scale)));
  if (!font || line.empty()) return 0.0f;
  int width = 0, height = 0;
  TTF_SizeUTF8(font, std::string(line).c_str(), &width, &height);
  return static_cast<float>(width) / scale;
}

std::vector<std::string> TextRenderer::WrapLines(std::string_view text, FontFace face, float size, float max_width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Each pass takes one paragraph and adds at least one line, so empty text gives one empty line,
  // and a text ending in a newline gets an empty line at its end.
  while (true) {
    const std::size_t end = text.find('\n', start);
    const std::string_view paragraph = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    if (max_width <= 0.0f) {
      lines.emplace_back(paragraph);
    } else {
      std::string line;
      auto fits = [&](const std::string& candidate) {
        return MeasureWidth(TrimTrailingSpaces(candidate), face, size) <= max_width;
      };
      for (const std::string& atom : BreakAtoms(paragraph)) {
        if (fits(line + atom)) {
          line += atom;
          continue;
        }
        if (!line.empty()) lines.push_back(TrimTrailingSpaces(std::exchange(line, {})));
        if (fits(atom)) {
          line = atom;
          continue;
        }
        // A word wider than the whole line is cut where it must be, never before a closing mark.
        for (std::size_t offset = 0, length = 0; offset < atom.size(); offset += length) {
          const char32_t code = Utf8::Decode(atom, offset, length);
          const std::string piece = atom.substr(offset, length);
          // A code point wider than the limit still goes on an empty line, so the cut makes no
          // blank lines. What is left stays in line, and the next piece may follow it.
          if (!line.empty() && !IsClosingMark(code) && !fits(line + piece)) lines.push_back(std::exchange(line, {}));
          line += piece;
        }
      }
      lines.push_back(TrimTrailingSpaces(line));
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

std::shared_ptr<const TextImage> TextRenderer::Render(std::string_view text, const TextStyle& style, Vector2 box) {
  const float scale = RasterScale();
  // Sizes are kept as whole hundredths, so 30 becomes 3000 and tiny float differences meet the
  // same block. The scale is included because the texture is made for one pixel scale.
  CacheKey key{std::string(text),
               static_cast<int>(style.face),
               static_cast<int>(style.align),
               static_cast<int>(std::lround(style.size * 100)),
               static_cast<int>(std::lround(style.line_spacing * 100)),
               style.wrap ? static_cast<int>(std::lround(box.x)) : 0,
               style.shrink_to_fit ? static_cast<int>(std::lround(box.y)) : 0,
               static_cast<int>(std::lround(scale * 100)),
               style.wrap,
               style.shrink_to_fit,
               static_cast<int>(std::lround(style.min_size * 100))};
  if (auto found = cache_.find(key); found != cache_.end()) {
    // Splicing moves the list node without copying it, so the iterator kept in cache_ stays valid.
    recency_.splice(recency_.begin(), recency_, found->second.second);
    return found->second.first;
  }

  float size = style.size;
  std::vector<std::string> lines;
  // A style already smaller than its min_size keeps its own size: 20 with a minimum of 24 stays
  // 20.
  const float min_size = std::min(style.min_size, style.size);
  while (true) {
    lines = style.wrap ? WrapLines(text, style.face, size, box.x) : WrapLines(text, style.face, size, 0.0f);
    if (!style.shrink_to_fit || size <= min_size) break;
    float widest = 0.0f;
    for (const std::string& line : lines) widest = std::max(widest, MeasureWidth(line, style.face, size));
    const float height = lines.size() * LineHeight(size, style.line_spacing);
    const bool fits_width = box.x <= 0.0f || widest <= box.x;
    const bool fits_height = box.y <= 0.0f || height <= box.y + 0.5f;
    if (fits_width && fits_height) break;
    // Widths and breaks depend on the size, so each step wraps again. From 30 with a minimum of 24
    // the sizes tried are 30, 28.2, about 26.5, about 24.9 and 24; the last is accepted whether it
    // fits or not.
    size = std::max(min_size, size * 0.94f);
  }

  std::shared_ptr<TextImage> image = Rasterise(lines, style, size);
  recency_.push_front(key);
  cache_[key] = {image, recency_.begin()};
  cached_bytes_ += TextureBytes(*image);
  // The newest block stays even when it alone is over the byte budget. An evicted block's bytes
  // are subtracted before its entry is erased, since they are worked out from the image. A caller
  // still holding that block keeps it alive through the shared pointer.
  while (cache_.size() > 1 && (cache_.size() > kCacheLimit || cached_bytes_ > kCacheBytes)) {
    const auto oldest = cache_.find(recency_.back());
    cached_bytes_ -= TextureBytes(*oldest->second.first);
    cache_.erase(oldest);
    recency_.pop_back();
  }
  return image;
}

std::shared_ptr<TextImage> TextRenderer::Rasterise(const std::vector<std::string>& lines, const TextStyle& style,
                                                   float size) {
  ++rasterisations_;
  auto image = std::make_shared<TextImage>();
  image->lines = lines;
  image->font_size = size;
  const float scale = RasterScale();
  TTF_Font* font = Font(style.face, static_cast<int>(std::lround(size * scale)));
  const float line_height_px = size * style.line_spacing * scale;
  std::vector<SDL_Surface*> rendered;
  int widest = 0;
  for (const std::string& line : lines) {
    // An empty line, or one that could not be rendered, is kept as null so that the index of each
    // later line still gives its row.
    SDL_Surface* surface = (font && !line.empty()) ? TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Surface* converted = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    rendered.push_back(converted);
    if (converted) widest = std::max(widest, converted->w);
  }
  const int height_px = static_cast<int>(std::ceil(line_height_px * lines.size()));
  image->size = {widest / scale, height_px / scale};
  // With nothing to draw the block has no texture but keeps its height, so blank lines still take
  // up room.
  if (widest == 0 || height_px == 0) {
    for (SDL_Surface* surface : rendered) SDL_FreeSurface(surface);
    return image;
  }
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, widest, height_px, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(block, nullptr, 0x00FFFFFF);
  const int font_height = font ? TTF_FontHeight(font) : 0;
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    SDL_Surface* line = rendered[i];
    if (!line) continue;
    int x = 0;
    if (style.align == TextAlign::Center) x = (widest - line->w) / 2;
    if (style.align == TextAlign::Right) x = widest - line->w;
    // Centres the font's height in the line's slot: with 39 pixel lines and a 35 pixel font, the
    // second line starts at 41. When the spacing is tighter than the font, y can be negative for
    // the first line, and the row check below drops what falls outside the block.
    const int y = static_cast<int>(std::lround(i * line_height_px + (line_height_px - font_height) * 0.5f));
    // White glyphs: keep the stronger coverage where two lines' boxes overlap.
    for (int row = 0; row < line->h; ++row) {
      const int target_row = y + row;
      if (target_row < 0 || target_row >= height_px) continue;
      const auto* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line->pixels) + row * line->pitch);
      auto* target = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) + target_row * block->pitch);
      for (int column = 0; column < line->w; ++column) {
        const Uint32 alpha = std::max(source[column] >> 24, target[x + column] >> 24);
        target[x + column] = (alpha << 24) | 0x00FFFFFF;
      }
    }
    SDL_FreeSurface(line);
  }
  image->texture = Texture::FromSurface(renderer_->native(), block);
  SDL_FreeSurface(block);
  return image;
}

}  // namespace tidebook
