/*
 * Reads lists and counts out of parsed descriptions for the shape builders, and reports wrong
 * input through `Fail` on the value at fault.
 */
#pragma once

#include "engine/content/plain_values.h"

namespace assetgen::models {

using engine::Read;
using engine::Value;

// With `atLeast` met, callers index the result without a check of their own.
template <class T>
std::vector<T> ReadList(const Value& list, std::size_t atLeast = 1) {
    if (list.items().size() < atLeast) {
        list.Fail("expected at least {} items", atLeast);
    }
    std::vector<T> items;
    for (const Value& item : list.items()) {
        items.push_back(Read<T>(item));
    }
    return items;
}

/// The value under `key`, or an empty one that has no items and no entries.
inline const Value& Optional(const Value& map, std::string_view key) {
    // Static, so that the returned reference outlives the call.
    static const Value nothing;
    const Value* value = map.Find(key);
    return value != nullptr ? *value : nothing;
}

inline int ReadCount(const Value& map, std::string_view key, int fallback) {
    const int count = Read(map, key, fallback);
    // At least 1, because callers divide by the count.
    if (count < 1 || count > 4096) {
        map.Fail("'{}' must be from 1 to 4096", key);
    }
    return count;
}

}  // namespace assetgen::models
