/*
 * Keeps integers and texts in a map in memory and mirrors them to a JSON file. The constructor
 * clears the leftovers of killed runs, then loads the file or moves a damaged one aside. After
 * that, edits touch only the map and set m_changed, which the end of the frame or the destructor
 * turns into a single write. An empty m_file is the shared sign that nothing may be stored, and
 * the failure paths set it so that defaults never replace a file that could not be read or moved.
 */
#include "engine/content/settings.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include "engine/content/value.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A settings file is a few hundred bytes; anything far larger is damaged, and is never read into memory.
constexpr std::uintmax_t kMaxBytes = 1U << 20U;

/// Where a damaged file is kept. An earlier one is kept too, so the next free name is taken.
constexpr int kMaxKept = 99;

// A relative path counts as unset, since it would depend on the folder that the game was started
// from.
fs::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && fs::path(value).is_absolute() ? value : fs::path();
}

/// Writes go through a symbolic link to the file that it names, which keeps the link.
fs::path ThroughLinks(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(file, error)) {
        return file;
    }
    const fs::path target = fs::weakly_canonical(file, error);
    return error ? file : target;
}

bool WriteThroughToDisk(const fs::path& file, const std::string& text) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "w"), &std::fclose);
    // The order matters: fsync sees only what fflush has handed to the system. ReplaceFile renames
    // only when all of this succeeded, so the final name never stands for text that is still on
    // its way to the disk.
    return stream && std::fputs(text.c_str(), stream.get()) >= 0 && std::fflush(stream.get()) == 0 &&
           fsync(fileno(stream.get())) == 0;
}

// Process 4321 writes settings.json.4321.new. IsStaleSuccessor takes this form apart again, so the
// two must change together.
fs::path SuccessorOf(const fs::path& file, pid_t pid) {
    return fmt::format("{}.{}.new", file.string(), pid);
}

bool ReplaceFile(const fs::path& link, const std::string& text) {
    // Resolved first, so that the successor lies beside the real file: rename cannot cross file
    // systems, and a link may lead to another one.
    const fs::path file = ThroughLinks(link);
    // Two games on one machine share the file, but must not share its successor.
    const fs::path successor = SuccessorOf(file, getpid());
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    if (WriteThroughToDisk(successor, text) && std::rename(successor.c_str(), file.c_str()) == 0) {
        return true;
    }
    fs::remove(successor, ignored);
    return false;
}

/// The process that wrote "settings.json.PID.new", if it was killed before it could rename it, is gone.
bool IsStaleSuccessor(const std::string& name, const std::string& prefix) {
    constexpr std::string_view kSuffix = ".new";
    // The size check catches a shared dot: "settings.json.new" starts with "settings.json." and
    // ends with ".new", but its 17 characters are fewer than 14 + 4, so no digits lie between
    // them.
    if (!name.starts_with(prefix) || !name.ends_with(kSuffix) || name.size() <= prefix.size() + kSuffix.size()) {
        return false;
    }
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    // Nine digits give at most 999,999,999, which fits a 32-bit pid_t and keeps std::stol from
    // throwing.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) || digits.size() > 9) {
        return false;
    }
    const auto pid = static_cast<pid_t>(std::stol(digits));
    // Signal 0 delivers nothing and only asks whether the process exists. A live process of
    // another user fails with EPERM, not ESRCH, so its file stays.
    return pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH;
}

