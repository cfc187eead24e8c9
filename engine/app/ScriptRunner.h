#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"

namespace tidebook {

class Application;
class GameObject;

// Drives the interface from a script, one command a line (blank lines and # comments skipped):
//   frames N | wait SECONDS | tap NAME-OR-PATH | drag NAME DX DY | type TEXT | key NAME |
//   expect NAME | expect-text NAME TEXT | shot FILE.png
// Names are object names or paths of names from a root ("Popup_Tavern/Buttons/Close"). The
// first failing line stops the run: the application quits with exit code 1 and the reason,
// "FILE:LINE: ...", is written to standard error. A finished script quits with 0.
// Whenever the screen has settled after a step (a wait is over, the script has ended) the
// layout audit judges what is shown, and any problem it finds fails that step.
class ScriptRunner {
 public:
  ScriptRunner(std::string source_name, std::string text);
  // Throws std::runtime_error when the file cannot be read.
  static ScriptRunner FromFile(const std::string& path);

  // Runs on app's frames from the next one on. The runner must outlive the run.
  void Attach(Application& app);
  // One frame's worth: runs lines until one waits (or the script ends or fails).
  void Step(Application& app);

  bool finished() const { return finished_; }
  // A finished script quits the application unless told not to (a benchmark goes on).
  void SetQuitWhenFinished(bool quit) { quit_when_finished_ = quit; }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }

 private:
  struct Line {
    int number;
    std::string text;
  };
  struct Drag {
    Vector2 at;
    Vector2 step;
    int remaining = 0;
  };

  // False when the line waits; the script continues next frame.
  bool Execute(Application& app, const Line& line);
  void Fail(Application& app, const Line& line, const std::string& reason);
  // False (the run failed) when the shown screen breaks the layout rules.
  bool AuditLayout(Application& app, const Line& step);
  GameObject* FindShown(Application& app, const std::string& name) const;

  std::string source_name_;
  std::vector<Line> lines_;
  std::size_t next_ = 0;
  std::uint64_t wait_until_frame_ = 0;
  double wait_until_time_ = 0.0;
  Drag drag_;
  std::optional<Line> settled_step_;
  bool finished_ = false;
  bool quit_when_finished_ = true;
  std::string failure_;
};

}  // namespace tidebook
