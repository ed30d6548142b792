/*
 * Converts text of a named character set to UTF-8 with iconv. A Converter owns the handle for the
 * length of one call, and the loop in CharsetToUtf8 repeats the conversion with a larger buffer
 * until the input and the closing shift sequence fit, or `longest` is reached.
 */
#include "platform/charset.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <new>

namespace tabrix {
namespace {

class Converter {
public:
    explicit Converter(const std::string& charset) : m_handle(iconv_open("UTF-8", charset.c_str())) {
        // Lack of memory throws. After any other failure the object tests false, and CharsetToUtf8
        // returns nothing.
        if (!*this && errno == ENOMEM) throw std::bad_alloc();
    }
    ~Converter() {
        if (*this) iconv_close(m_handle);
    }
    // A copy would close the same handle a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    /// iconv_open gives (iconv_t)-1 when it fails.
    explicit operator bool() const { return std::bit_cast<std::intptr_t>(m_handle) != -1; }
    iconv_t Handle() const { return m_handle; }

private:
    iconv_t m_handle;
};

constexpr std::size_t kFailed = static_cast<std::size_t>(-1);

}  // namespace

std::optional<std::string> CharsetToUtf8(std::string_view bytes, const std::string& charset,
                                         std::size_t longest) {
    const Converter converter(charset);
    if (!converter) return std::nullopt;
    // A first guess that spares most regrowth: 100 bytes of input start with room for 166.
    std::string text(std::min(longest, bytes.size() + bytes.size() / 2 + 16), '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::size_t written = 0;
    // The input, and then the return of a set with shift states to its first state.
    for (bool ending = false;;) {
        // Worked out anew in each round, since resize may move the text. The input pointer stays
        // where iconv left it, so nothing is converted twice.
        char* out = text.data() + written;
        std::size_t outLeft = text.size() - written;
        const std::size_t result = ending ? iconv(converter.Handle(), nullptr, nullptr, &out, &outLeft)
                                          : iconv(converter.Handle(), &in, &inLeft, &out, &outLeft);
        written = out - text.data();
        if (result != kFailed) {
            if (ending) break;
            ending = true;
        } else if (errno != E2BIG || text.size() == longest) {
            return std::nullopt;  // bytes that are no character, or that end within one
        } else {
            text.resize(std::min(longest, 2 * text.size()));
        }
    }
    text.resize(written);
    return text;
}

}  // namespace tabrix
