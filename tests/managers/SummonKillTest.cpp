// A summon killed with SIGKILL at each step of its purchase, on the on-disk store: before it, once
// the price is taken in memory, once the tower is added, and after it returned. After the restart
// either the charge and the tower are both there or neither is.
#include "engine/store/SqliteStore.h"
#include "support/KilledChild.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"
#include "game/Game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Tavrel;
using K590::Data::Common::PriceType;
using K590::Data::Summon::SummonPackDefinition;
using Common::Numerics::Big;

// A temporary directory that lasts as long as the object. Each case makes its own, so no case
// opens a store file left by another.
class Folder {
public:
    Folder() {
        // mkdtemp writes the unique name over the six X characters, so the template has to be a
        // writable array and not a pointer to a literal.
        char name[] = "/tmp/k590-summon-XXXXXX";
        path = mkdtemp(name);
    }
    // This takes the store file away too, so the folder must outlive the restarted game that still
    // has the file open.
    ~Folder() { std::filesystem::remove_all(path); }
    std::string path;
};

// The child and the restart after the kill both start through here, so both run the same start-up,
// its first frame included, with the same seed of 11. The caller declares the store before the
// game, so the game is destroyed first.
std::unique_ptr<K590::Game> Start(Engine::KeyValueStore& store, const Engine::DeviceClock& clock, const Engine::Log& log) {
    auto game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 11, K590Test::ShippedAssets()});
    game->Frame();
    return game;
}

// The one group, at 100 percent, holds one tower, so the expected tower does not depend on the
// seed. The prices are picked against the child's purse: 100 - 50 leaves 50 gems, and 1 - 1 leaves
// no voucher.
SummonPackDefinition Pack(PriceType type) {
    SummonPackDefinition definition;
    definition.name = "Kill Pack";
    definition.priceType = type;
    definition.gemPrice = 50.0f;
    definition.voucherPrice = 1.0f;
    if (type == PriceType::Ad) definition.kind = SummonPackDefinition::Kind::Ad;
    definition.groups.push_back({100.0f, {"Cannon"}});
    return definition;
}

TEST(SummonKillTest, AKilledPurchaseLeavesBothTheChargeAndTheTowerOrNeither) {
    // Only a purchase that returned counts as delivered. The Ad rows have no "charged" step,
    // because that stop hangs on the gem and epic voucher events.
    const struct {
        PriceType type;
        const char* step;  // where the child waits to be killed
        bool delivered;
    } cases[] = {
        {PriceType::Gem, "before", false},        {PriceType::Gem, "charged", false},
        {PriceType::Gem, "added", false},         {PriceType::Gem, "returned", true},
        {PriceType::EpicVoucher, "charged", false}, {PriceType::EpicVoucher, "added", false},
        {PriceType::EpicVoucher, "returned", true}, {PriceType::Ad, "added", false},
        {PriceType::Ad, "returned", true},
    };
    // The child and the restarted game read the same fixed moment, so nothing that depends on the
    // time can change between them.
    const Engine::ManualDeviceClock clock{K590Test::kFixedNow + 10 * Engine::kTicksPerHour};
    const Engine::Log quiet([](Engine::LogLevel, const std::string&) {});
    for (const auto& c : cases) {
        SCOPED_TRACE(K590::Data::Common::PriceTypeName(c.type) + " killed " + c.step);
        Folder folder;
        const std::string file = folder.path + "/k590.sqlite";
        const std::string step = c.step;
        const auto run = K590Test::RunUntilKilled(
            [&](const K590Test::Report& report) {
                // The child opens the store itself, and the test opens the same file again only
                // after the kill, so the two share nothing but what reached the disk.
                Engine::SqliteStore disk(file);
                auto game = Start(disk, clock, quiet);
                auto& player = game->Player();
                player.PlayerData()->SetGem(Big(100.0f));
                player.PlayerData()->SetEpicVoucher(Big(1.0f));
                // The purse has to be on disk before the purchase begins. The checks for an
                // undelivered pack compare with these 100 gems and one voucher after the restart.
                player.SavePlayerData();
                Engine::RandomSources random{1};
                K590::GameContext context{disk, clock, random, quiet};
                auto pack = K590::Data::Summon::MakeSummonPack(Pack(c.type), context);
                // Does nothing unless this is the step of the case. Otherwise it reports the step
                // and sleeps inside the caller until the kill. pause() returns after a handled
                // signal, hence the loop.
                const auto stopAt = [&](const char* here) {
                    if (step != here) return;
                    report(here);
                    for (;;) pause();
                };
                Engine::SubscriptionSet events;
                // The stop happens inside the event, so ReceiveSummonPack is held halfway with the
                // price already taken in memory.
                events += player.Wallet().OnPlayerGemChanged.Subscribe([&] { stopAt("charged"); });
                events += player.Wallet().OnPlayerEpicVoucherChanged.Subscribe([&] { stopAt("charged"); });
                events += player.Towers().OnPlayerReceiveAdditionalTower.Subscribe([&] { stopAt("added"); });
                stopAt("before");
                // _exit ends the child by itself, without the kill, so a purchase that yields
                // something else cannot pass for a killed one.
                if (player.ReceiveSummonPack(*pack) != "Cannon") _exit(5);
                stopAt("returned");
            },
            [](const std::vector<std::string>& lines) { return !lines.empty(); });
        // Without a kill at the right step the checks below would prove nothing, so these two are
        // assertions that end the test.
        ASSERT_TRUE(run.killed) << run.Ended();
        ASSERT_EQ(run.lines.front(), c.step);

        Engine::SqliteStore disk(file);
        const Engine::Log log([](Engine::LogLevel, const std::string&) {});
        auto game = Start(disk, clock, log);
        const auto& profile = *game->Player().PlayerData();
        const bool owned = game->Player().Towers()["Cannon"] != nullptr;
        EXPECT_EQ(owned, c.delivered);
        // Each price type leaves its own trace of payment: 50 of 100 gems left, no voucher left,
        // or a stored video record with one use. A missing record reads as empty text and so
        // counts as not charged.
        const bool charged = c.type == PriceType::Gem ? profile.Gem() == Big(50.0f)
                             : c.type == PriceType::EpicVoucher
                                 ? profile.EpicVoucher().IsZero()
                                 : disk.GetString(SummonPackDefinition::AdPackKey).value_or("").find("\"timeUsed\":1") != std::string::npos;
        EXPECT_EQ(charged, c.delivered);
        // The purse is never half paid: what is not charged is all still there.
        if (!c.delivered) {
            // Both currencies are compared whatever the price type, so a charge to the wrong one
            // is noticed as well.
            EXPECT_EQ(profile.Gem(), Big(100.0f));
            EXPECT_EQ(profile.EpicVoucher(), Big(1.0f));
        }
    }
}

}  // namespace
