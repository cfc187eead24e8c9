#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "platform/ResourceFiles.h"
#include "records/FileManager.h"
#include "tables/TableFileStore.h"
#include "tables/TableInfoText.h"
#include "tables/l_TableLoader.h"

namespace tidebook {
namespace {

// The shipped table set as the save folder holds it (Base64 of AES), kept in memory so the
// disk stays out of the figures; reading a copy decrypts it exactly as the file service does.
class EncryptedTableSet : public TableFileStore {
 public:
  explicit EncryptedTableSet(FileManager& files) : files_(files) {
    const std::string folder = l_TableLoader::kResourceFolder;
    const std::optional<std::string> table_info = ResourceFiles::LoadText(folder + l_TableLoader::kTableInfo);
    if (!table_info) throw std::runtime_error("the shipped l_TableInfo is missing");
    SaveFile(*table_info, l_TableLoader::kTableInfo);
    for (const TableInfoText::TableLine& line : TableInfoText::TableLines(*table_info)) {
      const std::optional<std::string> table = ResourceFiles::LoadText(folder + line.table_name);
      if (!table) throw std::runtime_error("the shipped table " + line.table_name + " is missing");
      SaveFile(*table, line.table_name);
    }
  }

  std::optional<std::string> LoadFile(const std::string& file_name) override {
    const auto found = encrypted_.find(file_name);
    if (found == encrypted_.end()) return std::nullopt;
    return files_.Decrypt(found->second);
  }
  void SaveFile(const std::string& resource, const std::string& file_name) override {
    encrypted_[file_name] = files_.Encrypt(resource);
  }

  const std::map<std::string, std::string>& encrypted() const { return encrypted_; }
  std::int64_t EncryptedBytes() const {
    std::int64_t bytes = 0;
    for (const auto& [name, text] : encrypted_) bytes += static_cast<std::int64_t>(text.size());
    return bytes;
  }

 private:
  FileManager& files_;
  std::map<std::string, std::string> encrypted_;
};

// Start-up's loading: every local copy through Base64, AES, the CSV reader and the row classes.
void BM_LoadShippedTableSet(benchmark::State& state) {
  World world;
  FileManager& files = *FileManager::I();
  EncryptedTableSet set(files);
  l_TableLoader loader(set);
  for (auto _ : state) {
    loader.Load_Table();
    if (!loader.Failures().empty()) {
      state.SkipWithError(loader.Failures().front().Describe().c_str());
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * set.EncryptedBytes());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.encrypted().size()));
  state.SetLabel("encrypted bytes/s; files/s as items");
}

// The floor under it: Base64 and AES of the same files, with no CSV parsing.
void BM_DecryptShippedTableSet(benchmark::State& state) {
  World world;
  FileManager& files = *FileManager::I();
  EncryptedTableSet set(files);
  for (auto _ : state) {
    for (const auto& [name, text] : set.encrypted()) benchmark::DoNotOptimize(files.Decrypt(text));
  }
  state.SetBytesProcessed(state.iterations() * set.EncryptedBytes());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.encrypted().size()));
  state.SetLabel("encrypted bytes/s; files/s as items");
}

BENCHMARK(BM_LoadShippedTableSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecryptShippedTableSet)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tidebook
