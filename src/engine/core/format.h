#pragma once

#include <initializer_list>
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

}  // namespace engine
