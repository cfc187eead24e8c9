#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "services/AdsManager.h"

namespace tidebook {
namespace {

class AdsManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before I(), so the pointer kept in ads is fetched after it.
    AdsManager::ResetForNewWorld();
    ads = AdsManager::I();
    ads->Initialize();
  }
  void TearDown() override { AdsManager::ResetForNewWorld(); }

  // Plays the stand-in's video to its end (rewarded) or closes it early.
  void Finish(bool watched) {
    AdNetworkStandIn& network = AdNetworkStandIn::Instance();
    if (watched) network.Advance(AdNetworkStandIn::kVideoSeconds);
    network.Close();
  }

  // Built before SetUp and destroyed after TearDown, so both resets run while the world is alive.
  World world;
  AdsManager* ads = nullptr;
  int grants = 0;
};

TEST_F(AdsManagerTest, WatchedAdvertGrantsOnce) {
  EXPECT_TRUE(ads->is_fill);
  ads->ShowRewardedVideo(eAdsDisplacement::SailorRecruitBoost, [&] { ++grants; });
  EXPECT_EQ(AdNetworkStandIn::Instance().ShowingPlacement(), "SailorRecruitBoost");
  Finish(true);
  EXPECT_EQ(grants, 1);
  EXPECT_FALSE(ads->is_rewarded || ads->is_rewarded_close);
}

TEST_F(AdsManagerTest, PairingInEitherOrderAndRepeatedRewards) {
  ads->on_ads_success = [&] { ++grants; };
  AdNetworkStandIn::Listener& listener = *ads;
  // The close alone grants nothing; the reward that follows completes the pair.
  listener.OnRewardedVideoClosed();
  EXPECT_EQ(grants, 0);
  listener.OnRewardedVideoRewarded("x");
  EXPECT_EQ(grants, 1);

  ads->on_ads_success = [&] { ++grants; };
  // Two rewards before one close still make a single grant, so the count goes from 1 to 2, not 3.
  listener.OnRewardedVideoRewarded("x");
  listener.OnRewardedVideoRewarded("x");
  EXPECT_EQ(grants, 1);
  listener.OnRewardedVideoClosed();
  EXPECT_EQ(grants, 2);
}

TEST_F(AdsManagerTest, ClosedWithoutRewardGrantsAtTheNextReward) {
  ads->ShowRewardedVideo(eAdsDisplacement::MorlaeBoost, [&] { ++grants; });
  // The early close leaves is_rewarded_close set, and the next request does not clear it. The
  // second request's reward therefore grants without a close of its own, and only the newer
  // callback runs: grants is 10, not 1 or 11.
  Finish(false);
  EXPECT_EQ(grants, 0);
  EXPECT_TRUE(ads->is_rewarded_close);
  ads->ShowRewardedVideo(eAdsDisplacement::SailorCureBoost, [&] { grants += 10; });
  static_cast<AdNetworkStandIn::Listener&>(*ads).OnRewardedVideoRewarded("SailorCureBoost");
  EXPECT_EQ(grants, 10);
}

TEST_F(AdsManagerTest, SecondRequestReplacesTheFirst) {
  int pet_gifts = 0;
  ads->ShowRewardedVideo(eAdsDisplacement::RandomEvent, [&] { ++pet_gifts; });
  Finish(false);
  ads->ShowRewardedVideo(eAdsDisplacement::SailorRecruitBoost, [&] { ++grants; });
  // Two closes have happened by now but only one reward, so there is one grant, and it goes to the
  // callback set last.
  Finish(true);
  EXPECT_EQ(pet_gifts, 0);
  EXPECT_EQ(grants, 1);
}

TEST_F(AdsManagerTest, UnavailableOrFailingAdvertsGrantNothing) {
  AdNetworkStandIn& network = AdNetworkStandIn::Instance();
  network.Configure(false, 0, {}, 1);
  EXPECT_FALSE(ads->is_fill);
  EXPECT_FALSE(ads->isRewardedVideoPlacementCapped(eAdsDisplacement::SaveSlotUnlock));
  ads->ShowRewardedVideo(eAdsDisplacement::SaveSlotUnlock, [&] { ++grants; });
  EXPECT_FALSE(network.IsShowing());

  network.Configure(true, 100, {}, 1);
  ads->ShowRewardedVideo(eAdsDisplacement::SaveSlotUnlock, [&] { ++grants; });
  EXPECT_FALSE(network.IsShowing());

  // The listed placement answers false and the unlisted one true, so a true result here goes with
  // a placement absent from the list.
  network.Configure(true, 0, {"ShipReadyBoost"}, 1);
  EXPECT_FALSE(ads->isRewardedVideoPlacementCapped(eAdsDisplacement::ShipReadyBoost));
  EXPECT_TRUE(ads->isRewardedVideoPlacementCapped(eAdsDisplacement::SaveSlotUnlock));
  EXPECT_EQ(grants, 0);
}

TEST_F(AdsManagerTest, PauseIsForwardedEachTime) {
  // The test pauses the world, not the manager, so the notice has to travel from the world to the
  // network by itself.
  world.Pause(true);
  EXPECT_TRUE(AdNetworkStandIn::Instance().IsPaused());
  world.Pause(false);
  EXPECT_FALSE(AdNetworkStandIn::Instance().IsPaused());
}

}  // namespace
}  // namespace tidebook
