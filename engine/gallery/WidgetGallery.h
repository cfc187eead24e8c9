#pragma once

#include <string>
#include <vector>

namespace tidebook {

class GameObject;
class PageCurlView;
class World;

// A catalogue of the widgets on the book's pages, one page per widget family, in English or
// Korean: the reference for everyone building screens, and the busy frame the benchmark draws.
class WidgetGallery {
 public:
  enum class Language { English, Korean };

  static std::vector<std::string> PageNames();
  // Builds the page as new roots of world; false for an unknown page name.
  static bool Build(World& world, const std::string& page, Language language);
  // The open book on the desk that every page lies on: two parchment pages and the spine.
  static GameObject& BuildBook(World& world);
  // A forward page turn held at progress (0..1) of the corner's way across the book.
  static std::vector<float> CurlSteps();
  static PageCurlView& BuildCurl(World& world, Language language, float progress);
};

}  // namespace tidebook
