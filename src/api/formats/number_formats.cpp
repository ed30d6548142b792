/*
 * Sets the number format of the selected cells and reads back a cell's format code and the kind of
 * value it shows. A new code is translated from its Japanese words to the English ones, checked
 * for length and then applied to each selected area through SetAttr. Reading goes from the cell's
 * shown style to its format code, which also decides whether a number counts as a date or time.
 */
#include <algorithm>

#include "api/formats/set_attr.h"
#include "foundation/text_limits.h"
#include "platform/text.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

constexpr std::string_view kGeneral = "General";
constexpr std::string_view kJapaneseGeneral = "G/標準";

// The first entry that begins the remaining code wins. "[色" has no closing bracket, so the number
// after it is kept: "[色12]" becomes "[Color12]".
constexpr std::pair<std::string_view, std::string_view> kJapaneseWords[] = {
    {"[赤色]", "[Red]"},    {"[赤]", "[Red]"},     {"[青色]", "[Blue]"},
    {"[青]", "[Blue]"},     {"[緑色]", "[Green]"}, {"[緑]", "[Green]"},
    {"[黄色]", "[Yellow]"}, {"[黄]", "[Yellow]"},  {"[白色]", "[White]"},
    {"[白]", "[White]"},    {"[黒色]", "[Black]"}, {"[黒]", "[Black]"},
    {"[水色]", "[Cyan]"},   {"[水]", "[Cyan]"},    {"[紫色]", "[Magenta]"},
    {"[紫]", "[Magenta]"},  {"[色", "[Color"},     {kJapaneseGeneral, kGeneral},
    {"g/標準", kGeneral},
};

enum DataType { kNoNumber = 0, kInteger = 1, kReal = 2, kDateOrTime = 3 };

/// The bytes that stand as they are at the beginning of a code: a quoted text, an escape, or just one.
std::size_t LiteralLength(std::string_view code) {
    // A quote that is never closed takes the rest of the code: find gives npos and min cuts it to
    // the last index. In "kg"0 the closing quote is at index 3, so the length is 4.
    if (code.front() == '"') return std::min(code.find('"', 1), code.size() - 1) + 1;
    return HasAnyChar(code.substr(0, 1), "\\_*") ? std::min<std::size_t>(2, code.size()) : 1;
}

/// The code as a file holds it; empty for the Japanese name of General, which needs none.
std::string InEnglish(std::string_view code) {
    if (EqualsNoCase(code, kJapaneseGeneral)) return {};
    std::string english;
    while (!code.empty()) {
        const auto* word =
            std::ranges::find_if(kJapaneseWords, [&](auto& pair) { return code.starts_with(pair.first); });
        const bool isWord = word != std::end(kJapaneseWords);
        // Quoted and escaped text is stepped over whole, so a colour word inside quotes isn't
        // translated.
        const std::size_t length = isWord ? word->first.size() : LiteralLength(code);
        english += isWord ? word->second : code.substr(0, length);
        code.remove_prefix(length);
    }
    return english;
}

bool HasDateLetter(std::string_view code) {
    int depth = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '[') {
            ++depth;
        } else if (code[i] == ']') {
            // A stray ']' must not take depth below zero, or the letters after it would be
            // skipped.
            depth = std::max(depth - 1, 0);
        } else if (depth == 0 && HasAnyChar(code.substr(i, 1), "GYMDHSgymdhs")) {
            // LibreOffice lists General as a code, for every plain number.
            const std::string_view rest = code.substr(i);
            if (!StartsWithNoCase(rest, kGeneral) && !rest.starts_with(kJapaneseGeneral)) return true;
        }
    }
    return false;
}

std::string_view CodeOfCell(const CT_c& cell, const CT_styleSheet& styles) {
    return styles.GetFormatCode(KeyOf(styles.GetXf(cell.ShownStyle())).numFmtId);
}

}  // namespace

void DavoVodu::set_Format(Text code) {
    if (!m_state->IsValid() || !m_state->IsValidString(code, kMaxFormatCodeLength)) return;
    const CNumFmtKey format{.code = InEnglish(code.View())};
    // Translation can lengthen a code, "[赤]" from 3 units to 5, so the limit is checked again.
    SetAttr(*m_state, Utf16Length(format.code) <= kMaxFormatCodeLength,
            [&](CXlsxSheetData& sheet, const Area& area) { return sheet.SetNumFmt(area, &format); });
}

std::string DavoVodu::GetFormat(int col, int row) {
    const CT_c* cell = m_state->CellAt({col, row});
    return std::string(cell ? CodeOfCell(*cell, m_state->Book()->Styles()) : "");
}

std::string DavoVodu::GetFormat(int numFmtId) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    return std::string(sheet ? sheet->Book().Styles().GetFormatCode(numFmtId) : "");
}

int DavoVodu::GetDataType(int col, int row) {
    const CT_c* cell = m_state->CellAt({col, row});
    if (!cell) return kNoNumber;
    const CXlsxBookData& book = *m_state->Book();
    cell->GetCellValue(m_state->m_value, book);
    const CXlsxCellValueType type = m_state->m_value.type;
    if (type != CXlsxCellValueType::Int32 && type != CXlsxCellValueType::Double) return kNoNumber;
    if (m_state->m_value.IsUnreadableNumber()) return kNoNumber;
    // Comes before the integer test, because a date without a time can be a whole number.
    if (HasDateLetter(CodeOfCell(*cell, book.Styles()))) return kDateOrTime;
    return type == CXlsxCellValueType::Int32 ? kInteger : kReal;
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
