// Reading and checking the shop: upgrades first, so the bundles can name them; then the tower
// prices and pools, the rows and the bundles.
#include "game/data/shop/ShopCatalogue.h"

#include "game/common/colors/ColorConfigurations.h"
#include "game/data/AssetReading.h"

#include <cmath>

namespace Tavrel::K590::Data::Shop {

using Tavrel::Engine::JsonReader;
using Tower::TowerRarity;
using Upgradeable::BaseUpgrade;

// A full collection switches to `fullTower` only from the third reset on: at 2 resets it still
// reads priorities[2], at 3 it gets `fullTower`. Otherwise counts 0 to 4 read their own slot and
// any other count, a negative one included, reads slot 5.
TowerPriority TowerOfferDefinition::Priority(std::int32_t resetTime, bool isFullTowers) const {
    if (isFullTowers && resetTime > 2) return fullTower;
    return priorities[resetTime >= 0 && resetTime <= 4 ? static_cast<std::size_t>(resetTime) : 5];
}

// Walks down through nested reset-dependent rows, applying the same count at each level, until it
// reaches a row with offers of its own. With three alternatives, count 1 takes the second, and
// counts of 3 or more, or below 0, take the last. The loop condition ensures that `rows` is not
// empty, so back() is valid. A title row yields an empty list. The reference points into this
// group and lives no longer than it does.
const std::vector<OfferDefinition>& MerchandiseGroup::Merchandises(std::int32_t resetTime) const {
    const MerchandiseGroup* group = this;
    while (group->IsResetDependent()) {
        const auto& rows = group->resetDependentMerchandises;
        group = resetTime >= 0 && static_cast<std::size_t>(resetTime) < rows.size() ? &rows[static_cast<std::size_t>(resetTime)] : &rows.back();
    }
    return group->merchandises;
}

// A null result means that no pool applies, so callers must test it before reading. Otherwise the
// pointer leads into this object's own array, with slots chosen as in
// TowerOfferDefinition::Priority.
const std::vector<std::string>* ShopDatav2::AvailableTowers(std::int32_t resetTime, bool isFullTowers) const {
    if (isFullTowers) return nullptr;
    return &resetTowers[resetTime >= 0 && resetTime <= 4 ? static_cast<std::size_t>(resetTime) : 5];
}

namespace {

// Turns JSON nodes into shop records. It holds only references, so it must not outlive what
// LoadShopCatalogue hands it, and its const methods can still write to `report` and `read`. The
// methods count on Fail not returning: Priority ends on a Fail without a return value, and Upgrade
// dereferences `kind` right after one. The CollectProblems around each entry in LoadShopCatalogue
// is where a failed entry stops.
struct Reader {
    const Tower::TowersDataBank& catalogue;
    const Boosters::BoosterAssets& boosters;
    const std::string& file;
    AssetReport& report;
    ShopCatalogue& read;

    float Price(const JsonReader& object, const char* key, float fallback) const {
        const float price = object.GetFloat(key, fallback);
        // The negated comparison also catches NaN, which fails every comparison, while infinity
        // would pass it and needs its own test. Percentages and free times go through here as well
        // as prices.
        if (!(price >= 0.0f) || std::isinf(price)) object[key].Fail("must be a finite number, not negative");
        return price;
    }
    std::int32_t Positive(const JsonReader& object, const char* key, std::int32_t fallback) const {
        const std::int32_t value = object.GetInt(key, fallback);
        if (value < 1) object[key].Fail("must be 1 or more");
        return value;
    }
    std::string TowerName(const JsonReader& tower) const {
        std::string name = tower.AsString();
        if (catalogue[name] == nullptr) tower.Fail("names no tower kind of the catalogue");
        return name;
    }
    // Keeps the authored order and any repeats, and accepts an empty list. Tiers adds its own
    // check because a draw needs at least one name.
    std::vector<std::string> TowerNames(const JsonReader& list) const {
        list.ExpectArray();
        std::vector<std::string> names;
        for (const auto& tower : list.Elements()) names.push_back(TowerName(tower));
        return names;
    }

