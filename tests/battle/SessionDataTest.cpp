// The session record: its stored text, its events, the pedestal list, offline time, and reading a
// stored record that is odd but readable.
#include "game/battle/SessionData.h"
#include "game/common/time/BinaryTimeStamp.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavrel::K590::Data;
using Tavrel::Common::BinaryTimeStamp;
using Tavrel::Engine::DumpJson;
using Tavrel::Engine::JsonReader;
using Tavrel::Engine::kTicksPerSecond;
using Tavrel::Engine::ManualDeviceClock;
using Tavrel::Engine::ParseJson;
using Tavrel::Engine::Vector3;

// Answers for a pedestal from three fixed values. An empty tower name marks a free pedestal.
// Update() is given plain pointers, so each test keeps these as locals that outlive the call.
struct FakePedestal : SessionPedestal {
    FakePedestal(int index, std::string tower, Vector3 position = {}) : index(index), tower(std::move(tower)), position(position) {}
    std::int32_t Index() const override { return index; }
    std::string TowerName() const override { return tower; }
    Vector3 WorldPosition() const override { return position; }
    int index;
    std::string tower;
    Vector3 position;
};

TEST(SessionData, ANewRecordHasItsDefaultTextInOrder) {
    const SessionData session;
    // The whole text is compared, so the order of the members is pinned along with their defaults.
    // The last number is the smallest 64-bit integer, which is also the value of
    // BinaryTimeStamp::Never.
    EXPECT_EQ(DumpJson(session.ToJson()),
              R"({"currentWave":1,"lastResetWave":0,"pedestalsData":[],"isStarted":false,"lastActive":-9223372036854775808})");
}

TEST(SessionData, TheTimeStampOfAKnownMoment) {
    // 2024-01-01 00:00:00 UTC.
    const std::int64_t ticks = K590Test::kFixedNow;
    // The expected number is the tick count minus 2^63: 638396640000000000 - 9223372036854775808.
    // The top bit is set and the other bits hold the UTC ticks.
    EXPECT_EQ(BinaryTimeStamp::Encode(ticks), -8584975396854775808LL);
    EXPECT_EQ(BinaryTimeStamp::DecodeUtcTicks(-8584975396854775808LL), ticks);
    // Never stands for no moment at all, so its decoded result tests false and a caller can tell
    // it from a real time.
    EXPECT_FALSE(BinaryTimeStamp::DecodeUtcTicks(BinaryTimeStamp::Never));
    EXPECT_EQ(BinaryTimeStamp::DecodeLocalTicks(BinaryTimeStamp::Encode(ticks), 3600 * kTicksPerSecond),
              ticks + 3600 * kTicksPerSecond);
}

TEST(SessionData, SaveLoadSaveGivesIdenticalText) {
    SessionData session;
    session.SetWaveIndex(37);
    const FakePedestal gun(2, "Gattling Gun");
    const FakePedestal free(5, "");
    session.Update({&gun, &free});
    session.StartSession();
    const ManualDeviceClock clock(K590Test::kFixedNow);
    session.UpdateTime(clock);
    const std::string first = DumpJson(session.ToJson());
    // The free pedestal is stored too, with an empty towerId, and both keep the order in which
    // Update() received them.
    EXPECT_EQ(first, R"({"currentWave":37,"lastResetWave":0,"pedestalsData":[{"index":2,"towerId":"Gattling Gun"},)"
                     R"({"index":5,"towerId":""}],"isStarted":true,"lastActive":-8584975396854775808})");
    SessionData loaded;
    const auto document = ParseJson(first);
    SessionData::ReadInto(JsonReader(document), loaded);
    // Comparing text rather than single getters covers every stored member at once, including the
    // pedestals and the time.
    EXPECT_EQ(DumpJson(loaded.ToJson()), first);
}

TEST(SessionData, ReadingClampsTheWavesNamesEachRepairAndKeepsDefaultsForMissingMembers) {
    struct Case {
        const char* text;
        int wave;
        int resetWave;
        // How many numbers were brought into their range, each named for the player.
        std::size_t repairs;
    };
    // The current wave is repaired first and then bounds the reset wave: with -4 and 3, the wave
    // becomes 1, so 3 is cut to 1 and two repairs are named. With 12 and 30 only the reset wave
    // changes. A value of exactly 1000000000 needs no repair, so that is MaxWave itself. An empty
    // towerId is valid and does not count as a repair.
    for (const Case& c : {Case{R"({"currentWave":0})", 1, 0, 1}, Case{R"({"currentWave":-4,"lastResetWave":3})", 1, 1, 2},
                          Case{R"({"currentWave":12,"lastResetWave":30})", 12, 12, 1},
                          Case{R"({"currentWave":12,"lastResetWave":-2})", 12, 0, 1},
                          Case{R"({"currentWave":2147483647})", SessionData::MaxWave, 0, 1},
                          Case{R"({"currentWave":1000000000,"lastResetWave":1000000000})", SessionData::MaxWave, SessionData::MaxWave, 0},
                          Case{R"({"pedestalsData":[{"index":-3,"towerId":"Cannon"},{"index":2,"towerId":""}]})", 1, 0, 1},
                          Case{R"({})", 1, 0, 0}}) {
        // A fresh record for each case, so a member missing from the text must show its default
        // and not a leftover.
        SessionData session;
        std::vector<std::string> repaired;
        const auto document = ParseJson(c.text);
        SessionData::ReadInto(JsonReader(document), session, repaired);
        EXPECT_EQ(session.CurrentWave(), c.wave) << c.text;
        EXPECT_EQ(session.LastResetWave(), c.resetWave) << c.text;
        EXPECT_EQ(repaired.size(), c.repairs) << c.text;
        for (const auto& pedestal : session.CurrentPedestals()) EXPECT_GE(pedestal.Index(), 0) << c.text;
        EXPECT_FALSE(session.IsStarted());
        EXPECT_EQ(session.LastActive(), BinaryTimeStamp::Never);
    }
}

