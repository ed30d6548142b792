#pragma once

#include <tabrix/export.h>

#include <cstdint>
#include <stdexcept>

namespace Quillmark::Tabrix7::Xlsx::IO {

/// A failure inside the engine. Misuse and bad input never raise it: they set an error number.
/// Running out of memory raises `std::bad_alloc` instead.
class TABRIX_API XlsxException : public std::runtime_error {
public:
    static constexpr std::uint32_t kFail = 0x80004005;
    static constexpr std::uint32_t kInvalidArgument = 0x80070057;

    XlsxException(std::uint32_t result, const char* what) : std::runtime_error(what), m_result(result) {}

    /// The result code: one of the constants above.
    std::uint32_t get_HResult() const noexcept { return m_result; }

private:
    std::uint32_t m_result;
};

}  // namespace Quillmark::Tabrix7::Xlsx::IO
