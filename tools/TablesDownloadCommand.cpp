/*
 * Drives the game's table downloader from the command line. It settles the base URL, gives the
 * FileManager a new downloader, and ticks the world until that downloader has finished, printing
 * progress meanwhile. Then it prints the tables the report lists as fetched, skipped and refused,
 * and the load failures. A download that did not complete gives exit code 1; load failures are
 * listed but do not change the code.
 */
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "platform/AppFolder.h"
#include "platform/BuildSettings.h"
#include "records/FileManager.h"
#include "tables/l_TableDownloader.h"
#include "tables/l_TableLoaderHelper.h"
#include "tools/ToolCommand.h"

namespace tidebook {
namespace {

constexpr const char* kUsage = "tables download [--base-url URL]";

// An empty list gives the word none, so a report line does not end bare.
std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined.empty() ? "none" : joined;
}

// Runs the game's own download into the app folder (TIDEBOOK_HOME), a frame at a time, and
// then loads the tables as the game would afterwards.
int DownloadTables(const std::vector<std::string>& arguments) {
  std::string base_url;
  if (arguments.size() == 2 && arguments[0] == "--base-url") {
    base_url = arguments[1];
  } else if (arguments.empty()) {
    base_url = BuildSettings::Current().TableServerBaseUrl();
  } else {
    std::fprintf(stderr, "usage: tidebook-tools %s\n", kUsage);
    return 2;
  }
  while (!base_url.empty() && base_url.back() == '/') base_url.pop_back();

  World world;
  FileManager& files = *FileManager::I();
  // The FileManager holds the downloader, so the reference below is good only until
  // table_downloader is replaced.
  files.table_downloader = std::make_unique<l_TableDownloader>(files, base_url, l_TableLoaderHelper::TableNames());
  const l_TableDownloader& downloader = *files.table_downloader;
  std::printf("downloading tables from %s/LIVE/ into %s\n", base_url.c_str(), files.GetPath().c_str());
  files.download_table();

  // On a terminal the progress line is redrawn in place; in a log each value gets its line.
  const char* redraw = isatty(fileno(stdout)) ? "\r" : "\n";
  // Starts below zero so that the first percentage is printed, and printed without the redraw
  // prefix.
  int shown_percent = -1;
  constexpr double kFrame = 1.0 / 60.0;
  while (!downloader.is_finished()) {
    // Rounds down, so 0.999 shows as 99 and 100 waits for full progress.
    const int percent = static_cast<int>(std::floor(downloader.progress() * 100.0f));
    if (percent != shown_percent) {
      std::printf("%sprogress %3d%%", shown_percent < 0 ? "" : redraw, percent);
      // The text has no newline after it, so without the flush a buffered stdout could hold it
      // back.
      std::fflush(stdout);
      shown_percent = percent;
    }
    // The sleep matches the step given to Tick, which keeps world time close to wall-clock time.
    std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
    world.Tick(kFrame);
  }
  std::printf("%sprogress 100%%\n", redraw);

  const TableDownloadReport& report = downloader.report();
  if (report.version_found) {
    std::printf("server version %d (base %d)\n", downloader.version(), downloader.cache_version());
  }
  if (downloader.is_already_downloaded() && report.Completed()) {
    std::printf("version %d is already downloaded: no table fetched\n", downloader.version());
  }
  std::printf("fetched: %s\n", Joined(report.fetched).c_str());
  std::printf("skipped: %s\n", Joined(report.skipped).c_str());
  std::printf("refused (no loading entry in this game): %s\n", Joined(report.refused).c_str());
  for (const TableLoadFailure& failure : files.table_loader->Failures()) {
    std::printf("not loaded: %s\n", failure.Describe().c_str());
  }
  if (!report.Completed()) {
    std::printf("stopped, the local tables stay as they were: %s\n", report.failure.c_str());
    return 1;
  }
  return 0;
}

const ToolCommand::Registrar kDownload("tables download", kUsage, DownloadTables);

}  // namespace
}  // namespace tidebook
