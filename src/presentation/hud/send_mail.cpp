/*
 * Builds a mailto link from an address and two translated, percent-encoded terms, and has the
 * application open it.
 */
#include "presentation/hud/send_mail.h"

#include <fmt/format.h>

#include "engine/content/locale.h"
#include "engine/scene/application.h"

namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

/// The text of a term, percent-encoded.
std::string Escaped(std::string_view term) {
    std::string escaped;
    for (const char c : engine::Service<engine::Locale>().Translate(term)) {
        // A space becomes %20 and an ampersand %26, which therefore cannot begin another field of
        // the link. The cast keeps the byte within 0 to 255, so two hex digits are enough.
        escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace

void SendMail::Describe(engine::TypeBuilder<SendMail>& type) {
    type.Field("address", &SendMail::address).Method("SendEmail", &SendMail::SendEmail);
}

void SendMail::SendEmail() {
    engine::Service<engine::Application>().OpenUrl(fmt::format(
        "mailto:{}?subject={}&body={}", address, Escaped("testing-report"), Escaped("testing-report-mail-body")));
}
