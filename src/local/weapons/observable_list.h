#pragma once

#include <vector>

#include "engine/core/signal.h"

/// A list that tells of every addition and removal, once it is made.
template <class T>
class ObservableList {
public:
    engine::Signal<T> onAdd;
    engine::Signal<T> onRemove;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const T& at(std::size_t index) const { return m_items.at(index); }

    void Add(const T& item) {
        m_items.push_back(item);
        onAdd.Invoke(item);
    }

    /// One by one, first to last.
    template <class Predicate>
    void RemoveIf(const Predicate& goes) {
        for (auto found = std::ranges::find_if(m_items, goes); found != m_items.end();
             found = std::ranges::find_if(m_items, goes)) {
            const T item = *found;
            m_items.erase(found);
            onRemove.Invoke(item);
        }
    }

    void Clear() {
        RemoveIf([](const T& /*item*/) { return true; });
    }

private:
    std::vector<T> m_items;
};
