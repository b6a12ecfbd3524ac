#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every conversion between numbers, and between numbers and text. None of it depends on the locale.
namespace zavvo {

/// The nearest integer, a half going to the even neighbour. Saturates; NaN gives 0.
int RoundToInt(double value);

/// The integer towards zero. Saturates; NaN gives 0.
int TruncateToInt(double value);

/// Rounds to a number of decimals, a half going to the even neighbour.
float RoundToDecimals(float value, int decimals);

/// At most 7 significant digits; "1.234568E+07" from ten million up and below 0.0001.
std::string FormatFloat(float value);

/// Exactly `decimals` decimals, never "-0.00".
std::string FormatFixed(float value, int decimals);

/// Reads a finite number with optional blanks around it, sign, thousands separators and exponent.
std::optional<float> ParseFloat(std::string_view text);

/// Reads a 32-bit whole number with optional blanks around it and sign.
std::optional<int> ParseInt(std::string_view text);

/// Reads "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

} // namespace zavvo
