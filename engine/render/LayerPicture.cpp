/*
 * Splits a picture into textures that can be laid over a frame: one opaque rectangle, and up to
 * four strips around it that need blending. Pieces finds the rectangle with OpaqueMiddle, trims
 * each strip to its visible pixels with Holding, and has Cut copy the pixels into textures. An
 * opaque piece carries one texture, a strip two made from the same area. Areas are in the
 * picture's own pixels until Pieces adds the output position.
 */
#include "engine/render/LayerPicture.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tidebook {

namespace {

constexpr std::uint32_t kAlphaShift = 24;

std::uint32_t AlphaOf(std::uint32_t pixel) { return pixel >> kAlphaShift; }

}  // namespace

// A share rather than a count lets edges of different lengths be compared: 10 such pixels weigh
// 0.1 on an edge of 100 but 0.5 on an edge of 20.
float LayerPicture::NotOpaqueShare(const PixelGrid& pixels, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* row = pixels.pixels.data() + static_cast<std::size_t>(y) * pixels.width;
    for (int x = left; x < right; ++x) count += AlphaOf(row[x]) != 255;
  }
  return static_cast<float>(count) / static_cast<float>(std::max(1, (right - left) * (bottom - top)));
}

LayerPicture::Area LayerPicture::OpaqueMiddle(const PixelGrid& pixels) {
  // Inside the opaque pixels' bounds, so that clear margins cost one pass.
  Area area = Holding(pixels, {0, 0, pixels.width, pixels.height}, 255);
  // The edges furthest from opaque move first, so a shadow along one side does not pull the
  // others in with it.
  while (!area.Empty()) {
    // Top, bottom, left, right.
    const std::array<float, 4> shares{NotOpaqueShare(pixels, area.left, area.top, area.right, area.top + 1),
                                      NotOpaqueShare(pixels, area.left, area.bottom - 1, area.right, area.bottom),
                                      NotOpaqueShare(pixels, area.left, area.top, area.left + 1, area.bottom),
                                      NotOpaqueShare(pixels, area.right - 1, area.top, area.right, area.bottom)};
    // Edges that tie move in the same round. In an area one pixel wide left and right can pass
    // each other, which Empty also counts as empty. At least one edge moves each round, so the
    // loop ends.
    const float worst = *std::max_element(shares.begin(), shares.end());
    if (worst == 0.0f) return area;
    if (shares[0] == worst) ++area.top;
    if (shares[1] == worst) --area.bottom;
    if (shares[2] == worst) ++area.left;
    if (shares[3] == worst) --area.right;
  }
  return {};
}

LayerPicture::Area LayerPicture::Holding(const PixelGrid& pixels, Area area, std::uint32_t least_alpha) {
  // Starts inside out, so the first match sets all four sides; with no match it stays that way and
  // counts as empty.
  Area shown{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; ++y) {
    const std::uint32_t* row = pixels.pixels.data() + static_cast<std::size_t>(y) * pixels.width;
    for (int x = area.left; x < area.right; ++x) {
      if (AlphaOf(row[x]) < least_alpha) continue;
      shown.left = std::min(shown.left, x);
      shown.right = std::max(shown.right, x + 1);
      shown.top = std::min(shown.top, y);
      shown.bottom = std::max(shown.bottom, y + 1);
    }
  }
  return shown;
}

// The area must lie within the picture, as rows are addressed without a check.
TexturePtr LayerPicture::Cut(SDL_Renderer* renderer, const PixelGrid& pixels, const Area& area, Part part) {
  PixelGrid cut;
  cut.width = area.right - area.left;
  cut.height = area.bottom - area.top;
  cut.pixels.reserve(static_cast<std::size_t>(cut.width) * cut.height);
  constexpr std::uint32_t kOpaque = 0xFFu << kAlphaShift;
  for (int y = area.top; y < area.bottom; ++y) {
    const std::uint32_t* row = pixels.pixels.data() + static_cast<std::size_t>(y) * pixels.width;
    for (int x = area.left; x < area.right; ++x) {
      const std::uint32_t pixel = row[x];
      switch (part) {
        case Part::Whole:
          cut.pixels.push_back(pixel);
          break;
        // An alpha of 64 leaves 191, stored as 0xFFBFBFBF.
        case Part::Darkening:
          // What is left of the world beneath: one minus the alpha, in every channel.
          cut.pixels.push_back(kOpaque | (0x010101u * (255 - AlphaOf(pixel))));
          break;
        case Part::Colour:
          // The channels already hold the alpha, so it is replaced by full opacity rather than
          // applied a second time.
          cut.pixels.push_back(kOpaque | (pixel & 0xFFFFFFu));
          break;
      }
    }
  }
  return Texture::FromPixels(renderer, cut);
}

std::vector<LayerPicture::Piece> LayerPicture::Pieces(SDL_Renderer* renderer, const PixelGrid& pixels, int x, int y) {
  if (pixels.Empty()) return {};
  const Area whole{0, 0, pixels.width, pixels.height};
  const Area middle = OpaqueMiddle(pixels);
  std::vector<Piece> pieces;
  auto add = [&](const Area& area, bool opaque) {
    const Area shown = opaque ? area : Holding(pixels, area, 1);
    // Nothing to show is no failure, so the remaining strips are still made.
    if (shown.Empty()) return true;
    Piece piece{nullptr, nullptr, x + shown.left, y + shown.top};
    if (opaque) {
      piece.colour = Cut(renderer, pixels, shown, Part::Whole);
      if (piece.colour) piece.colour->SetOpaque(true);
    } else {
      piece.darkening = Cut(renderer, pixels, shown, Part::Darkening);
      piece.colour = Cut(renderer, pixels, shown, Part::Colour);
      // A strip is useless without its darkening; dropping the colour lets the one test below
      // catch either failure.
      if (!piece.darkening) piece.colour.reset();
    }
    if (!piece.colour) return false;
    pieces.push_back(std::move(piece));
    return true;
  };
  bool made = true;
  if (middle.Empty()) {
    made = add(whole, false);
  } else {
    // The top and bottom strips span the full width and the side strips only the middle's height,
    // so no pixel is laid twice. For a 100 by 80 picture with its middle at 10, 5 to 90, 70, the
    // left strip runs from 0, 5 to 10, 70.
    made = add(middle, true) && add({0, 0, whole.right, middle.top}, false) &&
           add({0, middle.bottom, whole.right, whole.bottom}, false) &&
           add({0, middle.top, middle.left, middle.bottom}, false) &&
           add({middle.right, middle.top, whole.right, middle.bottom}, false);
  }
  // One failed texture discards all the pieces, so a layer is not shown with a part missing.
  if (!made) return {};
  return pieces;
}

}  // namespace tidebook
