#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/content/value.h"

namespace engine {

/// Knows every file of the content by its name without folders or extension. Names from anywhere else are only
/// ever looked up here, never joined into a path.
class ContentIndex {
public:
    /// Told by the folder that a file lies in, at any depth. Each has names of its own.
    enum class Shelf { Scenes, Locale, Shaders, Other };

    class File {
    public:
        std::filesystem::path path;

        /// Its path below a folder `resources`, if it lies in one.
        std::optional<std::string> resourcePath;

        std::string name() const { return path.stem().string(); }
        bool isDocument() const { return path.extension() == ".yaml"; }

        /// Parsed on first use, and then kept.
        const Value& document() const;

    private:
        friend class ContentIndex;

        mutable std::optional<Value> m_document;
    };

    using Files = std::map<std::string, File, std::less<>>;

    /// Two files of one name on one shelf are an error. Shaders keep their extension in their name.
    void AddFolder(const std::filesystem::path& folder);

    /// A document that is in no file. It takes the place of a file of the same name that has not been used yet.
    void AddDocument(const std::filesystem::path& path, const std::string& text);

    const Files& files(Shelf shelf) const { return m_shelves[static_cast<std::size_t>(shelf)]; }
    const File* Find(std::string_view name, Shelf shelf = Shelf::Other) const;

    /// Throws when there is no such file.
    const std::filesystem::path& PathOf(std::string_view name) const;

private:
    File& Enter(const std::filesystem::path& relativePath);

    std::array<Files, 4> m_shelves;
};

}  // namespace engine
