#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tidebook {

// Lays a table set out the way the table downloader reads it, for any static web server:
//   LIVE/version.txt          the base version B
//   LIVE/version{n}.txt       one per published version n with B < n <= N
//   LIVE/N/l_TableInfo.csv    the table of tables of version N
//   LIVE/N/<table>.csv        every table it names
// Everything is read and checked before the first file is written; the version files come last,
// so a server never announces a version whose folder is incomplete.
class TablePublisher {
 public:
  struct Result {
    std::vector<std::string> tables;   // published, in table-of-tables order
    std::vector<std::string> unknown;  // published, but without a loading entry in this game
  };

  // Throws std::runtime_error naming the file (and line) at fault.
  static Result Publish(const std::filesystem::path& source_folder, const std::filesystem::path& out_folder,
                        int version, int base_version);
};

}  // namespace tidebook
