/*
 * Builds paths to asset files relative to the program's folder, or to the working directory if SDL
 * cannot name that folder.
 */
#include "platform/assets.h"

#include <SDL_filesystem.h>

#include <string>

namespace {

std::filesystem::path findAssets() {
  char* base = SDL_GetBasePath();
  const std::filesystem::path programFolder = base ? base : ".";
  SDL_free(base);
  return programFolder / "../share/tolvani/assets";
}

}  // namespace

std::filesystem::path assetPath(std::string_view folder, std::string_view name, std::string_view ending) {
  // The folder is looked up once, at the first call.
  static const std::filesystem::path assets = findAssets();
  return assets / folder / std::string(name).append(ending);
}
