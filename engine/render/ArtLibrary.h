#pragma once

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/IconSetReader.h"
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
  TexturePtr Placeholder(int pixel_size);
  TexturePtr GeneratedTexture(Generated which);
  // Starts making these generated pictures, in this order, on a worker, and reading the icon
  // set on another; GeneratedTexture and the icons then wait for what they need instead of
  // making it. A start with a window does this: the desk and the emblem are on its first frame,
  // the pages on the first after a tap. A second call does nothing.
  void PrepareInBackground(std::vector<Generated> order);
  // One of the game's own drawings, assets/art/NAME.svg, rasterised once at its drawn size in
  // its own colours; none (logged once) when the file is missing or unreadable.
  TexturePtr Illustration(const std::string& name);

  // A picture path of the game ("Textures/ShipIcon/Sloop"). A path under Textures/ without an
  // entry gives the placeholder (logged once); "name_Off" without its own entry is its base
  // picture in faded ink; "Art/NAME" is the illustration NAME; other paths give none.
  Picture LoadPicture(const std::string& path);
  void MapPicture(const std::string& path, std::string icon, Color tint);

 private:
  using IconEntry = IconSetReader::Icon;
  using IconSet = IconSetReader::Set;

  static std::shared_ptr<const IconSet> ReadIconSet(const std::string& path);
  const IconSet& icons() const;
  struct MapEntry {
    std::string icon;
    std::string generated;
    std::string art;
    Color tint;
  };

  TexturePtr Rasterise(const IconEntry& entry, int pixel_size);
  // The pixels of a generated picture; any thread may make them.
  static SDL_Surface* MakeGenerated(Generated which);
  std::string ResolveAlias(std::string_view name) const;

  Renderer* renderer_ = nullptr;
  std::string icon_set_path_;
  mutable std::shared_ptr<const IconSet> icon_set_;
  std::map<std::pair<std::string, int>, TexturePtr> rasterised_;
  std::map<int, TexturePtr> placeholders_;
  std::map<Generated, TexturePtr> generated_;
  std::map<Generated, std::future<SDL_Surface*>> preparing_;
  std::atomic<bool> stop_preparing_{false};
  std::thread preparer_;
  std::thread icon_reader_;
  std::map<std::string, TexturePtr> illustrations_;
  std::unordered_map<std::string, MapEntry> map_;
  std::set<std::string> reported_missing_;
};

}  // namespace tidebook
