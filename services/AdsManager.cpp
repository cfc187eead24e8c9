/*
 * Sits between the game and the ad network, registering itself as the listener and turning
 * notifications into one success callback. Initialize configures the network, then registers, then
 * starts it. ShowRewardedVideo stores the callback, and the rewarded and closed notifications each
 * set a flag; whichever finds the other flag already set calls Fire.
 */
#include "services/AdsManager.h"

#include <chrono>
#include <utility>

#include "platform/BuildSettings.h"
#include "platform/PlatformLog.h"

namespace tidebook {

AdsManager::~AdsManager() {
  AdNetworkStandIn& network = AdNetworkStandIn::Instance();
  // The network holds a plain pointer to this object, so it must be cleared before the object
  // goes.
  network.SetListener(nullptr);
}

void AdsManager::Initialize() {
  const BuildSettings& settings = BuildSettings::Current();
  AdNetworkStandIn& network = AdNetworkStandIn::Instance();
  const std::uint64_t seed = settings.RandomSeed().value_or(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  network.Configure(settings.AdsAvailable(), settings.AdsFailChance(), settings.AdsCappedPlacements(), seed);
  // Registered before Init so that notifications raised during start-up have a receiver.
  network.SetListener(this);
  try {
    network.ValidateIntegration(settings.AdAppKey());
    network.Init(settings.AdAppKey());
  } catch (const std::exception& failure) {
    // Without adverts the game still plays; only the advert prices cannot be paid.
    PlatformLog::Error(std::string("adverts are off: ") + failure.what());
    return;
  }
  network.LoadInterstitial();
}

void AdsManager::ShowRewardedVideo(eAdsDisplacement code, std::function<void()> cb_success) {
  // Stored before the request, so a notification arriving during the call finds it; a newer
  // request replaces the earlier callback.
  on_ads_success = std::move(cb_success);
  AdNetworkStandIn::Instance().ShowRewardedVideo(AdsDisplacementName(code));
}

bool AdsManager::isRewardedVideoPlacementCapped(eAdsDisplacement code) const {
  // True needs both an uncapped placement and a filled advert, so callers read true as ready to
  // show.
  return !AdNetworkStandIn::Instance().IsRewardedVideoPlacementCapped(AdsDisplacementName(code)) && is_fill;
}

void AdsManager::OnApplicationPause(bool isPaused) {
  Singleton<AdsManager>::OnApplicationPause(isPaused);
  AdNetworkStandIn::Instance().OnPause(isPaused);
}

void AdsManager::OnRewardedVideoAvailabilityChanged(bool available) {
  is_fill = available;
  if (on_ads_charge_fill) on_ads_charge_fill(available);
}

void AdsManager::OnRewardedVideoRewarded(const std::string&) {
  is_rewarded = true;
  if (is_rewarded_close) Fire();
}

void AdsManager::OnRewardedVideoClosed() {
  is_rewarded_close = true;
  if (is_rewarded) Fire();
}

// Failures leave the requesting screen as it was: no grant, nothing shown.
void AdsManager::OnRewardedVideoShowFailed(const std::string& placement, const std::string& reason) {
  PlatformLog::Info("advert " + placement + " not shown: " + reason);
}

void AdsManager::Fire() {
  // Flags and callback are cleared before the call, so the callback can request another advert
  // without its new state being wiped afterwards.
  is_rewarded = false;
  is_rewarded_close = false;
  std::function<void()> success = std::exchange(on_ads_success, nullptr);
  if (success) success();
}

}  // namespace tidebook
