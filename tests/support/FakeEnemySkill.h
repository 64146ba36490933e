// Test doubles for enemy skills: a skill kind that records what it was asked to do, and a plain
// affectable thing to aim it at.
#pragma once

#include "game/data/enemy/skills/EnemySkill.h"
#include "game/data/skills/SkillDescription.h"

#include <memory>
#include <string>
#include <vector>

namespace K590Test {

class FakeAffectable final : public Tavrel::K590::Interfaces::IAffectable {
public:
    explicit FakeAffectable(std::string name = "") : name(std::move(name)) {}
    Tavrel::Engine::Box Bounds() const override { return {}; }
    bool IsAffectable() const override { return true; }
    bool IsInRange(const Tavrel::Engine::Box& range) const override { return range.Intersects(Bounds()); }
    std::string name;
};

// Finds the targets it was given, counts its firings in its own state and logs every target it hit.
class FakeEnemySkill final : public Tavrel::K590::Data::Skills::Enemies::EnemySkill {
public:
    FakeEnemySkill(std::string id, std::string name = "",
                   Tavrel::K590::Data::Skills::Base::SkillActivationTrigger trigger =
                       Tavrel::K590::Data::Skills::Base::SkillActivationTrigger::OnDamage) {
        SetId(std::move(id));
        SetName(std::move(name));
        SetActivationTrigger(trigger);
    }

    std::string Description() const override {
        return Tavrel::K590::Data::Skills::Base::FormatSkillDescription(DescriptionFormat(), {Duration(), firings});
    }
    std::unique_ptr<BaseSkill> Clone() const override { return std::make_unique<FakeEnemySkill>(*this); }

    std::vector<Tavrel::K590::Interfaces::IAffectable*> RetrieveTargets(Tavrel::K590::Interfaces::IAffectable* owner) override {
        ++firings;
        lastOwner = owner;
        return targets;
    }
    bool ApplySkillEffect(Tavrel::K590::Interfaces::IAffectable* target) override {
        if (target == nullptr) return false;
        hits.push_back(target);
        return true;
    }

    // The shared authored fields, read the way every kind reads them.
    void Read(const Tavrel::Engine::JsonReader& reader) { ReadEnemySkillFields(reader); }

    std::vector<Tavrel::K590::Interfaces::IAffectable*> targets;
    std::vector<Tavrel::K590::Interfaces::IAffectable*> hits;
    Tavrel::K590::Interfaces::IAffectable* lastOwner = nullptr;
    int firings = 0;
};

}  // namespace K590Test
