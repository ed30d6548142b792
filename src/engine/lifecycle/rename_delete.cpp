// Renaming and deleting sheets, and having all that refers to them follow.
#include <algorithm>

#include "drawing/drawing.h"
#include "engine/book_engine.h"
#include "engine/lifecycle/related_parts.h"
#include "foundation/sheet_name.h"
#include "foundation/text_codec.h"
#include "platform/text.h"

namespace tabrix {

void CXlsxSheetData::ChangeReferences(const ReferenceChange& change) {
    SheetData().ForEachCell(kWholeSheet, [&](CT_row& row, const CT_c& cell) {
        if (cell.Formula() && change.ApplyToFormula(*cell.Formula())) row.SetModify();
    });
    change.ApplyToTree(*m_worksheet);
    change.ApplyToLinks(*m_relationships);
    if (m_drawing && m_drawing->Root()) {
        change.ApplyToTree(*m_drawing->Root());
        change.ApplyToLinks(m_drawing->Relationships());
    }
}

void CXlsxBookData::ChangeReferences(const ReferenceChange& change) {
    ForEachWorksheet([&](CXlsxSheetData& sheet) { sheet.ChangeReferences(change); });
    // Formulas in the copy buffer follow too, so that a later paste doesn't bring in references to
    // the old state.
    for (const CXlsxClipData::Cell& cell : m_clip.cells) {
        if (CT_f* formula = cell.content.Formula()) change.ApplyToFormula(*formula);
    }
    m_referringParts.PatchAll(change);
    if (m_custom.root) change.ApplyToTree(*m_custom.root);
    if (!m_workbook.m_pDefinedNames) return;
    for (CT_definedName* name : m_workbook.m_pDefinedNames->m_items) change.ApplyToFormula(*name);
}

bool CXlsxSheetData::SetSheetName(std::string_view name) {
    return m_book.RenameSheet(*this, name);
}

bool CXlsxBookData::RenameSheet(CXlsxSheetData& sheet, std::string_view newName) {
    if (CheckSheetName(newName) == SheetNameForm::Invalid) return false;
    // A name in use is refused, unless it is exactly the present name of this sheet: then there is
    // nothing to do and the result is true.
    if (FindSheetByName(newName)) return newName == sheet.GetSheetName();

    ReferenceChange change(*this);
    change.RenameSheet(sheet.SheetId(), newName);
    ChangeReferences(change);
    // The old key is made from the present name, so it has to go before the attribute is changed.
    m_sheetsByName.erase(FoldCaseAndWidth(sheet.GetSheetName()));
    m_sheetsByName.emplace(FoldCaseAndWidth(newName), &sheet);
    sheet.m_element.SetAttribute("name", ConvertCtrlChars(newName, CtrlChars::Encode));
    return true;
}

bool CXlsxBookData::DeleteSheet(int first, int count) {
    // The count is compared with what is left after `first`, so no sum can overflow: of 5 sheets,
    // from position 3 on, a count of 2 passes and 3 doesn't. A count of 0 is accepted and deletes
    // no sheet.
    if (first < 0 || count < 0 || count > GetSheetCount() - first) return false;
    const auto begin = m_sheets.begin() + first;
    const auto isVisible = [](const auto& sheet) { return sheet->IsVisible(); };
    const auto visible = std::count_if(begin, begin + count, isVisible);
    // At least one visible sheet has to stay. With two visible sheets and a hidden one, deleting
    // both visible ones is refused, deleting the hidden one is not.
    if (visible > 0 && visible == std::ranges::count_if(m_sheets, isVisible)) return false;

    std::vector<CXmlsEntry*> parts;
    // Backwards, so that removing a sheet doesn't move those still to be deleted. References,
    // relationships and part are dealt with while the sheet still exists, as RemoveSheet destroys
    // it.
    for (int position = first + count - 1; position >= first; --position) {
        CXlsxSheetData& sheet = *m_sheets[position];
        LoseReferences(sheet);
        if (sheet.HasWorksheet()) sheet.SaveRelationships();
        if (CXmlsEntry* part = FindSheetPart(sheet)) parts.push_back(part);
        RemoveSheet(position);
    }
    DeleteParts(parts);
    ActivateVisibleSheet();
    return true;
}

void CXlsxBookData::LoseReferences(const CXlsxSheetData& sheet) {
    std::vector<int> tabOrder;
    for (const auto& other : m_sheets) tabOrder.push_back(other->SheetId());
    ReferenceChange change(*this);
    change.DeleteSheet(sheet.SheetId(), std::move(tabOrder));
    if (sheet.HasWorksheet()) {
        // Lost tables go into the same change as the sheet, so one pass over the book deals with
        // both.
        for (const SheetTable& table : sheet.ReadTables()) LoseTable(*table.root, change);
    }
    ChangeReferences(change);
    if (sheet.StatesSheetId()) DisconnectSlicers(sheet.SheetId());
}

void CXlsxBookData::RemoveSheet(int position) {
    // Keeps the sheet alive to the end of the method, which still needs its address and its
    // element. The relationship id is read from that element, so the relationship goes before the
    // element does.
    const std::unique_ptr<CXlsxSheetData> sheet = std::move(m_sheets[position]);
    m_sheets.erase(m_sheets.begin() + position);
    RenumberSheets(position);
    const auto isSheet = [&](const auto& entry) { return entry.second == sheet.get(); };
    std::erase_if(m_sheetsByName, isSheet);
    std::erase_if(m_sheetsById, isSheet);

    m_relationships->DeleteItem(m_relationships->FindById(sheet->m_element.RelationshipId()));
    m_workbook.m_pSheets->DeleteItem(&sheet->m_element);
    if (m_workbook.m_pDefinedNames) m_workbook.m_pDefinedNames->OnSheetDeleted(position);
    MoveTabs(position, -1);
}

void CXlsxSheetData::SaveRelationships() {
    SeparateDrawing();
    m_relationships->Save();
    if (m_drawing) m_drawing->Relationships().Save();
}

// Takes `parts` as candidates only: one that something still refers to stays, so the caller must
// have removed its own relationships to them first. The lists of the remaining sheets and of the
// book are saved here because FindUnusedParts reads them from the package.
void CXlsxBookData::DeleteParts(const std::vector<CXmlsEntry*>& parts) {
    std::vector<CXmlsEntry*> inUse = BookParts();
    ForEachWorksheet([&](CXlsxSheetData& sheet) {
        sheet.SaveRelationships();
        inUse.push_back(&sheet.Part());
        if (sheet.Drawing()) inUse.push_back(&sheet.Drawing()->Part());
    });
    m_relationships->Save();
    const std::unordered_set<const CXmlsEntry*> held(inUse.begin(), inUse.end());
    for (const CXmlsEntry* part : FindUnusedParts(m_package, parts, held, m_keepImageFiles)) {
        const CXmlsEntry* relationships =
            m_package.FindPart(CInternalFileName(part->FullName()).GetRelsName());
        for (const CXmlsEntry* entry : {relationships, part}) {
            // FindUnusedParts has already left out held parts, but the relationship list looked up
            // here can still be one.
            if (!entry || held.contains(entry)) continue;
            m_referringParts.Forget(*entry);
            m_contentTypes.RemoveOverride(entry->FullName());
            m_package.RemoveEntry(entry);
        }
    }
}

}  // namespace tabrix
