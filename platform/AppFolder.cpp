/*
 * Picks the data folder from TIDEBOOK_HOME or, when that is unset or empty, from SDL, and makes
 * sure it exists before handing it out.
 */
#include "platform/AppFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace tidebook {

namespace {

std::string DeviceFolder() {
  char* pref_path = SDL_GetPrefPath("Tidebook", "tidebook");
  if (!pref_path) {
    throw std::runtime_error(std::string("no application data folder: ") + SDL_GetError());
  }
  std::string folder = pref_path;
  // SDL allocated this string, so it is released with SDL_free once the copy is made.
  SDL_free(pref_path);
  return folder;
}

}  // namespace

std::string AppFolder::Path() {
  std::string folder;
  if (const char* home = std::getenv("TIDEBOOK_HOME"); home && *home) {
    folder = home;
  } else {
    folder = DeviceFolder();
  }
  if (folder.back() != '/') folder.push_back('/');
  std::error_code error;
  // A folder that already exists leaves error clear; only a real failure throws.
  std::filesystem::create_directories(folder, error);
  if (error) {
    throw std::runtime_error("cannot create the application data folder " + folder + ": " +
                             error.message());
  }
  return folder;
}

}  // namespace tidebook