    void Upgrade(const JsonReader& upgrade) const {
        upgrade.ExpectObject();
        ReportUnknownMembers(upgrade, {"kind", "name", "description", "increased", "levelCap", "priceIncreased"}, file, report);
        const auto kind = Upgradeable::ParseUpgradeKind(upgrade["kind"].AsString());
        if (!kind) upgrade["kind"].Fail("must name one of the nine upgrade kinds, e.g. MedalUpgrade");
        BaseUpgrade::Authored authored;
        authored.name = upgrade["name"].AsString();
        if (authored.name.empty()) upgrade["name"].Fail("an upgrade needs a name");
        // Names must be unique because bundles refer to an upgrade by name alone.
        for (const auto& other : read.upgrades) {
            if (other->Name() == authored.name) upgrade["name"].Fail("another upgrade has this name");
        }
        authored.description = upgrade.GetString("description", "");
        authored.increased = upgrade["increased"].AsFloat();
        // The level is the bonus divided by the step: a step of 0 leaves it undefined.
        if (!(authored.increased > 0.0f) || std::isinf(authored.increased)) upgrade["increased"].Fail("must be above 0");
        authored.levelCap = Positive(upgrade, "levelCap", authored.levelCap);
        authored.priceIncreased = Price(upgrade, "priceIncreased", authored.priceIncreased);
        // The bonus at the cap is step times level: 0.25 with a cap of 4 gives exactly 1 and
        // passes, a cap of 5 gives 1.25 and fails.
        if (*kind == Upgradeable::UpgradeKind::SkipWaveUpgrade && authored.increased * static_cast<float>(authored.levelCap) > 1.0f) {
            upgrade["levelCap"].Fail("a skip-wave chance past 1 at the cap is past certainty");
        }
        // Added only after every check, so a rejected upgrade never enters the list, and a bundle
        // that names it is then reported too.
        read.upgrades.push_back(std::make_shared<const BaseUpgrade>(*kind, std::move(authored)));
    }

    RarityTiers Tiers(const JsonReader& list) const {
        list.ExpectArray();
        RarityTiers tiers;
        for (const auto& entry : list.Elements()) {
            entry.ExpectObject();
            ReportUnknownMembers(entry, {"rarity", "percentage", "towers"}, file, report);
            const auto rarity = Tower::ParseTowerRarity(entry["rarity"].AsString());
            if (!rarity) entry["rarity"].Fail("must be one of Common, Uncommon, Rare, Epic, Legendary, Mystical");
            // The slot comes from the rarity, so tiers may be authored in any order. `has` doubles
            // as the mark that a rarity was already listed.
            auto& tier = tiers[*rarity];
            if (tier.has) entry["rarity"].Fail("this tier is already listed");
            tier.has = true;
            tier.percentage = Price(entry, "percentage", 0.0f);
            tier.towers = TowerNames(entry["towers"]);
            if (tier.towers.empty()) entry["towers"].Fail("a tier needs at least one tower");
        }
        float total = 0.0f;
        for (const auto& tier : tiers.tiers) total += tier.has ? tier.percentage : 0.0f;
        // The total is the threshold of the commonest tier listed, and a roll can be as high as
        // 100. More than 100 is accepted and cuts into the commonest tier: with Mystical 10, Rare
        // 30 and Common 80, Common gets the rolls above 40, a share of 60 instead of 80.
        if (total < 100.0f) list.Fail("the tiers' percentages must add up to 100 at least, or some draws yield no tower");
        return tiers;
    }

    TowerPriority Priority(const JsonReader& value) const {
        const std::string name = value.AsString();
        if (name == "OldTower") return TowerPriority::OldTower;
        if (name == "NewTower") return TowerPriority::NewTower;
        if (name == "NearEvolutionable") return TowerPriority::NearEvolutionable;
        value.Fail("must be one of OldTower, NewTower, NearEvolutionable");
    }

