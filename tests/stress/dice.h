#pragma once

#include <tabrix/tabrix.h>

#include <optional>
#include <random>

namespace tabrix::test {

using namespace Quillmark::Tabrix7::Xlsx::IO;

/// A text argument that owns its characters, or null.
struct Words {
    Words(std::nullptr_t) {}
    Words(const char* given) : text(given) {}
    Words(std::string given) : text(std::move(given)) {}
    operator Text() const { return text ? Text(*text) : Text(); }

    std::optional<std::string> text;
};

/// Arguments that are mostly sound, and now and then at a limit or beyond. A seed gives the same ones with
/// every compiler, so no expression may roll twice in an order that the language leaves open.
class Dice {
public:
    explicit Dice(unsigned seed) : m_random(seed) {}

    int Between(int least, int most) { return least + static_cast<int>(m_random() % (most - least + 1)); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    bool Flag() { return OneIn(2); }
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[Between(1, static_cast<int>(choices.size())) - 1];
    }

    /// From `least` to `most` when it is sound.
    int Int(int least = 0, int most = 10);
    template <class Enumeration>
    Enumeration Enum(int least, int most) {
        return static_cast<Enumeration>(Int(least, most));
    }
    /// An enumeration whose code is in its highest byte.
    template <class Enumeration>
    Enumeration Code(int most) {
        return static_cast<Enumeration>(OneIn(8) ? Int() : Between(0, most) << 24);
    }
    std::int64_t Int64() { return OneOf<std::int64_t>({0, -7, 1234567890123, INT64_MIN, INT64_MAX}); }
    double Real();
    Color Rgb();
    xlColor PaletteColor() { return Enum<xlColor>(0, 65); }
    DateTime Date();
    Value Any();
    XlsxDrawValue Look();
    int Pixels() { return Int(-1, 200); }

    int Row();
    int Column();
    int Count() { return Int(1, 4); }
    /// A few cells, so that filling them is quick.
    Rectangle Area();
    /// Such an area in A1 form.
    std::string Range();

    /// One of the choices when it is sound.
    Words TextLike(std::initializer_list<const char*> choices);
    Words AnyText() {
        return TextLike({"text", " two\nlines ", "'quoted", "山田商事", "**Name", "=1+2", "12"});
    }
    Words Formula();
    Words NumberFormat();
    Words HeaderText();
    Words FontName() { return TextLike({"Arial", "ＭＳ 明朝"}); }
    Words SheetName() {
        return TextLike({"Sheet1", "sheet2", "It's mine", "A1", "R1C1", "集計", "a:b", "1"});
    }

private:
    std::mt19937 m_random;
};

}  // namespace tabrix::test
