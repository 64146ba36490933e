// Reading and checking the three bonus files.
#include "game/data/bonus/BonusAssets.h"

#include "game/data/AssetReading.h"

#include <cmath>
#include <optional>

namespace Tavrel::K590::Data::Bonus {

using Tavrel::Engine::JsonReader;

namespace {

// One file's reading: its document (nothing when the file is missing or broken) and helpers that
// read a member into a setting, each problem reported and the default kept.
class BonusFile {
public:
    // Keeps the document only when its root is an object. A missing, broken or non-object file
    // leaves `document` empty, so the bool test is false and LoadBonusAssets skips that file's
    // members, keeping their defaults. Make that test before using the reading helpers, because
    // Reader() dereferences the document.
    BonusFile(const Tavrel::Engine::AssetSource& source, const char* relativePath, AssetReport& report)
        : file(source.Describe(relativePath)), report(report) {
        document = ReadAssetJson(source, relativePath, report);
        if (document && !CollectProblems(report, file, [&] { JsonReader(*document).ExpectObject(); })) document.reset();
    }

    explicit operator bool() const { return document.has_value(); }
    JsonReader Reader() const { return JsonReader(*document); }

    void Known(std::initializer_list<std::string_view> names) { ReportUnknownMembers(Reader(), names, file, report); }

    // A key left out falls back to the current one, so only an authored empty string fails. The
    // failure comes before the assignment, so the default key stays.
    void Key(std::string& key) {
        CollectProblems(report, file, [&] {
            const std::string value = Reader().GetString("key", key);
            if (value.empty()) Reader()["key"].Fail("a store key must not be empty");
            key = value;
        });
    }
    // Each member is read in its own CollectProblems step, so one bad member does not stop the
    // ones after it. A gem `amount` of 0 is below its minimum of 1: it is reported and the default
    // 2 stays.
    void Count(const char* name, std::int32_t& value, std::int32_t minimum) {
        CollectProblems(report, file, [&] {
            const std::int32_t read = Reader().GetInt(name, value);
            if (read < minimum) Reader()[name].Fail("must be at least " + std::to_string(minimum));
            value = read;
        });
    }
    // A finite number, not negative.
    void Number(const char* name, float& value) {
        CollectProblems(report, file, [&] {
            const float read = Reader().GetFloat(name, value);
            // The negated >= also refuses NaN, for which every such comparison is false; a plain
            // `read < 0.0f` would let it through. Positive infinity passes that first test, so
            // isinf catches it.
            if (!(read >= 0.0f) || std::isinf(read)) Reader()[name].Fail("must be a finite number, not negative");
            value = read;
        });
    }
    void Amount(const char* name, Tavrel::Common::Numerics::Big& value) {
        CollectProblems(report, file, [&] {
            const auto member = Reader().Find(name);
            // A member left out is no problem: the amount keeps its default, Big::One for the gold
            // bonus.
            if (!member) return;
            const auto read = ReadAuthoredBig(*member);
            if (read.IsNegative()) member->Fail("must not be negative");
            value = read;
        });
    }
    // Adds the rule at the key, for problems found across files.
    void Fail(const std::string& rule) { report.Add(file, "$.key", rule); }

private:
    std::string file;
    AssetReport& report;
    std::optional<Tavrel::Engine::Json> document;
};

}  // namespace

BonusAssets LoadBonusAssets(const Tavrel::Engine::AssetSource& source, AssetReport& report) {
    BonusAssets assets;

    BonusFile gem(source, BonusAssets::GemFile, report);
    if (gem) {
        gem.Known({"key", "maximumPerDay", "maximumPerSession", "amount", "minimumTimeBetweenClaim"});
        gem.Key(assets.gem.key);
        gem.Count("maximumPerDay", assets.gem.maximumPerDay, 0);
        gem.Count("maximumPerSession", assets.gem.maximumPerSession, 0);
        gem.Count("amount", assets.gem.amount, 1);
        gem.Number("minimumTimeBetweenClaim", assets.gem.minimumTimeBetweenClaim);
    }

    BonusFile gold(source, BonusAssets::GoldFile, report);
    if (gold) {
        gold.Known({"key", "minimumTimeBetweenClaim", "amount", "resetMultiplier", "waveMultiplier"});
        gold.Key(assets.gold.key);
        gold.Number("minimumTimeBetweenClaim", assets.gold.minimumTimeBetweenClaim);
        gold.Amount("amount", assets.gold.amount);
        gold.Number("resetMultiplier", assets.gold.resetMultiplier);
        gold.Number("waveMultiplier", assets.gold.waveMultiplier);
    }

    BonusFile medal(source, BonusAssets::MedalFile, report);
    if (medal) {
        medal.Known({"key", "maximumPerDay", "decreaseInWaveIndex", "amount", "minimumTimeBetweenClaim"});
        medal.Key(assets.medal.key);
        medal.Count("maximumPerDay", assets.medal.maximumPerDay, 0);
        medal.Count("decreaseInWaveIndex", assets.medal.decreaseInWaveIndex, 0);
        medal.Count("amount", assets.medal.amount, 1);
        medal.Number("minimumTimeBetweenClaim", assets.medal.minimumTimeBetweenClaim);
    }

    // The keys are compared even when a file was left out, since its default key can still clash
    // with an authored one. A gem key authored as the gold bonus's DefaultKey is reported against
    // the gold file, present or not. A clash is only reported: the returned assets still hold the
    // equal keys.
    if (assets.gold.key == assets.gem.key) gold.Fail("the gold bonus's store key is the gem bonus's too");
    if (assets.medal.key == assets.gem.key) medal.Fail("the medal bonus's store key is the gem bonus's too");
    if (assets.medal.key == assets.gold.key) medal.Fail("the medal bonus's store key is the gold bonus's too");
    return assets;
}

}  // namespace Tavrel::K590::Data::Bonus