void RemoveStaleSuccessors(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".";
    std::error_code error;
    // A folder that does not exist yet sets `error`, and the loop ends before its first step.
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        if (IsStaleSuccessor(entry->path().filename().string(), prefix)) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

/// The first name under which no damaged file is kept yet, or empty when all are taken.
fs::path KeptName(const fs::path& file) {
    // The names run from settings.json.damaged through settings.json.damaged.2 to
    // settings.json.damaged.99.
    for (int copy = 1; copy <= kMaxKept; ++copy) {
        const fs::path kept = file.string() + (copy == 1 ? ".damaged" : fmt::format(".damaged.{}", copy));
        std::error_code error;
        // The status of the name itself is asked for, not of what a link leads to, so a dangling
        // link also counts as taken.
        if (!fs::exists(fs::symlink_status(kept, error))) {
            return kept;
        }
    }
    return {};
}

std::optional<int> WholeNumber(const Value& value) {
    if (!value.isNumber()) {
        return std::nullopt;
    }
    const double number = value.AsNumber();
    // The range is checked before the cast, which is undefined for a double that int cannot hold.
    // 3.0 gives 3, while 1.5 and 3000000000 give nothing.
    if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

bool IsReadable(const fs::path& file) {
    return std::ifstream(file, std::ios::binary).is_open();
}

}  // namespace

fs::path Settings::UserFile() {
    fs::path config = FolderFromEnvironment("XDG_CONFIG_HOME");
    if (config.empty()) {
        const fs::path home = FolderFromEnvironment("HOME");
        if (home.empty()) {
            Log::Warning("Neither XDG_CONFIG_HOME nor HOME names a folder: the settings will not outlast this run.");
            return {};
        }
        config = home / ".config";
    }
    return config / "aerovanta" / "settings.json";
}

Settings::Settings(fs::path file) : m_file(std::move(file)) {
    if (m_file.empty()) {
        return;
    }
    // Done before the file is looked for, so leftovers go even when no settings file exists.
    RemoveStaleSuccessors(ThroughLinks(m_file));
    std::error_code error;
    // With no file there yet, m_file stays set, and the first change creates it.
    if (!fs::is_regular_file(m_file, error)) {
        return;
    }
    if (!IsReadable(m_file)) {
        Log::Warning(
            "{} cannot be read, so it is left as it is: the settings start on their defaults and will not "
            "outlast this run.",
            m_file.string());
        m_file.clear();
        return;
    }
    try {
        if (const std::uintmax_t size = fs::file_size(m_file, error); !error && size > kMaxBytes) {
            // Thrown inside the try, so an oversized file is kept aside just like one that does
            // not parse.
            throw ContentError(fmt::format("{}: larger than a settings file can be", m_file.string()));
        }
        Load();
    } catch (const ContentError& damage) {
        m_values.clear();
        KeepDamaged(damage.what());
    }
}

// A damaged file is never overwritten: if it cannot be moved aside, nothing is stored.
void Settings::KeepDamaged(const std::string& damage) {
    // Renaming the link would move only the link and leave the damaged file where it was.
    const fs::path file = ThroughLinks(m_file);
    const fs::path kept = KeptName(file);
    std::error_code error;
    if (!kept.empty()) {
        fs::rename(file, kept, error);
    }
    if (kept.empty() || error) {
        Log::Warning(
            "{}. The settings start afresh, and will not outlast this run: the old file cannot be moved aside "
            "({}), so it is left as it is.",
            damage, kept.empty() ? "too many damaged files are kept already" : error.message());
        m_file.clear();
        return;
    }
    Log::Warning("{}. The settings start afresh; the old file is now {}.", damage, kept.string());
}

Settings::~Settings() {
    // Catches changes made after the last end of a frame.
    SaveChanges();
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const auto found = m_values.find(key);
    const int* value = found != m_values.end() ? std::get_if<int>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    const std::string* value = found != m_values.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return value != nullptr ? *value : std::string(fallback);
}

void Settings::Delete(const std::string& key) {
    // An earlier change in the same frame stays noted, and erasing an absent key adds none.
    m_changed |= m_values.erase(key) > 0;
}

void Settings::DeleteAll() {
    m_values.clear();
    m_changed = true;
}

void Settings::Run(Stage stage) {
    if (stage == Stage::EndOfFrame) {
        SaveChanges();
    }
}

void Settings::Set(const std::string& key, Stored value) {
    // Storing an equal value every frame thus costs no write. The number 1 and the text "1"
    // differ, as the variant compares its kind first.
    if (const auto found = m_values.find(key); found == m_values.end() || found->second != value) {
        m_values[key] = std::move(value);
        m_changed = true;
    }
}

// A value of another kind than the game stores, such as 1.5, true or null, drops only its own key.
void Settings::Load() {
    const Value document = ParseJson(ReadFile(m_file), m_file.string(), kMaxBytes);
    std::vector<std::string> dropped;
    for (const auto& [key, value] : document.entries()) {
        if (value.isQuoted()) {
            m_values[key] = value.AsText();
        } else if (const std::optional<int> number = WholeNumber(value)) {
            m_values[key] = *number;
        } else {
            // Dropping does not set m_changed, so the key stays in the file until some other
            // change rewrites it.
            dropped.push_back(key);
        }
    }
    if (!dropped.empty()) {
        constexpr std::size_t kNamed = 8;
        const auto named = dropped.begin() + static_cast<std::ptrdiff_t>(std::min(dropped.size(), kNamed));
        Log::Warning("{}: {} of its settings hold neither a whole number nor a text, and are dropped: {}{}",
                     m_file.string(), dropped.size(), fmt::join(dropped.begin(), named, ", "),
                     dropped.size() > kNamed ? ", ..." : "");
    }
}

void Settings::SaveChanges() {
    // The flag is cleared before the outcome is known: after a failed write, the next attempt
    // comes with the next change.
    if (!std::exchange(m_changed, false) || m_file.empty()) {
        return;
    }
    Value document = Value::Map();
    for (const auto& [key, value] : m_values) {
        const int* number = std::get_if<int>(&value);
        // Texts are written quoted and numbers are not, which is how Load tells "12" from 12 on
        // the way back.
        document.Add(key, number != nullptr ? Value::Number(*number) : Value::Text(std::get<std::string>(value)));
    }
    // m_warned is touched only when the write fails, so the warning appears once per run, not once
    // per change.
    if (!ReplaceFile(m_file, WriteJson(document) + "\n") && !std::exchange(m_warned, true)) {
        Log::Warning("The settings cannot be written to {}, and will not outlast this run.", m_file.string());
    }
}

}  // namespace engine
