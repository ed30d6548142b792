#include "api/cell_expression.h"

#include <algorithm>

#include "engine/book_engine.h"
#include "foundation/number_text.h"
#include "platform/text.h"

namespace tabrix {
namespace {

/// Reads A1 text leniently: in any case, and passing over blanks, "$" and other punctuation after its first
/// letter or digit. A missing column or row is -1. Nothing for text that can only be a name.
std::optional<Area> ScanA1(std::string_view text) {
    constexpr int kBeyond = 2 * kLastRow;
    CellRef corners[2] = {{0, 0}, {0, 0}};
    CellRef* corner = corners;
    bool begun = false;
    for (const unsigned char c : text) {
        if (IsLetter(c)) {
            corner->column = std::min(corner->column * 26 + ToUpperAscii(c) - 'A' + 1, kBeyond);
        } else if (IsDigit(c)) {
            corner->row = std::min(corner->row * 10 + c - '0', kBeyond);
        } else if (c == ' ') {
            continue;
        } else if (!begun || c == '_' || c == '\\' || c >= 0x80) {
            return std::nullopt;
        } else if (c == ':') {
            *(corner = corners + 1) = {0, 0};
        }
        begun = true;
    }
    if (!begun || corners[0].column > kLastColumn + 1 || corners[0].row > kLastRow + 1) return std::nullopt;
    return Area{corners[0].column - 1, corners[0].row - 1, corners[1].column - 1, corners[1].row - 1};
}

/// The first area of a defined name, local before global, when it lies on this sheet.
std::optional<Area> FindNamedArea(std::string_view name, CXlsxSheetData& sheet) {
    CXlsxBookData& book = sheet.Book();
    for (const int scope : {sheet.GetLocalSheetId(), kGlobalName}) {
        CT_definedName* found = book.FindDefinedName({name, scope});
        const auto address = found ? found->GetArea(book) : std::nullopt;
        if (address && address->sheetId == sheet.SheetId()) return address->area;
    }
    return std::nullopt;
}

/// Orders and moves one axis of an area; false when it leaves the sheet. An axis that is missing stays so.
bool MoveAxis(int& first, int& last, std::int64_t offset, int limit) {
    if (first < 0 || last < 0) last = first;
    if (first < 0) return true;
    if (first > last) std::swap(first, last);
    if (first + offset < 0 || last + offset > limit) return false;
    first += static_cast<int>(offset);
    last += static_cast<int>(offset);
    return true;
}

}  // namespace

bool CellExpression::Set(std::string_view text, int dx, int dy) {
    Set(Area{});
    std::size_t length = Utf16Length(text);
    if (length + 32 > kMaxLength && (dx != 0 || dy != 0)) length += FormatBstr("_[%d:%d]", dx, dy).size();
    if (text.empty() || length > kMaxLength) return false;
    m_text = text;
    m_dx = dx;
    m_dy = dy;
    StrToOff();
    return true;
}

void CellExpression::Set(const Area& area) {
    m_text.clear();
    m_area = area.InSheet() ? area.Normalized() : Area{};
    m_dx = m_dy = 0;
}

/// Takes a suffix "_[dx:dy]" out of the text.
void CellExpression::StrToOff() {
    const std::size_t open = m_text.find("_[");
    if (open == std::string::npos) return;
    const std::size_t colon = m_text.find(':', open);
    const std::size_t close = m_text.find(']', open);
    const std::string_view text = m_text;
    m_dx = colon < close ? ToInt(text.substr(open + 2)) : 0;
    m_dy = colon < close && close != std::string::npos ? ToInt(text.substr(colon + 1)) : 0;
    m_text.erase(open, close == std::string::npos ? close : close + 1 - open);
}

Area CellExpression::Moved(Area area) const {
    const bool inside =
        MoveAxis(area.left, area.right, m_dx, kLastColumn) && MoveAxis(area.top, area.bottom, m_dy, kLastRow);
    return inside ? area : Area{};
}

ExpressionPart CellExpression::StrToPos(std::string_view text, CXlsxSheetData& sheet) const {
    if (text.starts_with(m_keyword)) return {Area{}, text};
    const auto scanned = ScanA1(text);
    // "Tax" or "Q1a" can be scanned, but it is no cell, so a name of that spelling comes first.
    const auto strict = scanned ? A1toXY(text) : std::nullopt;
    const auto named = strict && strict->InSheet() ? std::nullopt : FindNamedArea(text, sheet);
    return {Moved(named.value_or(scanned.value_or(Area{})))};
}

ExpressionPart CellExpression::First(CXlsxSheetData& sheet) const {
    if (m_text.empty()) return {m_area};
    return StrToPos(std::string_view(m_text).substr(0, m_text.find(',')), sheet);
}

CellRef CellExpression::Locate(const CXlsxVarNameDef& occurrence) const {
    return Moved(Area::Of(occurrence.cell)).TopLeft();
}

xlErrorNo CellExpression::Check(std::span<const CXlsxVarNameDef> occurrences) const {
    if (occurrences.empty()) return xlErrorNo::VariableNotFound;
    const auto fits = [&](const CXlsxVarNameDef& occurrence) {
        return occurrence.textBody || Locate(occurrence).InSheet();
    };
    return std::ranges::all_of(occurrences, fits) ? xlErrorNo::None : xlErrorNo::OutsideSheet;
}

Area CellExpression::GetCellScope(CXlsxSheetData& sheet) const {
    const ExpressionPart part = First(sheet);
    if (part.variable.empty()) return part.area;
    const auto occurrences = sheet.Variables().GetVarIndexPosition(part.variable);
    return occurrences.empty() ? Area{} : Area::Of(Locate(occurrences.front()));
}

CellRef CellExpression::GetCurrentPos(CXlsxSheetData& sheet) const {
    return GetCellScope(sheet).TopLeft();
}

}  // namespace tabrix
