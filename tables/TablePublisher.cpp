/*
 * Copies a table set from a source folder into the folder layout a web server hands out. Publish
 * loads the table of tables and each table it names into memory, refusing bad names and missing
 * files, and only then starts writing. The texts pass through unchanged, and the rows of the
 * single tables are not parsed here.
 */
#include "tables/TablePublisher.h"

#include <stdexcept>
#include <utility>

#include "platform/AtomicFile.h"
#include "tables/TableInfoText.h"
#include "tables/l_TableLoaderHelper.h"

namespace tidebook {

namespace {

// A table name becomes a file name on the server: nothing that could name another folder.
bool IsPlainFileName(const std::string& name) {
  // The length 3 keeps the zero byte in the search set; built from the literal alone, the string
  // would stop before it.
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string ReadSource(const std::filesystem::path& file) {
  std::optional<std::string> text = AtomicFile::Read(file.string());
  if (!text) throw std::runtime_error(file.string() + ": no such file");
  return std::move(*text);
}

void WriteOut(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  AtomicFile::Write(file.string(), text);
}

}  // namespace

TablePublisher::Result TablePublisher::Publish(const std::filesystem::path& source_folder,
                                               const std::filesystem::path& out_folder, int version,
                                               int base_version) {
  // Equal versions are allowed: the loop over the version files then runs zero times and only
  // version.txt is written.
  if (base_version < 0 || version < base_version) {
    throw std::runtime_error("the versions must satisfy 0 <= base <= version (base " + std::to_string(base_version) +
                             ", version " + std::to_string(version) + ")");
  }
  const std::filesystem::path info_file = source_folder / "l_TableInfo.csv";
  const std::string table_info = ReadSource(info_file);
  const std::set<std::string> known = l_TableLoaderHelper::TableNames();

  Result result;
  std::vector<std::pair<std::string, std::string>> tables;
  for (const TableInfoText::TableLine& line : TableInfoText::TableLines(table_info)) {
    if (!IsPlainFileName(line.table_name)) {
      throw std::runtime_error(info_file.string() + ":" + std::to_string(line.index + 1) + ": \"" + line.table_name +
                               "\" is not a table file name");
    }
    // Reads the text now although it is written later: a missing table file throws here, while the
    // output folder is still untouched.
    tables.emplace_back(line.table_name, ReadSource(source_folder / (line.table_name + ".csv")));
    result.tables.push_back(line.table_name);
    if (!known.contains(line.table_name)) result.unknown.push_back(line.table_name);
  }

  const std::filesystem::path live = out_folder / "LIVE";
  const std::filesystem::path folder = live / std::to_string(version);
  for (const auto& [name, text] : tables) WriteOut(folder / (name + ".csv"), text);
  WriteOut(folder / "l_TableInfo.csv", table_info);
  // With base 3 and version 5 this writes version4.txt and version5.txt, and the step after the
  // loop writes 3 into version.txt.
  for (int n = base_version + 1; n <= version; ++n) {
    WriteOut(live / ("version" + std::to_string(n) + ".txt"), std::to_string(n) + "\n");
  }
  WriteOut(live / "version.txt", std::to_string(base_version) + "\n");
  return result;
}

}  // namespace tidebook
