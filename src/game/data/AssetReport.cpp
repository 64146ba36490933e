// The problem list as text, the error that carries it, and reading one data file into JSON.
#include "game/data/AssetReport.h"

#include <cmath>
#include <set>
#include <vector>

namespace Tavrel::K590::Data {

namespace {

// Walks a data file's text before it is parsed into a document, where a repeated key would silently
// keep only its last value: adds a problem for every key given twice in one object, and for every
// number near the float limit. Stops quietly at broken JSON, which the parse then reports.
class DataTextCheck final : public nlohmann::json_sax<Tavrel::Engine::Json> {
public:
    DataTextCheck(std::string file, AssetReport& report) : file(std::move(file)), report(report) {}

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t number, const string_t&) override {
        if (!std::isfinite(number) || std::fabs(number) > LargestAuthoredNumber) NearTheFloatLimit();
        return Value();
    }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        frames.push_back({false, 0, {}, {}});
        return true;
    }
    bool key(string_t& key) override {
        auto& frame = frames.back();
        frame.key = key;
        if (!frame.keys.insert(key).second) {
            report.Add(file, Path(), "duplicate key \"" + key + "\": a key may be given once in an object");
        }
        return true;
    }
    bool end_object() override { return End(); }
    bool start_array(std::size_t) override {
        frames.push_back({true, 0, {}, {}});
        return true;
    }
    bool end_array() override { return End(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // 406: a number past the float range, which the parse refuses without a path.
        if (error.id == 406) NearTheFloatLimit();
        return false;
    }

private:
    static constexpr float LargestAuthoredNumber = 1e30f;

    struct Frame {
        bool isArray;
        std::size_t index;  // of the next element, in an array
        std::string key;    // the latest key, in an object
        std::set<std::string> keys;
    };

    void NearTheFloatLimit() {
        report.Add(file, Path(), "a number's size must be at most 1e30, well short of the float limit (write a larger "
                                 "amount as {\"numeral\", \"notation\"})");
    }
    // The path of the value being read, as JsonReader names it.
    std::string Path() const {
        std::string path = "$";
        for (const auto& frame : frames) path += frame.isArray ? "[" + std::to_string(frame.index) + "]" : "." + frame.key;
        return path;
    }
    // A whole value was read: the next one of an array has the next index.
    bool Value() {
        if (!frames.empty() && frames.back().isArray) ++frames.back().index;
        return true;
    }
    bool End() {
        frames.pop_back();
        return Value();
    }

    std::string file;
    AssetReport& report;
    std::vector<Frame> frames;
};

}  // namespace

std::string AssetReport::ToString() const {
    std::string text;
    for (const auto& problem : problems) text += problem.ToString() + "\n";
    return text;
}

AssetError::AssetError(AssetReport report_)
    : std::runtime_error("broken data files:\n" + report_.ToString()), report(std::move(report_)) {}

std::optional<Tavrel::Engine::Json> ReadAssetJson(const Tavrel::Engine::AssetSource& source, const std::string& relativePath,
                                                  AssetReport& report) {
    const auto text = source.ReadText(relativePath);
    if (!text) {
        report.Add(source.Describe(relativePath), "$", source.WhyUnreadable(relativePath));
        return std::nullopt;
    }
    const std::size_t problemsBefore = report.Problems().size();
    DataTextCheck check(source.Describe(relativePath), report);
    Tavrel::Engine::Json::sax_parse(*text, &check);
    try {
        // The rest of a file with a repeated key is still read, so that all its problems are listed.
        return Tavrel::Engine::ParseJson(*text);
    } catch (const Tavrel::Engine::JsonError& error) {
        // A number past the float range is refused by the check already, at its path.
        if (report.Problems().size() == problemsBefore) report.Add(source.Describe(relativePath), error);
        return std::nullopt;
    }
}

}  // namespace Tavrel::K590::Data
