#include "engine/app/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/ObjectSpace.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/SceneDrawer.h"
#include "engine/text/TextRenderer.h"
#include "platform/DeviceSettings.h"
#include "platform/PlatformLog.h"

namespace tidebook {

namespace {

Application* current_application = nullptr;

constexpr Color kDeskColor{42, 29, 20, 255};
constexpr std::uint64_t kStartFramesLogged = 10;
// The scenes a start passes through before the first with something on it hold only the desk;
// after this many frames the desk is shown anyway.
constexpr std::uint64_t kBareStartFrames = 30;

// The window's size when it opens, in screen points.
constexpr float kOpeningWidth = 1280.0f;
constexpr float kOpeningHeight = 720.0f;

// Past this share of the output changed, one whole frame costs less than its parts.
constexpr float kMostDrawnInParts = 0.5f;

std::runtime_error SdlFailure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Application::Application(ApplicationOptions options)
    : options_(std::move(options)), world_(std::make_unique<World>()), input_(*world_), previous_current_(current_application) {
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  art_ = std::make_unique<ArtLibrary>();
  // Someone is watching: the desk and the emblem are wanted on the first frame and the pages
  // soon after. They are made while the window opens, which can take a while.
  if (!options_.headless) {
    const float opening_scale = std::min(kOpeningWidth / ObjectSpace::kCanvasWidth, kOpeningHeight / ObjectSpace::kCanvasHeight);
    art_->PrepareInBackground({ArtLibrary::Generated::Desk, ArtLibrary::Generated::PageLeft,
                               ArtLibrary::Generated::PageRight, ArtLibrary::Generated::Card},
                              opening_scale);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) throw SdlFailure("SDL cannot start");
  if (TTF_Init() != 0) throw SdlFailure("SDL_ttf cannot start");
  IMG_Init(IMG_INIT_PNG);

  if (options_.headless) {
    headless_surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(ObjectSpace::kCanvasWidth),
                                                       static_cast<int>(ObjectSpace::kCanvasHeight), 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (!headless_surface_) throw SdlFailure("cannot make the headless canvas");
    native_renderer_ = SDL_CreateSoftwareRenderer(headless_surface_);
  } else {
    window_ = SDL_CreateWindow(options_.window_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(kOpeningWidth), static_cast<int>(kOpeningHeight),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw SdlFailure("cannot open the window");
    // A renderer named in SDL_RENDER_DRIVER is SDL's to find.
    if (DeviceSettings::Instance().HasGraphicsProcessor() || SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
      native_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    } else {
      // Straight to the window's own pixels: SDL would otherwise show them through OpenGL.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!native_renderer_) native_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!native_renderer_) throw SdlFailure("cannot make a renderer");
  renderer_ = std::make_unique<Renderer>(native_renderer_);
  UpdateView();
  text_ = std::make_unique<TextRenderer>(*renderer_);
  art_->UseRenderer(*renderer_);
  current_application = this;
}

Application::~Application() {
  world_->Quit();
  // Views hold textures: they go before the renderer that made them.
  world_.reset();
  if (current_application == this) current_application = previous_current_;
  art_.reset();
  text_.reset();
  renderer_.reset();
  if (native_renderer_) SDL_DestroyRenderer(native_renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (headless_surface_) SDL_FreeSurface(headless_surface_);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

Application* Application::Current() { return current_application; }

double Application::FrameDelta() {
  if (options_.fixed_delta > 0.0) return options_.fixed_delta;
  const double target = 1.0 / DeviceSettings::Instance().TargetFrameRate();
  if (options_.headless) return target;
  // With a window, game time follows the wall clock, but a stall (a dragged window, a
  // debugger) never jumps the game ahead by more than a few frames.
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const std::uint64_t previous = std::exchange(last_frame_counter_, now);
  if (previous == 0) return target;
  const double measured = static_cast<double>(now - previous) / static_cast<double>(SDL_GetPerformanceFrequency());
  // A still screen sleeps on purpose: that time passed for the game too.
  const double longest = std::max(target * 6.0, std::exchange(slept_seconds_, 0.0) + target);
  return std::clamp(measured, 0.0, longest);
}

void Application::UpdateView() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(native_renderer_, &width, &height);
  const float scale = std::min(width / ObjectSpace::kCanvasWidth, height / ObjectSpace::kCanvasHeight);
  const float offset_x = std::floor((width - ObjectSpace::kCanvasWidth * scale) * 0.5f);
  const float offset_y = std::floor((height - ObjectSpace::kCanvasHeight * scale) * 0.5f);
  view_ = Affine2D::Translation({offset_x, offset_y}) * Affine2D::Scaling({scale, scale});
  renderer_->SetView(view_);
}

Vector2 Application::PixelsPerPoint() const {
  if (!window_) return {1.0f, 1.0f};
  int points_w = 0, points_h = 0, pixels_w = 0, pixels_h = 0;
  SDL_GetWindowSize(window_, &points_w, &points_h);
  SDL_GetRendererOutputSize(native_renderer_, &pixels_w, &pixels_h);
  if (points_w <= 0 || points_h <= 0) return {1.0f, 1.0f};
  return {static_cast<float>(pixels_w) / points_w, static_cast<float>(pixels_h) / points_h};
}

Vector2 Application::WindowToCanvas(float x, float y) const {
  const Vector2 ratio = PixelsPerPoint();
  return view_.Inverse().Apply({x * ratio.x, y * ratio.y});
}

Vector2 Application::CanvasToWindow(Vector2 canvas_point) const {
  const Vector2 pixels = view_.Apply(canvas_point);
  const Vector2 ratio = PixelsPerPoint();
  return {pixels.x / ratio.x, pixels.y / ratio.y};
}

void Application::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  world_->Pause(paused);
  if (pause_listener_) pause_listener_(paused);
  if (paused && save_listener_) save_listener_();
}

void Application::ToggleFullscreen() {
  if (!window_) return;
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  UpdateView();
}

void Application::RequestQuit(int exit_code) {
  if (quitting_) return;
  quitting_ = true;
  exit_code_ = exit_code;
  world_->Quit();
}

void Application::HandleEvent(const SDL_Event& event) {
  // Input, a resize or an uncovered window: whatever it changes is drawn in this frame.
  world_->Invalidate();
  switch (event.type) {
    case SDL_QUIT:
      RequestQuit(0);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          UpdateView();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          SetPaused(false);
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input_.PointerDown(WindowToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      input_.PointerMove(WindowToCanvas(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input_.PointerUp(WindowToCanvas(event.button.x, event.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The first finger down is the pointer until it lifts; other fingers are ignored.
      if (event.type == SDL_FINGERDOWN && !pointer_finger_) pointer_finger_ = event.tfinger.fingerId;
      if (!pointer_finger_ || *pointer_finger_ != event.tfinger.fingerId) break;
      // Fingers come in 0..1 of the window.
      int width = 0, height = 0;
      SDL_GetRendererOutputSize(native_renderer_, &width, &height);
      const Vector2 point = view_.Inverse().Apply({event.tfinger.x * width, event.tfinger.y * height});
      if (event.type == SDL_FINGERDOWN) {
        input_.PointerDown(point);
      } else if (event.type == SDL_FINGERMOTION) {
        input_.PointerMove(point);
      } else {
        input_.PointerUp(point);
        pointer_finger_.reset();
      }
      break;
    }
    case SDL_TEXTINPUT:
      input_.TextInput(event.text.text);
      break;
    case SDL_TEXTEDITING:
      input_.TextComposition(event.edit.text);
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
      if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
        if (!event.key.repeat) ToggleFullscreen();
        break;
      }
      input_.Key(key);
      break;
    }
    default:
      break;
  }
}

void Application::DrawDesk() {
  if (!desk_) desk_ = art_->GeneratedTexture(ArtLibrary::Generated::Desk);
  if (!desk_) {
    renderer_->Clear(kDeskColor);
    return;
  }
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(native_renderer_, &width, &height);
  // The desk is tiled in canvas units so its grain looks the same in any window.
  const float scale = view_.ScaleFactor();
  const float tile_w = desk_->width() * scale;
  const float tile_h = desk_->height() * scale;
  renderer_->SetView(Affine2D{});
  for (float y = 0; y < height; y += tile_h) {
    for (float x = 0; x < width; x += tile_w) renderer_->DrawTexture(*desk_, {x, y, tile_w, tile_h});
  }
  renderer_->SetView(view_);
}

void Application::DrawScene(std::optional<std::uint64_t> world_fingerprint) {
  DrawDesk();
  renderer_->PushClip(ObjectSpace::CanvasRect());
  SceneDrawer::Draw(*world_, *renderer_, world_fingerprint);
  renderer_->PopClip();
}

namespace {

bool WithinAny(const RectF& part, const std::vector<RectF>& covers) {
  return std::any_of(covers.begin(), covers.end(), [&part](const RectF& cover) { return cover.Intersect(part) == part; });
}

}  // namespace

void Application::DrawParts(const std::vector<RectF>& parts, std::uint64_t world_fingerprint) {
  // A page lies where it lay (nearly always): the desk beneath it would be painted over unseen.
  std::vector<RectF> bare, covered;
  for (const RectF& part : parts) (WithinAny(part, last_covers_) ? covered : bare).push_back(part);
  renderer_->ForgetCovers();
  if (!bare.empty()) {
    renderer_->SetDrawingParts(bare);
    DrawDesk();
  }
  renderer_->SetDrawingParts(parts);
  renderer_->PushClip(ObjectSpace::CanvasRect());
  SceneDrawer::Draw(*world_, *renderer_, world_fingerprint);
  renderer_->PopClip();
  // Where no picture came back over the left-out desk, the part is drawn again with it.
  std::erase_if(covered, [this](const RectF& part) { return WithinAny(part, renderer_->Covers()); });
  if (!covered.empty()) {
    renderer_->SetDrawingParts(covered);
    DrawScene(world_fingerprint);
  }
  renderer_->SetDrawingParts({});
}

void Application::RenderFrame(std::optional<std::uint64_t> world_fingerprint) {
  renderer_->ForgetCovers();
  DrawScene(world_fingerprint);
  last_covers_ = renderer_->Covers();
  // The output now holds this world: the next presented frame redraws what changes from here.
  int width = 0, height = 0;
  renderer_->OutputSize(width, height);
  changed_area_.Update(*world_, view_, width, height);
}

bool Application::SaveScreenshot(const std::string& path) {
  RenderFrame();
  const RectF area = view_.MapBounds(ObjectSpace::CanvasRect());
  const SDL_Rect pixels{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(std::lround(area.w)),
                        static_cast<int>(std::lround(area.h))};
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, pixels.w, pixels.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    PlatformLog::Error(std::string("cannot take a screenshot: ") + SDL_GetError());
    return false;
  }
  bool saved = SDL_RenderReadPixels(native_renderer_, &pixels, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  const std::string temporary = path + ".partial";
  saved = saved && IMG_SavePNG(shot, temporary.c_str()) == 0;
  SDL_FreeSurface(shot);
  std::error_code error;
  if (saved) std::filesystem::rename(temporary, path, error);
  if (!saved || error) {
    std::filesystem::remove(temporary, error);
    PlatformLog::Error("cannot write the screenshot " + path + ": " + SDL_GetError());
    return false;
  }
  return true;
}

bool Application::PresentIfChanged() {
  const std::uint64_t fingerprint = SceneDrawer::Fingerprint(*world_);
  const bool marked = world_->TakeInvalidation();
  if (!marked && fingerprint == presented_fingerprint_) return false;
  presented_fingerprint_ = fingerprint;
  int width = 0, height = 0;
  renderer_->OutputSize(width, height);
  const std::vector<RectF>& parts = changed_area_.Update(*world_, view_, width, height);
  // Only the software renderer's output keeps the last frame's pixels to draw over; a mark
  // (an event, a resize) may have changed what the fingerprint cannot see.
  const bool in_parts = !marked && renderer_->software() && desk_ && changed_area_.ChangedShare() <= kMostDrawnInParts;
  if (in_parts && parts.empty()) return false;
  if (in_parts) {
    DrawParts(parts, fingerprint);
  } else {
    renderer_->ForgetCovers();
    DrawScene(fingerprint);
  }
  last_covers_ = renderer_->Covers();
  SDL_RenderPresent(native_renderer_);
  // The start-up benchmark reads these to see when what it waits for is on screen.
  if (++frames_presented_ <= kStartFramesLogged) PlatformLog::Info("frame presented");
  return true;
}

bool Application::AtBareStart() const {
  return frames_presented_ == 0 && frames_run_ <= kBareStartFrames && !SceneDrawer::DrawsAnything(*world_);
}

double Application::IdleSleepSeconds() const {
  const double wanted = world_->SecondsUntilWanted();
  if (wanted <= 0.0) return 0.0;
  // Timers show whole seconds of the device clock: wake just after the next one begins.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const double into_second = std::chrono::duration<double>(now % std::chrono::seconds(1)).count();
  return std::min(wanted, 1.0 - into_second + 0.002);
}

void Application::SleepUntilWanted() {
  const double seconds = IdleSleepSeconds();
  if (seconds <= 0.0) return;
  const std::uint64_t start = SDL_GetPerformanceCounter();
  // Wakes early for any event, which stays queued for the next frame.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000.0)));
  slept_seconds_ += static_cast<double>(SDL_GetPerformanceCounter() - start) /
                    static_cast<double>(SDL_GetPerformanceFrequency());
}

void Application::PaceFrame(std::uint64_t frame_start) {
  const double target = 1.0 / DeviceSettings::Instance().TargetFrameRate();
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frame_start) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
}

bool Application::StepFrame() {
  if (quitting_) return false;
  const std::uint64_t frame_start = SDL_GetPerformanceCounter();
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  if (quitting_) return false;
  for (std::size_t i = 0; i < frame_hooks_.size() && !quitting_; ++i) frame_hooks_[i](*this);
  if (quitting_) return false;
  world_->Tick(FrameDelta());
  ++frames_run_;
  if (AtBareStart()) {
    // Nothing to show yet: the next frame runs at once.
  } else if (!options_.headless) {
    const bool presented = PresentIfChanged();
    if (presented || world_->SecondsUntilWanted() <= 0.0) {
      PaceFrame(frame_start);
    } else {
      SleepUntilWanted();
    }
  } else if (options_.draw_frames) {
    PresentIfChanged();
  }
  if (options_.max_frames > 0 && frames_run_ >= options_.max_frames) RequestQuit(exit_code_);
  return !quitting_;
}

int Application::Run() {
  while (StepFrame()) {
  }
  return exit_code_;
}

}  // namespace tidebook
