#include "engine/snapshot/serialize_xlsx.h"

#include "engine/snapshot/package_records.h"
#include "platform/error.h"
#include "platform/little_endian.h"

namespace tabrix {

bool CSerializeXlsx::BackupXLSX(CXlsxBookData& book) try {
    Release();
    if (!book.SetElementData()) return false;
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
    RestoreVariables(*book);
    return RestoredBook{std::move(package), std::move(book)};
} catch (const XlsxException&) {
    return std::nullopt;
}

void CSerializeXlsx::BackupVariables(CXlsxSheetData& sheet) {
    for (const CXlsxVarNameDef& occurrence : sheet.Variables().GetVarNameDefs()) {
        m_variables.push_back({sheet.GetLocalSheetId(), occurrence});
    }
}

void CSerializeXlsx::RestoreVariables(CXlsxBookData& book) const {
    for (const Variable& variable : m_variables) {
        CXlsxSheetData* sheet = book.SelectSheet(variable.sheetNo);
        if (!sheet) Fail("A sheet of the snapshot is missing");
        sheet->Variables().Add(variable.occurrence);
    }
}

}  // namespace tabrix
