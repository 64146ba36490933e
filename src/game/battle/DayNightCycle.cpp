// The day's course: the starting hour, and each step's sun angle, light, shadow strength and tint
// through dawn, day, dusk and night.
#include "game/battle/DayNightCycle.h"

#include <algorithm>

namespace Tavrel::K590::Map {

namespace {
// The clamp comes before the cast because converting a float outside 0 to 255 to uint8_t is
// undefined.
std::uint8_t Alpha(float value, float low, float high) {
    return static_cast<std::uint8_t>(std::clamp(value, low, high));
}
}  // namespace

void DayNightCycle::Start() {
    shadowStrength = authoredShadowStrength;
    const std::int64_t ticksPerHour = 60 * Tavrel::Engine::kTicksPerMinute;
    // Whole hours only: at 13:59 UTC the cycle starts at 13/24, about 0.54, with the tint at 128.
    const auto hour = static_cast<int>((deviceClock.UtcNowTicks() / ticksPerHour) % 24);
    currentTime = static_cast<float>(hour) / 24.0f;
    colorizeAlpha = currentTime >= 0.5f ? 128 : 0;
}

void DayNightCycle::Update() {
    Step((localClock ? *localClock : GetScene().Clocks().Real()).DeltaTime());
}

void DayNightCycle::Step(float deltaTime) {
    const float t = currentTime;
    const float angle = t * 360.0f;
    lightRotation = {t >= 0.5f ? angle - 180.0f : angle, -180.0f, 0.0f};

    // Between the four bands k stays 1 and colorizeAlpha keeps the value that Start or the last
    // band gave it.
    float k = 1.0f;
    if (t >= 0.0f && t <= 0.05f) {  // dawn
        k = std::clamp(t * 20.0f, 0.0f, 1.0f);
        colorizeAlpha = Alpha((1.0f - k) * 64.0f, 0.0f, 64.0f);
    } else if (t >= 0.65f && t <= 0.7f) {  // late day
        k = std::clamp(1.0f - (t - 0.65f) * 20.0f, 0.0f, 1.0f);
        colorizeAlpha = Alpha((1.0f - k) * 64.0f, 0.0f, 64.0f);
    } else if (t >= 0.7f && t <= 0.75f) {  // dusk
        // At t = 0.725 k is 0.5 and the tint 64; the lower bound holds 64 until then, carrying on
        // from late day.
        k = std::clamp(t - 0.7f, 0.0f, 1.0f) * 20.0f;
        colorizeAlpha = Alpha(k * 128.0f, 64.0f, 128.0f);
    } else if (t >= 0.95f && t <= 1.0f) {  // twilight
        k = std::clamp(1.0f - (t - 0.95f) * 20.0f, 0.0f, 1.0f);
        colorizeAlpha = Alpha(k * 128.0f, 64.0f, 128.0f);
    }
    intensity = k;
    // From 0.7 on the factor is halved, so an authored 0.5 gives 0.25 even at k = 1.
    const float night = (t >= 0.7f && t <= 1.0f) ? k * 0.5f : k;
    shadowStrength = std::clamp(authoredShadowStrength * night, 0.25f, 0.5f);

    currentTime += deltaTime / dayDuration;
    // The wrap drops any overshoot and keeps the position below 1.
    if (currentTime >= 1.0f) currentTime = 0.0f;
}

}  // namespace Tavrel::K590::Map
