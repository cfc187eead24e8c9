#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tidebook {

// The settings a build ships with (assets/settings.ini under the resource folder): the save
// key, the table server, the ad network key, the random seed, the attribution tokens, the
// analytics endpoint and the advert stand-in's behaviour. TIDEBOOK_<KEY> in the environment
// overrides a key unless it is empty. Errors name the file and line, or the environment variable.
class BuildSettings {
 public:
  static constexpr std::size_t kSaveKeyLength = 40;

  // TIDEBOOK_RESOURCES when set; else the installed data folder beside the binary when there is
  // one; else the repository root given at build time.
  static std::string ResourceFolder();
  static std::string DefaultFilePath();

  // Read once from DefaultFilePath(); throws std::runtime_error when the settings are invalid.
  static const BuildSettings& Current();
  // Forgets the settings read, so the next Current() reads the file and environment again.
  static void Reload();

  // Reads the file at path and applies the environment overrides.
  static BuildSettings Load(const std::string& path);

  const std::string& SaveKey() const { return save_key_; }
  const std::string& TableServerBaseUrl() const { return table_server_base_url_; }
  const std::string& AdAppKey() const { return ad_app_key_; }
  // None: seed from the clock.
  std::optional<std::uint64_t> RandomSeed() const { return random_seed_; }
  // The token of an analytics code routed to attribution ("AdClick", "Sail_03"), or "".
  std::string AttributionToken(std::string_view code_name) const;
  const std::string& AnalyticsEndpoint() const { return analytics_endpoint_; }
  bool AdsAvailable() const { return ads_available_; }
  int AdsFailChance() const { return ads_fail_chance_; }
  // Placements the advert stand-in reports as capped (comma-separated placement names).
  const std::set<std::string>& AdsCappedPlacements() const { return ads_capped_placements_; }

 private:
  struct Entry {
    std::string value;
    std::string origin;  // "file:line" or the environment variable
  };

  void Validate(const std::map<std::string, Entry>& entries);

  std::string save_key_;
  std::string table_server_base_url_;
  std::string ad_app_key_;
  std::optional<std::uint64_t> random_seed_;
  std::map<std::string, std::string, std::less<>> attribution_tokens_;
  std::string analytics_endpoint_;
  bool ads_available_ = true;
  int ads_fail_chance_ = 0;
  std::set<std::string> ads_capped_placements_;
};

}  // namespace tidebook
