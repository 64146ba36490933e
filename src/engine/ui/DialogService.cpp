// Showing and hiding dialogs by name, each on-hide action run once, and the timed ones hidden when
// their lifetime runs out.
#include "engine/ui/DialogService.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::Engine {

namespace {
bool IsTimed(float lifetime) { return std::isfinite(lifetime) && lifetime > 0.0f; }
}  // namespace

bool DialogService::Show(std::string name, DialogRequest request) {
    if (IsShown(name)) return false;
    const float lifetime = IsTimed(request.lifetime) ? request.lifetime : 0.0f;
    shown.push_back({nextId++, std::move(name), std::move(request.title), std::move(request.message), lifetime,
                     clock.Time(), std::move(request.onHide)});
    const std::string shownName = shown.back().name;
    OnShown.Raise(shownName);
    return true;
}

bool DialogService::Hide(std::string_view name) {
    const auto found = std::find_if(shown.begin(), shown.end(), [&](const Dialog& d) { return d.name == name; });
    if (found == shown.end()) return false;
    // Out of the list before the action runs, so the action may show or hide dialogs, this one too.
    Dialog dialog = std::move(*found);
    shown.erase(found);
    if (dialog.onHide) dialog.onHide();
    OnHidden.Raise(dialog.name);
    return true;
}

void DialogService::HideAll() {
    while (!shown.empty()) {
        const std::string name = shown.back().name;
        Hide(name);
    }
}

void DialogService::Update() {
    const double now = clock.Time();
    std::vector<std::uint64_t> expired;
    for (const Dialog& dialog : shown) {
        if (dialog.lifetime > 0.0f && now - dialog.shownAt >= dialog.lifetime) expired.push_back(dialog.id);
    }
    for (const std::uint64_t id : expired) {
        // An earlier on-hide action may have hidden it, or hidden it and shown a fresh one by that name.
        const auto found = std::find_if(shown.begin(), shown.end(), [&](const Dialog& d) { return d.id == id; });
        if (found != shown.end()) Hide(std::string(found->name));
    }
}

const DialogService::Dialog* DialogService::Find(std::string_view name) const {
    const auto found = std::find_if(shown.begin(), shown.end(), [&](const Dialog& d) { return d.name == name; });
    return found == shown.end() ? nullptr : &*found;
}

float DialogService::Remaining(const Dialog& dialog) const {
    if (dialog.lifetime <= 0.0f) return 0.0f;
    return std::max(0.0f, dialog.lifetime - static_cast<float>(clock.Time() - dialog.shownAt));
}

}  // namespace Tavrel::Engine
