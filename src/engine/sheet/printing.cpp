/*
 * Reads the header and footer texts of a sheet, and reads or replaces its printer settings. The
 * settings are reached in two steps: the page setup holds a relationship id, and the sheet's
 * relationships lead from that id to a part. Where there is no such chain, SetPrinterSettingsBin
 * builds it from the far end, so that the page setup names the part last.
 */
#include "engine/book_engine.h"
#include "foundation/text_codec.h"

namespace tabrix {
namespace {

constexpr std::string_view kSettingsPrefix = "xl/printerSettings/printerSettings";
constexpr std::string_view kSettingsContentType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.printerSettings";

std::string HeaderFooterText(const CT_worksheet& worksheet, bool footer, PageKind kind) {
    const CT_headerFooter* texts = worksheet.m_pHeaderFooter;
    const CXlsxBase* text = texts ? texts->m_texts[CT_headerFooter::IndexOf(footer, kind)] : nullptr;
    return text ? ConvertCtrlChars(text->Text(), CtrlChars::Decode) : std::string();
}

bool NamesSettings(const CT_worksheet& worksheet) {
    return worksheet.m_pPageSetup && !worksheet.m_pPageSetup->m_rId.empty();
}

// Null has two meanings here: the page setup names nothing, or it names something that leads to no
// settings part. SetPrinterSettingsBin tells them apart with NamesSettings.
CXmlsEntry* FindSettings(const CXlsxSheetData& sheet) {
    if (!NamesSettings(sheet.Worksheet())) return nullptr;
    const PartRelationships& relationships = sheet.LoadOrCreateRels();
    const CT_Relationship* found = relationships.FindById(sheet.Worksheet().m_pPageSetup->m_rId);
    // Strict and transitional files begin the relationship type differently, so only its ending is
    // compared.
    return found && found->m_Type.ends_with("/printerSettings") ? relationships.Target(*found) : nullptr;
}

}  // namespace

std::string CXlsxSheetData::GetHeaderString(PageKind kind) const {
    return HeaderFooterText(*m_worksheet, false, kind);
}

std::string CXlsxSheetData::GetFooterString(PageKind kind) const {
    return HeaderFooterText(*m_worksheet, true, kind);
}

CXlsxPrinterSettingsBin CXlsxSheetData::GetPrinterSettingsBin() const {
    CXmlsEntry* part = FindSettings(*this);
    return part ? part->Bytes() : std::string_view();
}

bool CXlsxSheetData::SetPrinterSettingsBin(CXlsxPrinterSettingsBin bytes) {
    if (CXmlsEntry* part = FindSettings(*this)) {
        part->SetBytes(std::string(bytes));
        return true;
    }
    // An id that is still there at this point leads nowhere, and it is not replaced. Both checks
    // come before the package is touched, so a refusal leaves nothing half made.
    if (NamesSettings(*m_worksheet) || m_relationships->IsUnreadable()) return false;

    CXlsxZip& package = m_book.Package();
    const std::string name = package.NextPartName(kSettingsPrefix, ".bin");
    package.AddBinaryEntry(name, bytes);
    m_book.ContentTypes().Register(name, kSettingsContentType);
    const CT_Relationship& relationship = m_relationships->Relate("printerSettings", name, m_book.IsStrict());
    // The id is an attribute of the page setup, so a sheet without that element gets an empty one
    // first.
    if (!m_worksheet->m_pPageSetup) m_worksheet->SetPageSetup({});
    m_worksheet->m_pPageSetup->SetAttribute("r:id", relationship.m_Id);
    return true;
}

}  // namespace tabrix
