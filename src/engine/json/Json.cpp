// JSON parsing and the reader's getters, each checking the kind and range of the value it finds and
// naming its path when wrong.
#include "engine/json/Json.h"

#include <cmath>
#include <limits>

namespace Tavrel::Engine {

// Parses and writes JSON text, and reads a document through small views that each pair a pointer
// to one value with the path that led there. Stepping to a member or element makes a new view with
// a longer path, so a failed check can say where it happened. The views own nothing: the document
// must outlive them and stay unchanged while they are in use. Failed checks end in Fail, which
// throws, so the code after a check can rely on it.
JsonError::JsonError(std::string path_, const std::string& rule_)
    : std::runtime_error(path_ + ": " + rule_), path(std::move(path_)), rule(rule_) {}

Json ParseJson(std::string_view text) {
    // parse_error derives from the library's general exception class, so its handler has to stand
    // first or the byte would be lost.
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonError("$", "not valid JSON (byte " + std::to_string(error.byte) + ")");
    } catch (const nlohmann::json::exception& error) {
        // A number out of the float range, for one.
        throw JsonError("$", std::string("not readable JSON (") + error.what() + ")");
    }
}

// The library writes an infinite or NaN float as null, which AsFloat would reject on reading back.
std::string DumpJson(const Json& json) { return json.dump(); }

JsonReader::JsonReader(const Json& value_, std::string path_) : value(&value_), path(std::move(path_)) {}

void JsonReader::Fail(const std::string& rule) const { throw JsonError(path, rule); }

void JsonReader::ExpectObject() const {
    if (!value->is_object()) Fail("must be an object");
}

void JsonReader::ExpectArray() const {
    if (!value->is_array()) Fail("must be an array");
}

bool JsonReader::Has(std::string_view key) const {
    // Unlike Find, this answers false for a value that is not an object instead of throwing.
    return value->is_object() && value->find(key) != value->end();
}

JsonReader JsonReader::operator[](std::string_view key) const {
    ExpectObject();
    const auto found = value->find(key);
    if (found == value->end()) Fail("missing member \"" + std::string(key) + "\"");
    return JsonReader(*found, path + "." + std::string(key));
}

std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
    ExpectObject();
    const auto found = value->find(key);
    // Only an absent member gives nothing. One holding null counts as present, so the getters with
    // a fallback throw for it.
    if (found == value->end()) return std::nullopt;
    return JsonReader(*found, path + "." + std::string(key));
}

std::vector<JsonReader> JsonReader::Elements() const {
    ExpectArray();
    std::vector<JsonReader> elements;
    elements.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        // Element 3 of "$.waves" gets the path "$.waves[3]".
        elements.emplace_back((*value)[i], path + "[" + std::to_string(i) + "]");
    }
    return elements;
}

// Makes no kind check: the library counts null as 0 and a string or number as 1.
std::size_t JsonReader::Size() const { return value->size(); }

std::string JsonReader::AsString() const {
    if (!value->is_string()) Fail("must be a string");
    return value->get<std::string>();
}

bool JsonReader::AsBool() const {
    if (!value->is_boolean()) Fail("must be true or false");
    return value->get<bool>();
}

std::int64_t JsonReader::AsInt64() const {
    if (value->is_number_integer()) return value->get<std::int64_t>();
    if (value->is_number_unsigned()) {
        const auto unsignedValue = value->get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            Fail("is out of the 64-bit integer range");
        }
        return static_cast<std::int64_t>(unsignedValue);
    }
    Fail("must be a whole number");
}

std::int32_t JsonReader::AsInt() const {
    const auto wide = AsInt64();
    // 3000000000 passes AsInt64 but is above 2147483647, so it fails here rather than wrapping in
    // the cast.
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) {
        Fail("is out of the 32-bit integer range");
    }
    return static_cast<std::int32_t>(wide);
}

float JsonReader::AsFloat() const {
    // Whole numbers are accepted too, so 3 reads as 3.0, while AsInt64 rejects a written 3.0.
    if (!value->is_number()) Fail("must be a number");
    const float number = value->get<float>();
    if (!std::isfinite(number)) Fail("must be a finite number");
    return number;
}

std::string JsonReader::GetString(std::string_view key, const std::string& fallback) const {
    const auto member = Find(key);
    return member ? member->AsString() : fallback;
}

bool JsonReader::GetBool(std::string_view key, bool fallback) const {
    const auto member = Find(key);
    return member ? member->AsBool() : fallback;
}

std::int32_t JsonReader::GetInt(std::string_view key, std::int32_t fallback) const {
    const auto member = Find(key);
    return member ? member->AsInt() : fallback;
}

std::int64_t JsonReader::GetInt64(std::string_view key, std::int64_t fallback) const {
    const auto member = Find(key);
    return member ? member->AsInt64() : fallback;
}

float JsonReader::GetFloat(std::string_view key, float fallback) const {
    const auto member = Find(key);
    return member ? member->AsFloat() : fallback;
}

}  // namespace Tavrel::Engine
