#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace VorunGames::Utils {

/// A small map that is walked in the order of insertion, for rules that take "the first" of its entries.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool contains(const Key& key) const { return Find(key) != nullptr; }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        return found != end() ? &found->second : nullptr;
    }

    /// Throws when the key is absent.
    const Value& at(const Key& key) const {
        const Value* value = Find(key);
        if (value == nullptr) {
            engine::Fail("The key is not in the collection.");
        }
        return *value;
    }

    /// Adds an absent key with a default value.
    Value& operator[](const Key& key) {
        const Value* value = Find(key);
        return value != nullptr ? const_cast<Value&>(*value) : m_entries.emplace_back(key, Value{}).second;
    }

    /// Throws when the key is present.
    void Add(const Key& key, Value value) {
        if (contains(key)) {
            engine::Fail("The key is already in the collection.");
        }
        m_entries.emplace_back(key, std::move(value));
    }

    bool erase(const Key& key) {
        return std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { m_entries.clear(); }

    /// A copy, for loops whose body may change the map.
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Entry& entry : m_entries) {
            values.push_back(entry.second);
        }
        return values;
    }

private:
    std::vector<Entry> m_entries;
};

}  // namespace VorunGames::Utils
