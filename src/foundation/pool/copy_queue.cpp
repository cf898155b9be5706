/*
 * Keeps node references in order of arrival, where a destroyed node reads as an empty reference
 * and is dropped when Pop reaches it.
 */
#include "foundation/pool/copy_queue.h"

namespace VorunGames::Pool {

// Looks at the references, not the size: a queue holding only destroyed copies counts as empty, so
// a false here means Pop will find a copy.
bool CopyQueue::empty() const {
    return std::all_of(m_copies.begin(), m_copies.end(), [](const auto& copy) { return !copy; });
}

void CopyQueue::Push(const engine::Ref<engine::Node>& copy) {
    if (std::find(m_copies.begin(), m_copies.end(), copy) == m_copies.end()) {
        m_copies.push_back(copy);
    }
}

engine::Ref<engine::Node> CopyQueue::Pop() {
    engine::Ref<engine::Node> copy;
    while (!copy && !m_copies.empty()) {
        copy = m_copies.front();
        m_copies.erase(m_copies.begin());
    }
    return copy;
}

void CopyQueue::DestroyAll() {
    while (const engine::Ref<engine::Node> copy = Pop()) {
        engine::Destroy(copy);
    }
}

}  // namespace VorunGames::Pool
