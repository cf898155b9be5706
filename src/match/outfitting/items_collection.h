#pragma once

#include "engine/prelude.h"
#include "foundation/registry/ordered_map.h"

namespace VorunGames::Outfitting {

/// Assets of one class by their names.
template <class T>
class AbstractItemsCollection : public engine::Asset {
public:
    Utils::OrderedMap<std::string, engine::Ref<T>> items;

    static void Describe(engine::TypeBuilder<AbstractItemsCollection>& type) {
        type.Field("items", &AbstractItemsCollection::m_items);
    }

    /// The one that was loaded last. Unloading any of them leaves none.
    static engine::Ref<AbstractItemsCollection> Instance() { return s_instance; }

    /// Throws when there is no item of that name.
    const engine::Ref<T>& operator[](const std::string& itemName) const { return items.at(itemName); }

    /// Empty when there is no item of that name.
    engine::Ref<T> Find(const std::string& itemName) const {
        const engine::Ref<T>* item = items.Find(itemName);
        return item != nullptr ? *item : engine::Ref<T>();
    }

    /// A repeated name or an empty entry is logged, and ends the list there.
    void OnLoaded() override {
        items.clear();
        s_instance = this;
        engine::Guarded([this] {
            for (const engine::Ref<T>& item : m_items) {
                items.Add(item->name(), item);
            }
        });
    }

    void OnUnloaded() override {
        s_instance = nullptr;
        items.clear();
    }

private:
    static inline engine::Ref<AbstractItemsCollection> s_instance;

    std::vector<engine::Ref<T>> m_items;
};

}  // namespace VorunGames::Outfitting
