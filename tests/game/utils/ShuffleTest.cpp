/*
 * Checks the shuffles against scripted random numbers, so that each resulting order can be worked
 * out by hand. The shuffles take no generator argument; a test first installs one on the runtime,
 * then shuffles, then compares both the order and the number of draws.
 */
#include "reusables/ZoboLegs/utils/Utils.hpp"
#include "runtime/Runtime.hpp"

#include <gtest/gtest.h>

namespace zobolegs {
namespace {

class ShuffleTest : public ::testing::Test {
protected:
    // Counts the numbers drawn, to check one is drawn per item.
    struct CountingRandom : runtime::Random {
        // The count is taken by reference and belongs to the fixture, so it can still be read
        // after the generator has been handed over to the runtime.
        CountingRandom(std::vector<double> values, int& count) : script(std::move(values)), drawn(count) {}
        double next() override {
            ++drawn;
            return script.next();
        }
        runtime::ScriptedRandom script;
        int& drawn;
    };
    void script(std::vector<double> values) {
        // This replaces the generator but leaves the count as it was, so a test that scripts more
        // than once has to reset it.
        run.setRandom(std::make_unique<CountingRandom>(std::move(values), drawn));
    }

    runtime::Runtime run{runtime::Runtime::TimeKind::Virtual, 1};
    int drawn = 0;
};

TEST_F(ShuffleTest, DrawsRoundedIndexesWithHalvesUp) {
    struct Case {
        std::vector<double> randoms;
        std::vector<std::string> expected;
    };
    // Three items: r < 0.25 takes the first remaining, 0.25 ≤ r < 0.75 the middle, r ≥ 0.75 the last.
    const Case cases[] = {
        {{0.0}, {"a", "b", "c"}},       {{0.24, 0.49}, {"a", "b", "c"}}, {{0.25, 0.25}, {"b", "a", "c"}},
        {{0.74, 0.5}, {"b", "c", "a"}}, {{0.75, 0.5}, {"c", "b", "a"}},  {{0.99, 0.0}, {"c", "a", "b"}},
    };
    for (const auto& c : cases) {
        script(c.randoms);
        drawn = 0;
        std::vector<std::string> list{"a", "b", "c"};
        // Each draw picks round(r × (remaining − 1)). For {0.74, 0.5}: round(1.48)=1 takes b from
        // a, b, c; round(0.5)=1 takes c from a, c; a is left. The third draw cannot change the
        // order.
        PrototypeAddOns::shuffle(list);
        EXPECT_EQ(list, c.expected) << c.randoms.front();
        EXPECT_EQ(drawn, 3); // the last item costs a draw too
    }
}

TEST_F(ShuffleTest, ShuffleArrayReturnsTheNewOrderAndLeavesItInTheArgument) {
    script({0.75, 0.0, 0.6});
    std::vector<int> list{1, 2, 3, 4};
    const std::vector<int> result = Utils::shuffleArray(list);
    // n=4: round(2.25)=2 → 3; n=3: 0 → 1; n=2: round(0.6)=1 → 4; then 2.
    EXPECT_EQ(result, (std::vector<int>{3, 1, 4, 2}));
    EXPECT_EQ(list, result);
}

TEST_F(ShuffleTest, EmptyAndSingleLists) {
    script({0.9});
    std::vector<int> empty;
    PrototypeAddOns::shuffle(empty);
    EXPECT_TRUE(empty.empty());
    // An empty list must not use up a random number, or later draws would shift.
    EXPECT_EQ(drawn, 0);

    std::vector<int> one{7};
    EXPECT_EQ(Utils::shuffleVector(one), std::vector<int>{7});
    EXPECT_EQ(one, std::vector<int>{7});
}

} // namespace
} // namespace zobolegs
