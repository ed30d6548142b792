/*
 * Rolls random arguments, each method building on Between, OneIn, Flag and OneOf, which all draw
 * from one generator. Numbers and texts come mostly from a plain range or list, otherwise from a
 * set of extremes, and the larger values are put together from those. Adding, removing or
 * reordering a draw changes what the same seed gives afterwards.
 */
#include "stress/dice.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "foundation/cell_reference.h"

namespace tabrix::test {

// Stays within the bounds nine times in ten. The extremes include least - 1 and most + 1, so least
// must be above INT_MIN and most below INT_MAX.
int Dice::Int(int least, int most) {
    if (!OneIn(10)) return Between(least, most);
    return OneOf({least - 1, most + 1, -1, -2, 0, 255, 65536, kLastColumn, kLastRow, INT_MIN, INT_MIN + 1,
                  INT_MAX - 1, INT_MAX});
}

double Dice::Real() {
    // Eighths have an exact binary form: a roll of 3 gives 0.375, and 400 gives 50.
    if (!OneIn(5)) return Between(0, 400) / 8.0;
    return OneOf<double>({-1, -0.0, 0.1, 255, 409, 410, 45000.5, 1e15, DBL_TRUE_MIN, DBL_MAX, -DBL_MAX, NAN,
                          INFINITY, -INFINITY});
}

Color Dice::Rgb() {
    const auto byte = [&] { return OneOf<std::uint8_t>({0, 0x80, 0xFF}); };
    return {byte(), byte(), byte(), byte()};
}

DateTime Dice::Date() {
    const int year = OneOf({1, 1899, 1900, 1904, 2024, 9999, Int()});
    // The day is rolled without regard to the month, so 31 February can come up even from sound
    // rolls.
    return {year, Int(1, 12), Int(1, 31), Int(0, 23), Int(0, 59), Int(0, 59), Int(0, 999)};
}

Value Dice::Any() {
    // The whole list is built before one entry is picked, so the rolls in it are spent whichever
    // value comes out.
    return OneOf<Value>({{},
                         nullptr,
                         DBNull(),
                         Flag(),
                         Int(),
                         UINT32_MAX,
                         Int64(),
                         UINT64_MAX,
                         Real(),
                         Date(),
                         AnyText().text.value_or(""),
                         Formula().text.value_or("")});
}

XlsxDrawValue Dice::Look() {
    if (Flag()) return {};
    return {Int(0, 0xFFFFFF),
            Int(0, 20116800),
            Int(0, 8) | Between(0, 5) << 4,
            Int(0, 5),
            Int(0, 5),
            Int(0, 0xFFFFFF),
            FontName().text.value_or(""),
            Int(0, 4000),
            Int(0, 0xFFFFFF),
            Int(0, 3),
            Int(0, 2),
            Int(0, 5),
            Int(0, 7),
            Int(0, 7),
            Flag(),
            Flag()};
}

int Dice::Row() {
    return OneIn(15) ? Between(kLastRow - 3, kLastRow + 1) : Int(0, 12);
}

int Dice::Column() {
    return OneIn(15) ? Between(kLastColumn - 3, kLastColumn + 1) : Int(0, 7);
}

Rectangle Dice::Area() {
    // An offset of -1 puts the far corner before the near one: 5 becomes 4. Values too near the
    // ends of int stay as they are, since adding could overflow.
    const auto near = [&](int at) { return at > INT_MIN && at < INT_MAX - 3 ? at + Between(-1, 3) : at; };
    const int left = Column(), top = Row();
    // The last two fields hold the far column and row, not a size; Range reads them so.
    return {left, top, near(left), near(top)};
}

std::string Dice::Range() {
    const auto name = [](int column, int row) {
        // A rolled -1 becomes 0, and a number past the end becomes the last one, so the range
        // names cells that exist.
        return GetCellStr({std::clamp(column, 0, kLastColumn), std::clamp(row, 0, kLastRow)});
    };
    const Rectangle area = Area();
    return name(area.X, area.Y) + (OneIn(3) ? "" : ':' + name(area.Width, area.Height));
}

// Of 25 texts on average, 20 are choices, one is a run of a single repeated character, and 4 are
// odd ones.
Words Dice::TextLike(std::initializer_list<const char*> choices) {
    if (!OneIn(5)) return OneOf(choices);
    if (OneIn(5))
        return std::string(OneOf({31, 32, 253, 256, 513, 8193, 32767, 32768}), OneOf({'x', '&', '\1'}));
    return OneOf<Words>({nullptr, "", " ", "'", "\"", "<a b=\"&amp;\">]]>", "\r\n\t", "\x01\x1F", "_x000D_",
                         std::string("a\0b", 3), "\uFFFE\uFFFF", "😀", "\xFF", "\xED\xA0\x80", "%s%n"});
}

Words Dice::Formula() {
    if (Flag())
        return "=SUM(" + std::string(OneOf({"", "", "Sheet1!", "'It''s mine'!", "Sheet1:Sheet2!"})) +
               Range() + ')';
    return TextLike({"$A$1+B$2*$C3", "=SUM(A:B,2:3)", "=XFD1048576", "=\"A1\"&[1]Sheet1!A1",
                     "=Table1[Column1]", "=#REF!+1", "=((", "='open!A1", "==1", "=", "1"});
}

Words Dice::NumberFormat() {
    return TextLike({"General", "G/標準", "#,##0.00;[赤]-0;\"-\";@", "yyyy/m/d h:mm:ss.000", "[h]:mm",
                     "ggge年", "# ?/?", "0.0E+00", "[DBNum1]0", "0%*-", "[>1", "\"open"});
}

Words Dice::HeaderText() {
    return TextLike(
        {"Title", "&P / &N", "&\"Arial,太字\"&12&KFF0000&B&A&F", "&L&D&C&T&R&P+2147483647", "&", "&\"open"});
}

}  // namespace tabrix::test
