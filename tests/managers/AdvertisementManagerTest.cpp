// The rewarded-video broker with fake services: which service a request uses, the fallback when the
// first fails, the notices and their texts, and that a reward is bound to its request, paid once, and
// only after a video watched to the end and its notice gone. Also the desktop's house video.
#include "engine/ads/HouseVideoService.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DialogService.h"
#include "game/managers/AdvertisementManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using Engine::ShowResult;
using K590::Managers::AdvertisementManager;

// Shows nothing and answers nothing by itself. Each callback is kept in `shown`, so a test decides
// when a video ends, with which result, in which order, and even whether it answers twice.
struct FakeFirstService : Engine::RewardedVideoService {
    bool IsSupported() const override { return supported; }
    // Counts as initialised once it has a game id, so an empty id would leave it uninitialised.
    bool IsInitialized() const override { return !gameId.empty(); }
    void Initialize(const std::string& id, bool test) override {
        gameId = id;
        testMode = test;
        ++initializations;
    }
    bool IsReady() const override { return ready; }
    void Show(std::function<void(ShowResult)> onResult) override { shown.push_back(std::move(onResult)); }

    bool supported = true;
    bool ready = true;
    std::string gameId;
    bool testMode = false;
    int initializations = 0;
    // The answers of the videos shown, in order.
    std::vector<std::function<void(ShowResult)>> shown;
};

// LoadAd just records the unit asked for; a test sets `loaded` itself to say that a video has
// arrived. The rewarded and closed events are raised by the tests too.
struct FakeVideo : Engine::RewardedVideoAd {
    void LoadAd(const std::string& adUnitId) override { loads.push_back(adUnitId); }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        ++shows;
        // Showing uses up the loaded video, so another has to be loaded before the next show.
        loaded = false;
    }
    bool loaded = false;
    int shows = 0;
    std::vector<std::string> loads;
};

// Hands out the same video object on every call, so the broker's subscriptions and the events
// raised by the test meet on it.
struct FakeSecondService : Engine::MobileAdService {
    void Initialize(const std::string& id) override { applicationId = id; }
    Engine::RewardedVideoAd& RewardBasedVideo() override { return video; }
    std::string applicationId;
    FakeVideo video;
};

class AdvertisementManagerTest : public testing::Test {
protected:
    // Makes the broker with the services switched as asked and runs the scene's first frame.
    void Start(bool firstOn, bool secondOn) {
        K590::Data::Ads::AdvertisementSettings settings;
        settings.firstServiceEnabled = firstOn;
        settings.firstServiceAndroidGameId = "game-android";
        settings.firstServiceIosGameId = "game-ios";
        settings.secondServiceEnabled = secondOn;
        settings.secondServiceAndroidApplicationId = "app-android";
        settings.secondServiceAndroidAdUnitId = "unit-android";
        settings.secondServiceIosAdUnitId = "unit-ios";
        broker = &scene.CreateObject(AdvertisementManager::TypeName).AddComponent<AdvertisementManager>(settings);
        // The services are handed over before the first frame, because the broker sets them up
        // when the scene starts it.
        broker->SetFirstService(&first);
        broker->SetSecondService(&second);
        broker->SetNotices(&dialogs);
        scene.Frame(0.0f);
    }
    // A request whose reward counts into `rewards`.
    void Request(int& rewards) {
        // The counter is captured by reference and may be raised seconds later, so it must live
        // until the notices are done.
        broker->RequestVideoAd([&rewards] { ++rewards; });
    }
    // Runs frames of a tenth of a second, so 1.9 seconds is 19 frames; adding 0.5 stops a product
    // just under a whole number from losing one. The scene moves the clock first, then the dialogs
    // check it for expired notices.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) {
            scene.Frame(0.1f);
            dialogs.Update();
        }
    }
    // Null when no notice of the broker is on screen.
    const Engine::DialogService::Dialog* Notice() const { return dialogs.Find(AdvertisementManager::NoticeName); }

    Engine::Scene scene;
    // Reads the scene's real-time clock, so it must be declared after the scene.
    Engine::DialogService dialogs{scene.Clocks().Real()};
    FakeFirstService first;
    FakeSecondService second;
    AdvertisementManager* broker = nullptr;
};