    // Reads the members that belong to the offer's kind and leaves the other kinds' records at
    // their defaults. `towerIndices` collects the indices used so far across all rows, so the
    // caller must pass the same vector each time.
    OfferDefinition Offer(const JsonReader& offer, std::vector<std::int32_t>& towerIndices) const {
        offer.ExpectObject();
        ReportUnknownMembers(offer,
                             {"kind", "name", "amount", "price", "index", "priorities", "fullTower", "key", "totalUse",
                              "tutorialTower", "tiers", "medals", "pieces", "freeTime"},
                             file, report);
        // This local hides the Reader's `read` member: here the name means the offer, not the
        // catalogue.
        OfferDefinition read;
        read.name = offer.GetString("name", "");
        const std::string kind = offer["kind"].AsString();
        if (kind == "gem") {
            read.kind = OfferDefinition::Kind::Gem;
            read.gem = {read.name, Positive(offer, "amount", 1), Price(offer, "price", 0.0f)};
        } else if (kind == "tower") {
            read.kind = OfferDefinition::Kind::Tower;
            auto& tower = read.tower;
            tower.index = offer["index"].AsInt();
            // The index identifies the offer in the day's stored choices, so two offers sharing
            // one could not be told apart. The check also spans the alternatives of
            // reset-dependent rows, even though only one of them is shown at a time.
            for (const auto other : towerIndices) {
                if (other == tower.index) offer["index"].Fail("another tower offer has this index");
            }
            // Recorded before the rest of the offer is checked, so an offer that fails further
            // down still occupies its index.
            towerIndices.push_back(tower.index);
            tower.amount = Positive(offer, "amount", 1);
            const auto priorities = offer["priorities"];
            priorities.ExpectArray();
            // The size is checked first because the loop below indexes exactly six elements.
            if (priorities.Size() != 6) priorities.Fail("needs six priorities: after 0 … 4 resets and after 5 or more");
            for (std::size_t i = 0; i < 6; ++i) tower.priorities[i] = Priority(priorities.Elements()[i]);
            tower.fullTower = Priority(offer["fullTower"]);
        } else if (kind == "ad") {
            read.kind = OfferDefinition::Kind::Ad;
            auto& ad = read.ad;
            ad.key = offer.GetString("key", MerchandiseAd::DefaultKey);
            // The fallbacks are the defaults of the record itself, so a member left out keeps its
            // default value.
            ad.totalUse = Positive(offer, "totalUse", ad.totalUse);
            ad.amount = Positive(offer, "amount", ad.amount);
            ad.tutorialTower = TowerName(offer["tutorialTower"]);
            ad.tiers = Tiers(offer["tiers"]);
        } else if (kind == "crate") {
            read.kind = OfferDefinition::Kind::Crate;
            auto& crate = read.crate;
            crate.key = offer.GetString("key", MerchandiseCrate::DefaultKey);
            crate.price = Price(offer, "price", 0.0f);
            if (const auto medals = offer.Find("medals")) crate.medals = ReadAuthoredBig(*medals);
            if (crate.medals.IsNegative()) offer["medals"].Fail("must not be negative");
            crate.pieces = Positive(offer, "pieces", crate.pieces);
            crate.freeTime = Price(offer, "freeTime", crate.freeTime);
            crate.tiers = Tiers(offer["tiers"]);
        } else if (kind != "lock") {
            // A lock offer has no members of its own to read, and its kind is already the default,
            // so it only has to get past this check.
            offer["kind"].Fail("must be one of gem, tower, ad, crate, lock");
        }
        // Checked after the kind is known, because a tower offer may go without a name.
        if (read.kind != OfferDefinition::Kind::Tower && read.name.empty()) offer["name"].Fail("an offer needs a name");
        return read;
    }

    // A row takes one of three shapes, tried in this order: a title, a set of alternatives by
    // reset count, or plain offers. The colour is read only for a title.
    MerchandiseGroup Row(const JsonReader& row, std::vector<std::int32_t>& towerIndices) const {
        row.ExpectObject();
        ReportUnknownMembers(row, {"title", "color", "offers", "resetDependent"}, file, report);
        MerchandiseGroup group;
        if (row.Has("title")) {
            group.groupName = row["title"].AsString();
            if (const auto color = row.Find("color")) {
                const std::string code = color->AsString();
                if (!Tavrel::Common::Colors::ColorConfigurations::IsColorCode(code)) color->Fail("must be a colour code: \"#\" and 6 or 8 hexadecimal digits");
                group.color = Tavrel::Common::Colors::ColorConfigurations::ParseColorCode(code);
            }
            return group;
        }
        if (const auto alternatives = row.Find("resetDependent")) {
            alternatives->ExpectArray();
            // An empty list would make IsResetDependent false, and the row would pass for a plain
            // one without offers. It would also leave Merchandises no last entry to fall back on.
            if (alternatives->Size() == 0) alternatives->Fail("needs the row after 0 resets at least");
            // The recursion lets an alternative be any shape of row, even another reset-dependent
            // one. A failure in one alternative abandons the whole outer row.
            for (const auto& alternative : alternatives->Elements()) group.resetDependentMerchandises.push_back(Row(alternative, towerIndices));
            return group;
        }
        const auto offers = row["offers"];
        offers.ExpectArray();
        if (offers.Size() == 0 || offers.Size() > 3) offers.Fail("a row holds one to three offers");
        for (const auto& offer : offers.Elements()) group.merchandises.push_back(Offer(offer, towerIndices));
        return group;
    }

