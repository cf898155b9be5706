#pragma once

#include <filesystem>
#include <map>
#include <variant>

#include "engine/scene/system.h"

namespace engine {

/// Integers and texts by key that survive a restart. Changes reach the file at the end of their frame, by way of a
/// new file that then takes the old one's place, so that a kill never leaves half of one.
class Settings final : public System {
public:
    /// Under $XDG_CONFIG_HOME/aerovanta, or ~/.config/aerovanta. Empty, with a warning, when neither is set.
    static std::filesystem::path UserFile();

    /// With an empty path nothing is read or written. A damaged file is kept under another name, beside any kept
    /// before; one that cannot be read, or moved aside, is left alone and nothing is stored. A symbolic link is kept,
    /// and written through. Successors that killed runs left behind are cleared.
    explicit Settings(std::filesystem::path file);
    ~Settings() override;

    bool Has(std::string_view key) const { return m_values.contains(key); }

    /// A key that holds the other kind of value gives the fallback too.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void Delete(const std::string& key);
    void DeleteAll();

    void Run(Stage stage) override;

private:
    using Stored = std::variant<int, std::string>;

    void Set(const std::string& key, Stored value);
    void Load();
    void KeepDamaged(const std::string& damage);
    void SaveChanges();

    std::filesystem::path m_file;
    std::map<std::string, Stored, std::less<>> m_values;
    bool m_changed = false;
    bool m_warned = false;
};

}  // namespace engine