TEST_F(AdvertisementManagerTest, TheSceneStartSetsUpTheSwitchedOnServices) {
    Start(true, true);
    // Ids for both platforms are in the settings; the Android ones are expected here.
    EXPECT_EQ(first.gameId, "game-android");
    EXPECT_TRUE(first.testMode);
    EXPECT_EQ(second.applicationId, "app-android");
    // The first video is asked for at the start, so that one can be ready before the player makes
    // a request.
    EXPECT_EQ(second.video.loads, (std::vector<std::string>{"unit-android"}));
    // An initialised first service is not set up again.
    broker->SetFirstService(&first);
    EXPECT_EQ(first.initializations, 1);
}

TEST_F(AdvertisementManagerTest, SwitchedOffOrMissingServicesAreLeftAlone) {
    Start(false, false);
    EXPECT_EQ(first.initializations, 0);
    EXPECT_TRUE(second.applicationId.empty());
    // The fake first service reports ready by default, so this false comes from the switch alone.
    EXPECT_FALSE(broker->IsReady());
    int rewards = 0;
    // With both services off the request is dropped: no video, no reward and no error.
    Request(rewards);
    EXPECT_TRUE(first.shown.empty());
    EXPECT_EQ(second.video.shows, 0);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdvertisementManagerTest, ReadyWhenASwitchedOnServiceHasAVideo) {
    struct Case {
        bool firstOn;
        bool firstReady;
        bool secondOn;
        bool loaded;
        bool ready;
    };
    // The flags are first on, first ready, second on, second loaded, and the expected answer. A
    // video at a switched-off service doesn't count, as in the second and third rows; with both
    // on, one video is enough, as in the fifth.
    for (const Case& c : {Case{true, true, false, false, true}, Case{true, false, false, true, false}, Case{false, true, true, false, false},
                          Case{false, false, true, true, true}, Case{true, false, true, true, true}, Case{true, false, true, false, false}}) {
        // Services are set up once at the scene's start, so each case needs a scene of its own.
        Engine::Scene fresh;
        auto& manager = fresh.CreateObject("Ads").AddComponent<AdvertisementManager>(
            K590::Data::Ads::AdvertisementSettings{c.firstOn, "g", "", c.secondOn, "a", "", "u", ""});
        FakeFirstService one;
        FakeSecondService two;
        one.ready = c.firstReady;
        two.video.loaded = c.loaded;
        manager.SetFirstService(&one);
        manager.SetSecondService(&two);
        fresh.Frame(0.0f);
        EXPECT_EQ(manager.IsReady(), c.ready) << c.firstOn << c.firstReady << c.secondOn << c.loaded;
    }
}

TEST_F(AdvertisementManagerTest, WithBothOnALoadedSecondVideoIsShownAndItsRewardPaidOnce) {
    Start(true, true);
    // The first service is ready as well, so this also shows that a loaded second video is
    // preferred.
    second.video.loaded = true;
    int rewards = 0;
    Request(rewards);
    EXPECT_EQ(second.video.shows, 1);
    EXPECT_TRUE(first.shown.empty());
    second.video.OnAdRewarded.Raise();
    // The service may report the same reward twice; the first report uses up the action, so the
    // second pays nothing.
    second.video.OnAdRewarded.Raise();
    EXPECT_EQ(rewards, 1);
    // Closing asks for the next video.
    second.video.OnAdClosed.Raise();
    // One load comes from the start and one from the close.
    EXPECT_EQ(second.video.loads.size(), 2u);
    // The second service's reward is paid at once, without the notice that follows a finished
    // first video.
    EXPECT_EQ(Notice(), nullptr);
}

TEST_F(AdvertisementManagerTest, WithTheSecondVideoNotLoadedTheFirstServiceIsUsed) {
    Start(true, true);
    int rewards = 0;
    Request(rewards);
    ASSERT_EQ(first.shown.size(), 1u);
    EXPECT_EQ(second.video.shows, 0);
}

