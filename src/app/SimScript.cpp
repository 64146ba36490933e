// Reading a sim script: each action checked for its kind and the fields that kind needs, then the
// actions put in the order of their moments.
#include "app/SimScript.h"

#include "engine/core/ShownName.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <stdexcept>

namespace Tavrel::K590::App {

using Tavrel::Engine::JsonError;
using Tavrel::Engine::JsonReader;

namespace {

// Turns the text of a script into a time-ordered list of actions. ParseSimScript walks the
// elements of the JSON document and hands each to ReadAction, which picks the kind from "do",
// reads the fields of that kind and checks their ranges, with ReadStep for the purchase step. A
// broken rule is reported through the reader at the field concerned, and ParseSimScript rethrows
// it with the script's name in front. One bad entry rejects the whole script, so a caller gets a
// full list or an exception.
Data::Common::Upgrade ReadStep(const JsonReader& step) {
    using Data::Common::Upgrade;
    const std::string text = step.AsString();
    if (text == "x1") return Upgrade::x1;
    if (text == "x10") return Upgrade::x10;
    if (text == "x100") return Upgrade::x100;
    // Fail must not return: there is no value to give back after it.
    step.Fail("must be one of x1, x10, x100, not \"" + Engine::ShownName(text) + "\"");
}

// Fields that the kind does not use are not read, so they keep SimAction's defaults and a stray
// key in the entry goes unnoticed.
SimAction ReadAction(const JsonReader& entry) {
    SimAction action;
    action.at = static_cast<double>(entry["at"].AsFloat());
    if (action.at < 0.0) entry["at"].Fail("must be 0 or more");
    const std::string kind = entry["do"].AsString();
    if (kind == "place") {
        action.kind = SimAction::Kind::Place;
        action.tower = entry["tower"].AsString();
        action.pedestal = entry["pedestal"].AsInt();
    } else if (kind == "levelUp" || kind == "rankUp" || kind == "evolve") {
        action.kind = kind == "levelUp" ? SimAction::Kind::LevelUp
                      : kind == "rankUp" ? SimAction::Kind::RankUp
                                         : SimAction::Kind::Evolve;
        action.pedestal = entry["pedestal"].AsInt();
    } else if (kind == "start") {
        action.kind = SimAction::Kind::Start;
    } else if (kind == "goToWave") {
        action.kind = SimAction::Kind::GoToWave;
        action.wave = entry["wave"].AsInt();
        // Only the lower bound is checked here, so a wave beyond the run's reach still parses.
        if (action.wave < 1) entry["wave"].Fail("must be 1 or more");
    } else if (kind == "reset") {
        action.kind = SimAction::Kind::Reset;
        // Both options may be left out: Has is asked first, so a missing key means false and is
        // not looked up.
        action.isDouble = entry.Has("double") && entry["double"].AsBool();
        action.isKeepWave = entry.Has("keepWave") && entry["keepWave"].AsBool();
    } else if (kind == "step") {
        action.kind = SimAction::Kind::Step;
        action.upgrade = ReadStep(entry["step"]);
    } else if (kind == "summon") {
        action.kind = SimAction::Kind::Summon;
        action.pack = entry["pack"].AsInt();
        if (action.pack < 0) entry["pack"].Fail("must be a pack index, 0 or more");
    } else if (kind == "buy") {
        action.kind = SimAction::Kind::Buy;
        action.offer = entry["offer"].AsString();
        if (action.offer.empty()) entry["offer"].Fail("must name a shop offer");
    } else if (kind == "claim") {
        action.kind = SimAction::Kind::Claim;
        action.achievement = entry["achievement"].AsString();
    } else if (kind == "collectOffline") {
        action.kind = SimAction::Kind::CollectOffline;
        action.isDouble = entry.Has("double") && entry["double"].AsBool();
        action.isVideo = entry.Has("video") && entry["video"].AsBool();
        // Either option alone passes; with both true the error is reported at "video".
        if (action.isDouble && action.isVideo) entry["video"].Fail("doubles by itself: not with \"double\" as well");
    } else if (kind == "tutorial") {
        action.kind = SimAction::Kind::Tutorial;
    } else if (kind == "unlockSlot" || kind == "reroll" || kind == "useSkill") {
        action.kind = kind == "unlockSlot" ? SimAction::Kind::UnlockSlot : kind == "reroll" ? SimAction::Kind::Reroll : SimAction::Kind::UseSkill;
        action.slot = entry["slot"].AsInt();
        if (action.slot < 0 || action.slot > 2) entry["slot"].Fail("must be a skill slot, 0 to 2");
    } else {
        entry["do"].Fail("must be one of place, levelUp, rankUp, evolve, start, goToWave, reset, step, summon, claim, collectOffline, "
                         "unlockSlot, reroll, useSkill, buy, tutorial, not \"" + Engine::ShownName(kind) + "\"");
    }
    const bool onPedestal = action.kind == SimAction::Kind::Place || action.kind == SimAction::Kind::LevelUp ||
                            action.kind == SimAction::Kind::RankUp || action.kind == SimAction::Kind::Evolve;
    // Kinds without a pedestal still hold the default -1, which must pass, while the four pedestal
    // kinds need 0 or more. So "start" passes with -1, but "levelUp" with "pedestal": -1 fails.
    // Whether the map has that pedestal is not checked here.
    if (action.pedestal < -1 || (onPedestal && action.pedestal < 0)) {
        entry["pedestal"].Fail("must be a pedestal index, 0 or more");
    }
    return action;
}

}  // namespace

std::vector<SimAction> ParseSimScript(const std::string& text, const std::string& source) {
    try {
        const auto document = Tavrel::Engine::ParseJson(text);
        const JsonReader reader(document);
        std::vector<SimAction> actions;
        for (const auto& entry : reader.Elements()) actions.push_back(ReadAction(entry));
        // The sort must be stable: place at 0, levelUp at 60 and start at 0 become place, start,
        // levelUp, so a tower is still placed before the start that was written after it.
        std::stable_sort(actions.begin(), actions.end(), [](const SimAction& a, const SimAction& b) { return a.at < b.at; });
        return actions;
    } catch (const JsonError& error) {
        // Only JsonError gets the source name in front; another exception passes through
        // unchanged.
        throw std::runtime_error(source + ": " + error.what());
    }
}

}  // namespace Tavrel::K590::App
