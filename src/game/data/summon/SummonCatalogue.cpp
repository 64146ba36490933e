// Reading and checking the summon packs.
#include "game/data/summon/SummonCatalogue.h"

#include "game/data/AssetReading.h"

#include <cmath>

namespace Tavrel::K590::Data::Summon {

using Tavrel::Engine::JsonReader;

namespace {

// Turns the pack document into definitions, checking each value as it is read. Problems are
// collected at three levels: the top of the document, each pack, and each group within a pack. A
// pack joins the catalogue only when ReadPack returns, and a group joins its pack only after its
// bound and all its towers have passed. Tower names are looked up in the tower catalogue, so that
// catalogue must be filled before the packs are loaded.
PriceType ReadPriceType(const JsonReader& member) {
    const auto type = Common::ParsePriceType(member.AsString());
    if (!type) member.Fail("must be one of Ad, Gem, EpicVoucher, LegendVoucher, Medal");
    return *type;
}

float ReadPrice(const JsonReader& pack, const char* key, float fallback) {
    const float price = pack.GetFloat(key, fallback);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with negative numbers; isinf then catches positive infinity.
    if (!(price >= 0.0f) || std::isinf(price)) pack[key].Fail("must be a finite number, not negative");
    return price;
}

SummonPackDefinition ReadPack(const JsonReader& pack, const Tower::TowersDataBank& catalogue, const std::string& file,
                              AssetReport& report) {
    pack.ExpectObject();
    ReportUnknownMembers(pack,
                         {"kind", "name", "icon", "localScale", "priceType", "gemPrice", "voucherPrice", "medalPrice", "groups",
                          "dataKey", "totalAdPerDay", "ooaPriceType", "multiplier"},
                         file, report);
    SummonPackDefinition definition;
    // A pack without a kind counts as plain, and the definition already starts as Kind::Plain, so
    // that case needs no branch of its own.
    const std::string kind = pack.GetString("kind", "plain");
    if (kind == "ad") {
        definition.kind = SummonPackDefinition::Kind::Ad;
    } else if (kind == "advance") {
        definition.kind = SummonPackDefinition::Kind::Advance;
    } else if (kind != "plain") {
        pack["kind"].Fail("must be one of plain, ad, advance");
    }
    definition.name = pack["name"].AsString();
    if (definition.name.empty()) pack["name"].Fail("a pack needs a name");
    definition.icon = pack.GetString("icon", "");
    if (const auto scale = pack.Find("localScale")) definition.localScale = ReadVector3(*scale);
    // A plain pack must name its currency. The ad and advance classes set theirs in their
    // constructors, so an authored priceType there would have no effect and is refused.
    if (definition.kind == SummonPackDefinition::Kind::Plain) {
        definition.priceType = ReadPriceType(pack["priceType"]);
        if (definition.priceType == PriceType::Ad) pack["priceType"].Fail("a video price belongs to an ad pack (kind \"ad\")");
    } else if (pack.Has("priceType")) {
        pack["priceType"].Fail("an ad or advance pack's currency is fixed; leave priceType out");
    }
    definition.gemPrice = ReadPrice(pack, "gemPrice", definition.gemPrice);
    definition.voucherPrice = ReadPrice(pack, "voucherPrice", definition.voucherPrice);
    if (const auto medals = pack.Find("medalPrice")) {
        // The medal price is a Big, so it has its own reader and sign check instead of going
        // through ReadPrice; when left out it stays at one.
        definition.medalPrice = ReadAuthoredBig(*medals);
        if (definition.medalPrice.IsNegative()) medals->Fail("must not be negative");
    }
    definition.dataKey = pack.GetString("dataKey", "");
    definition.totalAdPerDay = pack.GetInt("totalAdPerDay", definition.totalAdPerDay);
    if (definition.totalAdPerDay < 0) pack["totalAdPerDay"].Fail("must not be negative");
    if (const auto ooa = pack.Find("ooaPriceType")) definition.ooaPriceType = ReadPriceType(*ooa);
    definition.multiplier = ReadPrice(pack, "multiplier", definition.multiplier);

    const auto groups = pack["groups"];
    groups.ExpectArray();
    if (groups.Size() == 0) groups.Fail("No summon groups");
    // Holds the last accepted bound. Starting from 0 lets the first group have any bound from 0 to
    // 100.
    float previous = 0.0f;
    for (const auto& group : groups.Elements()) {
        // Each group is guarded separately, so a problem in one does not stop the checks on those
        // after it.
        CollectProblems(report, file, [&] {
            group.ExpectObject();
            ReportUnknownMembers(group, {"percentage", "towers"}, file, report);
            SummonGroup read;
            read.percentage = group["percentage"].AsFloat();
            // Equal bounds pass, and the negated form also refuses NaN. Bounds of 60, 90, 100 are
            // accepted; with 60, 50, 100 the second group fails, and 100 is then compared with 60.
            if (!(read.percentage >= previous) || read.percentage > 100.0f) {
                group["percentage"].Fail("bounds must rise from group to group and stay within 0 ... 100");
            }
            // Set before the towers are read, so a last group with bound 100 and an unknown tower
            // reports only the tower, not a missing 100 as well.
            previous = read.percentage;
            const auto towers = group["towers"];
            towers.ExpectArray();
            if (towers.Size() == 0) towers.Fail("a group needs at least one tower");
            for (const auto& tower : towers.Elements()) {
                const std::string name = tower.AsString();
                // Checking names here means a misspelt tower is found at load and not when a
                // player draws it.
                if (catalogue[name] == nullptr) tower.Fail("names no tower kind of the catalogue");
                read.towers.push_back(name);
            }
            definition.groups.push_back(std::move(read));
        });
    }
    // A roll above the last bound matches no group: if the bounds ended at 90, a roll of 95 would
    // draw nothing.
    if (previous < 100.0f) groups.Fail("the last group's percentage must be 100, or some paid rolls yield no tower");
    return definition;
}

}  // namespace

// An unreadable document or a wrong top level gives an empty catalogue, so callers must cope with
// having no packs; the details are in the report.
SummonCatalogue LoadSummonCatalogue(const Tavrel::Engine::AssetSource& source, const Tower::TowersDataBank& catalogue,
                                    AssetReport& report) {
    SummonCatalogue read;
    const auto document = ReadAssetJson(source, SummonCatalogue::File, report);
    if (!document) return read;
    const std::string file = source.Describe(SummonCatalogue::File);
    const JsonReader reader(*document);
    // The shape is checked first because the loop over the packs below runs outside any guard of
    // its own.
    if (!CollectProblems(report, file, [&] {
            reader.ExpectObject();
            reader["summonPacks"].ExpectArray();
        })) {
        return read;
    }
    ReportUnknownMembers(reader, {"summonPacks"}, file, report);
    for (const auto& pack : reader["summonPacks"].Elements()) {
        // The guard is per pack, so one that fails is left out while the others keep their order.
        CollectProblems(report, file, [&] { read.summonPacks.push_back(ReadPack(pack, catalogue, file, report)); });
    }
    return read;
}

}  // namespace Tavrel::K590::Data::Summon
