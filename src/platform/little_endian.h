#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/error.h"

// The fields of binary formats. The engine holds bytes as char; the public API holds them as uint8_t.
namespace tabrix {

inline std::string_view AsChars(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline std::span<const std::uint8_t> AsBytes(std::string_view bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

template <std::integral T>
std::string LittleEndian(T value) {
    std::string bytes(sizeof(T), '\0');
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<char>(value >> 8 * i);
    return bytes;
}

/// Reads fields one after another, and fails rather than leave the bytes that it was given.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes, std::uint64_t offset = 0) : m_rest(bytes) { Take(offset); }

    std::string_view Rest() const { return m_rest; }

    std::string_view Take(std::uint64_t count) {
        if (count > m_rest.size()) Fail("The data ends too early");
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    template <std::integral T>
    T Read() {
        std::uint64_t value = 0;
        const std::string_view bytes = Take(sizeof(T));
        for (std::size_t i = sizeof(T); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return static_cast<T>(value);
    }

private:
    std::string_view m_rest;
};

template <std::integral T>
T ReadAt(std::string_view bytes, std::uint64_t offset) {
    return ByteReader(bytes, offset).Read<T>();
}

/// Both conversions wipe the UTF-16 text that they work on, so they serve for passwords too.
std::string ToUtf16Le(std::string_view text);
std::string FromUtf16Le(std::string_view bytes);

}  // namespace tabrix
