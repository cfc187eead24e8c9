#pragma once

#include <atomic>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/IconIndex.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

namespace tidebook {

class Renderer;

// The game's pictures: game-icons silhouettes read from the vendored icon set and rasterised
// once per pixel size, the generated parchment and wood, and the icon map (assets/icon_map.json)
// from picture paths to icons and palette colours.
class ArtLibrary {
 public:
  enum class Generated { PageLeft, PageRight, Card, Desk };

  explicit ArtLibrary(Renderer& renderer);
  // A library whose textures wait for a renderer (UseRenderer): its pictures can be prepared
  // while the window opens.
  ArtLibrary();
  void UseRenderer(Renderer& renderer) { renderer_ = &renderer; }
  ArtLibrary(const ArtLibrary&) = delete;
  ArtLibrary& operator=(const ArtLibrary&) = delete;
  ~ArtLibrary();

  static std::string DefaultIconSetPath();
  static std::string DefaultIconMapPath();
  // Reads other files instead (tests); unreadable files leave the library empty and say why.
  // The icon set is read on first use and shared by every library of the process.
  void LoadIconSet(const std::string& path);
  void LoadIconMap(const std::string& path);

  bool HasIcon(std::string_view name) const;
  // White silhouette about pixel_size pixels square (tint it when drawing); the stand-in glyph
  // for an unknown name.
  TexturePtr Icon(std::string_view name, int pixel_size);
  // The same silhouette with a tint in its pixels, as drawing would tint it, for an icon drawn
  // again on every frame: software rendering blends it without tinting each pixel anew. None
  // for an unknown name (draw the plain icon tinted instead).
  TexturePtr TintedIcon(std::string_view name, int pixel_size, Color tint);
  TexturePtr Placeholder(int pixel_size);
  // The picture's colours times multiply's, then seen through shade (a see-through colour laid
  // over them), its alpha kept. Drawn over a background under the same shade it looks as the
  // plain picture with the shade laid over both, so a picture moving over a still shaded sea
  // needs no shade drawn over it on every frame. Made once per picture and shade and kept while
  // the picture lives; none when its pixels cannot be read (draw the plain picture then).
  TexturePtr ShadedTexture(const TexturePtr& picture, Color multiply, Color shade);
  // A colour seen through shade, its alpha kept.
  static Color Shaded(Color colour, Color shade);
  // The bytes of the icons kept rasterised, bounded by a budget.
  std::size_t IconBytes() const { return icon_bytes_; }
  TexturePtr GeneratedTexture(Generated which);
  // Starts making these generated pictures, in this order, on a worker, the pages at the
  // pixel scale the window is expected to show them at, and reading the icon set on another;
  // GeneratedTexture and the icons then wait for what they need instead of making it. A start
  // with a window does this: the desk and the emblem are on its first frame, the pages on the
  // first after a tap. A second call does nothing.
  void PrepareInBackground(std::vector<Generated> order, float page_scale);
  // One of the game's own drawings, assets/art/NAME.svg, in its own colours, rasterised at
  // its drawn size or, in a smaller window, at the pixels it is shown at; none (logged once)
  // when the file is missing or unreadable.
  TexturePtr Illustration(const std::string& name);

  // A picture path of the game ("Textures/ShipIcon/Sloop"). A path under Textures/ without an
  // entry gives the placeholder (logged once); "name_Off" without its own entry is its base
  // picture in faded ink; "Art/NAME" is the illustration NAME; other paths give none.
  Picture LoadPicture(const std::string& path);
  void MapPicture(const std::string& path, std::string icon, Color tint);

 private:
  const IconIndex& icons() const;
  struct MapEntry {
    std::string icon;
    std::string generated;
    std::string art;
    Color tint;
  };

  TexturePtr Rasterise(const IconIndex::Icon& icon, int pixel_size, Color tint = colors::White);
  // The pixels of a generated picture, a page at the given pixel scale; any thread may make them.
  static SDL_Surface* MakeGenerated(Generated which, float page_scale);

  Renderer* renderer_ = nullptr;
  std::string icon_set_path_;
  mutable std::shared_ptr<const IconIndex> icon_set_;
  // Icons by name, pixel size and tint in their pixels (white for the plain silhouette), the
  // least recently asked for let go first past a budget.
  using IconKey = std::tuple<std::string, int, std::uint64_t>;
  void KeepIcon(const IconKey& key, TexturePtr texture);
  std::map<IconKey, std::pair<TexturePtr, std::list<IconKey>::iterator>> rasterised_;
  std::list<IconKey> icon_recency_;  // most recent first
  std::size_t icon_bytes_ = 0;
  std::map<int, TexturePtr> placeholders_;
  // Shaded copies by picture, multiply and shade; the picture is watched, not kept.
  using ShadedKey = std::tuple<const Texture*, std::uint64_t, std::uint64_t>;
  struct ShadedCopy {
    std::weak_ptr<const Texture> picture;
    TexturePtr copy;
  };
  std::map<ShadedKey, ShadedCopy> shaded_;
  std::map<Generated, TexturePtr> generated_;
  std::map<Generated, std::future<SDL_Surface*>> preparing_;
  std::atomic<bool> stop_preparing_{false};
  std::thread preparer_;
  std::thread icon_reader_;
  struct Drawing {
    TexturePtr texture;
    int width = 0;  // the drawing's own, in canvas units
  };
  std::map<std::string, Drawing> illustrations_;
  std::unordered_map<std::string, MapEntry> map_;
  std::set<std::string> reported_missing_;
};

}  // namespace tidebook
