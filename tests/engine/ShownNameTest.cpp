// Names from outside as messages show them: whole when short, cut after 80 characters with "…",
// and never in the middle of a character.
#include "engine/core/ShownName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tavrel::Engine::ShownName;

TEST(ShownName, CutsLongNamesAfterTheirFirstCharacters) {
    const std::string eighty(80, 'a');
    const std::string accents = "\xC3\xA9\xC3\xA9\xC3\xA9";  // "ééé"
    struct Case {
        std::string name;
        std::size_t length;
        std::string shown;
    };
    const Case cases[] = {
        {"", 80, ""},
        {"Gattling Gun", 80, "Gattling Gun"},
        {eighty, 80, eighty},
        {eighty + "b", 80, eighty + "\xE2\x80\xA6"},
        {std::string(5000, 'x'), 80, std::string(80, 'x') + "\xE2\x80\xA6"},
        {accents, 3, accents},
        {accents, 2, "\xC3\xA9\xC3\xA9\xE2\x80\xA6"},
        {"ab" + accents, 3, "ab\xC3\xA9\xE2\x80\xA6"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownName(c.name, c.length), c.shown) << c.name.size() << " bytes, " << c.length;
    EXPECT_EQ(ShownName(std::string(200, 'n')), std::string(80, 'n') + "\xE2\x80\xA6");
}

}  // namespace