TEST_F(AdvertisementManagerTest, AFailedFirstVideoFallsBackToTheSecondService) {
    Start(true, true);
    int rewards = 0;
    Request(rewards);
    ASSERT_EQ(first.shown.size(), 1u);
    // Loaded after the request has gone to the first service; loaded earlier, it would have been
    // chosen directly and no fallback would take place.
    second.video.loaded = true;
    first.shown[0](ShowResult::Failed);
    EXPECT_EQ(second.video.shows, 1);
    // The player is told of a failure when no video can be shown, and here the second service
    // stepped in.
    EXPECT_EQ(Notice(), nullptr);
    second.video.OnAdRewarded.Raise();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertisementManagerTest, AFinishedVideoPaysOnlyOnceTheTwoSecondNoticeHides) {
    Start(true, false);
    int rewards = 0;
    Request(rewards);
    // Finishing the video opens the notice; the reward waits until that notice goes.
    first.shown[0](ShowResult::Finished);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(Notice()->title, "Finished Ad");
    EXPECT_EQ(Notice()->message, "Please receive your reward.");
    // 1.9 seconds is just inside the notice's two seconds, and the 0.2 after it makes 2.1, just
    // past them.
    Seconds(1.9f);
    EXPECT_EQ(rewards, 0);
    EXPECT_NE(Notice(), nullptr);
    Seconds(0.2f);
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(rewards, 1);
    Seconds(5.0f);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertisementManagerTest, SkippedAndFailedVideosOnlyTellThePlayer) {
    struct Case {
        ShowResult result;
        bool secondOn;
        const char* title;
        const char* message;
    };
    for (const Case& c : {Case{ShowResult::Skipped, false, "Skipped Ad", "Please watch to the end to receive your reward."},
                          Case{ShowResult::Failed, false, "Failed Ad", "No advertisement video available at the moment."},
                          // The second service has no video either: it is asked for one, and the player is told.
                          Case{ShowResult::Failed, true, "Failed Ad", "No advertisement video available at the moment."}}) {
        Engine::Scene fresh;
        Engine::DialogService notices{fresh.Clocks().Real()};
        FakeFirstService one;
        FakeSecondService two;
        auto& manager = fresh.CreateObject("Ads").AddComponent<AdvertisementManager>(
            K590::Data::Ads::AdvertisementSettings{true, "g", "", c.secondOn, "a", "", "u", ""});
        manager.SetFirstService(&one);
        manager.SetSecondService(&two);
        manager.SetNotices(&notices);
        fresh.Frame(0.0f);
        int rewards = 0;
        manager.RequestVideoAd([&rewards] { ++rewards; });
        ASSERT_EQ(one.shown.size(), 1u);
        one.shown[0](c.result);
        const auto* notice = notices.Find(AdvertisementManager::NoticeName);
        ASSERT_NE(notice, nullptr) << c.title;
        EXPECT_EQ(notice->title, c.title);
        EXPECT_EQ(notice->message, c.message);
        EXPECT_FLOAT_EQ(notice->lifetime, 2.0f);
        // Hiding a notice is what releases the reward of a finished video. Doing it here shows
        // that these notices carry none.
        notices.HideAll();
        EXPECT_EQ(rewards, 0) << c.title;
        EXPECT_EQ(two.video.shows, 0);
        // With the second service on, one load comes from the start and one from the failed
        // fallback, which makes two. Switched off, it is not asked at all.
        EXPECT_EQ(two.video.loads.size(), c.secondOn ? 2u : 0u);
    }
}

TEST_F(AdvertisementManagerTest, AnUnknownResultIsNotSupported) {
    Start(true, false);
    int rewards = 0;
    Request(rewards);
    try {
        // The error leaves through the callback, so the service that reported the result gets it.
        first.shown[0](static_cast<ShowResult>(7));
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "ShowResult = 7 is not supported.");
    }
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdvertisementManagerTest, EachRewardStaysWithItsRequestAndTheNoticesQueue) {
    Start(true, false);
    int firstRewards = 0;
    int secondRewards = 0;
    Request(firstRewards);
    Request(secondRewards);
    // The broker doesn't hold back a second request while the first is unanswered, so both
    // callbacks are waiting.
    ASSERT_EQ(first.shown.size(), 2u);
    // The earlier video ends after the later request replaced the action: it still pays its own.
    first.shown[0](ShowResult::Finished);
    first.shown[1](ShowResult::Finished);
    // Two notices are due but one is shown; the other waits its turn, and its reward waits with
    // it.
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    // Long enough for the first notice alone. The second gets its full two seconds after that.
    Seconds(2.1f);
    EXPECT_EQ(firstRewards, 1);
    EXPECT_EQ(secondRewards, 0);
    // The second notice followed the first.
    ASSERT_NE(Notice(), nullptr);
    Seconds(2.1f);
    EXPECT_EQ(secondRewards, 1);
    EXPECT_EQ(firstRewards, 1);
    // An answer given twice pays nothing more.
    first.shown[0](ShowResult::Finished);
    Seconds(2.1f);
    EXPECT_EQ(firstRewards, 1);
}

