// Finding sheets, and adding empty ones.
#include "engine/book_engine.h"
#include "foundation/number_text.h"
#include "foundation/sheet_name.h"
#include "foundation/templates.h"
#include "foundation/text_codec.h"
#include "platform/text.h"

namespace tabrix {
namespace {

constexpr int kNewSheetPhoneticFont = 1;

// Turns a missing key into null, so that callers need no iterator.
template <class Map, class Key>
CXlsxSheetData* Lookup(const Map& sheets, const Key& key) {
    const auto found = sheets.find(key);
    return found == sheets.end() ? nullptr : found->second;
}

}  // namespace

// Null for a position out of range and also for a sheet without a worksheet, so a position below
// GetSheetCount() is no guarantee of a result.
CXlsxSheetData* CXlsxBookData::SelectSheet(int position) const {
    const bool exists = position >= 0 && position < GetSheetCount() && m_sheets[position]->HasWorksheet();
    return exists ? m_sheets[position].get() : nullptr;
}

// The key is folded just as in InsertSheet; the two must stay alike, or no name would be found.
CXlsxSheetData* CXlsxBookData::FindSheetByName(std::string_view name) const {
    const std::string key = FoldCaseAndWidth(name);
    CXlsxSheetData* sheet = Lookup(m_sheetsByName, key);
    // The name as given goes first, so a sheet that really has two apostrophes in a row wins.
    // Otherwise they are taken as the escape of a quoted name: Bob''s finds Bob's.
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

std::optional<TableLocation> CXlsxBookData::FindTable(std::string_view) const {
    return std::nullopt;
}

std::string CXlsxBookData::MakeSheetName() const {
    // If the next id is 4 and both Sheet4 and Sheet5 are taken, the result is Sheet6. Case doesn't
    // matter, because FindSheetByName folds it.
    for (std::int64_t number = m_workbook.m_pSheets->NextSheetId();; ++number) {
        std::string name = "Sheet" + i64ToBstr(number);
        if (!FindSheetByName(name)) return name;
    }
}

// The element needs its name and id before this call, as both go into the lookup maps. The maps
// hold plain pointers, which stay valid when the vector grows because it owns the sheets through
// unique_ptr.
CXlsxSheetData& CXlsxBookData::InsertSheet(CT_sheet& element, int position) {
    CXlsxSheetData& sheet = **m_sheets.insert(m_sheets.begin() + position,
                                              std::make_unique<CXlsxSheetData>(*this, element, position));
    // A sheet's m_position has to equal its index. Inserting at 1 into three sheets moves the old
    // 1 and 2 to 2 and 3.
    for (int i = position + 1; i < GetSheetCount(); ++i) m_sheets[i]->m_position = i;
    m_sheetsByName.emplace(FoldCaseAndWidth(sheet.GetSheetName()), &sheet);
    m_sheetsById.emplace(sheet.SheetId(), &sheet);
    return sheet;
}

CXlsxSheetData* CXlsxBookData::CreateNewSheet(std::string_view name, int position) {
    const std::string sheetName = name.empty() ? MakeSheetName() : std::string(name);
    // Both tests come before anything is added, so a refused name leaves the book as it was.
    if (CheckSheetName(sheetName) == SheetNameForm::Invalid || FindSheetByName(sheetName)) return nullptr;
    // A position out of range, such as -1, means the end.
    if (position < 0 || position > GetSheetCount()) position = GetSheetCount();

    constexpr std::string_view kPrefix = "xl/worksheets/sheet";
    const auto nameOf = [&](int number) { return std::string(kPrefix) + iToBstr(number) + ".xml"; };
    std::string partName = nameOf(m_workbook.m_pSheets->NextSheetId());
    // The number from the sheet id may already belong to another part, since part names and sheet
    // ids need not agree.
    if (m_package.FindPart(partName)) partName = nameOf(m_package.GetNextPartNumber(kPrefix));
    CXmlsEntry& part = m_package.AddXmlEntry(partName, SheetTemplate(m_workbook.LastEdited(), m_strict));
    m_contentTypes.AddOfficeOverride(partName, ".spreadsheetml.worksheet+xml");

    // The element gets the same position in the workbook's list as the sheet gets in m_sheets, so
    // the two orders stay in step.
    CT_sheet& element = m_workbook.m_pSheets->AddSheet(position);
    element.m_name = ConvertCtrlChars(sheetName, CtrlChars::Encode);
    element.m_rId = m_relationships->Relate("worksheet", partName, m_strict).m_Id;
    CXlsxSheetData& sheet = InsertSheet(element, position);
    // The worksheet has to be loaded before its phonetic properties can be set.
    sheet.LoadWorksheet(part);
    sheet.Worksheet().m_pPhoneticPr->SetAttribute("fontId", iToBstr(PhoneticFont(kNewSheetPhoneticFont)));
    // Names local to a sheet hold its position, not its id, so those of the sheets behind the new
    // one have to move along.
    if (m_workbook.m_pDefinedNames) m_workbook.m_pDefinedNames->OnSheetInserted(position);
    return &sheet;
}

}  // namespace tabrix