    // Fills the amounts and lists and sets a flag in `types` for each kind of goods present, so
    // the two stay in step. Used for both the ordinary and the limited contents of a bundle.
    MerchandiseData::Contents Contents(const JsonReader& contents) const {
        contents.ExpectObject();
        ReportUnknownMembers(contents, {"gold", "gem", "medal", "epicVoucher", "legendVoucher", "towers", "boosts", "upgrade"}, file, report);
        MerchandiseData::Contents read;
        const auto amount = [&](const char* key, MerchandiseTypes flag, std::int32_t& into) {
            // An absent key leaves both the amount and its flag untouched. A key that is present
            // must hold 1 or more, so an authored 0 is an error and not a way to say "none".
            if (!contents.Has(key)) return;
            into = Positive(contents, key, 1);
            read.types = SetFlag(read.types, flag);
        };
        amount("gold", MerchandiseTypes::Gold, read.gold);
        amount("gem", MerchandiseTypes::Gem, read.gem);
        amount("medal", MerchandiseTypes::Medal, read.medal);
        amount("epicVoucher", MerchandiseTypes::EpicVoucher, read.epicVoucher);
        amount("legendVoucher", MerchandiseTypes::LegendVoucher, read.legendVoucher);
        if (contents.Has("towers")) {
            read.towers = TowerNames(contents["towers"]);
            read.types = SetFlag(read.types, MerchandiseTypes::Tower);
        }
        if (const auto boosts = contents.Find("boosts")) {
            boosts->ExpectArray();
            for (const auto& boost : boosts->Elements()) {
                const std::string id = boost.AsString();
                // An id is looked up among the damage, speed and gold boosts in that order, and
                // the first match wins. The list keeps plain pointers and does not own the boosts.
                const Boosters::BaseBoostData* found = boosters.FindDamageBoost(id);
                if (!found) found = boosters.FindSpeedBoost(id);
                if (!found) found = boosters.FindGoldBoost(id);
                if (!found) boost.Fail("names no boost of the boosters");
                read.boosters.push_back(found);
            }
            read.types = SetFlag(read.types, MerchandiseTypes::Boost);
        }
        if (const auto upgrade = contents.Find("upgrade")) {
            const std::string name = upgrade->AsString();
            // `this->read` is the catalogue, as opposed to the local contents. Its upgrades must
            // already be loaded here, or no name would be found. The plain pointer stays valid as
            // long as some copy of the catalogue shares the upgrade.
            for (const auto& known : this->read.upgrades) {
                if (known->Name() == name) read.upgradeable = known.get();
            }
            if (!read.upgradeable) upgrade->Fail("names no upgrade of the shop");
            // Such an upgrade may be listed among the shop's upgrades, but a bundle that names it
            // is refused.
            if (read.upgradeable->Kind() == Upgradeable::UpgradeKind::ResetWaveUpgrade) upgrade->Fail("the reset-wave upgrade raises no rule and is not sold");
            read.types = SetFlag(read.types, MerchandiseTypes::Upgradeable);
        }
        if (read.types == MerchandiseTypes::None) contents.Fail("holds nothing");
        return read;
    }

