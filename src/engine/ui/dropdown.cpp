/*
 * Keeps a chosen index, its caption and a list of toggles in step. SetValueSilently clamps the
 * index and updates caption and toggles, and SetValue adds the signal. A click on a row returns
 * through OnItemClicked, which finds the row by its toggle's state.
 */
#include "engine/ui/dropdown.h"

#include "engine/content/clone.h"

namespace engine {

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Base<Clickable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::m_value)
        .Field("caption", &Dropdown::caption)
        .Field("list", &Dropdown::list)
        .Field("item", &Dropdown::item)
        .Field("changed", &Dropdown::changed)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("Close", &Dropdown::Close);
}

void Dropdown::SetValue(int index) {
    const int before = m_value;
    SetValueSilently(index);
    // Compared after clamping: with three options and value 2, SetValue(9) signals nothing.
    if (m_value != before) {
        changed.Invoke(int{m_value});
    }
}

void Dropdown::SetValueSilently(int index) {
    // With no options the upper bound is -1, and the outer max makes it 0. The cast comes before
    // the subtraction, which would wrap round on an unsigned size.
    m_value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    caption->SetText(options.empty() ? std::string_view() : Service<Locale>().Translate(options[m_value].key));
    for (int i = 0; i < std::ssize(m_items); ++i) {
        m_items[i]->SetOnSilently(i == m_value);
    }
}

void Dropdown::CheckContent() {
    if (!caption || !list || !item) {
        Fail("a Dropdown needs a caption, a list and an item");
    }
}

void Dropdown::OnEnabled() {
    Close();
    SetValueSilently(m_value);
}

void Dropdown::OnClicked() {
    // Rows are kept between openings; only those still lacking are made.
    while (m_items.size() < options.size()) {
        AddItem(options[m_items.size()]);
    }
    SetValueSilently(m_value);
    list->SetActive(!list->activeSelf());
}

void Dropdown::AddItem(const Term& option) {
    const Ref<Node> row = Clone(item->node(), item->node().parent());
    row->SetName(option.key);
    row->SetActive(true);
    row->FindInChildren<Text>(Search::IncludeInactive)->SetText(Service<Locale>().Translate(option.key));
    m_items.push_back(row->Find<Toggle>());
    m_items.back()->changed.AddListener(Bind(this, &Dropdown::OnItemClicked));
}

void Dropdown::OnItemClicked() {
    Close();
    for (int i = 0; i < std::ssize(m_items); ++i) {
        // The click has flipped it away from what the value says.
        if (m_items[i]->isOn() != (i == m_value)) {
            // With value 1, a click on row 2 switches it on, and SetValue(2) switches row 1 off. A
            // click on row 1 itself switches it off, and SetValue(1) restores it without a signal.
            SetValue(i);
            return;
        }
    }
}

}  // namespace engine
