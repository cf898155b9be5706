#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/binding.h"
#include "engine/core/math.h"

namespace engine {

class Resolver;
class Value;

/// A described field. `self` points at an Object, or at the struct that has the field.
class FieldInfo {
public:
    explicit FieldInfo(std::string_view name) : m_name(name) {}
    virtual ~FieldInfo() = default;

    std::string_view name() const { return m_name; }

    /// With no `self` it only checks that the value could be read.
    virtual void Read(void* self, const Value& value, Resolver& resolver) const = 0;
    virtual void Copy(const void* from, void* to, const CloneMap& map) const = 0;

    /// For animation, a flag, number, vector or colour is one to four channels. Other fields have none.
    virtual int channelCount() const = 0;
    virtual Vec4 GetChannels(const void* self) const = 0;
    virtual void SetChannels(void* self, const Vec4& channels) const = 0;

private:
    std::string_view m_name;
};

/// A described method.
class MethodInfo {
public:
    explicit MethodInfo(std::string_view name) : m_name(name) {}
    virtual ~MethodInfo() = default;

    std::string_view name() const { return m_name; }

    /// A call without arguments, or with those of an event of `eventTypes`. Null when the method takes others.
    virtual std::shared_ptr<const Action> Prepare(std::span<const std::type_index> eventTypes) const = 0;

    /// A call with one authored argument. Null when the method takes no such thing.
    virtual std::shared_ptr<const Action> Prepare(const Value& argument, Resolver& resolver) const = 0;

private:
    std::string_view m_name;
};

/// The hooks that the world calls again and again.
enum class Phase { PhysicsStep, Frame, LateFrame };
inline constexpr std::size_t kPhaseCount = 3;

/// What a class's Describe said, and what can be seen from the class itself.
class TypeInfo {
public:
    const std::type_info* cppType = nullptr;
    std::unique_ptr<Object> (*create)() = nullptr;  ///< Null for an abstract class or a plain struct.
    int executionOrder = 0;
    std::array<bool, kPhaseCount> hooks{};
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<std::unique_ptr<MethodInfo>> methods;

    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    /// The class's name with its namespaces, joined by dots.
    std::string QualifiedName() const;
    std::string ShortName() const;
};

/// Defined in engine/content/type_builder.h.
template <class T>
const TypeInfo& TypeOf();

}  // namespace engine
