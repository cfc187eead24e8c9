/*
 * Plays a text script against a running application from a frame hook. The constructor keeps the
 * lines that are neither blank nor comments, and each frame Step runs them in order until one has
 * to wait, starts a drag or fails. After a wait or drag, and again at the end, the layout is
 * audited before the script goes on. The first failure stops the script, prints the source and
 * line number, and requests exit code 1.
 */
#include "engine/app/ScriptRunner.h"

#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/LayoutAudit.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSpace.h"
#include "engine/core/World.h"
#include "engine/render/OpacityGroup.h"
#include "engine/render/SceneDrawer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"

namespace tidebook {

namespace {

constexpr int kDragFrames = 8;

std::pair<std::string, std::string> SplitWord(const std::string& text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return {"", ""};
  const std::size_t end = text.find_first_of(" \t", start);
  if (end == std::string::npos) return {text.substr(start), ""};
  const std::size_t rest = text.find_first_not_of(" \t", end);
  return {text.substr(start, end - start), rest == std::string::npos ? "" : text.substr(rest)};
}

// The whole text must be a number. SplitWord leaves trailing blanks in the remainder, so `wait 5`
// followed by a space is refused.
bool ParseNumber(const std::string& text, double& value) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last;
}

bool IsShown(const GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  for (const GameObject* node = &object; node; node = node->parent()) {
    // One enabled group at zero opacity anywhere up the chain hides the object; a half-faded one
    // still counts as shown.
    if (auto* group = node->GetComponent<OpacityGroup>(); group && group->enabled() && group->alpha <= 0.0f) return false;
  }
  const RectF bounds = ObjectSpace::CanvasBounds(object);
  return bounds.Intersect(ObjectSpace::CanvasRect()).w > 0 || bounds.Empty();
}

std::string ShownText(GameObject& object) {
  if (auto* input = object.GetComponent<TextInput>()) return input->text();
  if (auto* label = object.GetComponentInChildren<Label>()) return label->text();
  return {};
}

}  // namespace

ScriptRunner::ScriptRunner(std::string source_name, std::string text) : source_name_(std::move(source_name)) {
  std::istringstream stream(text);
  std::string line;
  // Skipped lines are counted too, so a failure names the line as an editor shows it.
  for (int number = 1; std::getline(stream, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto [command, rest] = SplitWord(line);
    if (command.empty() || command.front() == '#') continue;
    lines_.push_back(Line{number, line});
  }
}

ScriptRunner ScriptRunner::FromFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(path + ": cannot read the script");
  std::ostringstream text;
  text << file.rdbuf();
  return ScriptRunner(path, text.str());
}

void ScriptRunner::Attach(Application& app) {
  // The hook keeps a bare `this`: the runner must stay alive and in place for as long as the
  // application runs frames.
  app.AddFrameHook([this](Application& running) { Step(running); });
}

void ScriptRunner::Fail(Application& app, const Line& line, const std::string& reason) {
  failure_ = source_name_ + ":" + std::to_string(line.number) + ": " + reason;
  std::fprintf(stderr, "%s\n", failure_.c_str());
  finished_ = true;
  app.RequestQuit(1);
}

// "Shop/Buy/Icon" looks for an active object "Shop" and asks it for the child "Buy/Icon". A match
// that isn't shown doesn't end the search, so a hidden namesake can't mask a visible one.
GameObject* ScriptRunner::FindShown(Application& app, const std::string& name) const {
  const std::size_t slash = name.find('/');
  const std::string head = name.substr(0, slash);
  GameObject* found = nullptr;
  app.world().VisitActive([&](GameObject& object) {
    if (object.name() != head) return true;
    GameObject* candidate = slash == std::string::npos ? &object : object.FindChild(name.substr(slash + 1));
    if (candidate && IsShown(*candidate)) found = candidate;
    return found == nullptr;
  });
  return found;
}

void ScriptRunner::Step(Application& app) {
  if (finished_) return;
  const FrameClock& clock = app.world().clock();
  // A drag owns its frames: one move per frame, with the release right after the last move. Script
  // lines wait until the frame after that.
  if (drag_.remaining > 0) {
    drag_.at = {drag_.at.x + drag_.step.x, drag_.at.y + drag_.step.y};
    app.input().PointerMove(drag_.at);
    if (--drag_.remaining == 0) app.input().PointerUp(drag_.at);
    return;
  }
  // Both limits must be reached; the one left from an earlier wait is already behind and holds
  // nothing up.
  if (clock.FrameCount() < wait_until_frame_ || clock.ElapsedSeconds() < wait_until_time_) return;
  if (settled_step_ && !AuditLayout(app, *settled_step_)) return;
  settled_step_.reset();
  // Lines that return true share a frame with no world tick between them, so an `expect` right
  // after a `tap` sees only what the tap changed directly.
  while (next_ < lines_.size() && !finished_) {
    const Line& line = lines_[next_++];
    if (!Execute(app, line)) {
      settled_step_ = line;
      return;
    }
  }
  // Catches scripts whose last lines never waited. The emptiness check guards `back()`.
  if (!finished_ && !lines_.empty() && !AuditLayout(app, lines_.back())) return;
  if (!finished_) {
    finished_ = true;
    if (quit_when_finished_) app.RequestQuit(0);
  }
}

