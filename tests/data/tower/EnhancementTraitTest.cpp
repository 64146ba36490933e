// Descriptions of rank bonuses and traits in the shipped tables (texts exactly as the views show them)
// and held traits.
#include "game/data/tower/BaseEnhancementData.h"
#include "game/data/tower/TowerTrait.h"
#include "game/data/tower/TowersDataBank.h"
#include "support/ShippedStrings.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

using namespace Tavrel::K590::Data::Tower;

// Table-driven cases give a bonus or trait a kind and a value and compare the whole sentence it
// shows, while loops up to the kind counts check that texts exist and that trait names read back.
// The HeldTrait tests build small banks by hand, because a TowerTrait carries little itself:
// BaseData and Bonus work against the bank passed to them. A trait made from a bank entry keeps to
// that entry, while one read from JSON is looked up by name.
struct EnhancementText {
    EnhancementType type;
    float value;
    const char* expected;
};

class EnhancementDescription : public testing::TestWithParam<EnhancementText> {};

// The first argument stays at 25 in every case, so only the kind and the value can change the
// sentence.
TEST_P(EnhancementDescription, ShowsItsValue) {
    const auto& c = GetParam();
    EXPECT_EQ(BaseEnhancementData(25, c.value, c.type).Description(K590Test::ShippedStrings()), c.expected);
}

// Shares are shown as percentages (0.25 gives 25%), while ranges are shown as plain numbers
// without trailing zeros (5.0 gives 5, 1.5 stays 1.5). TierUp has a text that ignores its value,
// and None gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnhancementDescription,
    testing::Values(EnhancementText{EnhancementType::Medal, 0.25f, "Increase medal received by 25%"},
                    EnhancementText{EnhancementType::RangeAll, 5.0f, "Increase range for all towers by 5"},
                    EnhancementText{EnhancementType::MaxMana, 0.2f, "Increase maximum mana by 20%"},
                    EnhancementText{EnhancementType::BaseDamage, 0.05f, "Increase base damage by 5%"},
                    EnhancementText{EnhancementType::Range, 1.5f, "Increase tower range by 1.5"},
                    EnhancementText{EnhancementType::TierUp, 3.0f, "Increase tier"},
                    EnhancementText{EnhancementType::None, 3.0f, ""},
                    EnhancementText{EnhancementType::SkillCooldown, 0.1f, "Decrease tower's skill cooldown by 10%"},
                    EnhancementText{EnhancementType::OutputDamagePerKill, 0.01f,
                                    "Increase damage by 1% each enemies killed"},
                    EnhancementText{EnhancementType::SkillDuration, 0.5f, "Increase 50%"}));

// Every kind but None has its text in the English table: a kind added without one would show its key.
TEST(EnhancementDescriptionKeys, EveryKindHasAnEnglishText) {
    const auto& english = K590Test::ShippedAssets().strings.at("en");
    // Both loops start at 1 to pass over None, which has no text to look up. The kind's number is
    // printed on failure, since the key alone would not tell which enumerator lacks its entry.
    for (std::int32_t i = 1; i < kEnhancementTypeCount; ++i) {
        EXPECT_EQ(english.count(BaseEnhancementData::DescriptionKey(static_cast<EnhancementType>(i))), 1u) << i;
    }
    for (std::int32_t i = 1; i < kTowerTraitBonusTypeCount; ++i) {
        EXPECT_EQ(english.count(BaseTowerTraitData::DescriptionKey(static_cast<TowerTraitBonusType>(i))), 1u) << i;
    }
}

TEST(EnhancementDescriptionFailure, AnUnknownKindIsNotSupported) {
    try {
        (void)BaseEnhancementData(25, 1.0f, static_cast<EnhancementType>(99)).Description(K590Test::ShippedStrings());
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "99 is not supported.");
    }
}

struct TraitName {
    const char* text;
    // Holds nullopt where the text must be refused, so accepted and refused names share one
    // comparison.
    std::optional<TowerTraitBonusType> type;
};

class TraitKindName : public testing::TestWithParam<TraitName> {};

TEST_P(TraitKindName, ReadsAsItsKind) {
    const auto& c = GetParam();
    EXPECT_EQ(ParseTowerTraitBonusType(c.text), c.type);
}

// The older misspelling of CriticalDamage still reads; near misses do not.
INSTANTIATE_TEST_SUITE_P(
    Names, TraitKindName,
    testing::Values(TraitName{"CriticalDamage", TowerTraitBonusType::CriticalDamage},
                    TraitName{"CiritcalDamage", TowerTraitBonusType::CriticalDamage},
                    TraitName{"CriticalChance", TowerTraitBonusType::CriticalChance},
                    TraitName{"ChestGoldDrop", TowerTraitBonusType::ChestGoldDrop},
                    TraitName{"criticalDamage", std::nullopt}, TraitName{"Critical Damage", std::nullopt},
                    TraitName{"CritcalDamage", std::nullopt}, TraitName{"", std::nullopt}));

TEST(TraitKindNames, EveryKindIsWrittenUnderANameThatReadsBackAsIt) {
    // Unlike the text check, this starts at 0: None too must have a name that parses back to None
    // and not to nullopt.
    for (std::int32_t i = 0; i < kTowerTraitBonusTypeCount; ++i) {
        const auto type = static_cast<TowerTraitBonusType>(i);
        EXPECT_EQ(ParseTowerTraitBonusType(TowerTraitBonusTypeName(type)), type) << TowerTraitBonusTypeName(type);
    }
    // The round trip alone would also pass if the misspelt name were written, because both
    // spellings read as CriticalDamage. This line fixes which of them is written.
    EXPECT_EQ(TowerTraitBonusTypeName(TowerTraitBonusType::CriticalDamage), "CriticalDamage");
}

