#pragma once

#include <string>
#include <vector>

namespace tidebook {

// What one run of the table downloader did, for the log and the tools.
struct TableDownloadReport {
  std::vector<std::string> fetched;  // stored as local copies
  std::vector<std::string> refused;  // named by the server but without a loading entry here
  std::vector<std::string> skipped;  // known tables left unfetched because the run stopped
  std::string failure;               // why the run stopped early; empty when it completed
  bool version_found = false;        // the server's versions were read

  bool Completed() const { return failure.empty(); }
};

}  // namespace tidebook