bool ScriptRunner::AuditLayout(Application& app, const Line& step) {
  const std::vector<std::string> problems = LayoutAudit::Run(app.world());
  if (problems.empty()) return true;
  std::string reason = "the layout after this step is broken:";
  for (const std::string& problem : problems) reason += "\n  " + problem;
  Fail(app, step, reason);
  return false;
}

// True lets the next line run in the same frame. False ends this frame's work, either because the
// line waits or because Fail has already finished the script.
bool ScriptRunner::Execute(Application& app, const Line& line) {
  const auto [command, rest] = SplitWord(line.text);
  const FrameClock& clock = app.world().clock();
  if (command == "frames" || command == "wait") {
    double amount = 0.0;
    if (!ParseNumber(rest, amount) || amount < 0) {
      Fail(app, line, command + " needs a number, not \"" + rest + "\"");
      return false;
    }
    // Fractions of a frame are dropped: `frames 2.9` at frame 10 resumes at frame 12. The tiny
    // amount taken off a timed wait keeps rounding in summed frame times from costing an extra
    // frame.
    if (command == "frames") wait_until_frame_ = clock.FrameCount() + static_cast<std::uint64_t>(amount);
    else wait_until_time_ = clock.ElapsedSeconds() + amount - 1e-9;
    return false;
  }
  if (command == "tap" || command == "drag") {
    const auto [name, offsets] = SplitWord(rest);
    GameObject* target = FindShown(app, name);
    if (!target) {
      Fail(app, line, command + " " + name + ": no shown object of that name");
      return false;
    }
    const Vector2 centre = ObjectSpace::LocalToCanvas(*target).Apply(ObjectSpace::LocalRect(target->transform()).Center());
    GameObject* topmost = SceneDrawer::HitTest(app.world(), centre);
    // A hit on the target's own child or ancestor is accepted, such as a label on a button, and so
    // is no hit at all. Drags skip this test.
    if (command == "tap" && topmost && topmost != target && !topmost->IsDescendantOf(*target) && !target->IsDescendantOf(*topmost)) {
      Fail(app, line, "tap " + name + ": covered by \"" + topmost->name() + "\"");
      return false;
    }
    if (command == "tap") {
      app.input().PointerDown(centre);
      app.input().PointerUp(centre);
      return true;
    }
    const auto [dx_text, dy_text] = SplitWord(offsets);
    double dx = 0, dy = 0;
    if (!ParseNumber(dx_text, dx) || !ParseNumber(SplitWord(dy_text).first, dy)) {
      Fail(app, line, "drag needs a name and two distances");
      return false;
    }
    app.input().PointerDown(centre);
    // `drag List 0 -400` moves by 0,-50 on each of the next 8 frames; the press itself happens in
    // this one.
    drag_ = Drag{centre, {static_cast<float>(dx / kDragFrames), static_cast<float>(dy / kDragFrames)}, kDragFrames};
    return false;
  }
  if (command == "type") {
    if (!app.input().focus()) {
      Fail(app, line, "type: no text field has the keyboard");
      return false;
    }
    app.input().TextInput(rest);
    return true;
  }
  if (command == "key") {
    const SDL_Keycode key = SDL_GetKeyFromName(rest.c_str());
    if (key == SDLK_UNKNOWN) {
      Fail(app, line, "key: unknown key \"" + rest + "\"");
      return false;
    }
    app.input().Key(key);
    return true;
  }
  if (command == "expect") {
    if (!FindShown(app, rest)) {
      Fail(app, line, "expect " + rest + ": no shown object of that name");
      return false;
    }
    return true;
  }
  if (command == "expect-text") {
    const auto [name, wanted] = SplitWord(rest);
    GameObject* target = FindShown(app, name);
    if (!target) {
      Fail(app, line, "expect-text " + name + ": no shown object of that name");
      return false;
    }
    const std::string shown = ShownText(*target);
    // The match is exact, including blanks at the end of the script line. With no wanted text, the
    // object must show none.
    if (shown != wanted) {
      Fail(app, line, "expect-text " + name + ": shows \"" + shown + "\", not \"" + wanted + "\"");
      return false;
    }
    return true;
  }
  if (command == "shot") {
    if (rest.empty() || !app.SaveScreenshot(rest)) {
      Fail(app, line, "shot: cannot write \"" + rest + "\"");
      return false;
    }
    return true;
  }
  Fail(app, line, "unknown command \"" + command + "\"");
  return false;
}

}  // namespace tidebook
