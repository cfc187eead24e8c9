/*
 * Converts save files between their encrypted form and readable JSON, as two subcommands built on
 * FileManager. Decrypt prints to stdout, while Encrypt writes a file and reports its path on
 * stderr. Bad arguments and unreadable input are raised as std::runtime_error and not caught here,
 * so the caller has to turn them into a message and an exit code.
 */
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "platform/AtomicFile.h"
#include "records/FileManager.h"
#include "records/RecordJson.h"
#include "tools/ToolCommand.h"

namespace tidebook {

namespace {

// Support reads and repairs players' saves with these; the key is the build's (settings file or
// TIDEBOOK_SAVE_KEY), exactly as the game uses it.

std::string ReadWhole(const std::string& path) {
  const std::optional<std::string> text = AtomicFile::Read(path);
  if (!text) throw std::runtime_error(path + " does not exist");
  return *text;
}

// FILE with its extension removed: "save_game.json" -> "save_game".
std::string EncryptedNameOf(const std::string& path) {
  // Only a dot inside the last path component, and not at its start, counts as an extension.
  // "saves.d/game" fails because its dot comes before the slash, and "saves/.json" because nothing
  // would be left of the name. Without a slash, npos + 1 wraps to 0, so a bare ".json" is refused
  // by the same test.
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1) {
    throw std::runtime_error(path + " has no extension to drop; name the output with --out PATH");
  }
  return path.substr(0, dot);
}

int Decrypt(const std::vector<std::string>& arguments) {
  bool pretty = false;
  std::string file;
  for (const std::string& argument : arguments) {
    // The flag may stand before or after FILE; a second plain argument is an error.
    if (argument == "--pretty") pretty = true;
    else if (file.empty()) file = argument;
    else throw std::runtime_error("unexpected argument " + argument);
  }
  if (file.empty()) throw std::runtime_error("usage: save decrypt FILE [--pretty]");
  World world;
  const std::optional<std::string> text = FileManager::I()->Decrypt(ReadWhole(file));
  std::string output = text.value_or("");
  // Parsing is done just for the indented form; otherwise the decrypted text is printed as it is,
  // without being checked as JSON.
  if (pretty && !output.empty()) output = RecordJson::Parse(output).dump(2);
  std::printf("%s\n", output.c_str());
  return 0;
}

int Encrypt(const std::vector<std::string>& arguments) {
  std::string file;
  std::string out;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--out" && i + 1 < arguments.size()) out = arguments[++i];
    else if (file.empty()) file = arguments[i];
    else throw std::runtime_error("unexpected argument " + arguments[i]);
  }
  if (file.empty()) throw std::runtime_error("usage: save encrypt FILE [--out PATH]");
  if (out.empty()) out = EncryptedNameOf(file);
  // Parsed and written compact, as the game writes it, so a hand-edited file is checked first.
  std::string json;
  try {
    json = RecordJson::Dump(RecordJson::Parse(ReadWhole(file)));
  } catch (const std::runtime_error& failure) {
    // Parser messages do not name the input, so the file name is put in front before the error
    // goes on.
    throw std::runtime_error(file + ": " + failure.what());
  }
  World world;
  // Encryption finishes before Write is called, so an exception from it leaves an existing output
  // file untouched.
  AtomicFile::Write(out, FileManager::I()->Encrypt(json));
  std::fprintf(stderr, "wrote %s\n", out.c_str());
  return 0;
}

const ToolCommand::Registrar decrypt_command(
    "save decrypt", "save decrypt FILE [--pretty]   print the JSON text of an encrypted save or table copy",
    Decrypt);
const ToolCommand::Registrar encrypt_command(
    "save encrypt", "save encrypt FILE [--out PATH]  encrypt a JSON file; writes FILE without its extension",
    Encrypt);

}  // namespace

}  // namespace tidebook
