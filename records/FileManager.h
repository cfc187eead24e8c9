#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/utility/Singleton.h"
#include "platform/Aes128Ecb.h"
#include "tables/TableFileStore.h"
#include "tables/l_TableDownloader.h"
#include "tables/l_TableLoader.h"

namespace tidebook {

// The file service: every file the game writes into its save folder (saves and table copies)
// is the JSON or CSV text encrypted with AES-128-ECB under the build's save key and written as
// Base64 text. Writes replace a file atomically.
class FileManager : public Singleton<FileManager>, public TableFileStore {
 public:
  // The app data folder + "Save/", unless another folder is in use.
  std::string GetPath() const;
  // Keeps the files in folder (ending in a separator) instead: one simulator thread's saves.
  void UseFolder(std::string folder) { folder_ = std::move(folder); }

  // Creates the folder when missing and replaces folder + file_name with the encrypted text.
  void SaveFile(const std::string& resource, const std::string& file_name) override;

  // Appends a record's JSON text to the buffer it is given.
  using RecordWriter = std::function<void(std::string& text)>;
  // Saves a record as SaveFile does, but only when its text differs from what this service last
  // wrote to the file: an action that leaves a record as it was writes nothing. The text is
  // made in a buffer kept from save to save.
  virtual void SaveRecord(const std::string& file_name, const RecordWriter& write);
  // The decrypted text of folder + file_name, none when the file does not exist. Throws
  // std::runtime_error when the file is not valid Base64 or does not decrypt.
  std::optional<std::string> LoadFile(const std::string& file_name) override;
  // The same into text, over what it held; false, leaving text as it was, when the file does
  // not exist.
  bool LoadFileInto(const std::string& file_name, std::string& text);
  // The file's decrypted text where the service holds it already, to be read in place until the
  // next save; none when it must be loaded. The save folder on the disk holds none.
  virtual const std::string* KeptText(const std::string& file_name) const;
  void DeleteFile(const std::string& file_name) override;
  // The file's bytes as they are on the disk, and putting such bytes back (or removing the file).
  std::optional<std::string> LoadStored(const std::string& file_name) override;
  void RestoreStored(const std::optional<std::string>& stored, const std::string& file_name) override;
  // Renames an unreadable file so a fresh one can take its place; gives the new file name.
  std::string KeepAside(const std::string& file_name);

  // Removes the temporary files of writes cut off by a crash or a kill, logging each.
  void RemoveStaleTemporaries();

  // A file beyond this is refused before it is read.
  static constexpr std::uintmax_t kMaxFileBytes = 32u * 1024u * 1024u;

  // UTF-8 text -> AES -> Base64.
  std::string Encrypt(std::string_view data) const;
  // The same into sealed, reusing its buffer.
  void Encrypt(std::string_view data, std::string& sealed) const;
  // Base64 -> AES -> text; none for the empty text.
  std::optional<std::string> Decrypt(std::string_view data) const;
  // The same into text, reusing its buffer; the empty text gives the empty text.
  void Decrypt(std::string_view data, std::string& text) const;
  // The cipher for one encryption or decryption: the first 16 bytes of the save key.
  Aes128Ecb CreateRijndaelManaged() const;

  // Table readiness. Init_Table copies the shipped tables once per application version, loads
  // every table from its local copy, runs callback and sets Ready_Table, all within the call.
  void Init_Table(std::function<void()> callback);
  // The same in two halves, the first on a worker while the cover is drawn: copying and loading
  // touch only the files, the preferences and the row classes, and the main thread leaves those
  // alone until Tables_Prepared says the worker is done. Complete_Table then runs callback and
  // sets Ready_Table on the main thread. With wait set, Tables_Prepared waits for the worker.
  void Start_Table();
  bool Tables_Prepared(bool wait);
  void Complete_Table(std::function<void()> callback);
  void finish_table();
  void load_table();
  // Starts fetching the newest table set from the table server; ends in finish_table().
  void download_table();
  // The download's progress from 0 to 1; 0 before the first download.
  float Progress() const;

  bool Ready_Table = false;
  std::function<void()> init_table_finish_handler;
  std::unique_ptr<l_TableLoader> table_loader;
  std::unique_ptr<l_TableDownloader> table_downloader;

 private:
  // The save key of the build settings; never logged.
  static const std::string& privateKey();
  // folder + file_name, refusing names that would lead outside the folder.
  std::string PathOf(const std::string& file_name) const;
  l_TableLoader& TableLoader();

  // The plain text last written to each record file, to tell an unchanged record; forgotten
  // whenever the file is written or removed some other way.
  std::map<std::string, std::string> written_records_;
  std::string record_text_;
  std::string sealed_text_;
  mutable std::string cipher_bytes_;
  // The service's own cipher, made on first use and kept, so its keys are expanded once.
  const Aes128Ecb& Cipher() const;
  mutable std::optional<Aes128Ecb> cipher_;

  // Copying and loading the tables, up to the completion step.
  void Prepare_Table();

  RoutineId table_download_routine_ = 0;
  std::string folder_;
  // Last, so that it goes first: a worker still preparing is waited for while what it uses lives.
  std::future<void> table_preparation_;
};

}  // namespace tidebook
