/*
 * Draws one SVG at a fixed list of pixel sizes and stores the results in an icon theme's folder
 * layout. RunIcons reads the drawing once and passes its text to WritePng for every size. WritePng
 * rasterises from the vector data each time instead of scaling a bitmap, and puts the finished
 * file in place by a rename.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "tools/ToolCommand.h"

namespace tidebook {
namespace {

// The sizes desktops look for in the hicolor theme.
constexpr std::array<int, 8> kSizes = {16, 24, 32, 48, 64, 128, 256, 512};

bool WritePng(const std::string& svg, int size, const std::filesystem::path& file) {
  // The stream reads straight from the string's memory without copying it, so svg has to outlive
  // the stream.
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, size, size);
  // The loader leaves the stream open; closing it before the null check covers both outcomes.
  SDL_RWclose(stream);
  if (!surface) {
    std::fprintf(stderr, "icons: cannot draw %dx%d: %s\n", size, size, IMG_GetError());
    return false;
  }
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // Written beside the target and then renamed, so a failed save never leaves a half-written PNG
  // under the final name.
  const std::string temporary = file.string() + ".partial";
  bool saved = !error && IMG_SavePNG(surface, temporary.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (saved) std::filesystem::rename(temporary, file, error);
  if (!saved || error) {
    std::filesystem::remove(temporary, error);
    std::fprintf(stderr, "icons: cannot write %s\n", file.c_str());
    return false;
  }
  return true;
}

// Renders an SVG icon at every desktop size as OUT_DIR/NxN/apps/NAME.png, NAME being the SVG's
// file name, so the package's icons come from the one drawing.
int RunIcons(const std::vector<std::string>& arguments) {
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: tidebook-tools icons SVG OUT_DIR\n");
    return 2;
  }
  const std::filesystem::path source = arguments[0];
  const std::optional<std::string> svg = AtomicFile::Read(source.string());
  if (!svg) {
    std::fprintf(stderr, "icons: cannot read %s\n", source.c_str());
    return 1;
  }
  const std::string name = source.stem().string() + ".png";
  for (int size : kSizes) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    // The first failure ends the run. If 48 fails, the 16, 24 and 32 icons stay on disk.
    if (!WritePng(*svg, size, std::filesystem::path(arguments[1]) / folder / "apps" / name)) return 1;
  }
  return 0;
}

const ToolCommand::Registrar registrar("icons", "icons SVG OUT_DIR   render an SVG icon at every desktop size as PNG",
                                       RunIcons);

}  // namespace
}  // namespace tidebook
