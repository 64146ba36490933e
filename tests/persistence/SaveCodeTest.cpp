// The save code as text: every record and the moment come back as they went in, whatever a paste adds
// of spaces and line breaks, and every kind of bad code is refused with the reason.
#include "game/persistence/SaveCode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Tavrel::K590::Persistence;
using Tavrel::Engine::KeyValueStore;

// Holds what is most easily lost on the way: a negative moment, both text and number records, keys
// and values that need escaping, a letter outside ASCII and an empty value.
SaveCodeContents Sample() {
    SaveCodeContents contents;
    contents.made = -8584034496888724811;
    contents.records["Tavrel.K590.PlayerData"] = std::string(R"({"tutorialState":1,"gem":{"numeral":100.0,"notation":0}})");
    // 37.25 is exact in binary, so the number can be compared for equality after its trip through
    // text.
    contents.records["Tavrel.K590.PlayerData.Mana"] = 37.25f;
    contents.records["quotes \" and \\ and é"] = std::string("line\nbreak\t\"quoted\"");
    // An empty value is still a record and must come back as one, unlike an empty key, which is
    // refused.
    contents.records["empty"] = std::string();
    // Not valid JSON on purpose: the code carries a record's text as it stands and must not try to
    // parse it.
    contents.records["Tavrel.K590.PrevSession.bad"] = std::string("{broken");
    return contents;
}

// `body` with the checksum a writer would put after it.
std::string Sealed(const std::string& body) {
    // Room for eight hex digits and the closing null. %08x pads with zeros, so a small checksum
    // such as 0x1f still takes eight characters.
    char sum[9];
    std::snprintf(sum, sizeof sum, "%08x", static_cast<unsigned>(Crc32(body)));
    return body + "." + sum;
}

// Lets the cases below build payloads that WriteSaveCode would not produce, such as text that is
// not JSON or a record given twice.
std::string Base64(const std::string& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        unsigned chunk = 0;
        // Packs three bytes into 24 bits. Bytes past the end count as 0, and the cast to unsigned
        // char keeps a byte above 127 from spreading its sign into the others.
        for (std::size_t i = 0; i < 3; ++i) chunk = chunk << 8 | (at + i < bytes.size() ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        // With n bytes left, n + 1 letters are written and the rest are '='. One byte gives two
        // letters and "==", two bytes give three letters and one "=". The subtraction cannot wrap,
        // since at is below the size here.
        for (std::size_t i = 0; i < 4; ++i) text += i <= bytes.size() - at ? alphabet[(chunk >> (18 - 6 * i)) & 63] : '=';
    }
    return text;
}

// Returns the reason as text, so one table can compare them all. A code that is accepted gives a
// sentence that no case expects, and an exception of another type passes through and fails the
// test.
std::string Refusal(const std::string& code) {
    try {
        ReadSaveCode(code);
    } catch (const SaveCodeError& error) {
        return error.what();
    }
    return "(read without complaint)";
}

TEST(SaveCode, EveryRecordAndTheMomentComeBack) {
    const auto contents = Sample();
    const std::string code = WriteSaveCode(contents);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the code begins with the prefix.
    EXPECT_EQ(code.rfind(kSaveCodePrefix, 0), 0u);
    EXPECT_EQ(code.find_first_of(" \n\t"), std::string::npos) << "a code is one word";

    // As pasted from a mail: wrapped every 60 characters, indented, with a trailing newline.
    std::string wrapped = "  ";
    // The breaks fall wherever 60 characters end, inside the payload or the checksum, so the
    // reader has to cope with them in every part.
    for (std::size_t at = 0; at < code.size(); at += 60) wrapped += code.substr(at, 60) + "\r\n  ";
    for (const std::string& pasted : {code, wrapped}) {
        const auto read = ReadSaveCode(pasted);
        EXPECT_EQ(read.made, contents.made);
        EXPECT_EQ(read.records, contents.records);
    }
}

