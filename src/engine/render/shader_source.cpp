/*
 * Builds a shader's text by pasting in its includes, each found through the content index.
 */
#include "engine/render/shader_source.h"

#include <sstream>

#include "engine/content/content.h"

namespace engine {
namespace {

constexpr int kDeepestInclude = 8;

std::string Expand(std::string_view name, int depth) {
    constexpr std::string_view kInclude = "#include \"";
    // A circle of includes has no end, so nesting deeper than eight counts as one.
    if (depth > kDeepestInclude) {
        Fail("the shader \"{}\" includes itself", name);
    }
    std::string source;
    std::istringstream lines(ReadFile(ShaderFile(name)));
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(kInclude)) {
            const std::string included = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
            source += fmt::format("#line 1\n{}#line {}\n", Expand(included, depth + 1), number + 1);
        } else {
            source += line + '\n';
        }
    }
    return source;
}

}  // namespace

const std::filesystem::path& ShaderFile(std::string_view name) {
    const auto* file = Service<Content>().index().Find(fmt::format("{}.glsl", name), ContentIndex::Shelf::Shaders);
    if (file == nullptr) {
        Fail("there is no shader \"{}\"", name);
    }
    return file->path;
}

std::string ShaderSource(std::string_view name) {
    return Expand(name, 0);
}

}  // namespace engine
