// Small helpers on lists used throughout the game: first, last, a random element, a range, removal
// by swapping in the last element, replacement and emptiness. A missing list is a null pointer.
#pragma once

#include "engine/random/Random.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tavrel::Common::Extensions {

inline constexpr const char* kEmptyListMessage = "IList is null or empty";

template <typename T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return list == nullptr || list->empty();
}

template <typename T>
const T& First(const std::vector<T>* list) {
    if (IsNullOrEmpty(list)) throw std::out_of_range(kEmptyListMessage);
    return list->front();
}

template <typename T>
const T& Last(const std::vector<T>* list) {
    if (IsNullOrEmpty(list)) throw std::out_of_range(kEmptyListMessage);
    return list->back();
}

// Count − 1, or 0 for a missing or empty list.
template <typename T>
std::size_t LastIndex(const std::vector<T>* list) {
    return IsNullOrEmpty(list) ? 0 : list->size() - 1;
}

// An element at a uniform index in [minIndex, maxIndex), the bounds first pulled into the list.
template <typename T>
const T& Random(const std::vector<T>* list, Tavrel::Engine::Random& random, int minIndex, int maxIndex) {
    if (IsNullOrEmpty(list)) throw std::invalid_argument(kEmptyListMessage);
    const int count = static_cast<int>(list->size());
    if (maxIndex >= count) maxIndex = count;
    if (minIndex < 0) minIndex = 0;
    return (*list)[static_cast<std::size_t>(random.Range(minIndex, maxIndex))];
}

template <typename T>
const T& Random(const std::vector<T>* list, Tavrel::Engine::Random& random) {
    if (IsNullOrEmpty(list)) throw std::invalid_argument(kEmptyListMessage);
    return Random(list, random, 0, static_cast<int>(list->size()));
}

// A copy of `count` elements from `index` (fewer at the end), or nothing when `index` is past the end.
template <typename T>
std::optional<std::vector<T>> TryGetRange(const std::vector<T>* list, std::size_t index, std::size_t count) {
    if (IsNullOrEmpty(list) || index >= list->size()) return std::nullopt;
    if (index + count >= list->size()) count = list->size() - index;
    return std::vector<T>(list->begin() + static_cast<std::ptrdiff_t>(index),
                          list->begin() + static_cast<std::ptrdiff_t>(index + count));
}

template <typename T>
bool Contains(const std::vector<T>* list, const std::function<bool(const T&)>& match) {
    if (IsNullOrEmpty(list)) return false;
    for (const auto& element : *list) {
        if (match(element)) return true;
    }
    return false;
}

// Removes the element at `index` by moving the last one into its place (order is not kept).
template <typename T>
bool RemoveAtLast(std::vector<T>* list, std::size_t index) {
    if (IsNullOrEmpty(list) || index >= list->size()) return false;
    if (index != list->size() - 1) (*list)[index] = std::move(list->back());
    list->pop_back();
    return true;
}

template <typename T>
bool RemoveAtRandom(std::vector<T>* list, Tavrel::Engine::Random& random) {
    if (IsNullOrEmpty(list)) return false;
    return RemoveAtLast(list, static_cast<std::size_t>(random.Range(0, static_cast<int>(list->size()))));
}

template <typename T>
bool Replace(std::vector<T>* list, std::size_t index, T replacement) {
    if (IsNullOrEmpty(list)) return false;
    if (index >= list->size()) {
        throw std::out_of_range("Can not replace element at index " + std::to_string(index) + " in List with " +
                                std::to_string(list->size()) + " elements");
    }
    (*list)[index] = std::move(replacement);
    return true;
}

// Whether there is anything to shuffle; the list itself keeps its order.
template <typename T>
bool Shuffle(const std::vector<T>* list) {
    return !IsNullOrEmpty(list);
}

}  // namespace Tavrel::Common::Extensions
