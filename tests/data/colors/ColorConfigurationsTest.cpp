// Colour codes, the rich text of rarity and type colours, and the enemy gradient schemes.
#include "engine/random/Random.h"
#include "game/data/colors/EnemyColor.h"
#include "game/data/colors/TowerRarityColor.h"
#include "game/data/colors/TowerTypeColor.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Tavrel::K590::Data::Colors;
using Tavrel::Common::Colors::Color;
using Tavrel::Common::Colors::ColorConfigurations;
using Tavrel::K590::Data::Tower::TowerRarity;
using Tavrel::K590::Data::Tower::TowerTypes;

// A colour can be set as a Color or as text and read back in either form. The steps share one
// object, so each setter must also replace what the one before it left.
TEST(ColorCodes, ColourAndTextForms) {
    TowerRarityColor colors;
    colors.SetCommonColor({1.0f, 0.0f, 0.0f, 1.0f});
    // A code made from a Color spells out all four channels, alpha included: 1.0 becomes FF and
    // 0.0 becomes 00.
    EXPECT_EQ(colors.Common(), "#FF0000FF");
    EXPECT_EQ(colors.CommonColor(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    colors.SetCommon("00FF00");
    // Text gains a missing "#" but no alpha digits, so it stays at six digits where a code made
    // from a Color has eight.
    EXPECT_EQ(colors.Common(), "#00FF00");
    // A code that already has its "#" is kept as it is.
    colors.SetCommon("#00FF00");
    EXPECT_EQ(colors.Common(), "#00FF00");
    // A code without alpha digits reads as fully opaque.
    EXPECT_EQ(colors.CommonColor(), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
}

TEST(ColorCodes, ParsingAndClamping) {
    // Text that is no colour gives the default Color instead of an exception, both for digits that
    // are not hexadecimal and, on the next line, for a length that fits no form.
    EXPECT_EQ(ColorConfigurations::ParseColorCode("#zz0000"), Color{});
    EXPECT_EQ(ColorConfigurations::ParseColorCode("#12345"), Color{});
    // The leading "#" is optional when parsing, and the last pair is alpha: hexadecimal 80 is 128,
    // hence 128/255.
    EXPECT_EQ(ColorConfigurations::ParseColorCode("ff000080").a, 128.0f / 255.0f);
    // Channels are held to 0 to 1 before they are written: 2.0 gives FF and -1.0 gives 00. The
    // middle one shows the rounding, as 0.5 * 255 = 127.5 becomes 128, which is 80.
    EXPECT_EQ(ColorConfigurations::FormatColorCode(Color{2.0f, -1.0f, 0.5f, 1.0f}), "#FF0080FF");
}

TEST(RarityColors, TowerNamesAndTitles) {
    TowerRarityColor colors;
    colors.SetEpic("#B04FD1");
    colors.SetLegendary("#FF9800");
    // The number is left out at 0 and shown from 1 upwards. The colour tag repeats the code as it
    // was set, with six digits.
    EXPECT_EQ(colors.ConstructDisplayString("Cannon", TowerRarity::Epic, 0), "<color=#B04FD1>Cannon</color>");
    EXPECT_EQ(colors.ConstructDisplayString("Cannon", TowerRarity::Epic, 3), "<color=#B04FD1>Cannon +3</color>");
    EXPECT_EQ(colors.ConstructDisplayString("Cannon", TowerRarity::Epic, 1), "<color=#B04FD1>Cannon +1</color>");
    EXPECT_EQ(colors.ConstructGroupTitle(TowerRarity::Legendary, 3, 12), "<color=#FF9800>Legendary 3/12</color>");
    // A null name gives an empty string, without even a colour tag around it.
    EXPECT_EQ(colors.ConstructDisplayString(nullptr), "");
    try {
        (void)colors.Code(static_cast<TowerRarity>(9));
        // Reached only if the call above did not throw. FAIL records the failure and returns, so
        // the handler below does not see it.
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "TowerRarity = 9 is not supported");
    }
}

// Sets just the colours the tests print. GoogleTest builds a new fixture for each test, so no
// colour carries over.
class TypeColors : public testing::Test {
protected:
    void SetUp() override {
        colors.SetFrost("#80DEEA");
        colors.SetSniper("#90A4AE");
        colors.SetChaos("#E57373");
    }
    TowerTypeColor colors;
};

TEST_F(TypeColors, ListsTheTypesWithoutATrailingSeparator) {
    // The types come as a set of flags, and the separator stands only between two entries. A set
    // of one has none, and the empty set gives an empty string.
    EXPECT_EQ(colors.ConstructDisplayString(TowerTypes::Frost | TowerTypes::Sniper),
              "<color=#80DEEA>Frost</color>, <color=#90A4AE>Sniper</color>");
    EXPECT_EQ(colors.ConstructDisplayString(TowerTypes::Chaos), "<color=#E57373>Chaos</color>");
    EXPECT_EQ(colors.ConstructDisplayString(TowerTypes::Frost | TowerTypes::Chaos),
              "<color=#80DEEA>Frost</color>, <color=#E57373>Chaos</color>");
    EXPECT_EQ(colors.ConstructDisplayString(TowerTypes::None), "");
}

TEST_F(TypeColors, AppendsOnlyHeldTypesAndRejectsNonFlags) {
    std::string text;
    // The result tells whether anything was appended, and a type that is not held leaves the text
    // untouched.
    EXPECT_FALSE(colors.AppendTypeColor(text, TowerTypes::Frost, TowerTypes::Sniper));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(colors.AppendTypeColor(text, TowerTypes::Frost, TowerTypes::Frost));
    EXPECT_EQ(text, "<color=#80DEEA>Frost</color>");
    try {
        // The type asked for must be a single flag. This one is two flags joined, 2 | 4 = 6, and
        // it is refused even though the held set contains both.
        colors.AppendTypeColor(text, TowerTypes::Frost | TowerTypes::Splash, TowerTypes::Frost | TowerTypes::Splash);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "TowerType = 6 is not supported");
    }
}

// Builds a material with or without each of the two colour properties, since a recolouring skips a
// property the material lacks.
EnemyMaterial Material(const char* name, bool top = true, bool bottom = true) {
    EnemyMaterial material;
    material.name = name;
    material.hasTopColor = top;
    material.hasBottomColor = bottom;
    return material;
}

TEST(EnemyColors, ADrawRecoloursEveryMaterial) {
    const Color red{1, 0, 0, 1}, dark{0.2f, 0, 0, 1}, blue{0, 0, 1, 1}, navy{0, 0, 0.2f, 1};
    // With a single scheme the draw has just one outcome, so the expected colours do not depend on
    // the seed. Pairs match materials by position: the body takes red and dark, the trim blue and
    // navy. The first of a pair colours the top properties, the second the bottom ones.
    EnemyColor colors({Material("body"), Material("trim", true, false)}, {EnemyColor::Configuration({{red, dark}, {blue, navy}})});
    Tavrel::Engine::Random random(3);
    colors.Random(random);
    const auto& materials = colors.Materials();
    EXPECT_TRUE(materials[0].gradientEnabled);
    EXPECT_EQ(materials[0].GetColor(EnemyColor::LeftTopColorProperty), red);
    EXPECT_EQ(materials[0].GetColor(EnemyColor::RightBottomColorProperty), dark);
    EXPECT_EQ(materials[1].GetColor(EnemyColor::FrontTopColorProperty), blue);
    // The trim has no bottom colour property, so it takes none.
    EXPECT_EQ(materials[1].GetColor(EnemyColor::BottomColorProperty), Color{});
}

TEST(EnemyColors, ASchemeShortOfColoursFails) {
    EnemyColor colors({Material("body"), Material("trim")},
                      {EnemyColor::Configuration(std::vector<EnemyColor::ColorConfiguration>(1))});
    Tavrel::Engine::Random random;
    // The scheme has one pair for two materials, so the second material finds no colours, and that
    // is an error rather than a material left as it was.
    EXPECT_THROW(colors.Random(random), std::out_of_range);
    EnemyColor empty;
    // With neither materials nor schemes the call does nothing, instead of drawing from an empty
    // list.
    EXPECT_NO_THROW(empty.Random(random));
}

}  // namespace
