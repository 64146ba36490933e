// The skill framework: description formats, skill marks, trigger names, and per-holder instances
// that keep a holder's state out of the authored skill.
#include "game/data/skills/SkillActivationTrigger.h"
#include "game/data/skills/SkillDescription.h"
#include "game/data/skills/SkillMarks.h"
#include "support/FakeEnemySkill.h"

#include <gtest/gtest.h>

namespace {

using Tavrel::Common::Numerics::Big;
using Tavrel::Common::Numerics::Notation;
using namespace Tavrel::K590::Data::Skills::Base;

// One format string with its arguments, where placeholder {n} takes the n-th argument counted from
// zero. The name also becomes the suffix of the generated test, so it must be unique and hold only
// letters and digits.
struct DescriptionCase {
    const char* name;
    const char* format;
    std::vector<DescriptionArgument> arguments;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.name; }

class SkillDescriptionFormat : public testing::TestWithParam<DescriptionCase> {};

TEST_P(SkillDescriptionFormat, FillsItsPlaceholders) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatSkillDescription(c.format, c.arguments), c.expected);
}

// The numeric rows pin the rounding. 12.345 under F1 gives 12.3, and 2.5 under F0 gives 2 rather
// than 3. 1.3f - 1.0f is about 0.29999995 in float and must still read 0.3.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkillDescriptionFormat,
    testing::Values(
        DescriptionCase{"InOrder", "Heals {0} every {1} s", {0.01f, 2.0f}, "Heals 0.01 every 2 s"},
        DescriptionCase{"OutOfOrderAndRepeated", "{1}/{0}/{1}", {1.0f, 2.0f}, "2/1/2"},
        // A format with fewer placeholders than the kind supplies shows only those it has.
        DescriptionCase{"FewerPlaceholders", "Range {0}", {200.0f, 50.0f, 3.0f}, "Range 200"},
        DescriptionCase{"NoPlaceholder", "Speeds up", {1.5f}, "Speeds up"},
        // A placeholder without a value stays as written instead of failing.
        DescriptionCase{"MissingValue", "{0} and {3}", {1.0f}, "1 and {3}"},
        DescriptionCase{"FixedDecimals", "{0:F1}% / {1:F0}", {12.345f, 2.5f}, "12.3% / 2"},
        DescriptionCase{"FloatNoise", "{0}", {1.3f - 1.0f}, "0.3"},
        DescriptionCase{"BigValue", "{0} HP", {Big(1.5f, Notation::M)}, "1.5M HP"},
        DescriptionCase{"TextAndMarkup", "<color=#FF0000>{0}</color>", {"Shield"}, "<color=#FF0000>Shield</color>"},
        DescriptionCase{"EscapedBraces", "{{0}} is {0}", {7}, "{0} is 7"},
        DescriptionCase{"Unclosed", "broken {0", {7}, "broken {0"},
        DescriptionCase{"NotANumber", "{name} {0}", {7}, "{name} 7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkillMarks, DifferentSkillsMarkIndependentlyAndTheSameSkillIsRefused) {
    std::vector<std::string> marks;
    EXPECT_TRUE(AddSkillMark(marks, "slow"));
    EXPECT_TRUE(AddSkillMark(marks, "weaken"));
    EXPECT_FALSE(AddSkillMark(marks, "slow"));
    // The refused duplicate must leave the list as it was, with one entry for each skill. A second
    // entry would survive a single removal and keep the skill blocked.
    EXPECT_EQ(marks.size(), 2u);

    EXPECT_TRUE(RemoveSkillMark(marks, "slow"));
    EXPECT_FALSE(HasSkillMark(marks, "slow"));
    EXPECT_TRUE(HasSkillMark(marks, "weaken"));
    EXPECT_FALSE(RemoveSkillMark(marks, "slow"));
    // Once its mark is gone the skill may act on the holder again.
    EXPECT_TRUE(AddSkillMark(marks, "slow"));
}

TEST(SkillActivationTrigger, NamesReadBackAndUnknownNamesAreRefused) {
    // Walks the enumerators by number, so a trigger added past 8 is covered only when this bound
    // moves with it.
    for (int value = 0; value <= 8; ++value) {
        const auto trigger = static_cast<SkillActivationTrigger>(value);
        EXPECT_EQ(ParseSkillActivationTrigger(SkillActivationTriggerName(trigger)), trigger);
    }
    EXPECT_EQ(SkillActivationTriggerName(SkillActivationTrigger::OnSeconds), "OnSeconds");
    // Matching is case-sensitive, and a failed parse comes back as an empty optional instead of a
    // default trigger.
    EXPECT_FALSE(ParseSkillActivationTrigger("onseconds").has_value());
    EXPECT_FALSE(ParseSkillActivationTrigger("").has_value());
}

TEST(SkillInstances, AHoldersInstanceKeepsItsStateToItself) {
    K590Test::FakeEnemySkill authored("shield", "Shield");
    authored.SetDescription("lasts {0} s, fired {1} times");
    authored.SetDuration(4.0f);

    auto first = authored.CreateInstance();
    auto second = authored.CreateInstance();
    K590Test::FakeAffectable owner;
    // Each call adds one to the count this instance shows as {1}. The sibling and the authored
    // skill must still show 0, and their duration must stay 4 after this one is set to 9.
    first->RetrieveTargets(&owner);
    first->RetrieveTargets(&owner);
    first->SetDuration(9.0f);

    EXPECT_EQ(first->Id(), "shield");
    EXPECT_EQ(first->Description(), "lasts 9 s, fired 2 times");
    EXPECT_EQ(second->Description(), "lasts 4 s, fired 0 times");
    EXPECT_EQ(authored.Description(), "lasts 4 s, fired 0 times");
}

}  // namespace
