#include <yaml-cpp/yaml.h>

#include "engine/content/value.h"

namespace engine {
namespace {

/// Turns the library's tree into ours. An alias is copied wherever it is used, so the limits also end its cycles.
class Converter {
public:
    explicit Converter(const std::string& name) : m_file(std::make_shared<const std::string>(name)) {}

    /// `line` stands in for a value that was left out, which has no place of its own.
    Value Convert(const YAML::Node& node, int line, int depth) {
        const Value::Place place{m_file, node.IsNull() ? line : node.Mark().line + 1};
        if (node.IsScalar()) {
            return Value::Scalar(node.Scalar(), node.Tag() == "!", place);
        }
        if (node.IsNull()) {
            return {Value::Kind::Null, place};
        }
        Value value(node.IsMap() ? Value::Kind::Map : Value::Kind::List, place);
        m_values += node.size();
        if (depth > kMaxDepth || m_values > kMaxValues) {
            value.Fail("nested too deeply, too large, or an alias that holds itself");
        }
        for (const auto& child : node) {
            if (node.IsMap()) {
                const int keyLine = child.first.Mark().line + 1;
                std::string key = Convert(child.first, keyLine, depth + 1).AsText();
                value.Add(std::move(key), Convert(child.second, keyLine, depth + 1));
            } else {
                value.Add(Convert(child, place.line, depth + 1));
            }
        }
        return value;
    }

private:
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxValues = 200'000;

    std::shared_ptr<const std::string> m_file;
    std::size_t m_values = 0;
};

}  // namespace

Value ParseYaml(const std::string& text, const std::string& name) {
    try {
        return Converter(name).Convert(YAML::Load(text), 1, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", name, error.mark.line + 1, error.msg));
    }
}

Value LoadYaml(const std::filesystem::path& file) {
    return ParseYaml(ReadFile(file), file.string());
}

}  // namespace engine
