#pragma once

#include <functional>

#include "services/utility/Singleton.h"
#include "platform/AdNetworkStandIn.h"
#include "rules/eAdsDisplacement.h"

namespace tidebook {

// The one place that talks to the ad network. A requested advert pays out once both its
// rewarded and its closed notification have arrived, in either order.
class AdsManager : public Singleton<AdsManager>, public AdNetworkStandIn::Listener {
 public:
  std::function<void(bool)> on_ads_charge_fill;
  std::function<void()> on_ads_success;
  std::function<void()> on_ads_failed;
  bool is_banner = false;
  bool is_fill = false;
  bool is_rewarded = false;
  bool is_rewarded_close = false;

  ~AdsManager() override;

  void Initialize();
  void ShowRewardedVideo(eAdsDisplacement code, std::function<void()> cb_success);
  // True when an advert for the placement can be shown now.
  bool isRewardedVideoPlacementCapped(eAdsDisplacement code) const;
  void OnApplicationPause(bool isPaused) override;

  // The ad network's notifications.
  void OnRewardedVideoAvailabilityChanged(bool available) override;
  void OnRewardedVideoRewarded(const std::string& placement) override;
  void OnRewardedVideoClosed() override;
  void OnRewardedVideoShowFailed(const std::string& placement, const std::string& reason) override;

 private:
  void Fire();
};

}  // namespace tidebook
