#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class TypeInfo;

/// Anything that a Ref can hold or a listener can call: nodes, components, assets and services.
/// Objects live on the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Positive, and never given to another object.
    int instanceId() const { return m_instanceId; }

    /// A component answers with its node's name.
    virtual const std::string& name() const;

    /// What content knows of this object's class, if anything.
    virtual const TypeInfo* type() const { return nullptr; }

private:
    friend class RefBase;

    struct Slot {
        Object* object = nullptr;
        int instanceId = -1;
    };

    /// A plain pointer, so that reading a Ref needs no check that the table is there.
    static Slot* s_slots;

    int m_instanceId;
    std::uint32_t m_slot;
};

/// How many objects there are now.
std::size_t LiveObjectCount();

}  // namespace engine
