#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "records/FileManager.h"
#include "records/RecordJson.h"
#include "rules/DataController.h"

namespace tidebook {
namespace {

// A throw-away app data folder and world for one benchmark run.
class BenchHome {
 public:
  BenchHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tidebook-bench-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = name.data();
    setenv("TIDEBOOK_HOME", path_.c_str(), 1);
    Singleton<FileManager>::ResetForNewWorld();
    world_ = std::make_unique<World>();
    controller_.Initialize();
    controller_.Load();
    controller_.Set_BGMVolume(0.35f);
  }
  ~BenchHome() {
    world_.reset();
    Singleton<FileManager>::ResetForNewWorld();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    unsetenv("TIDEBOOK_HOME");
  }

  DataController& controller() { return controller_; }

 private:
  std::string path_;
  std::unique_ptr<World> world_;
  DataController controller_;
};

// Record to JSON, AES, Base64 and the atomic write with its two fsyncs.
void BM_SaveSystemRecord(benchmark::State& state) {
  BenchHome home;
  for (auto _ : state) home.controller().Save_System();
}
BENCHMARK(BM_SaveSystemRecord)->Unit(benchmark::kMicrosecond);

// Read, Base64, AES and JSON back into the system record.
void BM_LoadSystemRecord(benchmark::State& state) {
  BenchHome home;
  FileManager& files = *FileManager::I();
  for (auto _ : state) {
    home.controller().data_center().SetData_Game(*files.LoadFile(DataController::GameFileName));
  }
}
BENCHMARK(BM_LoadSystemRecord)->Unit(benchmark::kMicrosecond);

// The same pipeline without the disk, to tell the cost of the code from the cost of the syncs.
void BM_SystemRecordThroughCipherInMemory(benchmark::State& state) {
  BenchHome home;
  FileManager& files = *FileManager::I();
  for (auto _ : state) {
    const std::string sealed = files.Encrypt(home.controller().data_center().GetData_Game());
    d_Game read;
    RecordJson::FromText(*files.Decrypt(sealed), read);
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_SystemRecordThroughCipherInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tidebook
