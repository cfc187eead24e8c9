/*
 * Builds gallery scenes one at a time and saves a picture of each, first the named pages and then
 * the curl steps, for English and then Korean. Every shot gets its own headless Application, so
 * nothing left in one world can show up in the next picture. Paths of saved pictures go to stdout
 * and complaints to stderr, so the output can be piped as a file list.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/gallery/WidgetGallery.h"
#include "tools/ToolCommand.h"

namespace tidebook {
namespace {

// Renders every gallery page headless, in English and Korean, as OUT_DIR/PAGE_LANG.png, and
// a page turn at a few steps as OUT_DIR/curlN_LANG.png.
int RunGallery(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    std::fprintf(stderr, "usage: tidebook-tools gallery OUT_DIR\n");
    return 2;
  }
  const std::filesystem::path out_dir = arguments[0];
  std::error_code error;
  std::filesystem::create_directories(out_dir, error);
  if (error) {
    std::fprintf(stderr, "gallery: cannot make %s: %s\n", out_dir.c_str(), error.message().c_str());
    return 1;
  }
  // A failed shot is counted, not fatal: the remaining pictures are still attempted, and the exit
  // code turns to 1 at the end.
  int failures = 0;
  for (const auto& [language, suffix] : {std::pair{WidgetGallery::Language::English, "en"},
                                         std::pair{WidgetGallery::Language::Korean, "ko"}}) {
    for (const std::string& page : WidgetGallery::PageNames()) {
      ApplicationOptions options;
      options.headless = true;
      Application app(options);
      WidgetGallery::Build(app.world(), page, language);
      // The scene must be built before this frame and the shot taken after it.
      app.StepFrame();
      const std::filesystem::path shot = out_dir / (page + "_" + suffix + ".png");
      if (app.SaveScreenshot(shot.string())) {
        std::printf("%s\n", shot.c_str());
      } else {
        ++failures;
      }
    }
    // Restarts for each language, so curl1_en.png and curl1_ko.png show the same progress value.
    int step_number = 1;
    for (float progress : WidgetGallery::CurlSteps()) {
      ApplicationOptions options;
      options.headless = true;
      Application app(options);
      WidgetGallery::BuildCurl(app.world(), language, progress);
      app.StepFrame();
      const std::filesystem::path shot = out_dir / ("curl" + std::to_string(step_number++) + "_" + suffix + ".png");
      if (app.SaveScreenshot(shot.string())) {
        std::printf("%s\n", shot.c_str());
      } else {
        ++failures;
      }
    }
  }
  return failures == 0 ? 0 : 1;
}

const ToolCommand::Registrar registrar("gallery", "gallery OUT_DIR   render every widget page headless (en, ko)", RunGallery);

}  // namespace
}  // namespace tidebook
