#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/text/TextStyle.h"

typedef struct _TTF_Font TTF_Font;

namespace tidebook {

class Renderer;

// A laid-out, rasterised text block: white glyphs (tinted when drawn) and its size in canvas
// units. The texture is rasterised at the output's pixel scale, so it is larger than size.
struct TextImage {
  TexturePtr texture;
  Vector2 size;
  float font_size = 0.0f;  // after shrinking
  std::vector<std::string> lines;
};

// Fonts, line breaking and a cache of rasterised text blocks: a label whose text, style and box
// are unchanged reuses its block, so drawing it costs one texture copy. The cache keeps the
// most recently drawn blocks within a count and a byte budget.
class TextRenderer {
 public:
  explicit TextRenderer(Renderer& renderer);
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;
  ~TextRenderer();

  // Lines of text broken to max_width canvas units (no limit when max_width <= 0): at spaces
  // for Latin, between syllables for Hangul, inside a word only when it alone is too wide.
  std::vector<std::string> WrapLines(std::string_view text, FontFace face, float size, float max_width);
  // Width of one line in canvas units.
  float MeasureWidth(std::string_view line, FontFace face, float size);
  static float LineHeight(float size, float line_spacing) { return size * line_spacing; }

  // The block for this text in a box (box.x <= 0: no width limit; box.y <= 0: no height limit).
  std::shared_ptr<const TextImage> Render(std::string_view text, const TextStyle& style, Vector2 box);

  std::size_t CachedBlocks() const { return cache_.size(); }
  // The bytes of the kept blocks' textures, bounded by the cache's budget.
  std::size_t CachedBytes() const { return cached_bytes_; }
  std::uint64_t Rasterisations() const { return rasterisations_; }

 private:
  struct CacheKey {
    std::string text;
    int face;
    int align;
    int size_centi;
    int spacing_centi;
    int width;
    int height;
    int scale_centi;
    bool wrap;
    bool shrink;
    int min_centi;
    bool operator<(const CacheKey& other) const;
  };

  TTF_Font* Font(FontFace face, int pixel_size);
  float RasterScale() const;
  std::shared_ptr<TextImage> Rasterise(const std::vector<std::string>& lines, const TextStyle& style, float size);

  Renderer* renderer_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  std::list<CacheKey> recency_;  // most recent first
  std::map<CacheKey, std::pair<std::shared_ptr<TextImage>, std::list<CacheKey>::iterator>> cache_;
  std::uint64_t rasterisations_ = 0;
  std::size_t cached_bytes_ = 0;
};

}  // namespace tidebook
