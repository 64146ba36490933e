// The shape names the catalogues use for the looks, and the reading of a "look" block: every
// member checked, every problem naming the kind.
#include "game/data/KindLooks.h"

#include <functional>

namespace Tavrel::K590::Data {

namespace {

using Tavrel::Engine::JsonReader;

// Turns an authored look block into a TowerLook or EnemyLook, and looks back into shape names and
// hash keys. The name tables are the link: a shape's position in its table is its enum value, so
// ReadShape searches a table to get the enum and NameOf indexes the same table to get the name.
// Each reader first refuses a non-object, then members it does not know, then checks the fields
// one by one. The first problem throws, so one call gives either a complete look or a single
// error.
constexpr const char* kTowerBodyNames[kTowerBodyCount] = {"round", "square", "hexagon", "octagon", "diamond", "gear"};
// Keep the names in the order of TowerBarrel: "mortar" stands at index 2 because Mortar is 2, and
// swapping two names would still compile. With fewer names than the count, the remaining entries
// would be null pointers, which the comparison in ReadShape must not meet.
constexpr const char* kTowerBarrelNames[kTowerBarrelCount] = {"gun", "cannon", "mortar", "rail", "prong",
                                                              "coil", "dish", "orb", "launcher", "blade"};
constexpr const char* kTowerEmblemNames[kTowerEmblemCount] = {"none", "ring", "cross", "bolt", "snowflake",
                                                              "flame", "drop", "eye", "star", "chevron"};
constexpr const char* kEnemyBodyNames[kEnemyBodyCount] = {"round", "oval", "square", "spiky", "shell", "wedge", "blob"};
constexpr const char* kEnemyLimbsNames[kEnemyLimbsCount] = {"none", "legs", "wings", "arms", "tail", "tentacles"};
constexpr const char* kEnemyCrestNames[kEnemyCrestCount] = {"none", "horns", "crown", "antennae", "fin", "plume"};

// The array bound is deduced from the table, so the range check follows its size. A value outside
// the table becomes its number as text, such as "12", instead of reading past the end.
template <std::int32_t Count>
std::string NameOf(const char* const (&names)[Count], std::int32_t value) {
    return value >= 0 && value < Count ? names[value] : std::to_string(value);
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// The caller names T, and Count comes from the table. The match is exact, including case: "mortar"
// is found at index 2 and becomes TowerBarrel::Mortar, while "Mortar" is refused with the list of
// known names. Nothing is returned after Fail, so the function relies on Fail throwing.
template <typename T, std::int32_t Count>
T ReadShape(const JsonReader& look, const char* key, const char* const (&names)[Count], const std::string& owner) {
    const auto member = look[key];
    const std::string text = member.AsString();
    for (std::int32_t i = 0; i < Count; ++i) {
        if (text == names[i]) return static_cast<T>(i);
    }
    std::string known;
    for (std::int32_t i = 0; i < Count; ++i) known += (i ? ", " : "") + std::string(names[i]);
    member.Fail(owner + ": unknown " + key + " " + Quote(text) + " (one of " + known + ")");
}

// "#RRGGBB".
std::uint32_t ReadAccent(const JsonReader& look, const std::string& owner) {
    const auto member = look["accent"];
    const std::string text = member.AsString();
    std::uint32_t value = 0;
    // A wrong length or a missing # makes this false at once, and the loop below then never runs.
    bool good = text.size() == 7 && text[0] == '#';
    for (std::size_t i = 1; good && i < text.size(); ++i) {
        const char c = text[i];
        // Both letter cases are accepted; -1 marks a character that is no hex digit.
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        good = digit >= 0;
        // Each digit shifts the earlier ones up by four bits: "#FF8000" passes through 15, 255 and
        // 4088 on its way to 0xFF8000. Six digits fill 24 bits, so the value cannot overflow. A
        // bad digit spoils the value, but the loop then stops and the Fail below keeps it from
        // being returned.
        value = value * 16u + static_cast<std::uint32_t>(digit);
    }
    if (!good) member.Fail(owner + ": the accent must be a colour written #RRGGBB");
    return value;
}

// Without this check a misspelt optional member, say "emblm", would be ignored and the default
// used in its place. The error is raised on the unknown member itself so that its path is the one
// named.
void OnlyMembers(const JsonReader& look, std::initializer_list<std::string_view> known, const std::string& owner) {
    for (const auto& item : look.Value().items()) {
        bool found = false;
        for (const auto key : known) found = found || item.key() == key;
        if (!found) look[item.key()].Fail(owner + ": not a member of a look");
    }
}

// Unsigned arithmetic wraps, which is intended here. The multiplier is odd, so from the same hash
// two different values always lead to two different results.
std::uint32_t Mix(std::uint32_t hash, std::uint32_t value) { return (hash ^ value) * 16777619u; }

}  // namespace

std::uint32_t TowerLook::Key() const {
    std::uint32_t hash = 2166136261u;
    // The order of the fields is part of the key, so reordering them changes the keys. Equal looks
    // give equal keys; operator== stays the exact comparison.
    for (const std::uint32_t value : {static_cast<std::uint32_t>(body), static_cast<std::uint32_t>(barrel),
                                      static_cast<std::uint32_t>(barrels), accent, static_cast<std::uint32_t>(emblem)}) {
        hash = Mix(hash, value);
    }
    return hash;
}

std::uint32_t EnemyLook::Key() const {
    std::uint32_t hash = 2166136261u;
    // The size enters in whole hundredths with the rest cut off, so 1.25 counts as 125. The cast
    // needs a size that is not negative, which ReadEnemyLook ensures with its lower limit.
    for (const std::uint32_t value : {static_cast<std::uint32_t>(body), static_cast<std::uint32_t>(limbs), static_cast<std::uint32_t>(crest),
                                      accent, static_cast<std::uint32_t>(size * 100.0f)}) {
        hash = Mix(hash, value);
    }
    return hash;
}

std::string TowerBodyName(TowerBody value) { return NameOf(kTowerBodyNames, static_cast<std::int32_t>(value)); }
std::string TowerBarrelName(TowerBarrel value) { return NameOf(kTowerBarrelNames, static_cast<std::int32_t>(value)); }
std::string TowerEmblemName(TowerEmblem value) { return NameOf(kTowerEmblemNames, static_cast<std::int32_t>(value)); }
std::string EnemyBodyName(EnemyBody value) { return NameOf(kEnemyBodyNames, static_cast<std::int32_t>(value)); }
std::string EnemyLimbsName(EnemyLimbs value) { return NameOf(kEnemyLimbsNames, static_cast<std::int32_t>(value)); }
std::string EnemyCrestName(EnemyCrest value) { return NameOf(kEnemyCrestNames, static_cast<std::int32_t>(value)); }

TowerLook ReadTowerLook(const JsonReader& reader, const std::string& kind) {
    const std::string owner = "tower " + Quote(kind);
    reader.ExpectObject();
    OnlyMembers(reader, {"body", "barrel", "barrels", "accent", "emblem"}, owner);
    TowerLook look;
    look.body = ReadShape<TowerBody>(reader, "body", kTowerBodyNames, owner);
    look.barrel = ReadShape<TowerBarrel>(reader, "barrel", kTowerBarrelNames, owner);
    // The default of 1 passes the range check, so the Fail below is only reached by a number
    // written in the file.
    look.barrels = reader.GetInt("barrels", 1);
    if (look.barrels < 1 || look.barrels > TowerLook::kMostBarrels) {
        reader["barrels"].Fail(owner + ": barrels must be between 1 and " + std::to_string(TowerLook::kMostBarrels));
    }
    look.accent = ReadAccent(reader, owner);
    // Without an emblem the look keeps None, the same result as writing "none".
    if (reader.Has("emblem")) look.emblem = ReadShape<TowerEmblem>(reader, "emblem", kTowerEmblemNames, owner);
    return look;
}

EnemyLook ReadEnemyLook(const JsonReader& reader, const std::string& kind) {
    const std::string owner = "enemy " + Quote(kind);
    reader.ExpectObject();
    OnlyMembers(reader, {"body", "limbs", "crest", "accent", "size"}, owner);
    EnemyLook look;
    look.body = ReadShape<EnemyBody>(reader, "body", kEnemyBodyNames, owner);
    if (reader.Has("limbs")) look.limbs = ReadShape<EnemyLimbs>(reader, "limbs", kEnemyLimbsNames, owner);
    if (reader.Has("crest")) look.crest = ReadShape<EnemyCrest>(reader, "crest", kEnemyCrestNames, owner);
    look.accent = ReadAccent(reader, owner);
    look.size = reader.GetFloat("size", 1.0f);
    // Both limits are allowed. Written as a negated range, the test would also refuse a NaN, for
    // which every comparison is false.
    if (!(look.size >= EnemyLook::kSmallestSize && look.size <= EnemyLook::kLargestSize)) {
        // The limits are typed out in this message, so they must be changed together with
        // kSmallestSize and kLargestSize.
        reader["size"].Fail(owner + ": size must be between 0.5 and 2");
    }
    return look;
}

}  // namespace Tavrel::K590::Data
