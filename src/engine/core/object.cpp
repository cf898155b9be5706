/*
 * Gives each object a slot in one shared table and a new id, which a Ref compares to learn whether
 * its object still exists. Destruction clears the slot and queues it for reuse; the next object
 * there brings another id, so old Refs stay empty.
 */
#include "engine/core/object.h"

namespace engine {
namespace {

int g_lastInstanceId = 0;
std::size_t g_liveObjects = 0;

/// Never destroyed, so that objects with static storage can still leave.
std::vector<std::uint32_t>& FreeSlots() {
    static auto* const slots = new std::vector<std::uint32_t>;
    return *slots;
}

}  // namespace

constinit Object::Slot* Object::s_slots = nullptr;

Object::Object() : m_instanceId(++g_lastInstanceId) {
    static auto* const table = new std::vector<Slot>;
    if (FreeSlots().empty()) {
        m_slot = static_cast<std::uint32_t>(table->size());
        table->emplace_back();
        // Growing may move the elements, so the pointer is taken afresh.
        s_slots = table->data();
    } else {
        m_slot = FreeSlots().back();
        FreeSlots().pop_back();
    }
    s_slots[m_slot] = {this, m_instanceId};
    ++g_liveObjects;
}

Object::~Object() {
    s_slots[m_slot] = {};
    FreeSlots().push_back(m_slot);
    --g_liveObjects;
}

const std::string& Object::name() const {
    static const std::string none;
    return none;
}

std::size_t LiveObjectCount() {
    return g_liveObjects;
}

}  // namespace engine
