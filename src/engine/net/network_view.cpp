/*
 * Gives an object its network identity and passes calls and streams between the Network and the
 * object's components. A view is registered with the Network while it is enabled, under its
 * current id. Outgoing state is gathered from the observed components in list order, and incoming
 * state is handed out in that same order once its shape has been checked. Incoming calls are
 * looked up by name among the registered answers, which check the sender and the arguments before
 * a method runs.
 */
#include "engine/net/network_view.h"

#include "engine/content/type_builder.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/net/view_id.h"
#include "engine/scene/execution_order.h"

namespace engine {

void NetworkView::Describe(TypeBuilder<NetworkView>& type) {
    type.ExecutionOrder(order::kNetworkViews).Field("observed", &NetworkView::observed);
}

int NetworkView::id() const {
    // 0 means that no id has been given yet; the first request allocates one, which is why m_id is
    // mutable.
    if (m_id == 0) {
        m_id = Service<Network>().AllocateLocalViewId();
    }
    return m_id;
}

void NetworkView::SetId(int id) {
    auto& network = Service<Network>();
    // The Network files enabled views by id, so this one leaves under its old id before it takes
    // the new one.
    network.RemoveView(*this);
    m_id = id;
    if (activeAndEnabled()) {
        network.AddView(*this);
    }
}

int NetworkView::owner() const {
    const auto& network = Service<Network>();
    return ViewId::IsShared(m_id) ? ViewId::Owner(m_id, network.masterActor()) : network.localActor();
}

bool NetworkView::isRoomOwned() const {
    return ViewId::IsRoomOwned(m_id);
}

bool NetworkView::isMine() const {
    const auto& network = Service<Network>();
    return !network.inRoom() || owner() == network.localActor();
}

void NetworkView::Call(std::string_view name, Payload arguments) const {
    if (ViewId::IsShared(m_id)) {
        Service<Network>().SendToRoom(net::Call{m_id, std::string(name), std::move(arguments)});
    }
}

void NetworkView::OnEnabled() {
    // The first enabling keeps whatever id was set before it. Later ones clear a local id, so that
    // the next id() draws a fresh one, while a shared id survives because the other members know
    // the view by it.
    if (std::exchange(m_hasLived, true) && !ViewId::IsShared(m_id)) {
        m_id = 0;
    }
    Service<Network>().AddView(*this);
}

void NetworkView::OnDisabled() {
    Service<Network>().RemoveView(*this);
}

Payload NetworkView::WriteStream() const {
    Payload stream;
    for (const Ref<NetworkObserved>& component : observed) {
        component->WriteStream(stream);
    }
    return stream;
}

void NetworkView::ReceiveStream(const Payload& values, double sentAt) const {
    // Compares the count and types with what the components would write now, not the values. If
    // they write a Vec3 and a float, the indices must be 5 and 2; a float first, or a third value,
    // drops the whole stream before any component has read part of it.
    if (!std::ranges::equal(values, WriteStream(), {}, &WireValue::index, &WireValue::index)) {
        return Service<Network>().WarnOnce(fmt::format("stream {}", m_id),
                                           fmt::format("Dropped a stream of the wrong shape for view {}.", m_id));
    }
    StreamReader stream(values, sentAt);
    for (const Ref<NetworkObserved>& component : observed) {
        component->ReadStream(stream);
    }
}

void NetworkView::ReceiveCall(const std::string& name, const Payload& arguments, int sender) const {
    auto& network = Service<Network>();
    const auto answer = m_answers.find(name);
    if (answer == m_answers.end()) {
        // The key holds only the sender, so different unknown names from one player share a single
        // warning.
        network.WarnOnce(fmt::format("unknown call {}", sender),
                         fmt::format("Dropped a call from player {} that view {} does not know.", sender, m_id));
    } else if (answer->second.caller == Caller::Owner && sender != owner()) {
        network.WarnOnce(fmt::format("{} not owner {}", name, sender),
                         fmt::format("Dropped {} from player {}, who does not own view {}.", name, sender, m_id));
    } else {
        // Set only around the invocation, so that caller() names the sender inside the method.
        // When the arguments do not fit, invoke returns false without having run the method.
        m_caller = sender;
        const bool fits = answer->second.invoke(arguments);
        m_caller = 0;
        if (!fits) {
            network.WarnOnce(
                fmt::format("{} shape {}", name, sender),
                fmt::format("Dropped {} from player {}: its arguments have the wrong shape.", name, sender));
        }
    }
}

NetworkView& ViewComponent::view() const {
    if (!m_view) {
        // Looked up at first use and then kept. The component needs a view on its node or above
        // it.
        m_view = FindInParents<NetworkView>();
    }
    return *m_view;
}

}  // namespace engine