TEST(SessionData, AMemberOfTheWrongKindFailsAndLeavesTheRecordAsItWas) {
    SessionData session;
    // Nine differs from the default of 1, so a failed read that reset the record would be noticed
    // as well as one that half filled it.
    session.SetWaveIndex(9);
    // A number out of range is repaired, but a value of the wrong JSON kind is an error. The cases
    // put it in a plain member, inside a pedestal, in a flag, at the root and in place of the
    // list.
    for (const char* text : {R"({"currentWave":"nine"})", R"({"pedestalsData":[{"index":"x"}]})", R"({"isStarted":1})",
                             R"([])", R"({"pedestalsData":{}})"}) {
        const auto document = ParseJson(text);
        EXPECT_THROW(SessionData::ReadInto(JsonReader(document), session), Tavrel::Engine::JsonError) << text;
        EXPECT_EQ(session.CurrentWave(), 9);
    }
}

TEST(SessionData, WaveIndexBelowOneBecomesOneAndAlwaysRaises) {
    SessionData session;
    int raised = 0;
    auto subscription = session.OnWaveIndexChanged.Subscribe([&](const SessionData&) { ++raised; });
    for (const int wave : {0, -3}) {
        EXPECT_TRUE(session.SetWaveIndex(wave));
        EXPECT_EQ(session.CurrentWave(), 1);
    }
    // The record already starts at wave 1 and both calls end at 1, so the value did not change
    // either time. Listeners are told regardless.
    EXPECT_EQ(raised, 2);
    session.SetWaveIndex(19);
    // The boundary for a record that was not reset before: 19 is too early, 20 is enough.
    EXPECT_FALSE(session.IsResettable());
    session.SetWaveIndex(20);
    EXPECT_TRUE(session.IsResettable());
}

TEST(SessionData, StartedAndStartableRaiseOnlyOnChange) {
    SessionData session;
    int started = 0;
    auto subscription = session.OnStarted.Subscribe([&](bool) { ++started; });
    session.SetIsStarted(true);
    session.SetIsStarted(true);
    session.StartSession();
    // Three requests to start, one event: the second SetIsStarted(true) and StartSession() find
    // the flag already set.
    EXPECT_EQ(started, 1);
}

TEST(SessionData, UpdateRebuildsThePedestalsAndReportsTheOccupiedOnes) {
    SessionData session;
    std::vector<bool> startable;
    std::vector<float> spawnedAt;
    auto a = session.OnStartableChanged.Subscribe([&](bool value) { startable.push_back(value); });
    auto b = session.OnTowerSpawned.Subscribe([&](Vector3 position) { spawnedAt.push_back(position.x); });

    const FakePedestal free1(0, ""), free2(1, "");
    // The null entry is skipped, so three pointers give two pedestals.
    session.Update({&free1, nullptr, &free2});
    EXPECT_EQ(session.CurrentPedestals().size(), 2u);
    EXPECT_FALSE(session.IsStartable());
    EXPECT_TRUE(spawnedAt.empty());

    const FakePedestal gun(0, "Gattling Gun", {3.0f, 0.0f, 0.0f}), laser(1, "Laser", {7.0f, 0.0f, 0.0f});
    session.Update({&gun, &laser});
    EXPECT_TRUE(session.IsStartable());
    // One event per occupied pedestal, in list order, carrying the pedestal's world position.
    EXPECT_EQ(spawnedAt, (std::vector<float>{3.0f, 7.0f}));
    EXPECT_EQ(session.CurrentPedestals()[1], PedestalData(1, "Laser"));
    session.Update({&free1});
    // The first Update() left the record not startable, as it began, so it raised nothing.
    // Occupying the pedestals raised true, and the list with one free pedestal raised false.
    EXPECT_EQ(startable, (std::vector<bool>{true, false}));
}

TEST(SessionData, OfflineTimeCountsWholeMinutesFromSix) {
    struct Case {
        double secondsAway;
        float minutes;
    };
    // Below six minutes the answer is zero, but from there on the fraction is kept: 7530 s / 60 =
    // 125.5. A clock that was moved back gives zero, not a negative time.
    for (const Case& c : {Case{5 * 60 + 59, 0.0f}, Case{6 * 60, 6.0f}, Case{2 * 3600 + 5 * 60 + 30, 125.5f}, Case{-600, 0.0f}}) {
        // The second argument is a two-hour span in ticks. Recording and reading must treat it
        // alike, or the results would be off by 120 minutes.
        ManualDeviceClock clock(K590Test::kFixedNow, 2 * 3600 * kTicksPerSecond);
        SessionData session;
        EXPECT_EQ(session.OfflineTime(clock), 0.0f) << "never recorded";
        session.UpdateTime(clock);
        clock.AdvanceSeconds(c.secondsAway);
        EXPECT_NEAR(session.OfflineTime(clock), c.minutes, 1e-3f) << c.secondsAway;
    }
}

// Only the sign of the result matters. Null sorts before any pedestal and two nulls are equal,
// which keeps the order consistent for sorting.
TEST(SessionData, ComparePedestalIndexPutsNullFirst) {
    const PedestalData low(1, ""), high(4, "Laser");
    EXPECT_LT(SessionData::ComparePedestalIndex(&low, &high), 0);
    EXPECT_GT(SessionData::ComparePedestalIndex(&high, &low), 0);
    EXPECT_LT(SessionData::ComparePedestalIndex(nullptr, &low), 0);
    EXPECT_EQ(SessionData::ComparePedestalIndex(nullptr, nullptr), 0);
}

}  // namespace
