// What both runners need of their command line and their start: option values and whole numbers read
// strictly, and the data folder loaded with every problem printed.
#pragma once

#include "game/GameAssets.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::App {

// The value that follows the option at argv[i], moving i onto it: false, with the message in
// `error` ("--data-dir needs a folder" for `what` "a folder"), when there is none or it is empty.
bool OptionValue(int argc, const char* const* argv, int& i, std::string& value, std::string& error,
                 const char* what = "a value");

// True, with `value` set, when `text` is a whole number from `min` to `max` and nothing else.
bool ParseWhole(const std::string& text, long long min, long long max, long long& value);

// The value of --seed: empty when `text` is a whole number of 0 or more (then in `seed`), else
// the message to show.
std::string ParseSeed(const std::string& text, std::uint64_t& seed);

// Loads the data folder into `assets`; prints every problem to standard error and gives false when
// there is any.
bool LoadAssets(const std::string& folder, GameAssets& assets);

}  // namespace Tavrel::K590::App
