// Selecting cells, and template variables.
#include "api/rectangle.h"
#include "api/state.h"
#include "platform/text.h"

namespace Quillmark::Tabrix7::Xlsx::IO {

DavoVodu& DavoVodu::Cell(Text expression) {
    return Cell(expression, 0, 0);
}

// Text that is not valid UTF-8 is passed to Set as an empty expression, so Set alone decides
// whether the selection is acceptable; when it answers false, InvalidArgument is raised. The
// object is returned in either case, so a chain of calls goes on and a failure shows only in the
// state's error.
DavoVodu& DavoVodu::Cell(Text expression, int dx, int dy) {
    if (!m_state->IsValid()) return *this;
    const std::string_view text = IsUtf8(expression.View()) ? expression.View() : std::string_view();
    m_state->Require(m_state->m_cell.Set(text, dx, dy), xlErrorNo::InvalidArgument);
    return *this;
}

DavoVodu& DavoVodu::CellOff(Text expression, int dx, int dy) {
    return Cell(expression, dx, dy);
}

DavoVodu& DavoVodu::Pos(int x, int y) {
    return Pos(x, y, -1, -1);
}

// An x2 of -1 selects the single cell x1, y1 and ignores y2; a y2 of -1 keeps the range on row y1.
// So (2, 3, 5, -1) selects columns 2 to 5 of row 3, and (2, 3, -1, 7) just the cell 2, 3.
DavoVodu& DavoVodu::Pos(int x1, int y1, int x2, int y2) {
    if (m_state->IsValid()) {
        m_state->m_cell.Set(x2 == -1 ? Area{x1, y1, x1, y1} : Area{x1, y1, x2, y2 == -1 ? y1 : y2});
    }
    return *this;
}

DavoVodu& DavoVodu::PosOff(int x1, int y1, int x2, int y2) {
    return Pos(x1, y1, x2, y2);
}

Size DavoVodu::GetCellPos(Text reference) {
    if (!m_state->IsValidText(reference)) return {-1, -1};
    // A reference that can't be read gives the position of a default CellRef, and no error is
    // raised at this step.
    const CellRef cell = A1toXY(reference.View()).value_or(CellRef{});
    return {cell.column, cell.row};
}

void DavoVodu::GetCurrentPos(int& x, int& y) {
    CXlsxSheetData* sheet = m_state->Sheet();
    const CellRef cell = sheet ? m_state->m_cell.GetCurrentPos(*sheet) : CellRef{};
    x = cell.column;
    y = cell.row;
}

Point DavoVodu::FirstPos() {
    CXlsxSheetData* sheet = m_state->Sheet();
    if (!sheet) return kNowhere;
    const ExpressionPart part = m_state->m_cell.First(*sheet);
    // A selection that begins with a variable has no area of its own, so its place is looked up as
    // the variable's first occurrence, with the errors of that lookup.
    if (!part.variable.empty()) return VarNamePos(part.variable, 0);
    return part.area.InSheet() ? ToPoint(part.area.TopLeft()) : kNowhere;
}

void DavoVodu::set_KeyWord(Text keyword) {
    if (!m_state->IsValidString(keyword, CXlsxVarName::kMaxKeyWord)) return;
    m_state->m_cell.m_keyword = keyword.View();
    // This goes through a static member, so the keyword is not held by this object's selection
    // alone.
    CXlsxVarName::SetKeyWord(keyword.View());
}

void DavoVodu::set_VarInsertMode(xlVarInsertMode mode) {
    CXlsxVarName::SetInsertMode(static_cast<unsigned>(mode));
}

bool DavoVodu::VarCheck(Text name) {
    // A name without an occurrence simply gives false here, whereas VarNamePos raises
    // VariableNotFound for it.
    CXlsxSheetData* sheet = m_state->IsValid() && m_state->IsValidString(name) ? m_state->Sheet() : nullptr;
    return sheet && !sheet->Variables().GetVarIndexPosition(name.View()).empty();
}

Point DavoVodu::VarNamePos(Text name, int occurrence) {
    CXlsxSheetData* sheet = m_state->Sheet();
    if (!sheet || !m_state->IsValidText(name)) return kNowhere;
    const auto found = sheet->Variables().GetVarIndexPosition(name.View());
    // Occurrences count from 0: where two are found, 0 and 1 are accepted, while 2 or a negative
    // number raises VariableNotFound. The check must come before the list is indexed.
    if (!m_state->Require(occurrence >= 0 && occurrence < std::ssize(found), xlErrorNo::VariableNotFound)) {
        return kNowhere;
    }
    return ToPoint(found[occurrence].cell);
}

int DavoVodu::VarNameCount() {
    const CXlsxSheetData* sheet = m_state->Sheet();
    return sheet ? VarNameCount(sheet->GetLocalSheetId()) : 0;
}

int DavoVodu::VarNameCount(int sheetNo) {
    CXlsxSheetData* sheet = m_state->Sheet(sheetNo);
    return sheet ? static_cast<int>(sheet->Variables().GetVarNameDefs().size()) : 0;
}

std::vector<CellPosition> DavoVodu::GetVarNames() {
    const CXlsxSheetData* sheet = m_state->Sheet();
    return sheet ? GetVarNames(sheet->GetLocalSheetId()) : std::vector<CellPosition>();
}

std::vector<CellPosition> DavoVodu::GetVarNames(int sheetNo) {
    std::vector<CellPosition> positions;
    if (CXlsxSheetData* sheet = m_state->Sheet(sheetNo)) {
        for (const CXlsxVarNameDef& occurrence : sheet->Variables().GetVarNameDefs()) {
            positions.push_back({*occurrence.name, occurrence.cell.column, occurrence.cell.row});
        }
    }
    return positions;
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
