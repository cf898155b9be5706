#pragma once

#include <map>

#include "engine/content/content_index.h"
#include "engine/scene/system.h"

namespace engine {

/// A field that holds a term of the locale, or none. Content that names an unknown one is refused.
struct Term {
    std::string key;
};

void ReadPlain(const Value& value, Term& out);

/// The localisation table: every `term: text` of the files in the locale folder.
class Locale final : public System {
public:
    explicit Locale(const ContentIndex& index);

    bool Has(std::string_view term) const { return m_texts.contains(term); }

    /// An unknown term stands for itself, with a warning the first time.
    const std::string& Translate(std::string_view term);

private:
    std::map<std::string, std::string, std::less<>> m_texts;
    std::map<std::string, std::string, std::less<>> m_unknown;
};

}  // namespace engine
