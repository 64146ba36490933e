// The achievements' file: names unique, one achievement per counter, milestones above zero and
// strictly ascending, rewards above zero in gold, gems or medals, and a step for the repeatable ones.
#include "game/data/achievements/AchievementCatalogue.h"

#include "game/data/AssetReading.h"

#include <optional>
#include <set>

namespace Tavrel::K590::Data::Achievements {

using Tavrel::Common::Numerics::Big;
using Tavrel::Engine::JsonReader;

namespace {

// Builds the achievement list from its JSON file, keeping the authored order. LoadAchievements
// passes each entry to ReadAchievement, which passes each milestone and the repeat step to
// ReadMilestone; ReadNamed turns enum names into values for both. A Fail abandons only the work
// inside the nearest CollectProblems, so the nesting of those calls decides how much of the file
// is still checked after a problem. The entries returned have passed the checks here, but the list
// may be shorter than the file, so a caller has to look at the report too.
template <class Enum>
Enum ReadNamed(const JsonReader& reader, std::int32_t count, std::string_view (*name)(Enum), const char* what) {
    const std::string text = reader.AsString();
    // This relies on the enum running from 0 to count - 1 without gaps: "Gem" is found at 1. An
    // enumerator added without raising the count could not be read from a file.
    for (std::int32_t value = 0; value < count; ++value) {
        if (name(static_cast<Enum>(value)) == text) return static_cast<Enum>(value);
    }
    std::string known;
    for (std::int32_t value = 0; value < count; ++value) known += (value ? ", " : "") + std::string(name(static_cast<Enum>(value)));
    reader.Fail(std::string("is not ") + what + " (" + known + ")");
    return Enum{};
}

// Reads a listed milestone as well as the repeat step. The ascending order is left to the caller,
// since only the caller knows the milestone before.
AchievementMilestone ReadMilestone(const JsonReader& reader, const std::string& file, AssetReport& report) {
    reader.ExpectObject();
    ReportUnknownMembers(reader, {"milestone", "rewardType", "reward"}, file, report);
    const Big milestone = ReadAuthoredBig(reader["milestone"]);
    // Initialize looks for the first milestone above the claimed value, which starts at zero, so a
    // milestone of 0 could never come up for a claim.
    if (!(milestone > Big::Zero)) reader["milestone"].Fail("must be above 0");
    // The 3 is the number of reward types and must grow with AchievementRewardType.
    const auto type = ReadNamed<AchievementRewardType>(reader["rewardType"], 3, AchievementRewardTypeName, "a reward type");
    const Big reward = ReadAuthoredBig(reader["reward"]);
    if (!(reward > Big::Zero)) reader["reward"].Fail("must be above 0");
    return AchievementMilestone(milestone, type, reward);
}

// Failure leaves here in two ways: a problem in the entry's own members throws, while problems
// inside milestones are collected first and then give nullopt. Either way the caller adds no
// achievement.
std::optional<AchievementData> ReadAchievement(const JsonReader& reader, const std::string& file, AssetReport& report) {
    reader.ExpectObject();
    ReportUnknownMembers(reader, {"name", "achievementType", "description", "repeatable", "milestones", "repeatableMilestone"}, file, report);
    const std::string name = reader["name"].AsString();
    if (name.empty()) reader["name"].Fail("must not be empty");
    const auto type = ReadNamed<AchievementType>(reader["achievementType"], kAchievementTypeCount, AchievementTypeName, "an achievement type");
    const std::string description = reader["description"].AsString();
    const bool repeatable = reader.GetBool("repeatable", false);
    // AchievementData would quietly clear the flag for this type, so the contradiction has to be
    // reported before the object is built.
    if (repeatable && type == AchievementType::CollectTowers) reader["repeatable"].Fail("a CollectTowers achievement cannot repeat: the kinds run out");

    const auto list = reader["milestones"];
    list.ExpectArray();
    if (list.Size() == 0) list.Fail("must list at least one milestone");
    std::vector<AchievementMilestone> milestones;
    bool sound = true;
    for (const auto& element : list.Elements()) {
        // Each milestone has its own CollectProblems, so a broken one does not hide problems in
        // those after it. The &= always makes the call, where a short-circuiting && would skip it
        // after the first failure.
        sound &= CollectProblems(report, file, [&] {
            auto milestone = ReadMilestone(element, file, report);
            // The comparison is with the last accepted milestone, because a broken one is never
            // added: after 10 and a broken entry, 5 is still refused for not being above 10. Equal
            // values are refused too. Initialize depends on this order when it searches the list
            // and treats the last entry as the highest.
            if (!milestones.empty() && !(milestone.Milestone() > milestones.back().Milestone())) {
                element["milestone"].Fail("must be above the milestone before it");
            }
            milestones.push_back(std::move(milestone));
        });
    }
    // The default step has a milestone of zero, which Initialize takes as having no step.
    AchievementMilestone step;
    if (repeatable) {
        if (!reader.Has("repeatableMilestone")) reader.Fail("repeatableMilestone: a repeatable achievement needs its step");
        sound &= CollectProblems(report, file, [&] { step = ReadMilestone(reader["repeatableMilestone"], file, report); });
    } else if (reader.Has("repeatableMilestone")) {
        reader["repeatableMilestone"].Fail("is only read for a repeatable achievement");
    }
    // One bad milestone drops the whole achievement, since leaving out just that milestone would
    // change the ladder the player climbs.
    if (!sound) return std::nullopt;
    return AchievementData(name, type, description, std::move(milestones), repeatable, step);
}

}  // namespace

std::vector<AchievementData> LoadAchievements(const Tavrel::Engine::AssetSource& source, AssetReport& report) {
    std::vector<AchievementData> achievements;
    const auto document = ReadAssetJson(source, AchievementsFile, report);
    if (!document) return achievements;
    const std::string file = source.Describe(AchievementsFile);
    const JsonReader reader(*document);
    CollectProblems(report, file, [&] {
        reader.ExpectObject();
        ReportUnknownMembers(reader, {"achievements"}, file, report);
        std::set<std::string> names;
        std::set<AchievementType> types;
        for (const auto& element : reader["achievements"].Elements()) {
            CollectProblems(report, file, [&] {
                auto achievement = ReadAchievement(element, file, report);
                // The problems are in the report already. The entry's name and type are not
                // recorded, so a later entry that shares them is not called a duplicate.
                if (!achievement) return;
                // The name is recorded before the type is checked. If B is refused because its
                // counter is taken, a later entry also named B is still reported as repeating an
                // earlier name.
                if (!names.insert(achievement->Name()).second) element["name"].Fail("is the name of an earlier achievement");
                // The manager finds an achievement by its counter: a second one would never be shown as counted.
                if (!types.insert(achievement->GetAchievementType()).second) {
                    element["achievementType"].Fail("is followed by an earlier achievement already");
                }
                achievements.push_back(std::move(*achievement));
            });
        }
    });
    return achievements;
}

}  // namespace Tavrel::K590::Data::Achievements
