// The document type: floats read back exactly from their short text, and the reader names the path
// of whatever it finds wrong.
#include "engine/json/Json.h"
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using namespace Tavrel::Engine;

// Copies the bits with memcpy because reading an integer through a float pointer breaks the
// aliasing rules. NaN and infinity patterns come through too, so the caller has to filter them.
float FromBits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(Json, FloatsRoundTripThroughTheirShortestText) {
    EXPECT_EQ(Json(0.1f).dump(), "0.1");
    EXPECT_EQ(Json(3.4028235e38f).dump(), "3.4028235e+38");
    std::vector<float> values = {0.0f, 1.0f, -1.0f, 0.1f, 1.13f, std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                                 -std::numeric_limits<float>::max()};
    // And a million floats spread over every bit pattern.
    Random random(7);
    for (int i = 0; i < 1'000'000; ++i) {
        const float value = FromBits(random.NextUInt());
        // JSON has no number form for NaN or infinity, so only finite values can make the round
        // trip.
        if (std::isfinite(value)) values.push_back(value);
    }
    for (const float value : values) {
        const std::string text = Json(value).dump();
        const float back = ParseJson(text).get<float>();
        // Bytes are compared because == takes 0.0 and -0.0 as equal and would miss a lost sign.
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
}

TEST(Json, KeysKeepTheirWrittenOrder) {
    Json json = Json::object();
    json["zeta"] = 1;
    // Written second though it sorts first, so an object that sorted its keys would fail here.
    json["alpha"] = 2;
    EXPECT_EQ(DumpJson(json), R"({"zeta":1,"alpha":2})");
}

TEST(JsonReader, ErrorsNameThePathAndTheRule) {
    const Json document = ParseJson(R"({"waves":[{"count":3},{"count":"many"}],"name":7})");
    const JsonReader reader(document);
    try {
        // The first count reads as 3 and the second throws, which is why the expected path carries
        // index 1.
        for (const auto& wave : reader["waves"].Elements()) wave["count"].AsInt();
        FAIL() << "a string count must not read as a number";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.Path(), "$.waves[1].count");
        EXPECT_EQ(error.Rule(), "must be a whole number");
    }
    // A missing key throws when indexed. With GetString a value of the wrong type still throws,
    // and the fallback serves only an absent key.
    EXPECT_THROW(reader["missing"], JsonError);
    EXPECT_THROW(reader.GetString("name", ""), JsonError);
    EXPECT_EQ(reader.GetString("absent", "fallback"), "fallback");
    // This is 2 to the 32nd; cut down to 32 bits it would quietly read as 0.
    EXPECT_THROW(JsonReader(ParseJson("4294967296")).AsInt(), JsonError);
}

TEST(Json, BrokenTextIsAJsonError) {
    // The last text is well formed, but its exponent is beyond what a double can hold.
    for (const char* text : {"", "{", R"({"a":1)", "nope", R"({"a":1e999})"}) {
        EXPECT_THROW(ParseJson(text), JsonError) << text;
    }
}

}  // namespace
