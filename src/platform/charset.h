#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

/// The text of `bytes`, which are in the character set of that name, in UTF-8; nothing when the C library
/// doesn't know the set, when the bytes are not all characters of it, or when the text would be longer than
/// `longest` bytes. The name is passed on as it is, so the caller sees that it names only a set.
std::optional<std::string> CharsetToUtf8(std::string_view bytes, const std::string& charset,
                                         std::size_t longest);

}  // namespace tabrix
