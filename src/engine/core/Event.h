// Multicast events with RAII subscriptions. A raise works on a snapshot of the handlers, so a handler
// may subscribe or unsubscribe itself or any other during the raise; a handler removed during a raise
// is not called afterwards in it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Tavrel::Engine {

// Ends its subscription when destroyed or reset; movable, not copyable. Outliving the event is safe.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel(std::exchange(other.cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            cancel = std::exchange(other.cancel, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto action = std::exchange(cancel, nullptr)) action();
    }
    bool IsActive() const { return static_cast<bool>(cancel); }

private:
    std::function<void()> cancel;
};

// Holds many subscriptions and ends them together (a view's "unsubscribe all" on hide).
class SubscriptionSet {
public:
    void Add(Subscription subscription) { subscriptions.push_back(std::move(subscription)); }
    SubscriptionSet& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }
    void Clear() { subscriptions.clear(); }
    std::size_t Size() const { return subscriptions.size(); }
    bool Empty() const { return subscriptions.empty(); }

private:
    std::vector<Subscription> subscriptions;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // Subscriptions taken on the old event stay with it.
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        state->slots.push_back(slot);
        return Subscription([weak = std::weak_ptr<State>(state), slotWeak = std::weak_ptr<Slot>(slot)] {
            const auto alive = weak.lock();
            const auto target = slotWeak.lock();
            if (!alive || !target) return;
            target->alive = false;
            auto& slots = alive->slots;
            slots.erase(std::find(slots.begin(), slots.end(), target));
        });
    }

    void Raise(Args... args) const {
        if (state->slots.empty()) return;
        // A snapshot, so that handlers may change the list while it is raised.
        const auto snapshot = state->slots;
        for (const auto& slot : snapshot) {
            if (slot->alive) slot->handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    std::size_t HandlerCount() const { return state->slots.size(); }

private:
    struct Slot {
        Handler handler;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
    };
    std::shared_ptr<State> state;
};

}  // namespace Tavrel::Engine
