// The platform's store for real-money purchases: a product asked for, and an answer once the
// platform has settled it. The desktop build has no store: it says so and grants nothing.
#pragma once

#include <functional>
#include <string>

namespace Tavrel::Engine {

class PurchaseService {
public:
    struct Result {
        bool purchased = false;
        // What the player is told.
        std::string message;
    };
    virtual ~PurchaseService() = default;
    // `onResult` runs once, with `purchased` true only for a product paid for.
    virtual void Purchase(const std::string& productName, std::function<void(const Result&)> onResult) = 0;
};

class UnavailablePurchaseService final : public PurchaseService {
public:
    static constexpr const char* Message = "Purchases are not available in this build.";
    void Purchase(const std::string&, std::function<void(const Result&)> onResult) override { onResult({false, Message}); }
};

}  // namespace Tavrel::Engine
