// The wave label's text for each wave change, and the swell that runs for a moment after it.
#include "game/ui/main/WaveLabel.h"

#include "game/common/numerics/Big.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tavrel::K590::UI::Main {

std::string FormatWave(const std::string& format, std::int32_t wave) {
    const std::string value = wave >= 1000 ? Tavrel::Common::Numerics::Big(static_cast<float>(wave)).ToString() : std::to_string(wave);
    std::string out = format;
    const auto at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, value);
    return out;
}

void WaveLabel::SetFormat(std::string value) {
    format = std::move(value);
    if (waveIndex != -1) ShowText();
}

void WaveLabel::ShowText() {
    const char* mark = swell < 0.0f ? "" : up ? " <color=#7CFF7C>+</color>" : " <color=#FF7C7C>-</color>";
    text = FormatWave(format, waveIndex) + mark;
}

void WaveLabel::Start(Managers::GameManager& manager) {
    subscription = manager.OnWaveIndexChanged.Subscribe([this](std::int32_t wave) { OnWaveIndexChanged(wave); });
    waveIndex = -1;
    OnWaveIndexChanged(manager.CurrentWaveIndex());
}

void WaveLabel::OnWaveIndexChanged(std::int32_t wave) {
    // A save raises the event with the same wave: a running swell goes on.
    if (waveIndex != -1 && wave != waveIndex) {
        up = wave > waveIndex;
        swell = 0.0f;
    }
    waveIndex = wave;
    ShowText();
}

void WaveLabel::Tick(float seconds) {
    if (swell < 0.0f) return;
    swell += seconds;
    if (swell >= kSwellSeconds) {
        swell = -1.0f;
        ShowText();
    }
}

float WaveLabel::Scale() const {
    if (swell < 0.0f) return 1.0f;
    // Two loops back and forth of 0.7 seconds each way.
    const float leg = std::fmod(swell, 1.4f) / 0.7f;
    float t = leg <= 1.0f ? leg : 2.0f - leg;
    t = up ? t * t : 1.0f - (1.0f - t) * (1.0f - t);
    return 1.0f + 0.2f * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace Tavrel::K590::UI::Main
