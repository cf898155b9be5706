/*
 * Turns numbers into display text. FormatText cuts a pattern into literal text and placeholders
 * and hands each value to FormatNumber, which picks a helper by the shape of the format. Those
 * helpers all round through Fixed, so halves behave alike in every format. A format or pattern
 * that fits no case throws an Error.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/error.h"

namespace engine {
namespace {

// Empty text gives nothing as well, which is how "F" without digits and "{}" without an index come
// to be refused.
std::optional<int> SmallNumber(std::string_view digits) {
    const std::optional<int> number = ParseWhole<int>(digits);
    return number && *number >= 0 && *number <= 15 ? number : std::nullopt;
}

// Rounds before fmt sees the number, since fmt alone would write 2.5 with no decimals as 2, not 3.
std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string Plain(double value) {
    std::string text = Fixed(value, 2);
    // Two decimals guarantee a point, so the trimming cannot reach the whole digits: "100.00"
    // becomes "100." and then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

std::string Grouped(std::string text, char separator) {
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works leftwards from the point, or from the end without one, so an insertion never shifts
    // the places still to come. The sign is not counted as a digit: "-1234567.5" becomes
    // "-1,234,567.5", and "-123" stays whole.
    for (std::size_t end = std::min(text.find('.'), text.size()); end > firstDigit + 3; end -= 3) {
        text.insert(end - 3, 1, separator);
    }
    return text;
}

std::string Sectioned(double value, std::string_view sections) {
    // The rounded value picks the section, so 0.4 is written by the zero section and not as "+0".
    const double whole = std::round(value);
    for (int skip = whole > 0 ? 0 : (whole < 0 ? 1 : 2); skip > 0; --skip) {
        sections.remove_prefix(sections.find(';') + 1);
    }
    std::string text(sections.substr(0, sections.find(';')));
    // The section brings its own sign, hence the absolute value: with "+#;-#;0", -3.2 takes "-#"
    // and gives "-3". A section without a placeholder is written as it stands.
    if (const std::size_t place = text.find_first_of("#0"); place != std::string::npos) {
        text.replace(place, 1, Fixed(std::abs(whole), 0));
    }
    return text;
}

}  // namespace

std::string FormatNumber(double value, std::string_view format, char groupSeparator) {
    if (format.empty()) {
        return Plain(value);
    }
    if (std::count(format.begin(), format.end(), ';') == 2) {
        return Sectioned(value, format);
    }
    if (const std::optional<int> decimals = SmallNumber(format)) {
        return Fixed(value, *decimals);
    }
    // The empty format has returned above, so there is a first character to skip here.
    if (const std::optional<int> digits = SmallNumber(format.substr(1))) {
        switch (format.front()) {
            case 'F':
                return Fixed(value, *digits);
            case 'N':
            case 'n':
                return Grouped(Fixed(value, *digits), groupSeparator);
            case 'P':
                return Fixed(value * 100, *digits) + " %";
            case 'D':
                // The limit of -0.5 matches the rounding, so -0.4 gets no minus sign. The sign
                // stands outside the padded width: -7 with "D2" is "-07".
                return fmt::format("{}{:0>{}}", value <= -0.5 ? "-" : "", Fixed(std::abs(value), 0), *digits);
            default:
                break;
        }
    }
    Fail("\"{}\" is not a number format.", format);
}

std::string FormatText(std::string_view pattern, std::initializer_list<double> values) {
    std::string text;
    std::string_view rest = pattern;
    for (std::size_t open = rest.find('{'); open != std::string_view::npos; open = rest.find('{')) {
        const std::size_t close = rest.find('}', open);
        const std::string_view placeholder = rest.substr(open + 1, close - open - 1);
        const std::size_t colon = placeholder.find(':');
        const std::optional<int> index = SmallNumber(placeholder.substr(0, colon));
        // A missing brace is caught only here; until then substr just cuts the overlong length to
        // the text that is left.
        if (close == std::string_view::npos || !index || *index >= std::ssize(values)) {
            Fail("\"{}\" is not a pattern for {} values.", pattern, values.size());
        }
        text += rest.substr(0, open);
        text += FormatNumber(std::data(values)[*index],
                             colon == std::string_view::npos ? std::string_view() : placeholder.substr(colon + 1));
        rest.remove_prefix(close + 1);
    }
    return text += rest;
}

std::string FormatClock(double seconds, int minuteDigits) {
    // The upper limit keeps the cast within int. Negative times show as zero and fractions are
    // dropped, so 59.9 gives "00:59".
    const auto whole = static_cast<int>(std::clamp(seconds, 0.0, 1e9));
    return fmt::format("{:0{}}:{:02}", whole / 60, minuteDigits, whole % 60);
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper) {
        // Compares plain ranges instead of asking the locale, which leaves the bytes of multi-byte
        // UTF-8 letters untouched.
        if (letter >= 'a' && letter <= 'z') {
            letter = static_cast<char>(letter - 'a' + 'A');
        }
    }
    return upper;
}

}  // namespace engine
