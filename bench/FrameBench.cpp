#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/app/Application.h"
#include "engine/gallery/WidgetGallery.h"
#include "engine/render/Renderer.h"

namespace tidebook {
namespace {

ApplicationOptions Headless() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  ApplicationOptions options;
  options.headless = true;
  return options;
}

// CPU time of a frame that only clears and presents: the floor under every other frame.
void BM_EmptyFrame(benchmark::State& state) {
  Application app(Headless());
  for (auto _ : state) {
    app.renderer().Clear(colors::Black);
    SDL_RenderPresent(app.renderer().native());
  }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// A full frame of a gallery page with the software renderer: tick, desk, every widget.
void BM_GalleryFrame(benchmark::State& state) {
  const std::string page = WidgetGallery::PageNames().at(static_cast<std::size_t>(state.range(0)));
  state.SetLabel(page);
  Application app(Headless());
  WidgetGallery::Build(app.world(), page, WidgetGallery::Language::Korean);
  // The first frame rasterises text and icons; the steady state is what a frame costs.
  app.StepFrame();
  app.RenderFrame();
  for (auto _ : state) {
    app.StepFrame();
    app.RenderFrame();
    SDL_RenderPresent(app.renderer().native());
  }
}
BENCHMARK(BM_GalleryFrame)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidebook
