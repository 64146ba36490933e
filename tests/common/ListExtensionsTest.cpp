// The list helpers: their failures on missing or empty lists and the edges of their index rules.
#include "game/common/extensions/ListExtensions.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Tavrel::Common::Extensions;
namespace Extensions = Tavrel::Common::Extensions;
using RandomSource = Tavrel::Engine::Random;

// A null pointer and an empty list must behave alike. Access to an element throws, with Random
// using a different exception type from First and Last, while the range and shuffle helpers just
// return something false. LastIndex gives 0, the same as for a list of one.
TEST(ListExtensions, MissingOrEmptyListsFailWithTheirMessage) {
    const std::vector<int> empty;
    const std::vector<int>* missing = nullptr;
    RandomSource random(1);
    for (const std::vector<int>* list : {missing, &empty}) {
        EXPECT_TRUE(IsNullOrEmpty(list));
        EXPECT_THROW(First(list), std::out_of_range);
        EXPECT_THROW(Last(list), std::out_of_range);
        EXPECT_THROW(Extensions::Random(list, random), std::invalid_argument);
        EXPECT_EQ(LastIndex(list), 0u);
        EXPECT_FALSE(TryGetRange(list, 0, 1));
        EXPECT_FALSE(Shuffle(list));
    }
    // EXPECT_THROW checks the type alone, so the message is compared here; that it throws at all
    // is covered by the loop above.
    try {
        First(missing);
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "IList is null or empty");
    }
}

TEST(ListExtensions, RangesAndRemovals) {
    const std::vector<int> five = {1, 2, 3, 4, 5};
    // A range that starts inside the list is cut short at its end: two elements from index 4 of
    // five yield just the 5. A start equal to the size yields nothing.
    EXPECT_EQ(TryGetRange(&five, 4, 2), (std::vector<int>{5}));
    EXPECT_EQ(TryGetRange(&five, 1, 2), (std::vector<int>{2, 3}));
    EXPECT_FALSE(TryGetRange(&five, 5, 1));
    EXPECT_EQ(First(&five), 1);
    EXPECT_EQ(Last(&five), 5);
    EXPECT_TRUE(Contains<int>(&five, [](const int& x) { return x == 4; }));

    std::vector<char> letters = {'a', 'b', 'c'};
    // The last element takes the removed one's place, so the order is not kept: removing a leaves
    // c, b.
    EXPECT_TRUE(RemoveAtLast(&letters, 0));
    EXPECT_EQ(letters, (std::vector<char>{'c', 'b'}));
    // Two letters remain by now, so index 2 is just past the end and is refused without throwing.
    EXPECT_FALSE(RemoveAtLast(&letters, 2));
}

TEST(ListExtensions, ReplacePastTheEndNamesTheIndexAndTheCount) {
    std::vector<int> three = {1, 2, 3};
    EXPECT_TRUE(Replace(&three, 2, 9));
    EXPECT_EQ(three[2], 9);
    try {
        Replace(&three, 3, 0);
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Can not replace element at index 3 in List with 3 elements");
    }
}

TEST(ListExtensions, RandomStaysInItsClampedBounds) {
    const std::vector<int> list = {0, 1, 2, 3, 4, 5};
    RandomSource random(9);
    std::set<int> seen;
    // The lower bound clamps to 0 and the upper one is exclusive, leaving 0, 1 and 2. With 2000
    // draws, missing one of them is practically impossible.
    for (int i = 0; i < 2000; ++i) seen.insert(Extensions::Random(&list, random, -3, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    seen.clear();
    // The upper bound clamps to the size, 6, so the last element can still be drawn.
    for (int i = 0; i < 2000; ++i) seen.insert(Extensions::Random(&list, random, 4, 99));
    EXPECT_EQ(seen, (std::set<int>{4, 5}));
}

}  // namespace
