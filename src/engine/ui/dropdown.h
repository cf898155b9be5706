#pragma once

#include "engine/content/locale.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

/// A choice among `options`. A click opens `list`, in which a copy of `item` named after its term stands for each.
class Dropdown final : public Clickable {
public:
    std::vector<Term> options;
    Ref<Text> caption;
    Ref<Node> list;
    Ref<Toggle> item;  ///< On an inactive node, with a Text below it.
    Signal<int> changed;

    static void Describe(TypeBuilder<Dropdown>& type);

    int value() const { return m_value; }

    /// An index beyond either end means that end.
    void SetValue(int index);
    void SetValueSilently(int index);

    void Close() { list->SetActive(false); }

    void CheckContent() override;
    void OnEnabled() override;

private:
    void OnClicked() override;
    void AddItem(const Term& option);
    void OnItemClicked();

    int m_value = 0;
    std::vector<Ref<Toggle>> m_items;
};

}  // namespace engine
