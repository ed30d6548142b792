// Finding sheets, and adding them.
#include "engine/book_engine.h"
#include "engine/lifecycle/related_parts.h"
#include "foundation/number_text.h"
#include "foundation/sheet_name.h"
#include "foundation/templates.h"
#include "foundation/text_codec.h"
#include "platform/text.h"

namespace tabrix {
namespace {

constexpr int kNewSheetPhoneticFont = 1;

template <class Map, class Key>
CXlsxSheetData* Lookup(const Map& sheets, const Key& key) {
    const auto found = sheets.find(key);
    return found == sheets.end() ? nullptr : found->second;
}

}  // namespace

CXlsxSheetData* CXlsxBookData::SelectSheet(int position) const {
    const bool exists = HasSheet(position) && m_sheets[position]->HasWorksheet();
    return exists ? m_sheets[position].get() : nullptr;
}

CXlsxSheetData* CXlsxBookData::FindSheetByName(std::string_view name) const {
    const std::string key = FoldCaseAndWidth(name);
    CXlsxSheetData* sheet = Lookup(m_sheetsByName, key);
    // A formula writes the sheet O'Brien as 'O''Brien', so the second lookup halves the
    // apostrophes. The name as given goes first, so that a sheet whose own name has two in a row
    // is still found.
    return sheet ? sheet : Lookup(m_sheetsByName, ReplaceAll(key, "''", "'"));
}

CXlsxSheetData* CXlsxBookData::FindSheetBySheetId(int sheetId) const {
    return Lookup(m_sheetsById, sheetId);
}

int CXlsxBookData::SheetIdOf(std::string_view name) const {
    const CXlsxSheetData* sheet = FindSheetByName(name);
    return sheet ? sheet->SheetId() : -1;
}

std::optional<std::string> CXlsxBookData::SheetNameOf(int sheetId) const {
    const CXlsxSheetData* sheet = FindSheetBySheetId(sheetId);
    return sheet ? std::optional(sheet->GetSheetName()) : std::nullopt;
}

CXmlsEntry* CXlsxBookData::FindSheetPart(const CXlsxSheetData& sheet) const {
    const CT_Relationship* relationship = m_relationships->FindById(sheet.m_element.RelationshipId());
    return relationship ? m_relationships->Target(*relationship) : nullptr;
}

std::string CXlsxBookData::MakeSheetName() const {
    // If the next id is 4 and Sheet4 is taken, this tries Sheet5, and so on. The counter has 64
    // bits, so counting past the largest int doesn't overflow.
    for (std::int64_t number = m_workbook.m_pSheets->NextSheetId();; ++number) {
        std::string name = "Sheet" + i64ToBstr(number);
        if (!FindSheetByName(name)) return name;
    }
}

CXlsxSheetData* CXlsxBookData::FindSheetByStatedId(int sheetId) const {
    CXlsxSheetData* sheet = FindSheetBySheetId(sheetId);
    return sheet && sheet->StatesSheetId() ? sheet : nullptr;
}

CXlsxSheetData& CXlsxBookData::InsertSheet(CT_sheet& element, int position) {
    // A book may state no id for a sheet, or one id for two: references must still tell them apart. Where
    // two sheets state one id, what refers to a sheet by that id (the calculation chain, slicers, views)
    // names neither of them.
    const int stated = element.SheetId();
    CXlsxSheetData* const namesake = FindSheetBySheetId(stated);
    if (namesake) namesake->m_statesSheetId = false;
    // Say two sheets state the id 3. The first stays in the map under 3 but no longer counts as
    // stating it; the second gets a reserved id, say 7, which differs from 3, so it doesn't count
    // either. As 3 stays in the map, a third such sheet is caught as well.
    const int sheetId = stated > 0 && !namesake ? stated : m_workbook.m_pSheets->ReserveSheetId();
    // The position must lie between 0 and the sheet count; the count itself appends.
    CXlsxSheetData& sheet = **m_sheets.insert(
        m_sheets.begin() + position, std::make_unique<CXlsxSheetData>(*this, element, sheetId, position));
    sheet.m_statesSheetId = sheetId == stated;
    RenumberSheets(position);
    // Of two sheets with the same folded name, the one inserted first stays the one that is found,
    // as emplace leaves an existing key alone. The pointers in both maps outlast a growing
    // m_sheets, because it holds the sheets through unique_ptr.
    m_sheetsByName.emplace(FoldCaseAndWidth(sheet.GetSheetName()), &sheet);
    m_sheetsById.emplace(sheet.SheetId(), &sheet);
    return sheet;
}

void CXlsxBookData::RenumberSheets(int from) {
    for (int i = from; i < GetSheetCount(); ++i) m_sheets[i]->m_position = i;
}

std::string CXlsxBookData::MakeSheetPartName() const {
    constexpr std::string_view kPrefix = "xl/worksheets/sheet";
    std::string name = std::string(kPrefix) + iToBstr(m_workbook.m_pSheets->NextSheetId()) + ".xml";
    // A package may have relationships left over from a sheet that is gone.
    while (!m_package.IsNameFree(name) || m_package.FindPart(CInternalFileName(name).GetRelsName())) {
        m_package.ReserveName(name);
        name = m_package.NextPartName(kPrefix, ".xml");
    }
    return name;
}

CXlsxSheetData& CXlsxBookData::AddSheet(std::string_view name, int position, CXmlsEntry& part) {
    m_contentTypes.AddOfficeOverride(part.FullName(), kWorksheetContentSuffix);
    // Names and tabs are moved before the sheet goes in, because MoveTabs compares against the old
    // sheet count. A position that the book doesn't have, such as -1, means the end, where nothing
    // has to move.
    if (HasSheet(position)) {
        if (m_workbook.m_pDefinedNames) m_workbook.m_pDefinedNames->OnSheetInserted(position);
        MoveTabs(position, 1);
    } else {
        position = GetSheetCount();
    }
    CT_sheet& element = m_workbook.m_pSheets->AddSheet(position);
    // The element is all that carries the name and the relationship id into InsertSheet, which
    // files the sheet by its name, so both are set before that call.
    element.m_name = ConvertCtrlChars(name, CtrlChars::Encode);
    element.m_rId = m_relationships->Relate("worksheet", part.FullName(), m_strict).m_Id;
    CXlsxSheetData& sheet = InsertSheet(element, position);
    sheet.LoadWorksheet(part);
    return sheet;
}

CXlsxSheetData* CXlsxBookData::CreateNewSheet(std::string_view name, int position, CXlsxSheetData* source) {
    const std::string sheetName = name.empty() ? MakeSheetName() : std::string(name);
    // Checked before anything is added, so a refused name leaves the book as it was.
    if (CheckSheetName(sheetName) == SheetNameForm::Invalid || FindSheetByName(sheetName)) return nullptr;
    if (!source) {
        const std::string xml = SheetTemplate(m_workbook.LastEdited(), m_strict);
        CXlsxSheetData& sheet =
            AddSheet(sheetName, position, m_package.AddXmlEntry(MakeSheetPartName(), xml));
        // The fonts belong to the book and not to the sheet template, so the index is lowered to
        // one that the book has.
        sheet.Worksheet().m_pPhoneticPr->SetAttribute("fontId", iToBstr(PhoneticFont(kNewSheetPhoneticFont)));
        return &sheet;
    }

    // The copied tables must not be indexed while they have the names of their sources.
    Tables();
    // CopyEntry copies the part and not the element tree, so edits to the source that are still
    // only in its tree have to be written first.
    source->SetElementData();
    CXmlsEntry& part = m_package.CopyEntry(MakeSheetPartName(), source->Part());
    // The related parts are copied before AddSheet loads the new sheet from its part. FinishCopy
    // then gets the list of them.
    const std::vector<CXmlsEntry*> newParts =
        CopyRelatedParts(m_package, m_contentTypes, source->Part(), part);
    CXlsxSheetData& copy = AddSheet(sheetName, position, part);
    copy.FinishCopy(*source, newParts);
    return &copy;
}

}  // namespace tabrix
