// The store's file: {"format":1,"records":{key: {"text": ...} or {"number": ...}}}, written whole to
// a new file and renamed over the old one at each flush.
#include "engine/store/FileStore.h"

#include "engine/json/Json.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Tavrel::Engine {

namespace fs = std::filesystem;

namespace {

constexpr int kFormat = 1;

// The records of a store file; throws when the text is not one.
KeyValueStore::Records ReadRecords(const std::string& text) {
    const Json document = ParseJson(text);
    // The order of the tests matters: a missing format reads as 0 and fails like a wrong one, and
    // the const lookup of "records" needs the key to be there.
    if (!document.is_object() || document.value("format", 0) != kFormat || !document.contains("records") ||
        !document["records"].is_object()) {
        throw StoreError("not a store file of format 1");
    }
    KeyValueStore::Records records;
    for (const auto& [key, record] : document["records"].items()) {
        // A record holding both a string "text" and a number reads as text.
        if (record.is_object() && record.contains("text") && record["text"].is_string()) {
            records.emplace(key, record["text"].get<std::string>());
        } else if (record.is_object() && record.contains("number") && record["number"].is_number()) {
            records.emplace(key, record["number"].get<float>());
        } else {
            throw StoreError("the record \"" + key + "\" is neither a text nor a number");
        }
    }
    return records;
}

// A rename would replace an earlier damaged copy, so the name is counted up until nothing has it.
std::string FreeBadName(const std::string& path) {
    std::string target = path + ".bad";
    for (int copy = 2; fs::exists(target); ++copy) target = path + ".bad." + std::to_string(copy);
    return target;
}

}  // namespace

FileStore::FileStore(std::string path, const Log& log, Written written) : path(std::move(path)), written(std::move(written)) {
    std::error_code error;
    // The member is meant here, since the parameter of the same name was moved from; the same goes
    // for the hook below.
    if (!fs::exists(this->path, error)) return;
    std::ifstream in(this->path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    try {
        // A file that did not open leaves the stream failed; throwing sends it down the same path
        // as a damaged one.
        if (!in) throw StoreError("it cannot be read");
        // ReadRecords checks the whole file before the first entry is loaded, so a bad record
        // cannot leave the store half filled. LoadEntry marks nothing as pending.
        for (auto& [key, value] : ReadRecords(text.str())) LoadEntry(key, std::move(value));
    } catch (const std::exception& problem) {
        const std::string keptAs = FreeBadName(this->path);
        fs::rename(this->path, keptAs, error);
        // Going on with the damaged file still in place would let the next flush replace it.
        if (error) throw StoreError(this->path + ": the store is damaged and cannot be moved aside (" + error.message() + ")");
        log.Player(this->path + ": the store is damaged (" + problem.what() + "); kept it as " + keptAs +
                   " and started a new store");
        if (this->written) this->written();
    }
}

// Runs from Flush, which forgets the pending changes only once this returns: a throw keeps them
// for the next flush.
void FileStore::Commit(const Changes&) {
    // The entries already hold every change; the file is written whole.
    Json records = Json::object();
    for (const auto& [key, value] : Entries()) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            records[key] = Json{{"text", *text}};
        } else {
            records[key] = Json{{"number", std::get<float>(value)}};
        }
    }
    const std::string text = DumpJson(Json{{"format", kFormat}, {"records", std::move(records)}});
    const std::string fresh = path + ".new";
    {
        // Truncating drops what an interrupted flush left under this name. The inner block closes
        // the stream before the rename.
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes the buffered text out, so that the check below sees a failed write.
        out.flush();
        if (!out) throw StoreError(path + ": cannot write the store");
    }
    std::error_code error;
    fs::rename(fresh, path, error);
    if (error) throw StoreError(path + ": cannot replace the store (" + error.message() + ")");
    if (written) written();
}

}  // namespace Tavrel::Engine
