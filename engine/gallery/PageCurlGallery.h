#pragma once

#include <string>
#include <vector>

#include "engine/gallery/WidgetGallery.h"

namespace tidebook {

class PageCurlView;
class World;

// The page turn at a few moments, on the gallery's own pages: the reference for how a turn
// looks, and a check that a turned page reads as paper, not as a slide.
class PageCurlGallery {
 public:
  struct Step {
    std::string name;
    bool forward;
    int frame;  // of the page-turn controller's 40-frame path
  };

  static std::vector<Step> Steps();
  // Builds a book holding two gallery pages and drags its corner to the step's point.
  static PageCurlView& Build(World& world, const Step& step, WidgetGallery::Language language);
};

}  // namespace tidebook
