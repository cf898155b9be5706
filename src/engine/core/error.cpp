#include "engine/core/error.h"

#include <filesystem>

#define BACKWARD_HAS_DW 1
#include <backward.hpp>
#include <execinfo.h>

namespace engine {

StackTrace::StackTrace() : m_addresses(24) {
    m_addresses.resize(static_cast<std::size_t>(backtrace(m_addresses.data(), static_cast<int>(m_addresses.size()))));
}

std::string StackTrace::Text() const {
    // The resolver keeps the debug information it has read, which is most of its cost.
    static backward::TraceResolver resolver;
    std::string text;
    for (std::size_t i = 1; i < m_addresses.size(); ++i) {
        // A return address already belongs to the next statement.
        const backward::Trace call(static_cast<char*>(m_addresses[i]) - 1, i);
        const backward::ResolvedTrace place = resolver.resolve(call);
        if (place.source.line != 0) {
            text += fmt::format("{} ({}:{})\n",
                                place.source.function.substr(0, place.source.function.find_first_of("<(", 1)),
                                std::filesystem::path(place.source.filename).filename().string(), place.source.line);
        }
    }
    return text;
}

}  // namespace engine
