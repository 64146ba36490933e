// The one JSON document type of the game, for what it stores and what it reads from its data files.
// Keys keep their written order and numbers are 32-bit floats, so every float reads back exactly from
// its shortest text. JsonReader walks a document and names the path of whatever it finds wrong.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::Engine {

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// A document that could not be read, or that breaks a rule: `Path()` is where ("$.waves[3].hp"), the
// message says what is wrong there.
class JsonError : public std::runtime_error {
public:
    JsonError(std::string path, const std::string& rule);

    const std::string& Path() const { return path; }
    const std::string& Rule() const { return rule; }

private:
    std::string path;
    std::string rule;
};

// Parses text into a document; a syntax error becomes a JsonError naming the byte where it stopped.
Json ParseJson(std::string_view text);

// Compact text of a document (no spaces), the form every record is stored in.
std::string DumpJson(const Json& json);

// A read-only view of one value of a document together with its path. Every getter checks the kind
// of value it finds and throws a JsonError naming the path and the expected kind.
class JsonReader {
public:
    explicit JsonReader(const Json& value, std::string path = "$");

    const Json& Value() const { return *value; }
    const std::string& Path() const { return path; }

    bool IsObject() const { return value->is_object(); }
    bool IsArray() const { return value->is_array(); }
    bool Has(std::string_view key) const;

    // The member `key` of an object; missing members are an error.
    JsonReader operator[](std::string_view key) const;
    // The member `key` when present, else nothing.
    std::optional<JsonReader> Find(std::string_view key) const;
    // The elements of an array, each with its own path.
    std::vector<JsonReader> Elements() const;
    std::size_t Size() const;

    std::string AsString() const;
    bool AsBool() const;
    std::int32_t AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;

    // Member shortcuts with a default for a missing member (a present member of the wrong kind still
    // throws).
    std::string GetString(std::string_view key, const std::string& fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const;
    std::int64_t GetInt64(std::string_view key, std::int64_t fallback) const;
    float GetFloat(std::string_view key, float fallback) const;

    // Throws a JsonError at this value's path.
    [[noreturn]] void Fail(const std::string& rule) const;

    void ExpectObject() const;
    void ExpectArray() const;

private:
    const Json* value;
    std::string path;
};

}  // namespace Tavrel::Engine
