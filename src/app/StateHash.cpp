// The state hash shared by k590-sim and the browser build.
#include "app/StateHash.h"

#include "game/battle/map/MapController.h"

#include <cstdint>
#include <cstdio>

namespace Tavrel::K590::App {

namespace Engine = Tavrel::Engine;

// Boils a running game down to one short text, so that equal states give equal texts. StateHash
// feeds the session, the profile with its mana and countdowns, the enemy summary from EnemiesJson
// and then the walking enemies into one running 64-bit value. Each byte changes what the next one
// meets, so the order of these parts and of the enemies counts.
Engine::Json EnemiesJson(const Map::MapController& map) {
    Engine::Json enemies = Engine::Json::object();
    enemies["waiting"] = map.WaitingEnemies().size();
    enemies["walking"] = map.ActiveEnemies().size();
    const auto* boss = map.ActiveBoss();
    enemies["boss"] = boss ? Engine::Json(boss->Name()) : Engine::Json();
    enemies["bossWalking"] = boss != nullptr && boss->IsMoving();
    enemies["bossWarning"] = map.IsBossWarningShown();
    return enemies;
}

std::string StateHash(Game& game) {
    std::uint64_t hash = 1469598103934665603ULL;
    auto mix = [&hash](const std::string& text) {
        for (const unsigned char c : text) {
            // The loop's unsigned char keeps bytes above 127 from being sign-extended into the
            // high bits; the multiplication wraps modulo 2^64.
            hash ^= c;
            hash *= 1099511628211ULL;
        }
    };
    if (const auto* session = game.Manager().SessionData()) {
        auto json = session->ToJson();
        // Erased from a local copy, so runs differing only in this entry still match.
        json.erase("lastActive");
        mix(Engine::DumpJson(json));
    }
    if (const auto* profile = game.Player().PlayerData()) {
        mix(Engine::DumpJson(Engine::Json(*profile)));
        // The mana and the skills' countdowns, which the profile's text leaves out.
        mix(std::to_string(profile->Mana()));
        for (const auto& skill : profile->Skills()) mix(std::to_string(skill->RemainingCooldown()) + std::to_string(skill->RemainingDuration()));
    }
    mix(Engine::DumpJson(EnemiesJson(game.MapController())));
    for (const auto* enemy : game.MapController().ActiveEnemies()) mix(enemy->Object().Name() + enemy->CurrentHP().ToString());
    // Sixteen digits and the terminator; a hash of 255 is padded to 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace Tavrel::K590::App