TEST(SaveCode, EveryOneCharacterChangeIsRefused) {
    // Two tiny records keep the code short, as each of its characters is tried with up to five
    // replacements.
    SaveCodeContents small;
    small.records["k"] = std::string("v");
    small.records["n"] = 1.5f;
    const std::string code = WriteSaveCode(small);
    for (std::size_t at = 0; at < code.size(); ++at) {
        // 'A', 'z' and '0' are valid base64, so only the checksum can tell them from the right
        // character. '.' and '=' disturb the separators and the padding. In the checksum itself,
        // an 'a' turned into 'A' has to be refused too.
        for (const char replacement : {'A', 'z', '0', '.', '='}) {
            // Putting the same character back would leave a good code, which is rightly read.
            if (code[at] == replacement) continue;
            std::string changed = code;
            changed[at] = replacement;
            EXPECT_THROW(ReadSaveCode(changed), SaveCodeError) << "changed at " << at << " to " << replacement << ": " << changed;
        }
    }
}

TEST(SaveCode, BadCodesAreRefusedWithTheReason) {
    const std::string code = WriteSaveCode(Sample());
    // The last dot separates the checksum from the body. The payload is what follows the format
    // header, so it can be put behind another format number and sealed again.
    const std::string body = code.substr(0, code.rfind('.'));
    const std::string payload = body.substr(std::string("K590-1.").size());
    std::string changed = code;
    // Picks 'B' where an 'A' already stands, so the code really differs.
    changed[code.size() / 2] = changed[code.size() / 2] == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string code;
        const char* says;
    };
    // The sealed cases carry a right checksum, so their refusal comes from the format or the
    // contents and not from the checksum. A checksum with seven digits counts as cut short, not as
    // damaged.
    const Case cases[] = {
        {"empty", "", "the code is empty"},
        {"only spaces and breaks", " \n\t\r\n ", "the code is empty"},
        {"too long", std::string(kMaxSaveCodeSize + 1, 'A'), "the code is too long (more than 1048576 characters, the most a save code has)"},
        {"some other text", "hello there", "this is not a K590 save code"},
        {"a format that is no number", Sealed("K590-x." + payload), "its format number is \"x\""},
        {"cut after the header", "K590-1", "the code is cut short"},
        {"cut short by half", code.substr(0, code.size() / 2), "the code is cut short"},
        {"its last character lost", code.substr(0, code.size() - 1), "the code is cut short"},
        {"its checksum lost", body, "the code is cut short"},
        {"one character changed", changed, "the code is damaged: its checksum does not match"},
        {"a newer format", Sealed("K590-2." + payload), "the code is of save format 2, and this game reads format 1 only"},
        {"an older format", Sealed("K590-0." + payload), "the code is of save format 0"},
        {"sealed, but no base64", Sealed("K590-1.@@@@"), "its contents are not base64"},
        {"sealed, but not JSON", Sealed("K590-1." + Base64("not json")), "the code's contents cannot be read"},
        {"sealed, no records", Sealed("K590-1." + Base64(R"({"format":1,"made":0})")), "the code's contents cannot be read"},
        {"sealed, a record twice",
         Sealed("K590-1." + Base64(R"({"format":1,"made":0,"records":[{"key":"a","text":"x"},{"key":"a","text":"y"}]})")),
         "the code holds the record \"a\" twice"},
        {"sealed, a record without a value", Sealed("K590-1." + Base64(R"({"format":1,"made":0,"records":[{"key":"a"}]})")),
         "the code's contents cannot be read"},
        {"sealed, an empty key", Sealed("K590-1." + Base64(R"({"format":1,"made":0,"records":[{"key":"","text":"x"}]})")),
         "a record's key is empty"},
    };
    for (const auto& c : cases) {
        // Looks for the reason anywhere in the message, so the words around it may change without
        // breaking the case.
        EXPECT_NE(Refusal(c.code).find(c.says), std::string::npos) << c.what << ": " << Refusal(c.code);
    }
}

TEST(SaveCode, ASaveTooLargeForACodeIsNotWritten) {
    SaveCodeContents contents;
    // The value alone is as long as the longest code, and base64 makes it a third longer still, so
    // the code cannot fit.
    contents.records["huge"] = std::string(kMaxSaveCodeSize, 'x');
    try {
        WriteSaveCode(contents);
        FAIL() << "a code longer than the most a reader takes was written";
    } catch (const SaveCodeError& error) {
        EXPECT_NE(std::string(error.what()).find("too large"), std::string::npos) << error.what();
    }
    // Just under the limit it is written, and read back.
    contents.records["huge"] = std::string(kMaxSaveCodeSize / 2, 'x');
    // Half the limit is 524288 characters, which base64 turns into about 699000, below the 1048576
    // a code may have.
    EXPECT_EQ(ReadSaveCode(WriteSaveCode(contents)).records, contents.records);
}

}  // namespace
