#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Quillmark::Tabrix7::Xlsx::IO {

/// A UTF-8 text argument, or null. It borrows the caller's text for the length of one call.
/// A member that is given text that isn't UTF-8 refuses it as an invalid argument.
class Text {
public:
    constexpr Text() = default;
    constexpr Text(std::nullptr_t) {}
    constexpr Text(const char* text) : m_view(text ? text : ""), m_null(text == nullptr) {}
    constexpr Text(std::string_view text) : m_view(text), m_null(false) {}
    Text(const std::string& text) : m_view(text), m_null(false) {}

    constexpr bool IsNull() const { return m_null; }
    /// Empty for null.
    constexpr std::string_view View() const { return m_view; }

private:
    std::string_view m_view;
    bool m_null = true;
};

}  // namespace Quillmark::Tabrix7::Xlsx::IO
