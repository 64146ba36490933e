// The shipped tower data: it loads without a problem, covers what the game needs, and keeps every
// kind's numbers finite and ordered far into the game. Broken data files are reported with their
// file, JSON path and rule.
#include "engine/random/Random.h"
#include "game/GameAssets.h"
#include "game/data/tower/BasicTowerContext.h"
#include "game/data/tower/TowerAssets.h"
#include "game/data/tower/TowerData.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using namespace Tavrel::K590::Data::Tower;
using Tavrel::Common::Numerics::Big;
using Tavrel::Engine::Json;
using Tavrel::K590::Data::AssetReport;

// Loads the tower data through LoadTowerAssets, which returns the assets and collects problems in
// a report, and checks both. Tests of the shipped data read the folder directly and walk the bank
// by rarity. The BrokenTowerAssets fixture instead parses the files listed here into documents; a
// test edits those, and Load writes them to a memory source and loads them again. Cases address
// towers, traits and skills by their index in the shipped files, so reordering those files can
// change what a case breaks.
const char* const kFiles[] = {TowerAssets::CatalogueFile,   TowerAssets::TraitsFile,      TowerAssets::DamageFile,
                              TowerAssets::LevelUpCostFile, TowerAssets::EnhanceCostFile, TowerAssets::RarityColorFile,
                              TowerAssets::TypeColorFile,   TowerAssets::EnemyColorFile,  TowerAssets::SkillsFile};

TEST(ShippedTowerAssets, LoadWithoutAProblem) {
    const Tavrel::Engine::DirectoryAssetSource source(K590_DEFAULT_ASSETS_DIR);
    AssetReport report;
    const auto assets = Tavrel::K590::LoadTowerAssets(source, report);
    EXPECT_TRUE(report.Ok()) << report.ToString();
    // The SchemeShortOfColours case edits the configuration at index 1, which needs at least two
    // of them.
    EXPECT_GE(assets.enemyColors.Configurations().size(), 2u);
}

TEST(ShippedTowerAssets, CoverEveryRarityControllerAndFireMode) {
    const Tavrel::Engine::DirectoryAssetSource source(K590_DEFAULT_ASSETS_DIR);
    AssetReport report;
    const auto assets = Tavrel::K590::LoadTowerAssets(source, report);
    const auto& bank = assets.towersDataBank;
    // Twelve is two kinds for each of the six rarities, the same minimum the loop checks rarity by
    // rarity.
    EXPECT_GE(bank.TotalTowers(), 12);
    // Sets keep distinct values only, so a size equal to the enum's count means every controller
    // and every fire mode is used by some model.
    std::set<TowerControllerKind> controllers;
    std::set<TowerFireMode> fireModes;
    for (std::int32_t r = 0; r < kTowerRarityCount; ++r) {
        const auto& kinds = bank.Towers(static_cast<TowerRarity>(r));
        EXPECT_GE(kinds.size(), 2u) << TowerRarityName(static_cast<TowerRarity>(r));
        for (const auto& kind : kinds) {
            EXPECT_FALSE(kind.Skill().empty()) << kind.Name();
            // Controller and fire mode belong to a model, not to the kind, so every model is
            // visited; one kind may add several values.
            for (const auto& model : kind.Models()) {
                controllers.insert(model.controller);
                fireModes.insert(model.fireMode);
            }
        }
    }
    EXPECT_EQ(controllers.size(), static_cast<std::size_t>(kTowerControllerKindCount));
    EXPECT_EQ(fireModes.size(), static_cast<std::size_t>(kTowerFireModeCount));
    // Other tests here rely on this name: the duplicate name case quotes it as the first tower,
    // and the missing file test expects it to disappear with that tower.
    ASSERT_NE(bank["Gattling Gun"], nullptr);
}

