/*
 * Finds described members by a linear search on their names, and turns a C++ type into a readable
 * dotted name.
 */
#include "engine/scene/type_info.h"

#include <cstdlib>

#include <cxxabi.h>

namespace engine {
namespace {

template <class Member>
const Member* FindByName(const std::vector<std::unique_ptr<Member>>& members, std::string_view name) {
    for (const auto& member : members) {
        if (member->name() == name) {
            return member.get();
        }
    }
    return nullptr;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindByName(fields, name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindByName(methods, name);
}

std::string TypeInfo::QualifiedName() const {
    // __cxa_demangle returns a malloc'ed buffer, so it has to go back through free, not delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(cppType->name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled.get();
    for (std::size_t colons = name.find("::"); colons != std::string::npos; colons = name.find("::")) {
        name.replace(colons, 2, ".");
    }
    return name;
}

std::string TypeInfo::ShortName() const {
    const std::string name = QualifiedName();
    // For engine.Node this starts after the dot. Without a dot, rfind gives npos, which wraps to 0
    // when 1 is added and keeps the whole name.
    return name.substr(name.rfind('.') + 1);
}

}  // namespace engine
