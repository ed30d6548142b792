/*
 * Reads facts from the workbook part and hands out sheet ids. CT_sheets remembers the highest id:
 * AfterRead raises it to the highest one among the sheets, and AddSheet and ReserveSheetId raise
 * it with each id they take. NextSheetId only looks, so it repeats its answer until one of those
 * two records the id.
 */
#include "model/workbook.h"

#include <algorithm>

#include "foundation/number_text.h"

namespace tabrix {

std::optional<std::int64_t> CT_sheet::StatedSheetId() const {
    return ParseInt64(m_sheetId);
}

int CT_sheet::SheetId() const {
    const std::optional<std::int64_t> stated = StatedSheetId();
    // The range is tested in 64 bits before the cast, so 4294967297 gives -1 and not a wrapped 1.
    return stated && *stated >= 0 && *stated <= INT32_MAX ? static_cast<int>(*stated) : -1;
}

void CT_sheets::AfterRead() {
    // A sheet without a usable id counts as -1 and can't lower the start value of 0, so the first
    // id given out is at least 1.
    for (const CT_sheet* sheet : m_items) m_highestSheetId = std::max(m_highestSheetId, sheet->SheetId());
}

CT_sheet* CT_sheets::FindSheetByRelId(std::string_view id) const {
    const auto found = std::ranges::find(m_items, id, &CT_sheet::RelationshipId);
    return found == m_items.end() ? nullptr : *found;
}

int CT_sheets::NextSheetId() const {
    // One more than INT32_MAX would overflow. From there on the lowest free number is searched for
    // instead: with 1, 2 and INT32_MAX taken, it is 3.
    if (m_highestSheetId < INT32_MAX) return m_highestSheetId + 1;
    int id = 1;
    // Reserved ids are compared too, because a sheet in m_items need not state them.
    while (std::ranges::find(m_items, id, &CT_sheet::SheetId) != m_items.end() ||
           std::ranges::find(m_reserved, id) != m_reserved.end()) {
        ++id;
    }
    return id;
}

int CT_sheets::ReserveSheetId() {
    const int id = NextSheetId();
    m_reserved.push_back(id);
    m_highestSheetId = std::max(m_highestSheetId, id);
    return id;
}

CT_sheet& CT_sheets::AddSheet(int position) {
    const int id = NextSheetId();
    const bool inside = position >= 0 && position < std::ssize(m_items);
    auto& sheet = AddChildBefore<CT_sheet>(inside ? m_items[position] : nullptr, "sheet");
    sheet.m_sheetId = iToBstr(id);
    m_highestSheetId = std::max(m_highestSheetId, id);
    return sheet;
}

int CT_workbook::LastEdited() const {
    return m_pFileVersion ? ToInt(m_pFileVersion->m_lastEdited) : 0;
}

bool CT_workbook::CountsFrom1904() const {
    return m_pWorkbookPr && ToBool(m_pWorkbookPr->m_date1904);
}

void CT_workbook::Describe(Schema& s) {
    // clang-format off
    static constexpr std::string_view kOrder[] = {
        "fileVersion", "fileSharing", "workbookPr", "workbookProtection", "bookViews", "sheets",
        "functionGroups", "externalReferences", "definedNames", "calcPr", "oleSize", "customWorkbookViews",
        "pivotCaches", "smartTagPr", "smartTagTypes", "webPublishing", "fileRecoveryPr", "webPublishObjects",
        "extLst"};
    // clang-format on
    s.Order(kOrder).Child("fileVersion", m_pFileVersion).Child("workbookPr", m_pWorkbookPr);
    s.Child("bookViews", m_pBookViews).Child("sheets", m_pSheets).Child("definedNames", m_pDefinedNames);
    s.Child("calcPr", m_pCalcPr);
}

}  // namespace tabrix
