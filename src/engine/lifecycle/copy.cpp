// Makes a new sheet, loaded from a copy of another's part, independent of that other.
#include <algorithm>

#include "drawing/drawing.h"
#include "engine/book_engine.h"
#include "engine/lifecycle/comment_ids.h"
#include "foundation/number_text.h"
#include "model/formula/formula_reader.h"
#include "platform/text.h"

namespace tabrix {
namespace {

/// Leaves room for two numbers in the 255 characters of a name.
constexpr std::size_t kLongestTableStem = 230;
/// The hidden names through which the newer kinds of chart refer to their cells.
constexpr std::string_view kChartNamePrefix = "_xlchart.";

bool IsOneAreaOf(CT_definedName& name, const CXlsxSheetData& sheet) {
    const std::vector<CFormulaArea> references = ReadReferences(name.Formula(), &sheet.Book());
    return references.size() == 1 && references[0].IsAddress() &&
           references[0].m_sheetId == sheet.SheetId() && references[0].m_length == name.Formula().size();
}

/// The sheet's own names, and then the global names of its areas.
std::vector<CT_definedName*> NamesOf(const CXlsxSheetData& sheet) {
    std::vector<CT_definedName*> names;
    const CT_definedNames* all = sheet.Book().Workbook().m_pDefinedNames;
    if (!all) return names;
    std::ranges::copy_if(all->m_items, std::back_inserter(names), [&](CT_definedName* name) {
        const int scope = name->LocalSheetId();
        return scope == sheet.GetLocalSheetId() || (scope == kGlobalName && IsOneAreaOf(*name, sheet));
    });
    std::stable_partition(names.begin(), names.end(),
                          [](auto* name) { return name->LocalSheetId() != kGlobalName; });
    return names;
}

/// The cells of a pivot table stay in the copy as plain ones.
void ForgetPivotTables(CT_worksheet& worksheet) {
    for (CT_conditionalFormatting* format : worksheet.m_conditionalFormats) format->RemoveAttribute("pivot");
    if (!worksheet.m_pSheetViews) return;
    for (CT_sheetView* view : worksheet.m_pSheetViews->m_items) {
        view->RemoveItems([](CXlsxBase& child) { return child.Name() == "pivotSelection"; });
    }
}

}  // namespace

void CXlsxSheetData::FinishCopy(CXlsxSheetData& source, const std::vector<CXmlsEntry*>& newParts) {
    SetTabSelected(false);
    // Macros know a sheet by this name, so no two may have it.
    if (CXlsxBase* properties = m_worksheet->FindChild("sheetPr")) properties->RemoveAttribute("codeName");
    SheetData().NoteFormulasChanged();
    CopyVariables(source);
    ForgetPivotTables(*m_worksheet);
    DeleteSlicers();
    RenewCommentIds(*m_relationships);

    ReferenceChange change(m_book);
    change.CopySheet(source.m_sheetId, m_sheetId);
    RenameTables(change);
    CopyNames(source, change);
    ChangeReferences(change);
    for (CXmlsEntry* part : newParts) m_book.m_referringParts.Patch(*part, change);
}

void CXlsxSheetData::CopyVariables(CXlsxSheetData& source) {
    std::unordered_map<const CT_txBody*, CT_txBody*> textBodies;
    for (int i = 0; i < std::min(GetDrawCount(), source.GetDrawCount()); ++i) {
        textBodies.emplace(source.GetDrawValue(i)->liveText, GetDrawValue(i)->liveText);
    }
    m_variables.Copy(source.m_variables, textBodies);
}

void CXlsxSheetData::RenameTables(ReferenceChange& change) {
    for (const SheetTable& table : ReadTables()) {
        CT_table& root = *table.root;
        const std::string id = iToBstr(m_book.GetNextTableId());
        // Formulas use the display name, and only that one has to be fit for them.
        const bool fit = !root.m_tableName.empty() && !HasAnyChar(root.m_tableName, " -");
        const std::string_view stem =
            Utf16Prefix(fit ? root.m_tableName : root.m_displayName, kLongestTableStem);
        const std::string name = m_book.MakeTableName(std::string(stem) + '_' + id + '_');
        for (const std::string& old : root.Names()) change.ReplaceName(old, name);
        root.m_tableName = root.m_displayName = name;
        root.SetAttribute("id", id);
        root.SetElementData(*table.part);
        m_book.Tables().Enter(root, m_sheetId);
    }
}

void CXlsxSheetData::CopyNames(const CXlsxSheetData& source, ReferenceChange& change) {
    for (CT_definedName* name : NamesOf(source)) {
        const std::string formula =
            change.Apply(ReferenceKind::Formula, name->Formula()).value_or(name->Formula());
        if (name->m_name.starts_with(kChartNamePrefix)) {
            // A chart would go on reading the global name, so it is given the cells themselves.
            change.ReplaceName(name->m_name, formula);
        } else if (m_book.SearchDefinedNameNo({name->m_name, m_position}) < 0) {
            CT_definedName* copy = m_book.FindDefinedName({name->m_name, m_position, formula});
            if (!copy) continue;
            copy->CopyFrom(*name);
            copy->SetLocalSheetId(m_position);
            copy->SetFormula(formula);
        }
    }
}

}  // namespace tabrix
