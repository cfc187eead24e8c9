#include "records/FileManager.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/AppFolder.h"
#include "platform/AtomicFile.h"
#include "platform/Base64.h"
#include "platform/BuildSettings.h"
#include "platform/PlatformLog.h"
#include "tables/TableChecker.h"
#include "tables/l_Language.h"

namespace tidebook {

std::string FileManager::GetPath() const { return folder_.empty() ? AppFolder::Path() + "Save/" : folder_; }

void FileManager::SaveFile(const std::string& resource, const std::string& file_name) {
  const std::string path = PathOf(file_name);
  std::error_code error;
  std::filesystem::create_directories(GetPath(), error);
  if (error) throw std::system_error(error, "cannot create the save folder " + GetPath());
  written_records_.erase(file_name);
  Encrypt(resource, sealed_text_);
  AtomicFile::Write(path, sealed_text_);
}

void FileManager::SaveRecord(const std::string& file_name, const RecordWriter& write) {
  record_text_.clear();
  write(record_text_);
  const auto known = written_records_.find(file_name);
  if (known != written_records_.end() && known->second == record_text_) return;
  SaveFile(record_text_, file_name);
  // Only a completed write is remembered: after a failure the next save tries again. The two
  // buffers trade places, so neither is allocated again.
  written_records_[file_name].swap(record_text_);
}

std::optional<std::string> FileManager::LoadFile(const std::string& file_name) {
  const std::string path = PathOf(file_name);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // Reading a huge file whole would only exhaust memory: no save or table comes near this.
  if (!error && size > kMaxFileBytes) {
    throw std::runtime_error(path + " is " + std::to_string(size) + " bytes, more than any save or table can be");
  }
  const std::optional<std::string> content = AtomicFile::Read(path);
  if (!content) return std::nullopt;
  try {
    return Decrypt(*content);
  } catch (const std::exception& failure) {
    throw std::runtime_error(path + ": " + failure.what());
  }
}

bool FileManager::LoadFileInto(const std::string& file_name, std::string& text) {
  std::optional<std::string> loaded = LoadFile(file_name);
  if (!loaded) return false;
  text.swap(*loaded);
  return true;
}

const std::string* FileManager::KeptText(const std::string&) const { return nullptr; }

void FileManager::DeleteFile(const std::string& file_name) {
  written_records_.erase(file_name);
  AtomicFile::Remove(PathOf(file_name));
}

std::optional<std::string> FileManager::LoadStored(const std::string& file_name) {
  return AtomicFile::Read(PathOf(file_name));
}

void FileManager::RestoreStored(const std::optional<std::string>& stored, const std::string& file_name) {
  if (!stored) {
    DeleteFile(file_name);
    return;
  }
  AtomicFile::Write(PathOf(file_name), *stored);
}

std::string FileManager::KeepAside(const std::string& file_name) {
  written_records_.erase(file_name);
  const std::string aside = AtomicFile::KeepAside(PathOf(file_name));
  return aside.substr(GetPath().size());
}

std::string FileManager::Encrypt(std::string_view data) const {
  std::string sealed;
  Encrypt(data, sealed);
  return sealed;
}

void FileManager::Encrypt(std::string_view data, std::string& sealed) const {
  Cipher().Encrypt(data, cipher_bytes_);
  Base64::Encode(cipher_bytes_, sealed);
}

std::optional<std::string> FileManager::Decrypt(std::string_view data) const {
  if (data.empty()) return std::nullopt;
  std::string text;
  Decrypt(data, text);
  return text;
}

void FileManager::Decrypt(std::string_view data, std::string& text) const {
  if (data.empty()) {
    text.clear();
    return;
  }
  // Decrypted over what text held, which is not cleared first: the text is rewritten whole, and
  // left empty when the data does not decrypt.
  try {
    Base64::Decode(data, cipher_bytes_);
    Cipher().Decrypt(cipher_bytes_, text);
  } catch (...) {
    text.clear();
    throw;
  }
}

Aes128Ecb FileManager::CreateRijndaelManaged() const {
  return Aes128Ecb(std::string_view(privateKey()).substr(0, Aes128Ecb::kKeySize));
}

const Aes128Ecb& FileManager::Cipher() const {
  if (!cipher_) cipher_.emplace(CreateRijndaelManaged());
  return *cipher_;
}

const std::string& FileManager::privateKey() { return BuildSettings::Current().SaveKey(); }

std::string FileManager::PathOf(const std::string& file_name) const {
  // Table names arrive from the table server; none may name a file outside the save folder.
  const bool plain = !file_name.empty() && file_name != "." && file_name != ".." &&
                     file_name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
  if (!plain) throw std::invalid_argument("\"" + file_name + "\" is not a plain file name");
  return GetPath() + file_name;
}

l_TableLoader& FileManager::TableLoader() {
  if (!table_loader) table_loader = std::make_unique<l_TableLoader>(*this);
  return *table_loader;
}

void FileManager::RemoveStaleTemporaries() {
  try {
    for (const std::string& removed : AtomicFile::RemoveStaleTemporaries(GetPath())) {
      PlatformLog::Warning("removed " + removed + ", left by a write that was cut off");
    }
  } catch (const std::exception& failure) {
    PlatformLog::Error(std::string("stale temporary files could not be removed: ") + failure.what());
  }
}

void FileManager::Init_Table(std::function<void()> callback) {
  Ready_Table = false;
  Prepare_Table();
  Complete_Table(std::move(callback));
}

void FileManager::Prepare_Table() {
  // Start-up is the one moment no write of this process is under way.
  RemoveStaleTemporaries();
  try {
    TableLoader().Copy_RresourceTable();
  } catch (const std::exception& failure) {
    // The copies already there (or none) are loaded; the game must still reach its title.
    PlatformLog::Error(std::string("the shipped tables could not be copied: ") + failure.what());
  }
  load_table();
}

void FileManager::Start_Table() {
  Ready_Table = false;
  if (table_preparation_.valid()) return;
  // The loader is made here, so the worker only uses it.
  TableLoader();
  table_preparation_ = std::async(std::launch::async, [this] { Prepare_Table(); });
}

bool FileManager::Tables_Prepared(bool wait) {
  if (!table_preparation_.valid()) return true;
  if (!wait && table_preparation_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  table_preparation_.get();
  l_Language::ForgetFoundRows();
  return true;
}

void FileManager::Complete_Table(std::function<void()> callback) {
  Tables_Prepared(true);
  if (callback) callback();
  Ready_Table = true;
}

void FileManager::finish_table() {
  load_table();
  if (init_table_finish_handler) {
    std::function<void()> handler = std::move(init_table_finish_handler);
    init_table_finish_handler = nullptr;
    handler();
  }
  Ready_Table = true;
}

void FileManager::load_table() {
  try {
    TableLoader().Load_Table();
  } catch (const std::exception& failure) {
    PlatformLog::Error(std::string("the tables could not be loaded: ") + failure.what());
  }
}

void FileManager::download_table() {
  if (IsRoutineRunning(table_download_routine_)) return;  // one download at a time
  try {
    if (!table_downloader) {
      // The check loads the fetched set into the row classes; finish_table() then reloads the
      // local copies, whichever set they hold. Spreadsheet hazards do not stop a download.
      table_downloader = std::make_unique<l_TableDownloader>(
          *this, BuildSettings::Current().TableServerBaseUrl(), l_TableLoaderHelper::TableNames(),
          HttpClient::Limits{},
          [](const TableChecker::FileSet& files) { return TableChecker(files).Run().Faults(); });
    }
    table_download_routine_ = StartRoutine(table_downloader->Download_Table([this] { finish_table(); }));
  } catch (const std::exception& failure) {
    PlatformLog::Error(std::string("the table download could not start: ") + failure.what());
  }
}

float FileManager::Progress() const { return table_downloader ? table_downloader->progress() : 0.0f; }

}  // namespace tidebook
