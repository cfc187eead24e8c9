#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputRouter.h"
#include "engine/render/ChangedArea.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace tidebook {

class ArtLibrary;
class TextRenderer;

struct ApplicationOptions {
  // No window: the canvas is drawn by the software renderer into memory, only when asked
  // (RenderFrame, a screenshot), and every frame lasts fixed_delta.
  bool headless = false;
  std::uint64_t max_frames = 0;  // 0: until quit
  double fixed_delta = 0.0;      // 0: one frame at the target frame rate
  // Headless only: draw and present every changed frame as a window would (benchmarks, and
  // tests of what is presented), instead of drawing only when asked.
  bool draw_frames = false;
  std::string window_title = "Tidebook";
};

// SDL, the window and its renderer, the frame loop and the world it runs. The canvas is
// 1920x1080 and letterboxed into the window; the desk fills the margins. One application is
// current at a time; widgets reach the renderer, text and art through it.
class Application {
 public:
  using FrameHook = std::function<void(Application&)>;

  explicit Application(ApplicationOptions options);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  static Application* Current();

  World& world() { return *world_; }
  Renderer& renderer() { return *renderer_; }
  InputRouter& input() { return input_; }
  TextRenderer& text() { return *text_; }
  ArtLibrary& art() { return *art_; }
  const ApplicationOptions& options() const { return options_; }
  bool headless() const { return options_.headless; }

  // Called once per frame, in the order added, after input and before the world's tick.
  void AddFrameHook(FrameHook hook) { frame_hooks_.push_back(std::move(hook)); }
  // Losing focus or going to the background pauses (true) and asks for a save; coming back
  // resumes (false). The world's components hear the pause too.
  void SetPauseListener(std::function<void(bool paused)> listener) { pause_listener_ = std::move(listener); }
  void SetSaveRequestListener(std::function<void()> listener) { save_listener_ = std::move(listener); }
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  // Fills the letterbox margins (and the canvas below everything) with this texture, tiled;
  // the generated wood unless set.
  void SetDesk(TexturePtr desk) { desk_ = std::move(desk); }

  // Frames drawn and presented so far. A frame is presented only when something shown changed
  // (input, a mark, a move, an object coming or going); with a window the loop then sleeps
  // until the next event or the next timed wait, and at least once a second for clocks.
  std::uint64_t frames_presented() const { return frames_presented_; }
  // How long an unchanged frame may sleep now: until the world's next timed wait, at most to
  // the next whole second of the wall clock. Zero when the next frame is wanted at once.
  double IdleSleepSeconds() const;

  // Runs frames until quit or max_frames; the exit code is what RequestQuit gave (0 otherwise).
  int Run();
  // One frame: events, hook, tick, and (with a window) drawing and pacing. False once quit.
  bool StepFrame();
  void RequestQuit(int exit_code = 0);
  bool quitting() const { return quitting_; }

  // Draws the canvas now (headless: into memory) without presenting it.
  void RenderFrame(std::optional<std::uint64_t> world_fingerprint = {});
  // Draws the canvas and writes it as PNG (atomically); false with a logged reason on failure.
  bool SaveScreenshot(const std::string& path);
  void ToggleFullscreen();

  // From window coordinates (points on high-DPI screens) to canvas units, and back.
  Vector2 WindowToCanvas(float x, float y) const;
  Vector2 CanvasToWindow(Vector2 canvas_point) const;

 private:
  void HandleEvent(const SDL_Event& event);
  void UpdateView();
  void DrawDesk();
  // The desk and the scene, within whatever clip is set.
  void DrawScene(std::optional<std::uint64_t> world_fingerprint);
  // Only the changed parts of the output, in one walk of the scene; the desk is left out of the
  // parts the last frame's opaque pictures covered.
  void DrawParts(const std::vector<RectF>& parts, std::uint64_t world_fingerprint);
  void PaceFrame(std::uint64_t frame_start);
  // True for a frame before the first presented one whose world draws nothing (the start and
  // empty scenes a start passes through): it is neither presented nor paced, so the first frame
  // on screen is the first with something on it.
  bool AtBareStart() const;
  // Draws and presents if the scene's fingerprint or a mark says it changed.
  bool PresentIfChanged();
  void SleepUntilWanted();
  // Output pixels per window point (2 on a typical high-DPI screen).
  Vector2 PixelsPerPoint() const;
  double FrameDelta();

  ApplicationOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* headless_surface_ = nullptr;
  SDL_Renderer* native_renderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<World> world_;
  InputRouter input_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<ArtLibrary> art_;
  TexturePtr desk_;
  Affine2D view_;
  std::vector<FrameHook> frame_hooks_;
  std::function<void(bool)> pause_listener_;
  std::function<void()> save_listener_;
  std::uint64_t frames_run_ = 0;
  std::uint64_t frames_presented_ = 0;
  std::uint64_t presented_fingerprint_ = 0;
  ChangedArea changed_area_;
  std::vector<RectF> last_covers_;
  double slept_seconds_ = 0.0;
  std::uint64_t last_frame_counter_ = 0;
  bool paused_ = false;
  bool quitting_ = false;
  int exit_code_ = 0;
  bool fullscreen_ = false;
  std::optional<std::int64_t> pointer_finger_;
  Application* previous_current_ = nullptr;
};

}  // namespace tidebook
