/*
 * Simulates one rewarded video at a time and reports to a single optional listener. Init must
 * succeed before a video can show; ShowRewardedVideo starts the countdown, Advance runs it down,
 * and Close decides whether a reward is due. Refused requests are reported as failures and leave
 * any running video untouched.
 */
#include "platform/AdNetworkStandIn.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tidebook {

AdNetworkStandIn& AdNetworkStandIn::Instance() {
  static AdNetworkStandIn network;
  return network;
}

void AdNetworkStandIn::Configure(bool available, int fail_chance_percent, std::set<std::string> capped_placements,
                                 std::uint64_t seed) {
  // Taken before the settings change so only a real switch is reported; before Init both readings
  // are false, so the listener hears nothing.
  const bool was_available = IsRewardedVideoAvailable();
  available_ = available;
  fail_chance_percent_ = std::clamp(fail_chance_percent, 0, 100);
  capped_placements_ = std::move(capped_placements);
  random_.seed(seed);
  if (listener_ && initialized_ && was_available != IsRewardedVideoAvailable()) {
    listener_->OnRewardedVideoAvailabilityChanged(IsRewardedVideoAvailable());
  }
}

void AdNetworkStandIn::ValidateIntegration(const std::string& app_key) const {
  const bool valid = app_key.size() == 8 && std::all_of(app_key.begin(), app_key.end(), [](char c) {
                       return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                     });
  if (!valid) throw std::invalid_argument("the ad application key must be 8 lower-case hexadecimal digits");
}

void AdNetworkStandIn::Init(const std::string& app_key) {
  // Throws on a malformed key before initialized_ is set, so a failed call changes nothing.
  ValidateIntegration(app_key);
  initialized_ = true;
  if (listener_) listener_->OnRewardedVideoAvailabilityChanged(IsRewardedVideoAvailable());
}

bool AdNetworkStandIn::IsRewardedVideoPlacementCapped(const std::string& placement) const {
  return capped_placements_.count(placement) > 0;
}

void AdNetworkStandIn::ShowRewardedVideo(const std::string& placement) {
  auto fail = [&](const std::string& reason) {
    if (listener_) listener_->OnRewardedVideoShowFailed(placement, reason);
  };
  if (!IsRewardedVideoAvailable()) return fail("no rewarded video is available");
  if (IsRewardedVideoPlacementCapped(placement)) return fail("the placement is capped");
  if (showing_) return fail("a video is already showing");
  // With a chance of 30, draws 0 to 29 fail and 30 to 99 play; at 0 no number is drawn.
  if (fail_chance_percent_ > 0 &&
      static_cast<int>(random_() % 100) < fail_chance_percent_) {
    return fail("the video failed to load");
  }
  showing_ = true;
  showing_placement_ = placement;
  remaining_seconds_ = kVideoSeconds;
}

void AdNetworkStandIn::Advance(double seconds) {
  if (!showing_ || paused_) return;
  // Stops at zero: two steps of 3 seconds take 5 to 2, then to 0.
  remaining_seconds_ = std::max(0.0, remaining_seconds_ - seconds);
}

void AdNetworkStandIn::Close() {
  if (!showing_) return;
  const bool watched = remaining_seconds_ <= 0.0;
  // The placement is moved out and the state reset before the callbacks, so a listener can request
  // another video from inside them.
  const std::string placement = std::exchange(showing_placement_, std::string());
  showing_ = false;
  remaining_seconds_ = 0.0;
  if (!listener_) return;
  if (watched) listener_->OnRewardedVideoRewarded(placement);
  listener_->OnRewardedVideoClosed();
}

}  // namespace tidebook
