// How the store's database tells a text value from a float one: the `kind` column beside each
// value, which the store writes and the salvage of a damaged file reads.
#pragma once

namespace Tavrel::Engine::SqliteValueKind {

inline constexpr int kText = 0;
inline constexpr int kFloat = 1;

}  // namespace Tavrel::Engine::SqliteValueKind
