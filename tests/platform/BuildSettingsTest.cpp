/*
 * Loads settings from key=value files and checks parsing, environment overrides and error texts.
 * An environment variable wins over the file, so tests that depend on the file's key first clear
 * the one for it. Overrides are scoped objects, which keeps a value from leaking into the next
 * test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <set>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/BuildSettings.h"
#include "support/TempFolder.h"

namespace tidebook {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;

// Exactly the 40 characters a save key must have, so tests about other settings do not fail on the
// key.
constexpr const char* kKey40 = "0123456789abcdefghijABCDEFGHIJ!#$%&()*+,";

// A successful load gives an empty text, in which no expected message can be found, so the
// searches in the tests then fail.
std::string ErrorOf(const std::string& path) {
  try {
    BuildSettings::Load(path);
  } catch (const std::runtime_error& failure) {
    return failure.what();
  }
  return "";
}

TEST(BuildSettings, TheShippedFileIsValid) {
  ScopedEnv no_key("TIDEBOOK_SAVE_KEY", std::nullopt);
  const BuildSettings settings = BuildSettings::Load(BuildSettings::DefaultFilePath());
  EXPECT_EQ(settings.SaveKey().size(), 40u);
  EXPECT_EQ(settings.TableServerBaseUrl().back() != '/', true);
  EXPECT_EQ(settings.AttributionToken("Sail_11").size(), 6u);
  // An event without a token gives an empty text rather than an error.
  EXPECT_EQ(settings.AttributionToken("Choose_region"), "");
}

TEST(BuildSettings, EnvironmentOverridesTheFile) {
  TempFolder folder;
  AtomicFile::Write(folder / "settings.ini",
                    std::string("# test build\nsave_key=") + kKey40 +
                        "\ntable_server_base_url = https://a.example/tables/\nrandom_seed=\n"
                        "attribution_token_AdClick=abc123\nads_fail_chance=10\n");
  ScopedEnv key("TIDEBOOK_SAVE_KEY", std::string(40, 'k'));
  // The file leaves random_seed empty, which is allowed; the value comes from the environment
  // alone.
  ScopedEnv seed("TIDEBOOK_RANDOM_SEED", "42");
  // The event name is in capitals in the variable, yet the token is looked up as AdClick.
  ScopedEnv token("TIDEBOOK_ATTRIBUTION_TOKEN_ADCLICK", "zz9zz9");
  // Spaces around names are trimmed and the empty entry between the commas is dropped, leaving two
  // names.
  ScopedEnv capped("TIDEBOOK_ADS_CAPPED_PLACEMENTS", " SaveSlotUnlock ,,RandomEvent");
  const BuildSettings settings = BuildSettings::Load(folder / "settings.ini");
  EXPECT_EQ(settings.SaveKey(), std::string(40, 'k'));
  EXPECT_EQ(settings.RandomSeed(), 42u);
  EXPECT_EQ(settings.AttributionToken("AdClick"), "zz9zz9");
  // The spaces around the equals sign and the trailing slash are both gone.
  EXPECT_EQ(settings.TableServerBaseUrl(), "https://a.example/tables");
  EXPECT_EQ(settings.AdsFailChance(), 10);
  EXPECT_TRUE(settings.AdsAvailable());
  EXPECT_EQ(settings.AdsCappedPlacements(), (std::set<std::string>{"RandomEvent", "SaveSlotUnlock"}));
}

TEST(BuildSettings, RefusesABadSaveKeyWithoutShowingIt) {
  TempFolder folder;
  AtomicFile::Write(folder / "settings.ini", std::string("save_key=") + kKey40 + "\n");
  // One character short, one too long, and 38 letters plus a two-byte UTF-8 character. The last is
  // 40 bytes long, so a check of the byte count alone would accept it.
  for (const std::string& bad : {std::string(39, 'a'), std::string(41, 'a'), std::string(38, 'a') + "\xc3\xa9"}) {
    ScopedEnv key("TIDEBOOK_SAVE_KEY", bad);
    const std::string error = ErrorOf(folder / "settings.ini");
    // The message must name both the variable and the setting, since the key could come from
    // either.
    EXPECT_NE(error.find("TIDEBOOK_SAVE_KEY"), std::string::npos) << error;
    EXPECT_NE(error.find("save_key"), std::string::npos) << error;
    EXPECT_EQ(error.find(bad), std::string::npos) << "the key must not be shown";
  }
  ScopedEnv no_key("TIDEBOOK_SAVE_KEY", std::nullopt);
  AtomicFile::Write(folder / "empty.ini", "# nothing here\n");
  // With neither a variable nor a line in the file, the missing key is reported as one of the
  // wrong length.
  EXPECT_NE(ErrorOf(folder / "empty.ini").find("save_key must be exactly 40"), std::string::npos);
}

TEST(BuildSettings, ErrorsNameFileAndLine) {
  TempFolder folder;
  const std::string path = folder / "settings.ini";
  ScopedEnv no_key("TIDEBOOK_SAVE_KEY", std::nullopt);
  struct Case {
    std::string line;
    std::string message;
  };
  for (const Case& c : {Case{"save_kee=x", "unknown setting \"save_kee\""},
                        Case{"just words", "expected key=value"},
                        Case{"random_seed=soon", "random_seed must be empty or a whole number"},
                        Case{"ads_fail_chance=101", "ads_fail_chance must be a percentage"},
                        Case{"attribution_token_Sail_03=ABCDEF", "attribution token"}}) {
    AtomicFile::Write(path, std::string("save_key=") + kKey40 + "\n\n" + c.line + "\n");
    const std::string error = ErrorOf(path);
    EXPECT_NE(error.find(path + ":3: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace tidebook
