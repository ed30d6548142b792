/*
 * Folds the fields of a style key into one number for hash tables. KeyHash starts a fresh
 * KeyHasher, streams the key into it and reads the value; the overloads for composite keys pass
 * their fields on to those for plain types, which end in the 64-bit one. A field may be hashed
 * only if equality compares it too, or equal keys could land apart; leaving one out merely costs
 * collisions.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <functional>

#include "model/styles/keys.h"

// Hashes of the style keys, so that a book of many distinct styles finds each in constant time. Keys that
// compare equal hash alike: that is all a hash here has to promise.
namespace tabrix {

class KeyHasher {
public:
    std::size_t Value() const { return m_value; }

    // The old value is mixed into the new one, so the order of fields matters, and the constant
    // makes a leading 0 change the value as well.
    KeyHasher& operator<<(std::uint64_t bits) {
        m_value ^= bits + 0x9E3779B97F4A7C15ULL + (m_value << 6) + (m_value >> 2);
        return *this;
    }
    KeyHasher& operator<<(int value) {
        // Goes through unsigned so that -1 becomes 0xFFFFFFFF, without its sign spread over the
        // upper half.
        return *this << static_cast<std::uint64_t>(static_cast<unsigned>(value));
    }
    KeyHasher& operator<<(bool value) { return *this << std::uint64_t{value}; }
    /// -0 equals 0, so both hash as 0.
    KeyHasher& operator<<(double value) {
        return *this << (value == 0 ? std::uint64_t{0} : std::bit_cast<std::uint64_t>(value));
    }
    KeyHasher& operator<<(const std::optional<int>& value) {
        // The first part tells an empty optional from one that holds 0.
        return *this << value.has_value() << value.value_or(0);
    }
    KeyHasher& operator<<(const std::string& text) {
        // std::hash may give other values in another run of the program, so these hashes aren't
        // fit for storing.
        return *this << std::uint64_t{std::hash<std::string>()(text)};
    }

    KeyHasher& operator<<(const CColorDefine& c) {
        return *this << c.flags << c.indexed << c.automatic << std::uint64_t{c.rgb} << c.theme << c.tint;
    }
    KeyHasher& operator<<(const Gradient& g) {
        *this << g.type << g.left << g.right << g.top << g.bottom << g.degree
              << static_cast<int>(g.stops.size());
        // The count went in before, since the number of stops varies from key to key.
        for (const GradientStop& stop : g.stops) *this << stop.position << stop.color;
        return *this;
    }
    KeyHasher& operator<<(const CFillKey& f) {
        return *this << f.patternType << f.fgColor << f.bgColor << f.gradient << f.imageId << f.texture;
    }
    KeyHasher& operator<<(const CBorderKey& b) {
        *this << b.diagonals;
        for (const CBorderDefine& side : b.sides) *this << side.style << side.color;
        return *this;
    }
    KeyHasher& operator<<(const CFontKey& f) {
        return *this << f.b << f.i << f.strike << f.condense << f.extend << f.outline << f.shadow << f.charset
                     << f.family << f.scheme << f.sz << f.u << f.vertAlign << f.color << f.name;
    }
    KeyHasher& operator<<(const CXFKey& x) {
        // Alignment and protection are hashed here field by field, as no overload takes them; a
        // field added to either needs a place below.
        const CAlignmentKey& a = x.alignment;
        *this << x.numFmtId << x.fontId << x.fillId << x.borderId << x.xfId << x.apply << x.pivotButton
              << x.quotePrefix;
        *this << a.horizontal << a.vertical << a.indent << a.relativeIndent << a.readingOrder
              << a.textRotation << a.justifyLastLine << a.mergeCell << a.shrinkToFit << a.wrapText;
        return *this << x.protection.locked << x.protection.hidden << x.protection.present;
    }

private:
    std::size_t m_value = 0;
};

template <class Key>
struct KeyHash {
    // The hasher starts from 0 on each call, so the result depends on the key alone.
    std::size_t operator()(const Key& key) const { return (KeyHasher() << key).Value(); }
};

}  // namespace tabrix
