/*
 * Records a fatal failure and ends the process. std::terminate runs ReportAndAbort, which recovers
 * the exception's text, passes it to Write, prints the line from MessageFor to stderr and exits.
 * Write logs first, then tells the scene, then writes the file, so a later step that fails leaves
 * the log entry behind.
 */
#include "frame/CrashReport.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>

#include "frame/GameManager.h"
#include "frame/SceneManager.h"
#include "frame/SceneScheduler.h"
#include "platform/AppFolder.h"
#include "platform/AtomicFile.h"
#include "platform/PlatformLog.h"

namespace tidebook {

namespace {

std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

void TellScene(const std::string& what) {
  // A failure can come before the manager, the scheduler or a scene exists; then there is no one
  // to tell.
  if (!GameManager::ExistInstance()) return;
  const SceneScheduler* scheduler = GameManager::I()->scene_sheduler.get();
  if (SceneManager* scene = scheduler ? scheduler->CurSceneManager() : nullptr) scene->OnUnhandledException(what, "");
}

[[noreturn]] void ReportAndAbort() {
  std::string what = "the game ended on an unknown failure";
  // Null when std::terminate was called with no exception; then, as for a type not derived from
  // std::exception, the default text stays.
  if (const std::exception_ptr failure = std::current_exception()) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& known) {
      what = known.what();
    } catch (...) {
    }
  }
  const std::string path = CrashReport::Write(what);
  std::fprintf(stderr, "tidebook: %s\n", CrashReport::MessageFor(path).c_str());
  // Skips static destructors and atexit handlers; a terminate handler must not return.
  std::_Exit(3);
}

}  // namespace

std::string CrashReport::Write(const std::string& what) {
  PlatformLog::Error("unhandled failure: " + what);
  try {
    TellScene(what);
  } catch (...) {
    // The report matters more than the scene's own note.
  }
  try {
    // The stamp counts in seconds, so two reports within the same second share one path.
    const std::string path = AppFolder::Path() + "crash-" + Stamp() + ".txt";
    AtomicFile::Write(path, "Tidebook stopped on a failure no guard caught.\n\n" + what + "\n");
    return path;
  } catch (const std::exception& failure) {
    PlatformLog::Error(std::string("the crash report could not be written: ") + failure.what());
    return {};
  }
}

void CrashReport::InstallTerminateHandler() { std::set_terminate(ReportAndAbort); }

std::string CrashReport::MessageFor(const std::string& report_path) {
  std::string message = "Tidebook met a problem it could not recover from. Your progress up to the last action is saved.";
  if (!report_path.empty()) message += " A report was written to " + report_path + ".";
  return message;
}

}  // namespace tidebook
