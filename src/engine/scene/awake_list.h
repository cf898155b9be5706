#pragma once

#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {

/// The components of one kind that have work to do, so that idle ones cost nothing. T befriends it, and has a flag
/// `m_awake` for it.
template <class T>
class AwakeList {
public:
    void Add(T& member) {
        if (!std::exchange(member.m_awake, true)) {
            m_members.emplace_back(member);
        }
    }

    /// Lets each busy member work, those added meanwhile too, and then drops those that are no longer busy.
    template <class IsBusy, class Work>
    void Walk(const IsBusy& isBusy, const Work& work) {
        for (std::size_t i = 0; i < m_members.size(); ++i) {  // NOLINT(modernize-loop-convert): the list may grow
            if (T* member = m_members[i].get(); member != nullptr && isBusy(*member)) {
                Guarded([&] { work(*member); });
            }
        }
        std::erase_if(m_members, [&isBusy](const Ref<T>& member) {
            if (member) {
                member->m_awake = isBusy(*member);
            }
            return !member || !member->m_awake;
        });
    }

private:
    std::vector<Ref<T>> m_members;
};

}  // namespace engine
