/*
 * Files content under short names on four shelves, chosen by folder, and parses a document only
 * when it is first asked for. `AddFolder` and `AddDocument` both go through `Enter`, which picks
 * the shelf and the name and makes the entry if there is none.
 */
#include "engine/content/content_index.h"

namespace engine {

namespace fs = std::filesystem;

const Value& ContentIndex::File::document() const {
    // Parsed once and kept, so later calls return the same object.
    if (!m_document) {
        m_document = LoadYaml(path);
    }
    return *m_document;
}

void ContentIndex::AddFolder(const fs::path& folder) {
    if (!fs::is_directory(folder)) {
        throw ContentError(fmt::format("{}: there is no content here", folder.string()));
    }
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) {
            continue;
        }
        File& file = Enter(entry.path().lexically_relative(folder));
        // A new entry has an empty path, so a filled one means a clash: `a/tree.png` and
        // `b/tree.yaml` are both `tree`.
        if (!file.path.empty()) {
            throw ContentError(fmt::format("{}: has the same name as {}", entry.path().string(), file.path.string()));
        }
        file.path = entry.path();
    }
}

void ContentIndex::AddDocument(const fs::path& path, const std::string& text) {
    // Parsing comes before `Enter`, so text that cannot be parsed leaves the index as it was. An
    // entry of the same name is overwritten, not refused.
    Value document = ParseYaml(text, path.string());
    File& file = Enter(path);
    file.path = path;
    file.m_document = std::move(document);
}

const ContentIndex::File* ContentIndex::Find(std::string_view name, Shelf shelf) const {
    const auto found = files(shelf).find(name);
    return found != files(shelf).end() ? &found->second : nullptr;
}

ContentIndex::File& ContentIndex::Enter(const fs::path& relativePath) {
    // The leading slash lets a top folder match: `scenes/intro.yaml` contains `/scenes/`, but
    // `oldscenes/intro.yaml` does not.
    const std::string path = "/" + relativePath.generic_string();
    const auto within = [&](std::string_view folder) { return path.find(folder) != std::string::npos; };
    const Shelf shelf = within("/scenes/")    ? Shelf::Scenes
                        : within("/locale/")  ? Shelf::Locale
                        : within("/shaders/") ? Shelf::Shaders
                                              : Shelf::Other;
    // Shaders keep their extension, so `blur.vert` and `blur.frag` are separate entries.
    const fs::path name = shelf == Shelf::Shaders ? relativePath.filename() : relativePath.stem();
    File& file = m_shelves[static_cast<std::size_t>(shelf)][name.string()];
    if (constexpr std::string_view kResources = "/resources/"; within(kResources)) {
        // For `ui/resources/icons/ok.png` this gives `icons/ok.png`.
        file.resourcePath = path.substr(path.find(kResources) + kResources.size());
    }
    return file;
}

const std::filesystem::path& ContentIndex::PathOf(std::string_view name) const {
    const File* file = Find(name);
    if (file == nullptr) {
        Fail("there is no file \"{}\"", name);
    }
    return file->path;
}

}  // namespace engine
