#pragma once

#include "core/Random.h"

#include <functional>
#include <ranges>

namespace tarnhold {

/// Draws one element with a chance in proportion to its weight, and answers its iterator: the end for an empty list,
/// the first element when all weights are 0. `weightOf` is a function or a pointer to a member.
template <std::ranges::forward_range List, class Weight>
auto RandomElementByWeight(List& list, Weight weightOf, Random& random = Random::Rules()) {
    float total = 0;
    for (const auto& element : list) total += static_cast<float>(std::invoke(weightOf, element));

    const float drawn = total * random.Float();
    float sum = 0;
    return std::ranges::find_if(list, [&](const auto& element) {
        sum += static_cast<float>(std::invoke(weightOf, element));
        return drawn <= sum;
    });
}

template <std::ranges::random_access_range List>
void Shuffle(List& list, Random& random = Random::Rules()) {
    const auto first = std::ranges::begin(list);
    for (int count = static_cast<int>(std::ranges::size(list)); count > 1; --count)
        std::iter_swap(first + random.Int(0, count), first + (count - 1));
}

/// Whether the list holds the value.
template <std::ranges::input_range List, class T>
bool Contains(const List& list, const T& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

/// The first element whose `key` (a function or a pointer to a member) equals `value`; null when there is none.
template <std::ranges::forward_range List, class T, class Key>
auto FindBy(List& list, const T& value, Key key) {
    const auto match = std::ranges::find(list, value, key);
    return match == std::ranges::end(list) ? nullptr : &*match;
}

} // namespace tarnhold
