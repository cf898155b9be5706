/*
 * Fills a camera ring with copies of the original and hands out the next one at each switch.
 */
#include "presentation/cameras/cameras_pool.h"

#include "foundation/execution_order.h"

namespace VorunGames::Camrig {

using engine::Node;
using engine::Ref;

void CamrigCamerasPool::Describe(engine::TypeBuilder<CamrigCamerasPool>& type) {
    type.ExecutionOrder(Order::kBeforeDefault)
        .Field("original", &CamrigCamerasPool::original)
        .Field("capacity", &CamrigCamerasPool::capacity);
}

void CamrigCamerasPool::OnCreated() {
    for (int i = 0; i < capacity; ++i) {
        // Cloned inactive, so that listeners of onSpawn() get the copy before it is activated.
        const Ref<Node> copy = engine::CloneInactive(*original, node());
        onSpawn().Invoke(copy);
        // Disabled before activation, so that no copy is live until the first switch.
        m_ring.cameras.emplace_back(copy->Find<engine::VirtualCamera>())->SetEnabled(false);
        Activate(copy);
    }
}

void CamrigCamerasPool::SwitchCamera(const Ref<Node>& follow, const Ref<Node>& lookAt) {
    engine::VirtualCamera& camera = m_ring.Advance();
    // With a capacity of 4, the fifth switch returns to the first copy, which still has its
    // earlier targets.
    if (follow) {
        camera.follow = follow;
    }
    if (lookAt) {
        camera.lookAt = lookAt;
    }
}

}  // namespace VorunGames::Camrig
