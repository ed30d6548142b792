#include "api/cell_expression.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/book_engine.h"
#include "foundation/number_text.h"
#include "foundation/sheet_name.h"
#include "platform/text.h"

namespace tabrix {
namespace {

/// The text without the blanks at either end.
std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

/// The area of a reference, which may name the sheet, as "Sheet1!B3" or "'My sheet'!B3" do, when that is
/// this one. Nothing for a text that is no reference, or names another sheet. Blanks around the reference
/// belong to the list that holds it, as after the comma of "A1, 'My sheet'!B3", and not to the sheet's name.
std::optional<Area> ReadReference(std::string_view text, const CXlsxSheetData& sheet) {
    text = TrimBlanks(text);
    const auto prefixed = SplitSheetPrefix(text);
    if (!prefixed) return ReadArea(text);
    if (sheet.Book().FindSheetByName(prefixed->sheet) != &sheet) return std::nullopt;
    return ReadArea(prefixed->rest);
}

/// A defined name, the sheet's own before the book's, the first whose first area lies on this sheet. It
/// stands for all its areas, as a list of them would; a name that is more than a list of areas, or reaches
/// onto other sheets, can't be selected whole, and gives a part with no area.
std::optional<ExpressionPart> FindNamedPart(std::string_view name, CXlsxSheetData& sheet, int index) {
    CXlsxBookData& book = sheet.Book();
    for (const int scope : {sheet.GetLocalSheetId(), kGlobalName}) {
        CT_definedName* found = book.FindDefinedName({name, scope});
        if (!found) continue;
        const CFormulaCtrl& tokens = found->AnalyseFormula(book);
        // The text of tokens that a shift has changed is rebuilt here, and they describe it again.
        const std::string& formula = found->Formula();
        const auto first = tokens.GetFirstAddress();
        if (!first || first->sheetId != sheet.SheetId()) continue;
        const auto area =
            tokens.ListsOnlyAreas(formula, sheet.SheetId()) ? tokens.GetAreaAddress(index) : std::nullopt;
        if (!area) return ExpressionPart{};
        ExpressionPart part{area->area};
        part.areaCount = tokens.GetAreaCount();
        return part;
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

/// A whole number, with blanks around it and perhaps a sign, all the text.
std::optional<int> ReadOffset(std::string_view text) {
    text = TrimBlanks(text);
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The offset of suffixes "_[dx:dy]" that make up all of `suffixes`; one after another, they add up.
/// Nothing for anything else.
std::optional<Offset> ReadSuffixes(std::string_view suffixes) {
    std::int64_t dx = 0, dy = 0;
    do {
        const std::size_t colon = suffixes.find(':');
        const std::size_t close = suffixes.find(']');
        if (!suffixes.starts_with("_[") || colon > close || close == std::string_view::npos) {
            return std::nullopt;
        }
        const auto x = ReadOffset(suffixes.substr(2, colon - 2));
        const auto y = ReadOffset(suffixes.substr(colon + 1, close - colon - 1));
        if (!x || !y) return std::nullopt;
        dx += *x;
        dy += *y;
        suffixes.remove_prefix(close + 1);
    } while (!suffixes.empty());
    const auto fits = [](std::int64_t n) { return n >= INT32_MIN && n <= INT32_MAX; };
    if (!fits(dx) || !fits(dy)) return std::nullopt;
    return Offset{static_cast<int>(dx), static_cast<int>(dy)};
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
    m_badSuffix = false;
}

/// A single suffix, as Cell puts at the end of a list, moves every part of it. Where more parts have one,
/// each is meant for its own part.
void CellExpression::StrToOff() {
    int suffixed = 0;
    std::optional<Offset> first;
    m_badSuffix = false;
    for (std::size_t begin = 0; begin <= m_text.size();) {
        const std::size_t comma = std::min(m_text.find(',', begin), m_text.size());
        const std::string_view part = std::string_view(m_text).substr(begin, comma - begin);
        if (const std::size_t open = part.find("_["); open != std::string_view::npos) {
            ++suffixed;
            const auto offset = ReadSuffixes(part.substr(open));
            m_badSuffix = m_badSuffix || !offset;
            if (!first) first = offset;
        }
        begin = comma + 1;
    }
    m_ownOffsets = suffixed > 1;
    m_offset = m_ownOffsets ? Offset{} : first.value_or(Offset{});
}

/// A part ends where its suffix begins.
ExpressionPart CellExpression::StrToPos(std::string_view text, CXlsxSheetData& sheet, int index) const {
    if (m_badSuffix) return {};
    const std::size_t open = text.find("_[");
    const Offset offset = !m_ownOffsets ? m_offset
                          : open == std::string_view::npos
                              ? Offset{}
                              : ReadSuffixes(text.substr(open)).value_or(Offset{});
    text = text.substr(0, open);
    if (text.starts_with(m_keyword)) return {Area{}, text, offset};
    const auto area = ReadReference(text, sheet);
    // "Tax" or "AB" reads as a column, but is no cell, so a name of that spelling comes first.
    if (!area || !area->TopLeft().InSheet()) {
        if (auto named = FindNamedPart(text, sheet, index)) {
            named->area = Moved(named->area, offset);
            named->offset = offset;
            return *named;
        }
    }
    return {Moved(area.value_or(Area{}), offset), {}, offset};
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