struct TraitText {
    TowerTraitBonusType type;
    float value;
    const char* expected;
};

class TraitDescription : public testing::TestWithParam<TraitText> {};

TEST_P(TraitDescription, ShowsItsValueInTheVietnameseTable) {
    const auto& c = GetParam();
    EXPECT_EQ(BaseTowerTraitData("t", c.value, c.type).Description(K590Test::ShippedStrings("vi")), c.expected);
}

// An unknown trait kind (42) gives an empty text like None, whereas an unknown enhancement kind
// throws.
INSTANTIATE_TEST_SUITE_P(
    Cases, TraitDescription,
    testing::Values(TraitText{TowerTraitBonusType::ManaRegen, 0.5f, "Tăng thêm 0.5 hồi mana mỗi giây cho người chơi"},
                    TraitText{TowerTraitBonusType::BonusDamage, 0.1f, "Tăng thêm 10% sát thương cộng thêm"},
                    TraitText{TowerTraitBonusType::BaseDamageForAll, 0.02f, "Tăng thêm 2% sát thương cơ bản cho tất cả các tháp"},
                    TraitText{TowerTraitBonusType::None, 0.5f, ""},
                    TraitText{static_cast<TowerTraitBonusType>(42), 0.5f, ""}));

// The sentence must be worked out from the current value and kind at each call. After SetValue,
// 0.05 reads as 5%; after SetType to MaxMana the same 0.05 is shown as plain points, so the kind
// also decides the number's form.
TEST(TraitDescriptionUpdate, FollowsTheValueAndKind) {
    BaseTowerTraitData trait("Keen Eye", 0.02f, TowerTraitBonusType::CriticalChance);
    trait.SetValue(0.05f);
    EXPECT_EQ(trait.Description(K590Test::ShippedStrings("vi")), "Tăng thêm 5% tỉ lệ chí mạng");
    EXPECT_EQ(trait.Description(K590Test::ShippedStrings()), "Increase critical chance by 5%");
    trait.SetType(TowerTraitBonusType::MaxMana);
    EXPECT_EQ(trait.Description(K590Test::ShippedStrings("vi")), "Tăng thêm 0.05 mana cho người chơi");
}

TEST(HeldTrait, BonusIsValueTimesTimes) {
    // Both pools hold a "Twin", with different values and kinds, so the result shows which entry
    // was used.
    const TowersDataBank bank({}, {BaseTowerTraitData("Twin", 0.1f, TowerTraitBonusType::BonusDamage)},
                              {BaseTowerTraitData("Twin", 0.5f, TowerTraitBonusType::BaseDamage)});
    // Built from the common entry, the trait must give 0.1 although the bank also has a special
    // "Twin" worth 0.5. Three times then makes 0.1 * 3 = 0.3.
    TowerTrait drawn(&bank.CommonTraits()[0]);
    EXPECT_EQ(drawn.Times(), 1.0f);
    EXPECT_FLOAT_EQ(drawn.Bonus(&bank), 0.1f);
    drawn.SetTimes(3.0f);
    EXPECT_FLOAT_EQ(drawn.Bonus(&bank), 0.3f);
    EXPECT_THROW(TowerTrait(nullptr), std::invalid_argument);
}

TEST(HeldTrait, ARestoredTraitResolvesByNameSpecialFirst) {
    const TowersDataBank bank({}, {BaseTowerTraitData("Twin", 0.1f, TowerTraitBonusType::BonusDamage)},
                              {BaseTowerTraitData("Twin", 0.5f, TowerTraitBonusType::BaseDamage)});
    // The JSON has only the name, so the special pool decides: 0.5 * 2 = 1.0, where the common
    // entry would give 0.2.
    const auto json = Tavrel::Engine::ParseJson(R"({"traitName":"Twin","times":2})");
    const auto restored = ReadTowerTrait(Tavrel::Engine::JsonReader(json));
    ASSERT_NE(restored.BaseData(&bank), nullptr);
    EXPECT_EQ(restored.BaseData(&bank)->Type(), TowerTraitBonusType::BaseDamage);
    EXPECT_FLOAT_EQ(restored.Bonus(&bank), 1.0f);

    // The parsed temporary lives until the end of this statement, which is long enough for the
    // read. A name the bank lacks is no error: the data is null and the bonus 0, even with "times"
    // left out.
    const auto unknown = ReadTowerTrait(Tavrel::Engine::JsonReader(Tavrel::Engine::ParseJson(R"({"traitName":"Gone"})")));
    EXPECT_EQ(unknown.BaseData(&bank), nullptr);
    EXPECT_EQ(unknown.Bonus(&bank), 0.0f);
}

TEST(HeldTrait, SavedFormKeepsItsKeyOrder) {
    const TowersDataBank bank({}, {BaseTowerTraitData("Keen Eye", 0.02f, TowerTraitBonusType::CriticalChance)}, {});
    Tavrel::Engine::Json json;
    to_json(json, TowerTrait(&bank.CommonTraits()[0]));
    // The text is compared exactly, so the order matters: sorted keys would put "times" before
    // "traitName". The count is written as a decimal, 1.0.
    EXPECT_EQ(Tavrel::Engine::DumpJson(json), R"({"traitName":"Keen Eye","times":1.0})");
}

}  // namespace
