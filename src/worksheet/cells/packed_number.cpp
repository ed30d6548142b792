#include "worksheet/cells/packed_number.h"

#include <algorithm>
#include <charconv>

#include "platform/text.h"

namespace tabrix {

std::optional<PackedNumber> PackedNumber::Parse(std::string_view text) {
    constexpr int kMaxDigits = 18;
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative);
    if (text.empty() || !IsDigit(text.front()) || !IsDigit(text.back())) return std::nullopt;
    if (text[0] == '0' && text.size() > 1 && text[1] != '.') return std::nullopt;

    PackedNumber number;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsDigit(text[i]) && ++count <= kMaxDigits) {
            number.digits = number.digits * 10 + (text[i] - '0');
        } else if (text[i] == '.' && number.decimals == 0) {
            number.decimals = static_cast<int>(text.size() - i - 1);
        } else {
            return std::nullopt;
        }
    }
    if (negative && number.digits == 0) return std::nullopt;
    if (negative) number.digits = -number.digits;
    return number;
}

char* PackedNumber::Format(char* out) const {
    if (decimals == 0) return std::to_chars(out, out + kMaxLength, digits).ptr;
    if (digits < 0) *out++ = '-';
    char plain[kMaxLength];
    char* end = std::to_chars(plain, plain + kMaxLength, digits < 0 ? -digits : digits).ptr;
    const auto whole = end - plain - decimals;
    if (whole > 0) {
        out = std::copy_n(plain, whole, out);
        *out++ = '.';
        return std::copy(plain + whole, end, out);
    }
    *out++ = '0';
    *out++ = '.';
    return std::copy(plain, end, std::fill_n(out, -whole, '0'));
}

}  // namespace tabrix
