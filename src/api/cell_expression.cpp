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

/// The offset of a suffix "_[dx:dy]" at the start of `suffix`. Without ":" it is (0, 0); without "]" only
/// dx is taken.
Offset OffsetOf(std::string_view suffix) {
    const std::size_t colon = suffix.find(':');
    const std::size_t close = suffix.find(']');
    if (colon >= close) return {};
    return {ToInt(suffix.substr(2)), close == std::string_view::npos ? 0 : ToInt(suffix.substr(colon + 1))};
}

Area Moved(Area area, Offset offset) {
    const bool inside = MoveAxis(area.left, area.right, offset.dx, kLastColumn) &&
                        MoveAxis(area.top, area.bottom, offset.dy, kLastRow);
    return inside ? area : Area{};
}

}  // namespace

CellRef ExpressionPart::Locate(const CXlsxVarNameDef& occurrence) const {
    return Moved(Area::Of(occurrence.cell), offset).TopLeft();
}

bool CellExpression::Set(std::string_view text, int dx, int dy) {
    Set(Area{});
    if (text.empty() || Utf16Length(text) > kMaxLength) return false;
    m_text = text;
    if (dx != 0 || dy != 0) m_text += FormatBstr("_[%d:%d]", dx, dy);
    if (Utf16Length(m_text) > kMaxLength) {
        m_text.clear();
        return false;
    }
    StrToOff();
    return true;
}

void CellExpression::Set(const Area& area) {
    m_text.clear();
    m_area = area.InSheet() ? area.Normalized() : Area{};
    m_ownOffsets = false;
    m_offset = {};
}

/// A single suffix, as Cell puts at the end of a list, moves every part of it. Where more parts have one,
/// each is meant for its own part.
void CellExpression::StrToOff() {
    int suffixed = 0;
    for (std::size_t begin = 0; begin <= m_text.size();) {
        const std::size_t comma = std::min(m_text.find(',', begin), m_text.size());
        if (std::string_view(m_text).substr(begin, comma - begin).find("_[") != std::string_view::npos) {
            ++suffixed;
        }
        begin = comma + 1;
    }
    m_ownOffsets = suffixed > 1;
    const std::size_t open = m_text.find("_[");
    m_offset = m_ownOffsets || open == std::string::npos ? Offset{}
                                                         : OffsetOf(std::string_view(m_text).substr(open));
}

/// A part ends where its suffix begins.
ExpressionPart CellExpression::StrToPos(std::string_view text, CXlsxSheetData& sheet) const {
    const std::size_t open = text.find("_[");
    const Offset offset = !m_ownOffsets                    ? m_offset
                          : open == std::string_view::npos ? Offset{}
                                                           : OffsetOf(text.substr(open));
    text = text.substr(0, open);
    if (text.starts_with(m_keyword)) return {Area{}, text, offset};
    const auto scanned = ScanA1(text);
    // "Tax" or "Q1a" can be scanned, but it is no cell, so a name of that spelling comes first.
    const auto strict = scanned ? A1toXY(text) : std::nullopt;
    const auto named = strict && strict->InSheet() ? std::nullopt : FindNamedArea(text, sheet);
    return {Moved(named.value_or(scanned.value_or(Area{})), offset), {}, offset};
}

ExpressionPart CellExpression::First(CXlsxSheetData& sheet) const {
    if (m_text.empty()) return {m_area};
    return StrToPos(std::string_view(m_text).substr(0, m_text.find(',')), sheet);
}

xlErrorNo CellExpression::Check(const ExpressionPart& part, CXlsxSheetData& sheet) {
    if (part.variable.empty()) return part.area.InSheet() ? xlErrorNo::None : xlErrorNo::OutsideSheet;
    const auto occurrences = sheet.Variables().GetVarIndexPosition(part.variable);
    if (occurrences.empty()) return xlErrorNo::VariableNotFound;
    const auto fits = [&](const CXlsxVarNameDef& occurrence) {
        return occurrence.textBody || part.Locate(occurrence).InSheet();
    };
    return std::ranges::all_of(occurrences, fits) ? xlErrorNo::None : xlErrorNo::OutsideSheet;
}

Area CellExpression::GetCellScope(CXlsxSheetData& sheet) const {
    const ExpressionPart part = First(sheet);
    if (part.variable.empty()) return part.area;
    const auto occurrences = sheet.Variables().GetVarIndexPosition(part.variable);
    return occurrences.empty() ? Area{} : Area::Of(part.Locate(occurrences.front()));
}

CellRef CellExpression::GetCurrentPos(CXlsxSheetData& sheet) const {
    return GetCellScope(sheet).TopLeft();
}

}  // namespace tabrix
