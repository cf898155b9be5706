/*
 * Keeps an entry for each kind of warning in a sorted map, and writes either the text itself or a
 * count of the repeats since the last line.
 */
#include "engine/net/warning_tally.h"

#include <fmt/core.h>

namespace engine::net {
namespace {

constexpr const char* kOverflowKind = "\x7F";

}  // namespace

void WarningTally::Warn(const std::string& kind, const std::string& text, double now) {
    // Looked up before operator[] adds the entry, after which every kind would seem known.
    const bool known = m_kinds.contains(kind);
    if (!known && m_kinds.size() >= kMaxKinds) {
        return Warn(kOverflowKind, "more kinds of warning than are kept apart", now);
    }
    Kind& entry = m_kinds[kind];
    ++entry.count;
    if (!known) {
        entry = {.text = text, .count = 1, .writtenAt = now};
        m_write(text);
    } else if (now - entry.writtenAt >= m_quiet) {
        // With a quiet of 10, warnings at 0, 3, 6 and 12 seconds write the text at 0 and "3 more
        // of" it at 12.
        ++entry.unwritten;
        WriteCount(entry);
        entry.unwritten = 0;
        entry.writtenAt = now;
    } else {
        ++entry.unwritten;
    }
}

void WarningTally::Forget(const std::string& prefix) {
    // Keys with the same prefix lie side by side in the sorted map, so the walk ends at the first
    // that differs.
    for (auto kind = m_kinds.lower_bound(prefix); kind != m_kinds.end() && kind->first.starts_with(prefix);) {
        WriteCount(kind->second);
        kind = m_kinds.erase(kind);
    }
}

int WarningTally::count(const std::string& kind) const {
    const auto found = m_kinds.find(kind);
    return found != m_kinds.end() ? found->second.count : 0;
}

void WarningTally::WriteCount(const Kind& kind) const {
    if (kind.unwritten > 0) {
        m_write(fmt::format("{} more of: {}", kind.unwritten, kind.text));
    }
}

}  // namespace engine::net
