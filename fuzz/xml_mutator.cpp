// Nearly every change of bytes leaves a part ill-formed, and the reader stops at the door. So most changes
// here keep the markup: they replace a value, or drop or repeat an attribute or an element.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

// Supplied by libFuzzer. It changes the bytes in place and gives their new size, at most
// `maxSize`.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Values at or just past a limit, such as the 16384 columns and 1048576 rows of a sheet and the
// ends of the integer types, and texts that are special to some reader: a reversed range, a lone
// surrogate in escaped form, a path that climbs.
constexpr std::string_view kEdgeValues[] = {
    "",           "0",           "1",          "2",       "-1",           "true",
    "255",        "16384",       "16385",      "65536",   "1048576",      "1048577",
    "2147483647", "-2147483648", "4294967295", "1e308",   "-1e308",       "9223372036854775807",
    "1e-320",     "NaN",         "INF",        "A1",      "XFD1048576",   "-9223372036854775808",
    "A:XFD",      "1:1048576",   "C3:A1",      "#REF!",   "**Name",       "A1:XFD1048576",
    "rId1",       "/",           "../..",      "_xD800_", "workbook.xml", "/xl/worksheets/sheet1.xml"};

// A search that finds nothing gives the default, no bytes at 0. Deleting that changes nothing,
// while a text put in its place goes to the start. A span holds only until the next `Replace`.
struct Span {
    std::size_t at = 0;
    std::size_t size = 0;
};

class Mutator {
public:
    Mutator(std::string_view text, unsigned seed) : m_text(text), m_random(seed) {}

    const std::string& Text() const { return m_text; }

    void Mutate() {
        switch (Below(10)) {
            case 0: return Replace(Element(), "");
            case 1: return Replace(Attribute(), "");
            // Two separate picks: a copy of one element lands before another. `Repeat` picks once,
            // so there the copy stands beside its original.
            case 2: return Replace(Before(Element()), Copy(Element()));
            case 3: return Replace(Before(Attribute()), Copy(Attribute()));
            case 4: return Replace(Value(), Copy(Value()));
            case 5: return Repeat(Element());
            case 6:
            case 7: return MutateBytes(Value());
            default: return Replace(Value(), kEdgeValues[Below(std::size(kEdgeValues))]);
        }
    }

private:
    // The limit must not be 0.
    std::size_t Below(std::size_t limit) { return m_random() % limit; }
    // Searches from a random place to the end without starting over, so it can miss a piece that
    // stands earlier. The added 1 keeps the limit above 0 for an empty text.
    std::size_t FindSomewhere(std::string_view piece) { return m_text.find(piece, Below(m_text.size() + 1)); }
    std::string Copy(Span span) const { return m_text.substr(span.at, span.size); }
    void Replace(Span span, std::string_view text) { m_text.replace(span.at, span.size, text); }
    void Repeat(Span span) { Replace(Before(span), Copy(span)); }
    static Span Before(Span span) { return {span.at, 0}; }
    static Span Between(std::size_t start, std::size_t end) {
        return start == kNone || end == kNone ? Span{} : Span{start, end - start};
    }

    void MutateBytes(Span span) {
        constexpr std::size_t kRoomToGrow = 32;
        // The fuzzer's function works in place, so the buffer needs its spare bytes beforehand;
        // `resize` then cuts it to what was used.
        std::string bytes = Copy(span) + std::string(kRoomToGrow, ' ');
        bytes.resize(
            LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), span.size, bytes.size()));
        // These characters could end the value early or leave the markup ill-formed.
        std::erase_if(bytes, [](char c) { return c < ' ' || c == '<' || c == '&' || c == '"'; });
        Replace(span, bytes);
    }

    /// Of an attribute, or the text before an end tag.
    Span Value() {
        const bool isText = Below(4) == 0;
        const std::size_t found = FindSomewhere(isText ? "</" : "=\"");
        if (found == kNone) return {};
        // In `<v>12</v>` the end tag is at 5 and the ">" before it at 2, which gives the two bytes
        // from 3 on. Without a ">" npos + 1 wraps to 0, the start of the text.
        return isText ? Between(m_text.rfind('>', found) + 1, found)
                      : Between(found + 2, m_text.find('"', found + 2));
    }

    Span Attribute() {
        const std::size_t equals = FindSomewhere("=\"");
        const std::size_t close = equals == kNone ? kNone : m_text.find('"', equals + 2);
        // The blank before the name is included, so that a repeated attribute stays separated from
        // its neighbour. In `<c r="B2">` the span is the 7 bytes from 2 to 8.
        return close == kNone ? Span{} : Between(m_text.rfind(' ', equals), close + 1);
    }

    // Finds the matching end tag by counting depth: in `<a><b/></a>` it goes 1, 1, 0, and the span
    // is the whole. A pick that hits an end tag reaches -1 and gives nothing.
    Span Element() {
        const std::size_t start = FindSomewhere("<");
        int depth = 0;
        for (std::size_t at = start; at != kNone; at = m_text.find('<', at + 1)) {
            const std::size_t end = m_text.find('>', at);
            if (end == kNone) break;
            // Both neighbours exist, since `end` lies behind `at`.
            if (m_text[end - 1] != '/') depth += m_text[at + 1] == '/' ? -1 : 1;
            if (depth <= 0) return depth == 0 ? Between(start, end + 1) : Span{};
        }
        return {};
    }

    std::string m_text;
    std::minstd_rand m_random;
};

}  // namespace

// libFuzzer calls this in place of its own mutation. The same bytes and seed give the same markup
// changes, as the seed also feeds the generator.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    if (seed % 16 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    Mutator mutator({reinterpret_cast<const char*>(data), size}, seed);
    // Makes 1 to 7 changes: a seed of 10 starts at 3 and makes 4.
    for (unsigned count = seed % 7; count < 7; ++count) mutator.Mutate();
    // The text may have outgrown the buffer; `copy` cuts it at `maxSize` and gives the number of
    // bytes written.
    return mutator.Text().copy(reinterpret_cast<char*>(data), maxSize);
}
