/*
 * Checks links, haptics, remote values and rewarded adverts through what each service records or
 * reports back. The remote value test writes the file and restarts the engine to have it read
 * afresh. The advert test gathers the callbacks in one string, so that their order is checked
 * along with their number.
 */
#include "platform/services/AdNetwork.h"
#include "platform/services/Device.h"
#include "platform/services/Haptics.h"
#include "platform/services/RemoteConfig.h"
#include "support/EngineTest.h"
#include "support/StoredFiles.h"

namespace {

using OutsideServicesTest = EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(OutsideServicesTest, OnlyWebAndStoreLinksOpen) {
    // A good scheme is not enough: two of these begin with https and are refused for a space or a
    // line break.
    for (const char* url :
         {"file:///etc/passwd", "--help", "https://a.example/x y", "https://a.example/\n", ""})
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    EXPECT_TRUE(Device::OpenUrl("market://details?id=game"));
    EXPECT_THAT(Device::OpenedUrls(), ElementsAre("market://details?id=game"));
}

TEST_F(OutsideServicesTest, HapticsAreSilentWhenSwitchedOff) {
    Haptics::Play(HapticImpact::Heavy);
    Haptics::SetEnabled(false);
    Haptics::Play(HapticImpact::Heavy);
    EXPECT_EQ(Haptics::PlayedCount(HapticImpact::Heavy), 1);
}

TEST_F(OutsideServicesTest, RemoteValuesComeFromTheFileUnlessItIsDamaged) {
    WriteFile(dataFolder.Path() / "remote_config.json", R"({"speed": 2.5})");
    RestartEngine();
    EXPECT_EQ(RemoteConfig::GetFloat("speed", 1), 2.5f);

    // The closing brace is missing, so the caller's default of 1 is returned. The single message
    // also shows that the sound file caused none.
    WriteFile(dataFolder.Path() / "remote_config.json", R"({"speed": 2.5)");
    RestartEngine();
    EXPECT_EQ(RemoteConfig::GetFloat("speed", 1), 1);
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("remote_config.json")));
}

TEST_F(OutsideServicesTest, ARewardedPlaceholderFinishesAfterThreeSecondsUnlessSkipped) {
    AdNetwork& ads = AdNetwork::Current();
    std::string trace;
    ads.onRewardedOpened.Attach([&] { trace += "opened "; });
    ads.onImpression.Attach([&](const AdImpression&) { trace += "impression "; });
    ads.onRewardedClosed.Attach([&] { trace += "closed "; });
    ads.rewardedResultCallback = [&](auto result) {
        trace += result == RewardedAdResult::Finished ? "finished" : "skipped";
    };
    ads.Start("key");

    ads.ShowRewarded();
    EXPECT_FALSE(ads.IsRewardedAvailable());
    // The two runs end at 2.9 and 3.1 seconds, on either side of the three that the advert lasts.
    RunSeconds(2.9f);
    EXPECT_EQ(trace, "opened impression ");
    RunSeconds(0.2f);
    // The exchange empties the trace for the second advert.
    EXPECT_EQ(std::exchange(trace, ""), "opened impression closed finished");

    ads.ShowRewarded();
    RunSeconds(1);
    ads.Dismiss();
    // A second dismissal must not report again, nor may the timer finish the skipped advert during
    // the four seconds that follow.
    ads.Dismiss();
    RunSeconds(4);
    EXPECT_EQ(trace, "opened impression closed skipped");
}

}  // namespace