    MerchandiseData::Authored Bundle(const JsonReader& bundle) const {
        bundle.ExpectObject();
        ReportUnknownMembers(bundle, {"name", "dataKey", "priceType", "price", "valuePercentage", "amount", "contents", "limited", "limitedTimes", "limitedMultiplier"},
                             file, report);
        MerchandiseData::Authored read;
        read.name = bundle["name"].AsString();
        if (read.name.empty()) bundle["name"].Fail("a bundle needs a name");
        read.dataKey = bundle.GetString("dataKey", MerchandiseData::DefaultKey);
        const auto type = Common::ParsePriceType(bundle["priceType"].AsString());
        // The two voucher types are valid price types elsewhere, so they parse and have to be
        // turned away here by name.
        if (!type || *type == PriceType::EpicVoucher || *type == PriceType::LegendVoucher) bundle["priceType"].Fail("must be one of Ad, Gem, Medal");
        read.priceType = *type;
        // Read whatever the price type is; a bundle without a price gets 0.
        read.gemPrice = Price(bundle, "price", 0.0f);
        read.valuePercentage = bundle.GetString("valuePercentage", "");
        read.amount = Positive(bundle, "amount", 1);
        read.ordinary = Contents(bundle["contents"]);
        // The mere presence of "limited" makes the bundle limited. The count and multiplier are
        // read only then, defaulting to 1 and 2.
        if (const auto limited = bundle.Find("limited")) {
            read.isLimited = true;
            read.limited = Contents(*limited);
            if (read.limited.upgradeable) (*limited)["upgrade"].Fail("limited contents hold no upgrade");
            read.limitedTimes = Positive(bundle, "limitedTimes", 1);
            read.limitedMultiplier = Positive(bundle, "limitedMultiplier", 2);
        }
        // The rule runs one way: a medal price requires an upgrade in the ordinary contents, but
        // an upgrade may also be sold for gems or an ad.
        if (read.priceType == PriceType::Medal && !read.ordinary.upgradeable) bundle["priceType"].Fail("only a permanent upgrade is sold for medals");
        return read;
    }
};

}  // namespace

// Problems go to `report` while loading carries on, so one run can list many of them. The result
// may therefore be partial, and callers must consult the report before relying on it. A file that
// cannot be read, or a root that is not an object, gives a catalogue with only its defaults.
ShopCatalogue LoadShopCatalogue(const Tavrel::Engine::AssetSource& source, const Tower::TowersDataBank& catalogue,
                                const Boosters::BoosterAssets& boosters, AssetReport& report) {
    ShopCatalogue read;
    const auto document = ReadAssetJson(source, ShopCatalogue::File, report);
    if (!document) return read;
    const std::string file = source.Describe(ShopCatalogue::File);
    const JsonReader root(*document);
    if (!CollectProblems(report, file, [&] { root.ExpectObject(); })) return read;
    ReportUnknownMembers(root, {"upgrades", "towerPrices", "resetTowers", "rows", "bundles"}, file, report);
    // The reader writes straight into `read`, which is how the bundles later see the upgrades
    // loaded first.
    const Reader reader{catalogue, boosters, file, report, read};
    // The outer CollectProblems covers the list itself, the inner one each entry, so a bad upgrade
    // is dropped and the next is still read.
    CollectProblems(report, file, [&] {
        for (const auto& upgrade : root["upgrades"].Elements()) CollectProblems(report, file, [&] { reader.Upgrade(upgrade); });
    });
    CollectProblems(report, file, [&] {
        const auto prices = root["towerPrices"];
        prices.ExpectObject();
        // A rarity without a price gets 1. The first bad price ends the loop, and the rarities
        // after it keep their default of 1.
        for (std::int32_t i = 0; i < Tower::kTowerRarityCount; ++i) {
            const std::string name = Tower::TowerRarityName(static_cast<TowerRarity>(i));
            read.shop.prices[static_cast<std::size_t>(i)] = reader.Positive(prices, name.c_str(), 1);
        }
    });
    CollectProblems(report, file, [&] {
        const auto pools = root["resetTowers"];
        pools.ExpectArray();
        if (pools.Size() != 6) pools.Fail("needs six pools: after 0 … 4 resets and after 5 or more");
        // Filled in order, so a bad name leaves its own pool and the later ones empty.
        for (std::size_t i = 0; i < 6; ++i) read.shop.resetTowers[i] = reader.TowerNames(pools.Elements()[i]);
    });
    // Declared outside the row loop so that index uniqueness holds for the whole shop and not just
    // within one row.
    std::vector<std::int32_t> towerIndices;
    CollectProblems(report, file, [&] {
        for (const auto& row : root["rows"].Elements()) {
            // A row is added only once it has been read in full. A rejected row leaves no gap, so
            // the rows after it move up one position.
            CollectProblems(report, file, [&] { read.shop.merchandises.push_back(reader.Row(row, towerIndices)); });
        }
    });
    // Runs after the upgrades because Contents resolves their names at once.
    CollectProblems(report, file, [&] {
        for (const auto& bundle : root["bundles"].Elements()) {
            CollectProblems(report, file, [&] { read.bundles.push_back(reader.Bundle(bundle)); });
        }
    });
    return read;
}

}  // namespace Tavrel::K590::Data::Shop
