#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "platform/AtomicFile.h"
#include "platform/ResourceFiles.h"
#include "records/DataCenter.h"
#include "records/FileManager.h"
#include "records/RecordJson.h"
#include "rules/DataController.h"
#include "tables/TableChecker.h"
#include "tables/l_Sailor.h"

namespace tidebook {
namespace {

// The file service with the cipher but without the disk: what a save costs the processor.
class CipherOnlyFiles : public FileManager {
 public:
  void SaveFile(const std::string& resource, const std::string&) override {
    benchmark::DoNotOptimize(Encrypt(resource));
  }
};

// A throw-away app data folder and world for one benchmark run.
class BenchHome {
 public:
  explicit BenchHome(bool cipher_only = false) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tidebook-bench-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = name.data();
    setenv("TIDEBOOK_HOME", path_.c_str(), 1);
    Singleton<FileManager>::ResetForNewWorld();
    world_ = std::make_unique<World>();
    if (cipher_only) world_->CreateObject("FileManager").AddComponent<CipherOnlyFiles>();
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

// The shipped tables, loaded once; false (the benchmark skipped) when they have problems.
bool ShippedTables(benchmark::State& state) {
  static const bool loaded = TableChecker(ResourceFiles::Root() / "data" / "CsvTable" / "CSVOutput").Run().Clean();
  if (!loaded) state.SkipWithError("the shipped tables have problems");
  return loaded;
}

// A story with a crew of state.range(0) and state.range(1) entries in the voyage's daily log.
void MakeStory(benchmark::State& state, DataController& controller) {
  controller.CreateStory(0, controller.CreateCaptain(*l_Sailor::GetBaseSailorList().front()));
  d_Story& story = *controller.cur_story();
  for (std::int32_t uid = 0; uid < state.range(0); ++uid) story.AddCrew(controller.CreateSailor(uid));
  story.sailor_last_id = static_cast<std::int32_t>(state.range(0));
  for (std::int64_t entry = 0; entry < state.range(1); ++entry) {
    story.data_sail.list_daily_log.push_back(d_Log::Create_Morale(static_cast<std::int32_t>(entry % 5), 40, 45));
  }
}

void StorySizes(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"crew", "log"});
  for (const auto& [crew, log] : {std::pair{4, 40}, {12, 40}, {48, 40}, {12, 400}, {12, 4000}}) bench->Args({crew, log});
  bench->Unit(benchmark::kMicrosecond);
}

// A story save as an action makes it, one field changed: text, comparison, cipher and the
// atomic write with its syncs.
void BM_SaveStory(benchmark::State& state) {
  if (!ShippedTables(state)) return;
  BenchHome home;
  MakeStory(state, home.controller());
  d_Story& story = *home.controller().cur_story();
  for (auto _ : state) {
    ++story.sailor_last_id;
    home.controller().Save_Story();
  }
  state.counters["bytes"] = static_cast<double>(home.controller().data_center().GetData_Story(0)->size());
}
BENCHMARK(BM_SaveStory)->Apply(StorySizes);

// The same save without the disk: what the processor spends on it.
void BM_SaveStoryWithoutDisk(benchmark::State& state) {
  if (!ShippedTables(state)) return;
  BenchHome home(true);
  MakeStory(state, home.controller());
  d_Story& story = *home.controller().cur_story();
  for (auto _ : state) {
    ++story.sailor_last_id;
    home.controller().Save_Story();
  }
}
BENCHMARK(BM_SaveStoryWithoutDisk)->Apply(StorySizes);

// A save after an action that changed nothing in the story: the text and the comparison.
void BM_SaveUnchangedStory(benchmark::State& state) {
  if (!ShippedTables(state)) return;
  BenchHome home(true);
  MakeStory(state, home.controller());
  for (auto _ : state) home.controller().Save_Story();
}
BENCHMARK(BM_SaveUnchangedStory)->Apply(StorySizes);

// The floor: the JSON library writing the same record from a document already built, then AES
// and Base64.
void BM_SaveStoryFloor(benchmark::State& state) {
  if (!ShippedTables(state)) return;
  BenchHome home(true);
  MakeStory(state, home.controller());
  const RecordJson::Json document = RecordJson::Parse(*home.controller().data_center().GetData_Story(0));
  FileManager& files = *FileManager::I();
  for (auto _ : state) benchmark::DoNotOptimize(files.Encrypt(RecordJson::Dump(document)));
}
BENCHMARK(BM_SaveStoryFloor)->Apply(StorySizes);

// A story read back as the game loads a slot: the text into the records, the repairs and the
// look-ups of its rows.
void BM_LoadStory(benchmark::State& state) {
  if (!ShippedTables(state)) return;
  BenchHome home(true);
  MakeStory(state, home.controller());
  DataCenter& center = home.controller().data_center();
  const std::optional<std::string> text = center.GetData_Story(0);
  for (auto _ : state) center.SetData_Story(text, 0);
}
BENCHMARK(BM_LoadStory)->Apply(StorySizes);

// The floor of a load: the JSON library parsing the same text into a document, and no more.
void BM_LoadStoryFloor(benchmark::State& state) {
  if (!ShippedTables(state)) return;
  BenchHome home(true);
  MakeStory(state, home.controller());
  const std::string text = *home.controller().data_center().GetData_Story(0);
  for (auto _ : state) benchmark::DoNotOptimize(RecordJson::Parse(text));
}
BENCHMARK(BM_LoadStoryFloor)->Apply(StorySizes);

// The disk alone: the atomic write of the sealed story (temporary file, sync, rename, folder
// sync).
void BM_SyncedWriteOfStory(benchmark::State& state) {
  if (!ShippedTables(state)) return;
  BenchHome home;
  MakeStory(state, home.controller());
  FileManager& files = *FileManager::I();
  const std::string sealed = files.Encrypt(*home.controller().data_center().GetData_Story(0));
  const std::string path = files.GetPath() + "bench_story";
  for (auto _ : state) AtomicFile::Write(path, sealed);
}
BENCHMARK(BM_SyncedWriteOfStory)->Apply(StorySizes);

}  // namespace
}  // namespace tidebook
