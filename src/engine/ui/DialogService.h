// Views and dialogs shown and hidden by name. Each carries a title, a message, a lifetime counted on
// the clock the service is given (0: until hidden) and an action run once when it hides. The service
// holds what is shown; the front end draws it.
#pragma once

#include "engine/core/Event.h"
#include "engine/time/Clock.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::Engine {

struct DialogRequest {
    std::string title;
    std::string message;
    // Seconds on the service's clock; 0 (or anything not above 0) keeps it until hidden.
    float lifetime = 0.0f;
    std::function<void()> onHide;
};

class DialogService {
public:
    struct Dialog {
        std::uint64_t id;
        std::string name;
        std::string title;
        std::string message;
        float lifetime;
        double shownAt;
        std::function<void()> onHide;
    };

    explicit DialogService(const Clock& clock) : clock(clock) {}
    DialogService(const DialogService&) = delete;
    DialogService& operator=(const DialogService&) = delete;

    // Shows `name` on top. Showing a dialog that is already shown changes nothing (its texts, its
    // lifetime and its on-hide action stay as they were) and answers false.
    bool Show(std::string name, DialogRequest request = {});
    // Hides `name` and then runs its on-hide action once; false when it was not shown.
    bool Hide(std::string_view name);
    // Hides every dialog, the top one first.
    void HideAll();
    // Hides the dialogs whose lifetime has run out.
    void Update();

    bool IsShown(std::string_view name) const { return Find(name) != nullptr; }
    const Dialog* Find(std::string_view name) const;
    // The shown dialogs, the first shown first; the last is on top.
    const std::vector<Dialog>& Shown() const { return shown; }
    const Dialog* Top() const { return shown.empty() ? nullptr : &shown.back(); }
    // Seconds left of a timed dialog, 0 for one shown until hidden.
    float Remaining(const Dialog& dialog) const;

    Event<const std::string&> OnShown;
    Event<const std::string&> OnHidden;

private:
    const Clock& clock;
    std::vector<Dialog> shown;
    std::uint64_t nextId = 1;
};

}  // namespace Tavrel::Engine
