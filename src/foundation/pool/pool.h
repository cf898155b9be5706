#pragma once

#include "engine/prelude.h"
#include "foundation/pool/copy_queue.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::Pool {

/// The copies of one template. One that is handed back is detached late in that frame, and stored late in the next.
class Pool final : public engine::Component, public IPool {
public:
    static constexpr std::size_t POOL_DEFAULT_CAPACITY = 128;

    bool IsEmpty() const { return m_storage.empty(); }

    engine::Ref<IPoolAgent> Get(const engine::Node& origin, int key) override;
    void Populate(const engine::Node& origin, int key, int count) override;
    void Revert(const engine::Ref<IPoolAgent>& agent) override;

    /// Destroys the stored copies, but not those in use or on their way back.
    void Clear() override { m_storage.DestroyAll(); }

private:
    void OnLateFrame() override;

    CopyQueue m_storage{POOL_DEFAULT_CAPACITY};
    CopyQueue m_breakParrent{POOL_DEFAULT_CAPACITY};
    CopyQueue m_revert{POOL_DEFAULT_CAPACITY};
};

}  // namespace VorunGames::Pool
