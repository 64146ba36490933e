// Events: RAII subscriptions, and handlers that change the handler list while it is raised.
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Tavrel::Engine::Event;
using Tavrel::Engine::Subscription;
using Tavrel::Engine::SubscriptionSet;

// The token lives in the inner block, so leaving the block drops the handler before the second
// raise. The total stays 2, where a surviving handler would make it 7.
TEST(Event, SubscriptionEndsWithItsToken) {
    Event<int> event;
    int total = 0;
    {
        auto subscription = event.Subscribe([&](int value) { total += value; });
        event.Raise(2);
    }
    event.Raise(5);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(Event, HandlersMayUnsubscribeThemselvesAndOthersDuringARaise) {
    Event<> event;
    std::vector<int> calls;
    Subscription first;
    Subscription second;
    // Both tokens are declared before the handlers so that this one can capture them. It drops
    // itself while running and drops the second before its turn: the first raise logs 1 and 3, the
    // next only 3.
    first = event.Subscribe([&] {
        calls.push_back(1);
        first.Reset();
        second.Reset();
    });
    second = event.Subscribe([&] { calls.push_back(2); });
    auto third = event.Subscribe([&] { calls.push_back(3); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
}

TEST(Event, AHandlerAddedDuringARaiseWaitsForTheNextOne) {
    Event<> event;
    int late = 0;
    Subscription added;
    auto adder = event.Subscribe([&] {
        // The check keeps the next raise from replacing the late handler just before its turn,
        // which would leave the count at 0.
        if (!added.IsActive()) added = event.Subscribe([&] { ++late; });
    });
    event.Raise();
    EXPECT_EQ(late, 0);
    event.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, TokensMayOutliveTheirEvent) {
    Subscription subscription;
    SubscriptionSet set;
    {
        // One token is held alone and one in a set, so both ways of ending a subscription run
        // after the event is gone.
        auto event = std::make_unique<Event<int>>();
        subscription = event->Subscribe([](int) {});
        set += event->Subscribe([](int) {});
    }
    subscription.Reset();
    set.Clear();
    SUCCEED() << "ending subscriptions of a destroyed event is harmless";
}

}  // namespace
