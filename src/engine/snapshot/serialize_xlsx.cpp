/*
 * Copies a book by way of records. BackupXLSX has the book bring its package up to date, stores
 * the package as records and notes the variables of each worksheet beside them. RestoreXLSX builds
 * a new package and a new book from the records, and then ties the noted variables to the text
 * bodies of that new book. An XlsxException on either way becomes a plain failure.
 */
#include "engine/snapshot/serialize_xlsx.h"

#include <unordered_map>
#include <utility>

#include "drawing/draw_value.h"
#include "engine/snapshot/package_records.h"
#include "platform/error.h"
#include "platform/little_endian.h"

namespace tabrix {

bool CSerializeXlsx::BackupXLSX(CXlsxBookData& book) try {
    Release();
    if (!book.SetElementData()) return false;
    // Filled aside and moved in at the end, so that an exception halfway leaves no partial list of
    // records.
    CSerializeXlsx whole;
    whole.AddRecordData(RecordId::ImageFileMode, LittleEndian<std::int32_t>(book.m_keepImageFiles));
    BackupZip(book.Package(), whole);
    book.ForEachWorksheet([&](CXlsxSheetData& sheet) { whole.BackupVariables(sheet); });
    *this = std::move(whole);
    return true;
} catch (const XlsxException&) {
    return false;
}

std::optional<RestoredBook> CSerializeXlsx::RestoreXLSX(CXlsxBookData::LoadMode mode) const try {
    auto package = std::make_unique<CXlsxZip>();
    RestoreZip(*this, *package);
    auto book = std::make_unique<CXlsxBookData>(*package);
    if (!book->GetElementData(mode)) return std::nullopt;
    book->m_keepImageFiles = GetRecordValue(RecordId::ImageFileMode).value_or(0) != 0;
    // Needs the loaded book, since it looks up the sheets and text boxes there.
    RestoreVariables(*book);
    // RestoredBook declares the package first, so the book that was built on it is destroyed
    // before it.
    return RestoredBook{std::move(package), std::move(book)};
} catch (const XlsxException&) {
    return std::nullopt;
}

void CSerializeXlsx::BackupVariables(CXlsxSheetData& sheet) {
    std::unordered_map<const CT_txBody*, int> objectNumbers;
    // Objects without a text body share the null key, which is never looked up.
    for (int i = 0; i < sheet.GetDrawCount(); ++i) objectNumbers.emplace(sheet.GetDrawValue(i)->liveText, i);
    for (CXlsxVarNameDef occurrence : sheet.Variables().GetVarNameDefs()) {
        // The occurrence is a copy, so clearing its pointer leaves the sheet's own untouched. A
        // text box that is the third object of the drawing is stored as number 2.
        const CT_txBody* textBody = std::exchange(occurrence.textBody, nullptr);
        const auto objectNo = textBody ? std::optional(objectNumbers.at(textBody)) : std::nullopt;
        m_variables.push_back({sheet.GetLocalSheetId(), std::move(occurrence), objectNo});
    }
}

void CSerializeXlsx::RestoreVariables(CXlsxBookData& book) const {
    for (const Variable& variable : m_variables) {
        CXlsxSheetData* sheet = book.SelectSheet(variable.sheetNo);
        if (!sheet) Fail("A sheet of the snapshot is missing");
        CXlsxVarNameDef occurrence = variable.occurrence;
        if (variable.objectNo) {
            const CXlsxDrawValue* object = sheet->GetDrawValue(*variable.objectNo);
            if (!object || !object->liveText) Fail("A text box of the snapshot is missing");
            occurrence.textBody = object->liveText;
        }
        sheet->Variables().Add(std::move(occurrence));
    }
}

}  // namespace tabrix
