#include "engine/content/settings.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <unistd.h>

#include "engine/content/value.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && fs::path(value).is_absolute() ? value : fs::path();
}

bool WriteThroughToDisk(const fs::path& file, const std::string& text) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "w"), &std::fclose);
    return stream && std::fputs(text.c_str(), stream.get()) >= 0 && std::fflush(stream.get()) == 0 &&
           fsync(fileno(stream.get())) == 0;
}

bool ReplaceFile(const fs::path& file, const std::string& text) {
    // Two games on one machine share the file, but must not share its successor.
    const fs::path successor = fmt::format("{}.{}.new", file.string(), getpid());
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    if (WriteThroughToDisk(successor, text) && std::rename(successor.c_str(), file.c_str()) == 0) {
        return true;
    }
    fs::remove(successor, ignored);
    return false;
}

}  // namespace

fs::path Settings::UserFile() {
    const fs::path config = FolderFromEnvironment("XDG_CONFIG_HOME");
    return (config.empty() ? FolderFromEnvironment("HOME") / ".config" : config) / "aerovanta" / "settings.json";
}

Settings::Settings(fs::path file) : m_file(std::move(file)) {
    std::error_code ignored;
    if (!fs::is_regular_file(m_file, ignored)) {
        return;
    }
    try {
        Load();
    } catch (const ContentError& error) {
        m_values.clear();
        const fs::path kept = m_file.string() + ".damaged";
        fs::rename(m_file, kept, ignored);
        Log::Warning("{}. The settings start afresh; the old file is now {}.", error.what(), kept.string());
    }
}

Settings::~Settings() {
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
    if (const auto found = m_values.find(key); found == m_values.end() || found->second != value) {
        m_values[key] = std::move(value);
        m_changed = true;
    }
}

void Settings::Load() {
    const Value document = ParseJson(ReadFile(m_file), m_file.string());
    for (const auto& [key, value] : document.entries()) {
        m_values[key] = value.isQuoted() ? Stored(value.AsText()) : Stored(value.AsInt());
    }
}

void Settings::SaveChanges() {
    if (!std::exchange(m_changed, false) || m_file.empty()) {
        return;
    }
    Value document = Value::Map();
    for (const auto& [key, value] : m_values) {
        const int* number = std::get_if<int>(&value);
        document.Add(key, number != nullptr ? Value::Number(*number) : Value::Text(std::get<std::string>(value)));
    }
    if (!ReplaceFile(m_file, WriteJson(document) + "\n") && !std::exchange(m_warned, true)) {
        Log::Warning("The settings cannot be written to {}, and will not outlast this run.", m_file.string());
    }
}

}  // namespace engine
