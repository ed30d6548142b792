// Column widths and row heights.
#include <cmath>

#include "api/output_array.h"
#include "api/state.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

constexpr int kDefault = CXlsxSheetData::kDefault;
constexpr double kNoHeight = -1;

/// A stored width includes the cell's padding, of which a column under one character has its share.
constexpr double kPadding = 0.625;

double ToStoredWidth(double characters) {
    return characters >= 1 ? characters + kPadding : characters * (1 + kPadding);
}

double ToCharacters(double stored) {
    const double characters = stored >= 1 + kPadding ? stored - kPadding : stored / (1 + kPadding);
    return std::round(characters * 100) / 100;
}

/// A file may state any number.
int Truncate(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

/// Calls `act(area)` for a part of the selection. Whole rows and columns count, and a variable stands for
/// its first cell.
template <class Act>
xlErrorNo ActOnPart(CXlsxSheetData& sheet, const ExpressionPart& part, const Act& act) {
    Area area = part.area;
    if (!part.variable.empty()) {
        const auto occurrences = sheet.Variables().GetVarIndexPosition(part.variable);
        if (occurrences.empty()) return xlErrorNo::VariableNotFound;
        area = Area::Of(part.Locate(occurrences.front()));
    }
    return area.TopLeft() == CellRef{} ? xlErrorNo::OutsideSheet : act(area);
}

/// Whole rows have the column -1 and whole columns the row -1, which is how they come to set a default.
void SetSize(DavoVoduState& state, Axis axis, double size) {
    const auto sheet = state.EditSheet();
    const bool rows = axis == Axis::Rows;
    if (!sheet || !state.Require(std::isfinite(size) && (!rows || size >= 0), xlErrorNo::InvalidArgument)) {
        return;
    }
    const auto setArea = [&](const Area& area) {
        for (int at = rows ? area.top : area.left; at <= (rows ? area.bottom : area.right); ++at) {
            if (!(rows ? sheet->SetRowHeight(at, size) : sheet->SetColWidth(at, size))) {
                return xlErrorNo::WriteFailed;
            }
        }
        return xlErrorNo::None;
    };
    // Each part is resolved before any is written, so that all are or none. Only the default size needs
    // more than the sheet has.
    const bool hasDefaults = sheet->Worksheet().m_pSheetFormatPr != nullptr;
    const auto canSet = [&](const Area& area) {
        const bool isDefault = (rows ? area.top : area.left) == CXlsxSheetData::kDefault;
        return isDefault && !hasDefaults ? xlErrorNo::WriteFailed : xlErrorNo::None;
    };
    const auto forEachPart = [&](const auto& act) {
        return state.m_cell.ForEachPart(
            *sheet, [&](const ExpressionPart& part) { return ActOnPart(*sheet, part, act); });
    };
    xlErrorNo error = forEachPart(canSet);
    if (error == xlErrorNo::None) error = forEachPart(setArea);
    state.SetError(error);
}

std::optional<CellRef> FirstSelected(DavoVoduState& state) {
    CXlsxSheetData* sheet = state.Sheet();
    if (!sheet) return std::nullopt;
    std::optional<CellRef> first;
    const xlErrorNo error = ActOnPart(*sheet, state.m_cell.First(*sheet), [&](const Area& area) {
        first = area.TopLeft();
        return xlErrorNo::None;
    });
    state.Require(first.has_value(), error);
    return first;
}

}  // namespace

void DavoVodu::set_ColWidth(double width) {
    SetSize(*m_state, Axis::Columns, ToStoredWidth(width));
}

void DavoVodu::set_RowHeight(double height) {
    SetSize(*m_state, Axis::Rows, height);
}

double DavoVodu::get_ColWidth() {
    const auto cell = FirstSelected(*m_state);
    return cell ? GetColWidth(cell->column) : 0;
}

double DavoVodu::get_RowHeight() {
    const auto cell = FirstSelected(*m_state);
    return cell ? GetRowHeight(cell->row) : 0;
}

double DavoVodu::GetColWidth(int column) {
    return m_state->Sheet() ? ToCharacters(m_state->m_pBookInfo->EffectiveColWidth(column)) : 0;
}

double DavoVodu::GetRowHeight(int row) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    return sheet ? sheet->EffectiveRowHeight(row).value_or(kNoHeight) : 0;
}

void DavoVodu::GetColWidthEx(std::span<int> widths, int count) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    if (!sheet) return;
    const double fallback = sheet->GetColWidth(kDefault).value_or(GetDefColWidth() / 256.0);
    int column = 0;
    for (int& width : Fillable(widths, count)) {
        width = Truncate(sheet->GetColWidth(column++).value_or(fallback) * 256);
    }
}

void DavoVodu::GetRowHeightEx(std::span<int> heights, int count) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    if (!sheet) return;
    const double fallback = sheet->GetRowHeight(kDefault, true).value_or(kNoHeight);
    int row = 0;
    for (int& height : Fillable(heights, count)) {
        height = Truncate(sheet->GetRowHeight(row++).value_or(fallback) * 100);
    }
}

int DavoVodu::GetDefColWidth() {
    return m_state->IsValid() ? m_state->m_pBookInfo->GetDefColWidth() : tagBOOKINFO().GetDefColWidth();
}

int DavoVodu::GetDefCharWidth() {
    return m_state->IsValid() ? m_state->m_pBookInfo->GetDefCharWidth() : tagBOOKINFO().GetDefCharWidth();
}

void DavoVodu::SetDefaultWidth() {
    if (m_state->IsValid()) m_state->m_pBookInfo->SetDefaultWidth();
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
