#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

namespace tabrix {

/// Binary search in, and insertion into, an array that its owner keeps sorted.
struct CSortArray {
    enum class Mode {
        Exact,           ///< an element equal to the key
        FirstNotBefore,  ///< the first of the equal elements, else the first greater one
        FirstAfter,      ///< the first greater element: where a new one goes
    };

    /// The element's index, or -1. `compare(element)` is negative when the element sorts before the key,
    /// zero when it is equal, and positive when it sorts after it.
    template <class Array, class Compare>
    static int Find(const Array& array, const Compare& compare, Mode mode) {
        const auto found = std::partition_point(array.begin(), array.end(), [&](const auto& element) {
            return mode == Mode::FirstAfter ? compare(element) <= 0 : compare(element) < 0;
        });
        if (found == array.end() || (mode == Mode::Exact && compare(*found) != 0)) return -1;
        return static_cast<int>(found - array.begin());
    }

    /// Inserts at `position`, or appends when that is outside the array; gives the element's index.
    template <class Array, class Element>
    static int Insert(Array& array, int position, Element&& element) {
        if (position < 0 || position > std::ssize(array)) position = static_cast<int>(array.size());
        array.insert(array.begin() + position, std::forward<Element>(element));
        return position;
    }
};

}  // namespace tabrix
