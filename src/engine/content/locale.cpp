/*
 * Gathers the terms of the locale documents into one table and looks them up. Reading a Term
 * checks it against that table, so the Locale service must exist before content that names one is
 * read.
 */
#include "engine/content/locale.h"

#include "engine/content/plain_values.h"
#include "engine/core/log.h"

namespace engine {

void ReadPlain(const Value& value, Term& out) {
    out.key = Read<std::string>(value);
    if (!out.key.empty() && !Service<Locale>().Has(out.key)) {
        value.Fail("the locale has no term \"{}\"", out.key);
    }
}

Locale::Locale(const ContentIndex& index) {
    for (const auto& [name, file] : index.files(ContentIndex::Shelf::Locale)) {
        for (const auto& [term, text] : file.document().entries()) {
            if (!m_texts.emplace(term, text.AsText()).second) {
                text.Fail("another file already has the term \"{}\"", term);
            }
        }
    }
}

const std::string& Locale::Translate(std::string_view term) {
    if (const auto found = m_texts.find(term); found != m_texts.end()) {
        return found->second;
    }
    // The map owns the returned text, so the reference outlives the caller's view, and isNew
    // limits the warning to the first lookup.
    const auto [unknown, isNew] = m_unknown.emplace(term, term);
    if (isNew && !term.empty()) {
        Log::Warning("The locale has no term \"{}\".", term);
    }
    return unknown->second;
}

}  // namespace engine
