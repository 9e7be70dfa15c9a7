/*
 * Decodes a PNG into memory, wraps its pixels in an SDL surface and hands that to the window; a
 * failure at any of these steps logs a warning and returns false before the window is touched.
 */
#include "platform/desktop/window_icon.h"

#include <SDL.h>

#include <fstream>
#include <iterator>

#include "engine/log.h"
#include "engine/resources/assets.h"
#include "engine/resources/png_reader.h"

namespace platform {

namespace {

bool not_set(const std::string& png_file, const std::string& why) {
  engine::warn("Window icon " + png_file + " not set: " + why);
  return false;
}

}  // namespace

bool set_window_icon(SDL_Window* window, const std::string& png_file) {
  std::ifstream file(png_file, std::ios::binary);
  if (!file) return not_set(png_file, "the file cannot be read");
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  engine::Texture icon;
  std::string error;
  if (!engine::read_png(bytes, icon, error)) return not_set(png_file, error);
  // The surface borrows icon's pixels, so icon must outlive it. Rows are packed at four bytes a
  // pixel: a 64-pixel-wide icon has a pitch of 256.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return not_set(png_file, SDL_GetError());
  SDL_SetWindowIcon(window, surface);  // SDL keeps a copy
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace platform
