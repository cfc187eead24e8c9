/*
 * Lists the advert placements and turns each into its text name, which must keep the enumerator's
 * exact spelling, MorlaeBoost included.
 */
#pragma once

#include <string>

namespace tidebook {

// Advert placements; the value's name is the placement name the ad network knows.
enum class eAdsDisplacement {
  SaveSlotUnlock = 0,
  SailorRecruitBoost = 1,
  MorlaeBoost = 2,
  SailorCureBoost = 3,
  ShipReadyBoost = 4,
  RandomEvent = 5,
  // Also fills the advert field of prices that involve no advert, such as the voyage's food
  // prices.
  End = 6,
};

inline std::string AdsDisplacementName(eAdsDisplacement placement) {
  switch (placement) {
    case eAdsDisplacement::SaveSlotUnlock: return "SaveSlotUnlock";
    case eAdsDisplacement::SailorRecruitBoost: return "SailorRecruitBoost";
    case eAdsDisplacement::MorlaeBoost: return "MorlaeBoost";
    case eAdsDisplacement::SailorCureBoost: return "SailorCureBoost";
    case eAdsDisplacement::ShipReadyBoost: return "ShipReadyBoost";
    case eAdsDisplacement::RandomEvent: return "RandomEvent";
    case eAdsDisplacement::End: return "End";
  }
  // Reached only by a value outside the enumerators, for example from a cast.
  return "End";
}

}  // namespace tidebook
