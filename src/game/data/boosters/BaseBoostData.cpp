// Putting a boost's two numbers into its description pattern, the authored one or the table's.
#include "game/data/boosters/BaseBoostData.h"

namespace Tavrel::K590::Data::Boosters {

// Picks the string table's pattern for the boost's kind, such as "boost.Gold", over the authored
// description, then lets the concrete boost's DescribeWith supply the numbers.
std::string BaseBoostData::DisplayDescription(const IBoostReceiver& manager, const Tavrel::Engine::StringTable& strings) const {
    const std::string* pattern = strings.Find(std::string("boost.") + Kind());
    return DescribeWith(pattern != nullptr ? *pattern : description, manager);
}

std::string BaseBoostData::Format(const std::string& pattern, const std::string& first, const std::string& second) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The bound i + 2 keeps the look-ahead inside the pattern. An unfinished "{0" at the end,
        // or a "{2}", is copied as it stands.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && (pattern[i + 1] == '0' || pattern[i + 1] == '1')) {
            text += pattern[i + 1] == '0' ? first : second;
            // Two here plus the loop's own step pass the three characters of the placeholder.
            i += 2;
            continue;
        }
        text += pattern[i];
    }
    return text;
}

}  // namespace Tavrel::K590::Data::Boosters
