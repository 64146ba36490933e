// The texts the tutorial's hints show, one for each kind of element a hint points at, authored in
// "tutorial.json" under "hints" and looked up by the hint's key.
#pragma once

#include "engine/assets/AssetSource.h"
#include "game/data/AssetReport.h"

#include <map>
#include <string>

namespace Tavrel::K590::Data::Tutorial {

class TutorialHints {
public:
    static constexpr const char* File = "tutorial.json";
    // Every key a hint of the tutorial uses; the file must give each one a text.
    static constexpr const char* Keys[] = {"pedestal",    "equip",           "start",   "shop",        "shopCrate",
                                           "summonClose", "shopClose",   "achievements",    "claim",   "achievementsClose",
                                           "towerUpgrade", "towerEnhance",   "towerClose", "skill",       "shopAfterReset"};

    // The text of `key`, or empty when there is none.
    const std::string& Text(const std::string& key) const;
    void Set(const std::string& key, std::string text) { texts[key] = std::move(text); }

private:
    std::map<std::string, std::string> texts;
};

// Every key of TutorialHints::Keys with a text that is not empty, and no other; problems go to `report`.
TutorialHints LoadTutorialHints(const Tavrel::Engine::AssetSource& source, AssetReport& report);

}  // namespace Tavrel::K590::Data::Tutorial
