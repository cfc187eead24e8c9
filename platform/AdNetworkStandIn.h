#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace tidebook {

// Stands in for the ad network's rewarded videos. A requested video "plays" as a countdown
// that the overlay shows; watching it to the end rewards and closes, closing early only
// closes. Availability, capped placements and a failure chance come from the build settings,
// so every failure path can be played through. It shows no banners or interstitials; it
// only keeps the interstitial the game asks for marked as loaded.
class AdNetworkStandIn {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnRewardedVideoAvailabilityChanged(bool available) = 0;
    virtual void OnRewardedVideoRewarded(const std::string& placement) = 0;
    virtual void OnRewardedVideoClosed() = 0;
    virtual void OnRewardedVideoShowFailed(const std::string& placement, const std::string& reason) = 0;
  };

  static constexpr double kVideoSeconds = 5.0;

  static AdNetworkStandIn& Instance();

  // Reads availability, failure chance and capped placements from the build settings.
  void Configure(bool available, int fail_chance_percent, std::set<std::string> capped_placements,
                 std::uint64_t seed);
  // Throws when the key is not 8 lower-case hexadecimal digits.
  void ValidateIntegration(const std::string& app_key) const;
  void Init(const std::string& app_key);
  bool IsInitialized() const { return initialized_; }
  void SetListener(Listener* listener) { listener_ = listener; }
  void LoadInterstitial() { interstitial_loaded_ = true; }
  bool IsInterstitialLoaded() const { return interstitial_loaded_; }

  bool IsRewardedVideoAvailable() const { return initialized_ && available_; }
  bool IsRewardedVideoPlacementCapped(const std::string& placement) const;
  void ShowRewardedVideo(const std::string& placement);

  bool IsShowing() const { return showing_; }
  const std::string& ShowingPlacement() const { return showing_placement_; }
  double RemainingSeconds() const { return remaining_seconds_; }
  // The overlay advances the countdown once per frame.
  void Advance(double seconds);
  // The player closes the video: rewarded when the countdown had run out.
  void Close();

  void OnPause(bool paused) { paused_ = paused; }
  bool IsPaused() const { return paused_; }

 private:
  Listener* listener_ = nullptr;
  bool initialized_ = false;
  bool available_ = true;
  int fail_chance_percent_ = 0;
  std::set<std::string> capped_placements_;
  std::mt19937_64 random_;
  bool interstitial_loaded_ = false;
  bool showing_ = false;
  bool paused_ = false;
  std::string showing_placement_;
  double remaining_seconds_ = 0.0;
};

}  // namespace tidebook
