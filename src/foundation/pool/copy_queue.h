#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace VorunGames::Pool {

/// The stored copies of a pool, first in, first out. It holds each once, and passes over those that were destroyed.
class CopyQueue {
public:
    explicit CopyQueue(std::size_t capacity) { m_copies.reserve(capacity); }

    bool empty() const;
    void Push(const engine::Ref<engine::Node>& copy);

    /// Empty when there is none.
    engine::Ref<engine::Node> Pop();

    void DestroyAll();

private:
    std::vector<engine::Ref<engine::Node>> m_copies;
};

}  // namespace VorunGames::Pool
