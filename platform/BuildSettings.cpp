/*
 * Reads the settings file, lets environment variables override it and checks the values before
 * handing them out. Current loads the file on first use and keeps the result until Reload. Load
 * gathers an Entry for every known key, each with its origin, so that Validate can look keys up
 * with at() and name the line or variable to blame. When a check throws, nothing is kept, and the
 * next Current loads again.
 */
#include "platform/BuildSettings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/AtomicFile.h"

#ifndef TIDEBOOK_RESOURCE_DIR
#error "TIDEBOOK_RESOURCE_DIR must name the resource folder"
#endif
#ifndef TIDEBOOK_DATA_FROM_BINARY
#error "TIDEBOOK_DATA_FROM_BINARY must name the installed data folder relative to the binary's"
#endif

namespace tidebook {

namespace {

constexpr const char* kTokenPrefix = "attribution_token_";

// The analytics codes that the attribution service receives.
constexpr std::array<const char*, 8> kAttributedCodes = {
    "AdClick", "StartStory_00", "Cap_Select_00", "Tutorial1_1",
    "Tutorial8_4", "Sail_03", "Sail_06", "Sail_11"};

// The complete list of accepted keys. A setting missing here has its line refused by Load, and
// at() in Validate throws for it.
std::vector<std::string> KnownKeys() {
  std::vector<std::string> keys = {"save_key", "table_server_base_url", "ad_app_key", "random_seed",
                                   "analytics_endpoint", "ads_available", "ads_fail_chance",
                                   "ads_capped_placements"};
  for (const char* code : kAttributedCodes) keys.push_back(std::string(kTokenPrefix) + code);
  return keys;
}

std::string Trim(std::string_view text) {
  // Takes unsigned char because isspace is undefined for negative values. A carriage return counts
  // as blank, so files with Windows line ends read the same.
  const auto is_blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// "save_key" becomes "TIDEBOOK_SAVE_KEY". Upper-casing means that two keys differing only in case
// would share one variable.
std::string EnvironmentName(const std::string& key) {
  std::string name = "TIDEBOOK_";
  for (unsigned char c : key) name.push_back(static_cast<char>(std::toupper(c)));
  return name;
}

[[noreturn]] void Fail(const std::string& origin, const std::string& message) {
  throw std::runtime_error(origin + ": " + message);
}

}  // namespace

namespace {

// An installed game keeps its data beside its binary (PREFIX/bin/tidebook reads
// PREFIX/share/tidebook), wherever the prefix is; a binary in the build tree has none there.
std::string InstalledResourceFolder() {
  std::error_code error;
  // The link leads to the running binary itself, whatever the working directory is.
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  // Normalising removes the ".." steps: with "../share/tidebook" as the relative folder,
  // "/opt/x/bin" leads to "/opt/x/share/tidebook".
  const std::filesystem::path folder = (binary.parent_path() / TIDEBOOK_DATA_FROM_BINARY).lexically_normal();
  return std::filesystem::is_regular_file(folder / "assets" / "settings.ini", error) ? folder.string() : std::string();
}

}  // namespace

// The variable wins, then the installed folder, then the one fixed at build time. The variable is
// read on each call, while the installed folder is looked for once per process. Settings already
// loaded do not follow a changed variable until Reload.
std::string BuildSettings::ResourceFolder() {
  if (const char* folder = std::getenv("TIDEBOOK_RESOURCES"); folder && *folder) return folder;
  static const std::string installed = InstalledResourceFolder();
  return installed.empty() ? TIDEBOOK_RESOURCE_DIR : installed;
}

std::string BuildSettings::DefaultFilePath() { return ResourceFolder() + "/assets/settings.ini"; }

namespace {

std::optional<BuildSettings>& CurrentSettings() {
  static std::optional<BuildSettings> settings;
  return settings;
}

}  // namespace

const BuildSettings& BuildSettings::Current() {
  auto& settings = CurrentSettings();
  if (!settings) settings = Load(DefaultFilePath());
  return *settings;
}

// Destroys the kept settings, so a reference obtained earlier from Current must not be used
// afterwards.
void BuildSettings::Reload() { CurrentSettings().reset(); }

BuildSettings BuildSettings::Load(const std::string& path) {
  const std::optional<std::string> text = AtomicFile::Read(path);
  if (!text) throw std::runtime_error("settings file " + path + " does not exist");
  const std::vector<std::string> known = KnownKeys();
  std::map<std::string, Entry> entries;
  std::istringstream lines(*text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string origin = path + ":" + std::to_string(number);
    const std::string content = Trim(line);
    // A comment needs a line of its own: a '#' after a value stays part of that value.
    if (content.empty() || content[0] == '#' || content[0] == ';') continue;
    // The first '=' separates, so a value may contain more of them: "ad_app_key=x=y" gives "x=y".
    const std::size_t equals = content.find('=');
    if (equals == std::string::npos) Fail(origin, "expected key=value, found \"" + content + "\"");
    const std::string key = Trim(std::string_view(content).substr(0, equals));
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      Fail(origin, "unknown setting \"" + key + "\"");
    }
    // Checked before the environment is read, so an override does not count as a second setting.
    if (entries.count(key) != 0) Fail(origin, "\"" + key + "\" is set twice");
    entries[key] = Entry{Trim(std::string_view(content).substr(equals + 1)), origin};
  }
  for (const std::string& key : known) {
    const std::string variable = EnvironmentName(key);
    // An empty variable counts as unset, as an empty TIDEBOOK_HOME does.
    if (const char* value = std::getenv(variable.c_str()); value && *value) {
      // Replaces the file's entry, origin included, so a bad value is reported under the
      // variable's name.
      entries[key] = Entry{Trim(value), variable};
    }
    // Gives every known key an entry, as Validate expects. Most settings accept the empty value;
    // save_key then fails its length check.
    if (entries.count(key) == 0) entries[key] = Entry{"", path + ": no line for " + key};
  }
  BuildSettings settings;
  settings.Validate(entries);
  return settings;
}

void BuildSettings::Validate(const std::map<std::string, Entry>& entries) {
  const Entry& key = entries.at("save_key");
  // The key itself never appears in a message.
  if (key.value.size() != kSaveKeyLength) {
    Fail(key.origin, "save_key must be exactly 40 ASCII characters, it has " +
                         std::to_string(key.value.size()) + " bytes");
  }
  // Spaces inside the key pass; those at its ends were trimmed before the length was taken.
  if (!std::all_of(key.value.begin(), key.value.end(),
                   [](unsigned char c) { return c >= 0x20 && c < 0x7f; })) {
    Fail(key.origin, "save_key must be printable ASCII characters only");
  }
  save_key_ = key.value;

  table_server_base_url_ = entries.at("table_server_base_url").value;
  // However many slashes end the address, it is stored in one form: "host/api//" becomes
  // "host/api".
  while (!table_server_base_url_.empty() && table_server_base_url_.back() == '/') {
    table_server_base_url_.pop_back();
  }
  ad_app_key_ = entries.at("ad_app_key").value;
  analytics_endpoint_ = entries.at("analytics_endpoint").value;

  const Entry& seed = entries.at("random_seed");
  if (!seed.value.empty()) {
    std::uint64_t number = 0;
    const char* end = seed.value.data() + seed.value.size();
    // from_chars stops at the first non-digit without an error, so "12x" is caught by stop != end.
    // "-1" and numbers beyond 64 bits do report an error. An empty seed skips all this and leaves
    // random_seed_ untouched.
    const auto [stop, error] = std::from_chars(seed.value.data(), end, number);
    if (error != std::errc() || stop != end) {
      Fail(seed.origin, "random_seed must be empty or a whole number, not \"" + seed.value + "\"");
    }
    random_seed_ = number;
  }

  const Entry& available = entries.at("ads_available");
  // An empty value means available. The spelling is exact: "True" is refused.
  if (available.value == "true" || available.value == "1" || available.value.empty()) {
    ads_available_ = true;
  } else if (available.value == "false" || available.value == "0") {
    ads_available_ = false;
  } else {
    Fail(available.origin, "ads_available must be true or false, not \"" + available.value + "\"");
  }

  const Entry& chance = entries.at("ads_fail_chance");
  if (!chance.value.empty()) {
    const char* end = chance.value.data() + chance.value.size();
    const auto [stop, error] = std::from_chars(chance.value.data(), end, ads_fail_chance_);
    // Both ends are allowed, so 0 and 100 pass.
    if (error != std::errc() || stop != end || ads_fail_chance_ < 0 || ads_fail_chance_ > 100) {
      Fail(chance.origin, "ads_fail_chance must be a percentage from 0 to 100, not \"" + chance.value + "\"");
    }
  }

  // Views the text held in entries, which outlives the loop. "a, b,,c" yields "a", "b" and "c":
  // blanks are trimmed and empty pieces dropped.
  std::string_view capped = entries.at("ads_capped_placements").value;
  while (!capped.empty()) {
    const std::size_t comma = capped.find(',');
    const std::string placement = Trim(capped.substr(0, comma));
    if (!placement.empty()) ads_capped_placements_.insert(placement);
    // Without a comma this was the last piece. The test is needed because npos + 1 wraps to 0,
    // which would begin the same text again and never end.
    capped = comma == std::string_view::npos ? std::string_view() : capped.substr(comma + 1);
  }

  for (const char* code : kAttributedCodes) {
    const Entry& token = entries.at(std::string(kTokenPrefix) + code);
    // An empty token is accepted, so a code may go without one; "abc12" is refused for its length
    // and "ABC123" for its capitals.
    const bool well_formed =
        token.value.empty() ||
        (token.value.size() == 6 &&
         std::all_of(token.value.begin(), token.value.end(), [](unsigned char c) {
           return std::islower(c) != 0 || std::isdigit(c) != 0;
         }));
    if (!well_formed) Fail(token.origin, "an attribution token is 6 lower-case letters or digits");
    attribution_tokens_[code] = token.value;
  }
}

// A code that is not in the list and a listed one without a token both give an empty string.
std::string BuildSettings::AttributionToken(std::string_view code_name) const {
  const auto found = attribution_tokens_.find(code_name);
  return found == attribution_tokens_.end() ? std::string() : found->second;
}

}  // namespace tidebook
