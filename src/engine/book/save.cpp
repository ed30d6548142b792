/*
 * Writes the trees of a book back into their parts, from the sheets through the workbook and its
 * single parts to the relationships and content types. An XlsxException from a step ends the save
 * with false, and nothing here undoes the steps before it.
 */
#include <algorithm>

#include "engine/book_engine.h"
#include "platform/error.h"

namespace tabrix {
namespace {

constexpr int kNewStringPhoneticFont = 2;

}  // namespace

bool CXlsxBookData::SetElementData() try {
    ForEachWorksheet([](CXlsxSheetData& sheet) { sheet.SetElementData(); });
    if (m_workbook.m_pDefinedNames) m_workbook.m_pDefinedNames->PrepareSave(*this);
    m_workbook.SetElementData(*m_workbookPart);
    if (m_styles.part) m_styles.root->SetElementData(*m_styles.part);
    if (m_strings.part) m_strings.root->WriteStream(*m_strings.part, PhoneticFont(kNewStringPhoneticFont));
    if (m_custom.part) m_custom.root->SetElementData(*m_custom.part);
    SaveCalcChain();
    m_relationships->Save();
    SaveContentTypes();
    return true;
} catch (const XlsxException&) {
    return false;
}

/// Some producers list each relationship part by name, which leaves a new one without a content type.
void CXlsxBookData::SaveContentTypes() {
    const auto isUnlisted = [&](const auto& part) {
        return part->FullName().ends_with(".rels") && !m_contentTypes.FindOverride(part->FullName());
    };
    // A book that lists all its relationship parts keeps its list as it is. One unlisted part is
    // enough to add the default, which then covers the later ones too.
    if (!m_contentTypes.FindDefault("rels") && std::ranges::any_of(m_package.Entries(), isUnlisted)) {
        m_contentTypes.SetDefault("rels", kRelationshipsContentType);
    }
    m_contentTypes.SetElementData(*m_contentTypesPart);
}

}  // namespace tabrix
