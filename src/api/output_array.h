#pragma once

#include <algorithm>
#include <span>

namespace tabrix {

/// The part of a caller's array that a member may fill: `count` entries, but no more than there are.
template <class T>
std::span<T> Fillable(std::span<T> array, int count) {
    return array.first(std::min<std::size_t>(std::max(count, 0), array.size()));
}

}  // namespace tabrix
