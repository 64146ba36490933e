// The authored fields every enemy skill kind shares: what reads, and what is refused with its path.
#include "support/FakeEnemySkill.h"

#include <gtest/gtest.h>

namespace {

using Tavrel::Engine::JsonError;
using Tavrel::Engine::JsonReader;
using Tavrel::Engine::ParseJson;
using Tavrel::K590::Data::Skills::Base::SkillActivationTrigger;

TEST(EnemySkillFields, ReadTheSharedFields) {
    // The id starts out empty, so the one found afterwards can only come from the JSON.
    K590Test::FakeEnemySkill skill("");
    const auto json = ParseJson(
        R"({"id":"speed","name":"Haste","description":"Runs {0} s","trigger":"OnDamage","duration":3.5})");
    skill.Read(JsonReader(json));
    EXPECT_EQ(skill.Id(), "speed");
    EXPECT_EQ(skill.Name(), "Haste");
    EXPECT_EQ(skill.ActivationTrigger(), SkillActivationTrigger::OnDamage);
    EXPECT_FLOAT_EQ(skill.Duration(), 3.5f);
    // The {0} in the text is replaced by the duration, written without trailing zeros.
    EXPECT_EQ(skill.Description(), "Runs 3.5 s");
}

// One refused input: the JSON, the path the error must carry and a fragment of its rule text.
struct BrokenSkill {
    const char* name;
    const char* json;
    const char* path;
    const char* rule;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const BrokenSkill& c, std::ostream* os) { *os << c.name; }

class EnemySkillFieldsBroken : public testing::TestWithParam<BrokenSkill> {};

TEST_P(EnemySkillFieldsBroken, AreRefusedWithTheirPath) {
    const auto& c = GetParam();
    K590Test::FakeEnemySkill skill("");
    const auto json = ParseJson(c.json);
    // The error is caught by hand because both its path and its rule have to be looked at.
    try {
        skill.Read(JsonReader(json));
        // Reached only if Read accepted the input; FAIL then leaves the test.
        FAIL() << "no error";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.Path(), c.path);
        // Only a fragment has to match, so the wording around it may change.
        EXPECT_NE(error.Rule().find(c.rule), std::string::npos) << error.Rule();
    }
}

// A missing member is reported at the object that lacks it, "$", while a bad value is reported at
// its own member, such as "$.id". "OnSecond" is one letter short of the real trigger OnSeconds, so
// a near match is refused too.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemySkillFieldsBroken,
    testing::Values(BrokenSkill{"NoId", R"({"trigger":"OnMove"})", "$", "missing member \"id\""},
                    BrokenSkill{"EmptyId", R"({"id":"","trigger":"OnMove"})", "$.id", "must not be empty"},
                    BrokenSkill{"UnknownTrigger", R"({"id":"a","trigger":"OnSecond"})", "$.trigger",
                                "must name a skill activation trigger"},
                    BrokenSkill{"NegativeDuration", R"({"id":"a","trigger":"OnMove","duration":-1})", "$.duration",
                                "must not be negative"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