TEST(HouseVideoServiceTest, ReadyAfterAnUpdateCountsDownAndAnswersOnce) {
    // The clock moves by Advance alone, so the countdown doesn't depend on real time.
    Engine::Clock clock("Real", nullptr);
    Engine::HouseVideoService video(clock);
    std::vector<ShowResult> answers;
    const auto record = [&answers](ShowResult result) { answers.push_back(result); };
    // Before Initialize the answer is an immediate Failed, not silence, so a caller is not left
    // waiting.
    video.Show(record);
    EXPECT_EQ(answers, (std::vector<ShowResult>{ShowResult::Failed}));
    video.Initialize("house", true);
    // Initialising is not enough: the video becomes ready at the next Update.
    EXPECT_FALSE(video.IsReady());
    video.Update();
    ASSERT_TRUE(video.IsReady());

    video.Show(record);
    EXPECT_TRUE(video.IsShowing());
    EXPECT_FALSE(video.IsReady());
    // A second video cannot start while one plays.
    video.Show(record);
    EXPECT_EQ(answers.back(), ShowResult::Failed);
    // 4.5 of the five seconds have passed, so 0.5 is left. The two answers so far are the refused
    // shows.
    clock.Advance(4.5f);
    video.Update();
    EXPECT_NEAR(video.Remaining(), 0.5f, 1e-4f);
    EXPECT_EQ(answers.size(), 2u);
    clock.Advance(0.5f);
    video.Update();
    EXPECT_FALSE(video.IsShowing());
    EXPECT_EQ(answers.back(), ShowResult::Finished);

    // Shown right after the finish without another Update, so the service must be ready again by
    // itself.
    video.Show(record);
    clock.Advance(1.0f);
    video.Skip();
    // The second skip finds no video playing and must not answer again. The four answers are
    // Failed, Failed, Finished and Skipped.
    video.Skip();
    EXPECT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers.back(), ShowResult::Skipped);
    EXPECT_TRUE(video.IsReady());
}

TEST(HouseVideoServiceTest, TheBrokerPaysAWatchedHouseVideoAfterItsNotice) {
    Engine::Scene scene;
    Engine::DialogService notices{scene.Clocks().Real()};
    Engine::HouseVideoService video(scene.Clocks().Real());
    K590::Data::Ads::AdvertisementSettings settings;
    settings.firstServiceEnabled = true;
    settings.firstServiceAndroidGameId = "house";
    auto& broker = scene.CreateObject("Ads").AddComponent<AdvertisementManager>(settings);
    broker.SetFirstService(&video);
    broker.SetNotices(&notices);
    int rewards = 0;
    // Ten seconds at 60 frames a second, enough for the five-second video, the two-second notice
    // and the lead-in.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        // The scene moves the shared clock first; the video and the notices then read the new time
        // in the same frame.
        scene.Frame(1.0f / 60.0f);
        video.Update();
        notices.Update();
        // By this frame the broker has started the service, and an Update has made it ready.
        if (frame == 10) {
            ASSERT_TRUE(broker.IsReady());
            broker.RequestVideoAd([&rewards] { ++rewards; });
            EXPECT_FALSE(broker.IsReady());
        }
        // The video plays five seconds, the notice two more.
        if (frame == 10 + 60 * 5 + 30) {
            EXPECT_EQ(rewards, 0);
        }
    }
    EXPECT_EQ(video.GameId(), "house");
    EXPECT_EQ(rewards, 1);
}

}  // namespace
