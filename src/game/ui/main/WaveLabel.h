// The wave label over the battle: "WAVE {0}" (in the language shown) normally, and for a moment with
// a green "+" or a red "-" after it and a swelling scale when the wave went up or down. Waves from
// 1000 show in the suffixed form.
#pragma once

#include "engine/core/Event.h"
#include "game/managers/GameManager.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::UI::Main {

class WaveLabel {
public:
    // How long the swell after a change lasts: to 1.2 and back, twice, over 0.7 seconds each way.
    static constexpr float kSwellSeconds = 2.8f;

    // The plain text's format, "{0}" for the wave ("main.wave" of the string tables); the wave shown
    // takes it at once, a running change keeping its mark.
    void SetFormat(std::string value);

    // Listens to the game manager's wave changes and shows `wave` at once.
    void Start(Managers::GameManager& manager);
    void Stop() { subscription = {}; }

    // Shows a wave: the change text while a change swells, else the plain text.
    void OnWaveIndexChanged(std::int32_t wave);
    // Real seconds pass; the swell runs out and the plain text comes back.
    void Tick(float seconds);

    const std::string& Text() const { return text; }
    // 1, or up to 1.2 while the label swells.
    float Scale() const;
    std::int32_t WaveIndex() const { return waveIndex; }

private:
    // The text for the wave shown: the plain one, or the change's while it swells.
    void ShowText();

    std::string format = "WAVE {0}";
    std::string text;
    std::int32_t waveIndex = -1;
    float swell = -1.0f;
    bool up = true;
    Tavrel::Engine::Subscription subscription;
};

// `format` with its one placeholder "{0}" replaced by the wave (suffixed from 1000 on).
std::string FormatWave(const std::string& format, std::int32_t wave);

}  // namespace Tavrel::K590::UI::Main
