#pragma once

#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Writes a number. Halves round away from zero.
///
///     ""         at most two decimals    12.5
///     "1", "F1"  one decimal             12.5
///     "N0", "n0" grouped thousands       12,500
///     "P0"       per cent                65 %
///     "D2"       at least two digits     07
///     "+#;-#;0"  one section each for positive, negative and zero, with the whole number in place of # or 0
///
/// Throws on any other format.
std::string FormatNumber(double value, std::string_view format, char groupSeparator = ',');

/// Replaces each "{index}" or "{index:format}" with that value, as in "{0:0}/{1:0}" or "FPS: {0:F0}".
std::string FormatText(std::string_view pattern, std::initializer_list<double> values);

/// Whole minutes and seconds, as in "04:07", or with one digit of minutes at least as in "4:07".
std::string FormatClock(double seconds, int minuteDigits = 2);

/// Upper case for the letters of ASCII; other text stays as it is.
std::string ToUpper(std::string_view text);

/// The whole text read as a number of that type, or nothing when any of it is not part of one.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return number;
}

}  // namespace engine
