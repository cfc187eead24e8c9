/*
 * Checks how FileManager stores and reads encrypted save files. Saving encrypts a text with AES
 * and writes it as Base64; loading reverses both steps, gives none for a missing or empty file,
 * and throws for one it cannot decode. Other tests cover which names are accepted, how leftover
 * temporary files are removed, and the size limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>
#include <string>

#include "platform/Aes128Ecb.h"
#include "platform/AtomicFile.h"
#include "platform/Base64.h"
#include "platform/BuildSettings.h"
#include "support/SaveFolderFixture.h"

namespace tidebook {
namespace {

using FileManagerTest = testing::SaveFolderFixture;

TEST_F(FileManagerTest, SavedFileIsBase64OfAesUnderTheSaveKey) {
  EXPECT_EQ(files().GetPath(), home_.path() + "/Save/");
  const std::string text = "{\"name\":\"선장 Kim\"}";
  files().SaveFile(text, "save_game");

  const std::string stored = *AtomicFile::Read(SavePath("save_game"));
  // Decodes the file with a separate cipher, so a matching mistake in saving and loading cannot
  // hide. AES-128 takes a 16-byte key, hence the cut.
  const Aes128Ecb cipher(BuildSettings::Current().SaveKey().substr(0, 16));
  EXPECT_EQ(cipher.Decrypt(Base64::Decode(stored)), text);
  EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(files().LoadFile("save_game"), text);
}

TEST_F(FileManagerTest, MissingAndEmptyFilesGiveNone) {
  EXPECT_FALSE(files().Decrypt("").has_value());
  EXPECT_FALSE(files().LoadFile("save_story0").has_value());
  files().SaveFile("x", "save_story0");
  AtomicFile::Write(SavePath("save_story0"), "");
  // An empty file counts as missing, not as damaged.
  EXPECT_FALSE(files().LoadFile("save_story0").has_value());
  files().DeleteFile("save_story0");
  EXPECT_EQ(SaveFolderNames(), std::vector<std::string>{});
}

TEST_F(FileManagerTest, UndecodableFilesThrowNamingTheFile) {
  // The first block of a two-block text decrypts to "sixteen bytes!!!", whose last byte is no padding.
  const std::string first_block = files().CreateRijndaelManaged().Encrypt("sixteen bytes!!!").substr(0, 16);
  // Each content fails at a different step: the Base64 decoding, the padding check, where the
  // final '!' is 33 and a block has only 16 bytes, and the block length, since "short" is 5 bytes.
  for (const std::string& content : {std::string("not base64!"), Base64::Encode(first_block), Base64::Encode("short")}) {
    files().SaveFile("x", "l_Ship");
    AtomicFile::Write(SavePath("l_Ship"), content);
    try {
      files().LoadFile("l_Ship");
      ADD_FAILURE() << content << " was accepted";
    } catch (const std::runtime_error& failure) {
      EXPECT_NE(std::string(failure.what()).find(SavePath("l_Ship")), std::string::npos) << failure.what();
    }
  }
}

TEST_F(FileManagerTest, NamesThatLeaveTheSaveFolderAreRefused) {
  for (const char* name : {"../prefs.json", "/etc/passwd", "a/b", "..", ".", "", "a\\b"}) {
    EXPECT_THROW(files().SaveFile("x", name), std::invalid_argument) << name;
    EXPECT_THROW(files().LoadFile(name), std::invalid_argument) << name;
  }
  // The first name in the list would have landed here, one level above the save folder.
  EXPECT_FALSE(AtomicFile::Exists(home_ / "prefs.json"));
}

}  // namespace
}  // namespace tidebook

namespace tidebook {
namespace {

TEST_F(FileManagerTest, TemporaryFilesLeftByAKilledWriteGoAtTheNextStart) {
  files().SaveFile("x", "save_game");
  // Only names ending in .tmp- and six characters are removed. "short" has five, so that file
  // stays.
  for (const char* name : {"save_game.tmp-Ab3xYz", "l_Ship.tmp-000000", "notes.tmp-short", "save_story0"}) {
    AtomicFile::Write(SavePath(name), "left over");
  }
  files().RemoveStaleTemporaries();
  EXPECT_EQ(SaveFolderNames(), (std::vector<std::string>{"notes.tmp-short", "save_game", "save_story0"}));
}

TEST_F(FileManagerTest, AFileFarTooLargeIsRefusedBeforeItIsRead) {
  files().SaveFile("x", "save_story0");
  // Growing the file on disk passes the limit by one byte without the test having to build a text
  // of that size.
  std::filesystem::resize_file(SavePath("save_story0"), FileManager::kMaxFileBytes + 1);
  EXPECT_THROW(files().LoadFile("save_story0"), std::runtime_error);
}

}  // namespace
}  // namespace tidebook