// Every kind at level 1, 50,000 and 100,000 and at rank 1,500: nothing reaches infinity or the cap
// of Big, and more progress always costs and deals more.
TEST(ShippedTowerAssets, StayFiniteAndOrderedAtLevel100000AndRank1500) {
    const Tavrel::Engine::DirectoryAssetSource source(K590_DEFAULT_ASSETS_DIR);
    AssetReport report;
    const auto assets = Tavrel::K590::LoadTowerAssets(source, report);
    ASSERT_TRUE(report.Ok()) << report.ToString();
    const auto& bank = assets.towersDataBank;
    // A fixed seed makes the random draws during levelling the same on each run, so a failure can
    // be repeated.
    Tavrel::Engine::Random random(5);
    // Being below MaxValue is asked for separately because a number held at the cap is not
    // infinite, yet has lost its order. Zero fails too, as a cost or damage of nothing would be
    // wrong here.
    const auto finite = [](const Big& value) { return !value.IsInfinite() && value < Big::MaxValue() && value > Big::Zero; };
    for (std::int32_t r = 0; r < kTowerRarityCount; ++r) {
        for (const auto& kind : bank.Towers(static_cast<TowerRarity>(r))) {
            // Each kind gets a context of its own, so no kind is measured with another kind's
            // tower tracked.
            BasicTowerContext context(assets.Tables());
            auto tower = kind.CreateTower(context);
            context.Track(tower);
            tower.InitializeBonus();
            // These are copies taken at level 1, after the bonuses are set up. They keep their
            // values while the tower itself goes on changing below.
            const auto damage1 = tower.Damage();
            const auto cost1 = tower.UpgradeCostX1();
            const auto enhance0 = tower.EnhanceCostX1();
            // A new tower starts at level 1, so 49,999 more levels reach 50,000, and the next
            // 50,000 reach 100,000.
            tower.LevelUp(random, 49'999);
            const auto damage50k = tower.Damage();
            const auto cost50k = tower.UpgradeCostX1();
            tower.LevelUp(random, 50'000);
            // The ranks are added after the 50,000 readings, so the final damage includes both the
            // later levels and the ranks, while damage50k has levels only.
            tower.RankUp(1'500);
            // Adds the kind's name to any failure below, which would otherwise not tell which
            // tower it came from.
            SCOPED_TRACE(kind.Name());
            // The X100 prices are the largest the tower quotes, so they would be the first to
            // reach the cap.
            for (const auto& value : {tower.Damage(), tower.CriticalDamage(), tower.DPS(), tower.UpgradeCostX100(),
                                      tower.EnhanceCostX100()}) {
                EXPECT_TRUE(finite(value)) << value.ToString();
            }
            EXPECT_GT(damage50k, damage1);
            EXPECT_GT(tower.Damage(), damage50k);
            // Equality is allowed here, unlike in the growth checks: a critical multiplier of 1
            // leaves the damage as it is.
            EXPECT_GE(tower.CriticalDamage(), tower.Damage());
            EXPECT_GT(cost50k, cost1);
            EXPECT_GT(tower.UpgradeCostX1(), cost50k);
            EXPECT_GT(tower.UpgradeCostX100(), tower.UpgradeCostX10());
            EXPECT_GT(tower.UpgradeCostX10(), tower.UpgradeCostX1());
            EXPECT_GT(tower.EnhanceCostX1(), enhance0);
            // The price outgrows the damage over the levels.
            EXPECT_GT((tower.UpgradeCostX1() / cost1) / (tower.Damage() / damage1), Big(1.0f));
            // However many bonuses the levels and ranks bring, the time between attacks may come
            // down to this minimum but not below it.
            EXPECT_GE(tower.AttackInterval(), TowerData::kMinimumAttackInterval);
            // The tower is declared after the context and so is destroyed before it. Untracking
            // ends the link while both still exist.
            context.Untrack();
        }
    }
}

// The shipped files held in memory, so a case can break one of them.
class BrokenTowerAssets : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every case starts from the shipped files
    // and no edit reaches another case.
    BrokenTowerAssets() {
        const Tavrel::Engine::DirectoryAssetSource shipped(K590_DEFAULT_ASSETS_DIR);
        // The memory source is filled from these documents alone, so a file the loader requires
        // must be listed in kFiles, or every case would report it missing.
        for (const char* file : kFiles) documents[file] = Tavrel::Engine::ParseJson(*shipped.ReadText(file));
    }

    // Loads the documents as they stand now. Each call starts with an empty source and an empty
    // report and replaces `loaded`, so a test can load, edit and load again without old problems
    // showing up.
    AssetReport Load(bool dropEnemyColors = false) {
        Tavrel::Engine::MemoryAssetSource source;
        for (const auto& [file, json] : documents) {
            // The file is left out of the source only; its document stays, so a later call without
            // the flag has it again.
            if (dropEnemyColors && file == TowerAssets::EnemyColorFile) continue;
            source.Put(file, Tavrel::Engine::DumpJson(json));
        }
        AssetReport report;
        // The assets are kept even when problems were reported, which lets a test check what was
        // left out and what still loaded.
        loaded = Tavrel::K590::LoadTowerAssets(source, report);
        return report;
    }

    // The parsed files by their asset path. Edits made here take effect at the next Load.
    std::map<std::string, Json> documents;
    // The result of the last Load. The next call overwrites it, so anything needed for a
    // comparison must be copied out first.
    TowerAssets loaded;
};

struct BrokenInput {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its instantiation.
    const char* name;
    // Serves twice: as the key of the document to edit and as the file the problem must name.
    const char* file;
    std::function<void(Json&)> breakIt;
    // Compared whole. A bad value is reported at the member itself, such as $.towers[4].range, but
    // a missing member at the object that lacks it, such as $.towers[6].
    const char* path;
    // Only a part of the message has to match, so a case can quote the words that matter and leave
    // out the rest.
    const char* rule;
};

class BrokenTowerAssetCase : public BrokenTowerAssets, public testing::WithParamInterface<BrokenInput> {};

TEST_P(BrokenTowerAssetCase, IsReportedWithFilePathAndRule) {
    const auto& c = GetParam();
    // The index operator would add an empty document for an unlisted path, so a case's file must
    // be one of kFiles.
    c.breakIt(documents[c.file]);
    const auto report = Load();
    bool found = false;
    for (const auto& problem : report.Problems()) {
        // File, path and rule must all match in one problem. Other problems may stand beside it,
        // since one edit can break more than one rule, as when a skill becomes unusable and a
        // tower still names it.
        found = found || (problem.file == c.file && problem.path == c.path && problem.rule.find(c.rule) != std::string::npos);
    }
    EXPECT_TRUE(found) << "expected " << c.file << ": " << c.path << ": " << c.rule << "\ngot:\n" << report.ToString();
}

// Each case makes one small edit, and its expected message often depends on neighbouring data.
// EnhancementsOutOfOrder sets index 3 to rank 30, which is wrong only because index 2 has rank 75.
// DuplicateName copies the name of tower 0 to tower 3; the problem is reported at the later tower
// and points back to the first. The tier factor cases use index 15, well past the required 11
// entries, to show that the limits also hold for the optional ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTowerAssetCase,
    testing::Values(
        BrokenInput{"DuplicateName", TowerAssets::CatalogueFile,
                    [](Json& j) { j["towers"][3]["name"] = j["towers"][0]["name"]; }, "$.towers[3].name",
                    "duplicate tower name \"Gattling Gun\" (first at $.towers[0])"},
        BrokenInput{"EmptyCommonTraits", TowerAssets::TraitsFile, [](Json& j) { j["commonTraits"] = Json::array(); },
                    "$.commonTraits", "must hold at least one trait"},
        BrokenInput{"EmptySpecialTraits", TowerAssets::TraitsFile, [](Json& j) { j["specialTraits"] = Json::array(); },
                    "$.specialTraits", "must hold at least one trait"},
        BrokenInput{"DuplicateTraitAcrossPools", TowerAssets::TraitsFile,
                    [](Json& j) { j["specialTraits"][0]["name"] = j["commonTraits"][2]["name"]; },
                    "$.specialTraits[0].name", "duplicate trait name"},
        BrokenInput{"TooFewModels", TowerAssets::CatalogueFile, [](Json& j) { j["towers"][2]["models"].erase(4); },
                    "$.towers[2].models", "at least 5 models"},
        BrokenInput{"DamageTierTableTooShort", TowerAssets::DamageFile,
                    [](Json& j) { j["tierIncreasements"] = Json::array({1.0f, 1.0f, 1.5f}); }, "$.tierIncreasements",
                    "at least 11 tier factors"},
        BrokenInput{"CostTierTableTooShort", TowerAssets::LevelUpCostFile,
                    [](Json& j) { j["tierIncreasements"] = Json::array({1.0f}); }, "$.tierIncreasements",
                    "at least 11 tier factors"},
        BrokenInput{"TierFactorsGoDown", TowerAssets::DamageFile, [](Json& j) { j["tierIncreasements"][5] = 0.5f; },
                    "$.tierIncreasements[5]", "must not decrease"},
        BrokenInput{"DamageTierFactorPastAMillion", TowerAssets::DamageFile, [](Json& j) { j["tierIncreasements"][15] = 2e6f; },
                    "$.tierIncreasements[15]", "a tier factor must be at most 1000000"},
        BrokenInput{"CostTierFactorPastAMillion", TowerAssets::LevelUpCostFile, [](Json& j) { j["tierIncreasements"][15] = 5e7f; },
                    "$.tierIncreasements[15]", "a tier factor must be at most 1000000"},
        BrokenInput{"TraitShareAboveAll", TowerAssets::TraitsFile, [](Json& j) { j["commonTraits"][0]["value"] = 1.5f; },
                    "$.commonTraits[0].value", "must be at most 1 (100 %) for a CriticalChance trait"},
        BrokenInput{"TraitDamageNearTheFloatLimit", TowerAssets::TraitsFile, [](Json& j) { j["specialTraits"][4]["value"] = 1e30f; },
                    "$.specialTraits[4].value", "must be at most 1 (100 %) for a BonusDamage trait"},
        BrokenInput{"ManaTraitPastPlaying", TowerAssets::TraitsFile, [](Json& j) { j["specialTraits"][1]["value"] = 5000; },
                    "$.specialTraits[1].value", "a MaxMana trait must add at most 1000 points of mana"},
        BrokenInput{"EnhancementsOutOfOrder", TowerAssets::CatalogueFile,
                    [](Json& j) { j["towers"][1]["enhancements"][3]["rank"] = 30; }, "$.towers[1].enhancements[3].rank",
                    "ascending rank order (rank 30 after rank 75)"},
        BrokenInput{"EnhancementBelowRank25", TowerAssets::CatalogueFile,
                    [](Json& j) { j["towers"][0]["enhancements"][0]["rank"] = 24; },
                    "$.towers[0].enhancements[0].rank", "between 25 and 1500"},
        BrokenInput{"UnknownEnhancementKind", TowerAssets::CatalogueFile,
                    [](Json& j) { j["towers"][0]["enhancements"][0]["enhancementType"] = "Everything"; },
                    "$.towers[0].enhancements[0].enhancementType", "must be one of None, NormalEnemyDamage"},
        BrokenInput{"UnknownRarity", TowerAssets::CatalogueFile, [](Json& j) { j["towers"][5]["rarity"] = "Ultra"; },
                    "$.towers[5].rarity", "must be one of Common, Uncommon, Rare, Epic, Legendary, Mystical"},
        BrokenInput{"BeamWithSeveralTargets", TowerAssets::CatalogueFile,
                    [](Json& j) { j["towers"][4]["models"][0]["fireMode"] = "Simultaneously"; },
                    "$.towers[4].models[0].fireMode", "a beam tower fires in Single mode"},
        BrokenInput{"SplashWithoutRange", TowerAssets::CatalogueFile, [](Json& j) { j["towers"][1].erase("splashRange"); },
                    "$.towers[1]", "needs a splashRange"},
        BrokenInput{"MisspeltMember", TowerAssets::CatalogueFile, [](Json& j) { j["towers"][0]["critcalChance"] = 0.1f; },
                    "$.towers[0].critcalChance", "is not a known member"},
        BrokenInput{"MissingInterval", TowerAssets::CatalogueFile, [](Json& j) { j["towers"][6].erase("attackInterval"); },
                    "$.towers[6]", "missing member \"attackInterval\""},
        BrokenInput{"IntervalInBothSpellings", TowerAssets::CatalogueFile,
                    [](Json& j) { j["towers"][2]["attackSpeed"] = j["towers"][2]["attackInterval"]; }, "$.towers[2].attackSpeed",
                    "is the older spelling of \"attackInterval\", which is given too"},
        BrokenInput{"OlderIntervalSpellingBelowMinimum", TowerAssets::CatalogueFile,
                    [](Json& j) {
                        // The current spelling has to go first: with both present, the problem
                        // would be about the double spelling and not about the minimum.
                        j["towers"][8].erase("attackInterval");
                        // 0.01 is under the minimum of 0.05 seconds. The problem must name the key
                        // as the file spells it, so the expected path ends in attackSpeed.
                        j["towers"][8]["attackSpeed"] = 0.01f;
                    },
                    "$.towers[8].attackSpeed", "must be at least 0.05 seconds"},
        BrokenInput{"IntervalAboveAMinute", TowerAssets::CatalogueFile,
                    [](Json& j) { j["towers"][3]["attackInterval"] = 61.0f; }, "$.towers[3].attackInterval",
                    "must be at most 60 seconds"},
        BrokenInput{"NoRange", TowerAssets::CatalogueFile, [](Json& j) { j["towers"][4]["range"] = 0; }, "$.towers[4].range",
                    "must be greater than 0"},
        BrokenInput{"RangePastTheMap", TowerAssets::CatalogueFile, [](Json& j) { j["towers"][5]["range"] = 241; },
                    "$.towers[5].range", "must be at most 240"},
        BrokenInput{"SplashPastTheMap", TowerAssets::CatalogueFile, [](Json& j) { j["towers"][1]["splashRange"] = 250.0f; },
                    "$.towers[1].splashRange", "must be at most 240"},
        BrokenInput{"CriticalMultiplierNearTheFloatLimit", TowerAssets::CatalogueFile,
                    [](Json& j) { j["towers"][0]["criticalMultiplier"] = 3e38f; }, "$.towers[0].criticalMultiplier",
                    "must be at most 1000"},
        BrokenInput{"MissingDamage", TowerAssets::CatalogueFile, [](Json& j) { j["towers"][6].erase("damage"); },
                    "$.towers[6]", "damage"},
        BrokenInput{"NegativeCost", TowerAssets::CatalogueFile, [](Json& j) { j["towers"][7]["upgradeCost"] = -1.0f; },
                    "$.towers[7].upgradeCost", "must be greater than 0"},
        BrokenInput{"BadColourCode", TowerAssets::RarityColorFile, [](Json& j) { j["epic"] = "#12"; }, "$.epic",
                    "must be a colour code"},
        BrokenInput{"SchemeShortOfColours", TowerAssets::EnemyColorFile,
                    [](Json& j) { j["configurations"][1]["colors"].erase(1); }, "$.configurations[1].colors",
                    "needs a colour pair for each of the 2 materials"},
        BrokenInput{"EnhanceCostShrinks", TowerAssets::EnhanceCostFile, [](Json& j) { j["multiplier"] = 0.9f; },
                    "$.multiplier", "must be at least 1"}),
    [](const testing::TestParamInfo<BrokenInput>& info) { return std::string(info.param.name); });

TEST_F(BrokenTowerAssets, AMissingFileIsReportedAndEveryProblemIsCollected) {
    // Two towers in one file are broken and a second file is left out, so the test fails if
    // loading stops at the first problem, within a file or between files.
    documents[TowerAssets::CatalogueFile]["towers"][0]["range"] = 0;
    documents[TowerAssets::CatalogueFile]["towers"][9]["attackInterval"] = 0.01f;
    const auto report = Load(true);
    // An assertion, because the lines below index the list. The exact count also shows that a
    // broken tower causes no further problems.
    ASSERT_EQ(report.Problems().size(), 3u) << report.ToString();
    // Problems come in reading order: the catalogue's in the order of its towers, then the colour
    // file's.
    EXPECT_EQ(report.Problems()[0].path, "$.towers[0].range");
    EXPECT_EQ(report.Problems()[1].path, "$.towers[9].attackInterval");
    EXPECT_EQ(report.Problems()[2].file, TowerAssets::EnemyColorFile);
    // The broken kinds are left out; the others still load.
    EXPECT_EQ(loaded.towersDataBank.TotalTowers(), static_cast<std::int32_t>(documents[TowerAssets::CatalogueFile]["towers"].size()) - 2);
    // "Gattling Gun" is tower 0, whose range was set to 0, so the lookup by name finds nothing.
    EXPECT_EQ(loaded.towersDataBank["Gattling Gun"], nullptr);
}

// --- Older spellings of authored keys and names --------------------------------------------------

// A member or value our data files once spelt otherwise: `toOlder` rewrites a shipped document to the
// older spelling and tells how many places it changed; `read` is what the spelling decides.
struct OlderSpelling {
    const char* name;
    const char* file;
    // The returned count guards the case itself: 0 means the shipped file had nothing to rewrite,
    // and the test would compare a document with itself.
    std::function<int(Json&)> toOlder;
    // Returns plain strings, which stay valid after the next Load has replaced the assets they
    // were read from.
    std::function<std::vector<std::string>(const TowerAssets&)> read;
};

// Lists each kind's name with its interval, by rarity and then in the bank's order, so a lost,
// moved or changed kind makes the lists differ. to_string writes six decimals, so smaller
// differences do not show.
std::vector<std::string> KindIntervals(const TowerAssets& assets) {
    std::vector<std::string> seen;
    for (std::int32_t r = 0; r < kTowerRarityCount; ++r) {
        for (const auto& kind : assets.towersDataBank.Towers(static_cast<TowerRarity>(r))) {
            seen.push_back(kind.Name() + " " + std::to_string(kind.AttackInterval()));
        }
    }
    return seen;
}

std::vector<std::string> TraitTypes(const TowerAssets& assets) {
    std::vector<std::string> seen;
    // The pools are visited through pointers, since a braced list of the vectors themselves would
    // copy them.
    for (const auto* pool : {&assets.towersDataBank.CommonTraits(), &assets.towersDataBank.SpecialTraits()}) {
        // The type is written by its current name, whatever the file used, so both spellings must
        // give the same line here.
        for (const auto& trait : *pool) seen.push_back(trait.Name() + " " + TowerTraitBonusTypeName(trait.Type()));
    }
    return seen;
}

class OlderSpellingCase : public BrokenTowerAssets, public testing::WithParamInterface<OlderSpelling> {};

// Reads the shipped data, rewrites it to the older spelling and reads it again; both readings must
// be equal.
TEST_P(OlderSpellingCase, ReadsAsTheShippedSpelling) {
    const auto& c = GetParam();
    ASSERT_TRUE(Load().Ok());
    const auto shipped = c.read(loaded);
    // Two empty lists would be equal too and prove nothing.
    ASSERT_FALSE(shipped.empty());
    ASSERT_GT(c.toOlder(documents[c.file]), 0) << "the shipped " << c.file << " has nothing in the older spelling to rewrite";
    const auto report = Load();
    // The older spelling must load without a single problem, not merely give the same values.
    EXPECT_TRUE(report.Ok()) << report.ToString();
    EXPECT_EQ(c.read(loaded), shipped);
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, OlderSpellingCase,
    testing::Values(
        OlderSpelling{"AttackSpeedForTheInterval", TowerAssets::CatalogueFile,
                      [](Json& j) {
                          int changed = 0;
                          for (auto& kind : j["towers"]) {
                              // The value is copied before the current key is erased, and that key
                              // must go, because giving both spellings is itself reported as a
                              // problem.
                              kind["attackSpeed"] = kind["attackInterval"];
                              kind.erase("attackInterval");
                              ++changed;
                          }
                          return changed;
                      },
                      KindIntervals},
        OlderSpelling{"CiritcalDamageTraitType", TowerAssets::TraitsFile,
                      [](Json& j) {
                          int changed = 0;
                          // A critical damage trait may stand in either pool, so both are
                          // searched, and one rewritten trait is enough for the case to count.
                          for (const char* pool : {"commonTraits", "specialTraits"}) {
                              for (auto& trait : j[pool]) {
                                  if (trait["type"] != "CriticalDamage") continue;
                                  trait["type"] = "CiritcalDamage";
                                  ++changed;
                              }
                          }
                          return changed;
                      },
                      TraitTypes}),
    [](const testing::TestParamInfo<OlderSpelling>& info) { return std::string(info.param.name); });

// A saved tower holds its traits by name, so a critical damage trait drawn before the kind's name
// was put right comes back as that kind.
TEST(ShippedTowerAssets, ASavedCriticalDamageTraitStillResolves) {
    const Tavrel::Engine::DirectoryAssetSource source(K590_DEFAULT_ASSETS_DIR);
    AssetReport report;
    const auto assets = Tavrel::K590::LoadTowerAssets(source, report);
    ASSERT_TRUE(report.Ok()) << report.ToString();
    const auto& bank = assets.towersDataBank;
    // Points into the bank, so it is valid as long as `assets` is. The loop does not stop at a
    // match: with several critical damage traits the last one is used, special ones coming after
    // common ones.
    const BaseTowerTraitData* authored = nullptr;
    for (const auto* pool : {&bank.CommonTraits(), &bank.SpecialTraits()}) {
        for (const auto& trait : *pool) {
            if (trait.Type() == TowerTraitBonusType::CriticalDamage) authored = &trait;
        }
    }
    ASSERT_NE(authored, nullptr) << "no critical damage trait in the shipped pools";
    // The name is taken from the shipped data, so renaming the trait there does not break the
    // test. It is pasted in without escaping and must therefore hold no quote or backslash.
    const auto saved = Tavrel::Engine::ParseJson(R"({"traitName":")" + authored->Name() + R"(","times":2.0})");
    const auto restored = ReadTowerTrait(Tavrel::Engine::JsonReader(saved));
    ASSERT_NE(restored.BaseData(&bank), nullptr);
    EXPECT_EQ(restored.BaseData(&bank)->Type(), TowerTraitBonusType::CriticalDamage);
    // The saved count of 2 doubles the authored value, which shows that the count was read along
    // with the name.
    EXPECT_FLOAT_EQ(restored.Bonus(&bank), authored->Value() * 2.0f);
}

// --- The tower skills: their file, and the skill ids the kinds name ------------------------------

INSTANTIATE_TEST_SUITE_P(
    SkillCases, BrokenTowerAssetCase,
    testing::Values(
        BrokenInput{"UnknownSkillId", TowerAssets::CatalogueFile, [](Json& j) { j["towers"][4]["skill"] = "no-such-skill"; },
                    "$.towers[4].skill", "names no usable skill of skills/towerSkills.json"},
        BrokenInput{"UnknownSkillKind", TowerAssets::SkillsFile, [](Json& j) { j["skills"][2]["kind"] = "FrostNova"; },
                    "$.skills[2].kind", "must be one of Burning, CrippleStrike"},
        BrokenInput{"MissingKindNumber", TowerAssets::SkillsFile, [](Json& j) { j["skills"][2].erase("slowPercentage"); },
                    "$.skills[2]", "slowPercentage"},
        BrokenInput{"MissingCooldown", TowerAssets::SkillsFile, [](Json& j) { j["skills"][0].erase("cooldown"); },
                    "$.skills[0]", "cooldown"},
        BrokenInput{"MissingName", TowerAssets::SkillsFile, [](Json& j) { j["skills"][5].erase("name"); }, "$.skills[5]",
                    "name"},
        BrokenInput{"NumberOfAnotherKind", TowerAssets::SkillsFile, [](Json& j) { j["skills"][0]["percentage"] = 0.5f; },
                    "$.skills[0].percentage", "is not a member of a MultiAttack skill"},
        BrokenInput{"UnknownTrigger", TowerAssets::SkillsFile, [](Json& j) { j["skills"][1]["trigger"] = "OnHit"; },
                    "$.skills[1].trigger", "must be one of OnAttack, OnDamage"},
        BrokenInput{"EnemyKindWithoutEnemy", TowerAssets::SkillsFile, [](Json& j) { j["skills"][5]["trigger"] = "OnSeconds"; },
                    "$.skills[5].trigger", "its trigger must be OnDamage or OnEnter"},
        BrokenInput{"TriggerNoTowerRaises", TowerAssets::SkillsFile, [](Json& j) { j["skills"][6]["trigger"] = "OnMove"; },
                    "$.skills[6].trigger", "a tower never raises OnMove"},
        BrokenInput{"RocketWithoutCooldown", TowerAssets::SkillsFile, [](Json& j) { j["skills"][7]["cooldown"] = 0; },
                    "$.skills[7].cooldown", "must be greater than 0"},
        BrokenInput{"NegativeDuration", TowerAssets::SkillsFile, [](Json& j) { j["skills"][5]["duration"] = -1; },
                    "$.skills[5].duration", "must not be negative"},
        BrokenInput{"NoShots", TowerAssets::SkillsFile, [](Json& j) { j["skills"][3]["times"] = 0; }, "$.skills[3].times",
                    "must be at least 1"},
        BrokenInput{"DuplicateSkillId", TowerAssets::SkillsFile, [](Json& j) { j["skills"][4]["id"] = "rapid-fire"; },
                    "$.skills[4].id", "duplicate skill id \"rapid-fire\" (first at $.skills[0])"}),
    [](const testing::TestParamInfo<BrokenInput>& info) { return std::string(info.param.name); });

// The shipped catalogue names a skill for every kind, and each owned tower gets an instance of its own.
TEST(ShippedTowerSkills, EveryKindsSkillIsInTheCatalogueAndEachTowerHasItsOwnInstance) {
    const Tavrel::Engine::DirectoryAssetSource source(K590_DEFAULT_ASSETS_DIR);
    AssetReport report;
    const auto assets = Tavrel::K590::LoadTowerAssets(source, report);
    ASSERT_TRUE(report.Ok()) << report.ToString();
    // One context serves all towers here, and none is tracked, since only their skill instances
    // are looked at.
    BasicTowerContext context(assets.Tables());
    for (std::int32_t rarity = 0; rarity < kTowerRarityCount; ++rarity) {
        for (const auto& kind : assets.towersDataBank.Towers(static_cast<TowerRarity>(rarity))) {
            SCOPED_TRACE(kind.Name());
            ASSERT_TRUE(kind.HasSkill());
            // A cast to a reference throws if the catalogue is of another type, which fails the
            // test at once. Find then gives the authored skill for the id the kind names.
            const auto* authored =
                dynamic_cast<const Tavrel::K590::Data::Skills::Towers::TowerSkillCatalogue&>(*assets.towerSkills).Find(kind.Skill());
            ASSERT_NE(authored, nullptr);
            // Two towers of one kind from one context: the closest case in which a skill could end
            // up shared.
            auto first = kind.CreateTower(context);
            auto second = kind.CreateTower(context);
            ASSERT_NE(first.SkillInstance(), nullptr);
            // The two instances must differ from each other and from the catalogue's own skill.
            // With a shared object, whatever state one tower's skill changes would change for the
            // others too.
            EXPECT_NE(first.SkillInstance(), second.SkillInstance());
            // The cast brings both pointers to the same interface type, so the comparison is
            // between the same part of the objects.
            EXPECT_NE(first.SkillInstance(), static_cast<const ITowerSkill*>(authored));
            EXPECT_EQ(first.SkillInstance()->Trigger(), authored->Trigger());
            // Every placeholder of the shipped descriptions is one the kind fills.
            const auto& described = dynamic_cast<const Tavrel::K590::Data::Skills::Base::BaseSkill&>(*first.SkillInstance());
            const auto description = described.Description();
            // A filled placeholder leaves no brace, so any '{' still in the text is one the skill
            // did not fill. This also means a shipped description cannot use a brace as ordinary
            // text.
            EXPECT_EQ(description.find('{'), std::string::npos) << description;
        }
    }
}

}  // namespace
