#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine::net {

/// Writes a warning the first time that it comes and counts it after that, so that whoever repeats a fault at will
/// cannot flood the log. A count is written when its kind comes again at least `quiet` seconds after its last line,
/// and when the kind is forgotten.
class WarningTally {
public:
    using Write = std::function<void(const std::string&)>;

    explicit WarningTally(Write write, double quiet = 10) : m_write(std::move(write)), m_quiet(quiet) {}
    WarningTally(WarningTally&&) = default;
    WarningTally& operator=(WarningTally&&) = default;
    WarningTally(const WarningTally&) = delete;
    WarningTally& operator=(const WarningTally&) = delete;
    ~WarningTally() { Forget(""); }

    /// `kind` tells repeats apart, and `text` is what is written for the first of them. `now` is in seconds.
    void Warn(const std::string& kind, const std::string& text, double now);

    /// Writes the counts of every kind that starts with `prefix`, and starts afresh on them.
    void Forget(const std::string& prefix);

    /// How many warnings of a kind came, written or not.
    int count(const std::string& kind) const;

private:
    struct Kind {
        std::string text;
        int count = 0;
        int unwritten = 0;
        double writtenAt = 0;
    };

    /// Beyond this many kinds, new ones share one count.
    static constexpr std::size_t kMaxKinds = 4096;

    void WriteCount(const Kind& kind) const;

    Write m_write;
    double m_quiet;
    std::map<std::string, Kind, std::less<>> m_kinds;
};

}  // namespace engine::net
