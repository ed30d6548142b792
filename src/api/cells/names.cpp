// Reading and editing the areas of defined names.
#include <algorithm>

#include "api/rectangle.h"
#include "api/state.h"
#include "platform/text.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

constexpr int kEveryScope = -2;

/// A name with the references that its formula has now: a table that it refers to may have grown.
class NameAreas {
public:
    NameAreas(CT_definedName& name, const CXlsxBookData& book) : m_name(&name) {
        m_tokens.AnalysString(name.Formula(), &book);
        m_areas = m_tokens.GetAreaAddresses();
    }

    CT_definedName& Name() const { return *m_name; }
    const std::vector<SheetArea>& Areas() const { return m_areas; }
    bool Touches(const CXlsxSheetData& sheet) const {
        return std::ranges::find(m_areas, sheet.SheetId(), &SheetArea::sheetId) != m_areas.end();
    }
    /// -1 when the name doesn't have the area.
    int IndexOf(const SheetArea& area) const {
        const auto found = std::ranges::find(m_areas, area);
        return found == m_areas.end() ? -1 : static_cast<int>(found - m_areas.begin());
    }

    void Set(int index, const SheetArea& area) {
        m_tokens.SetAreaAddress(index, area);
        Store();
    }
    void Remove(const SheetArea& area) {
        for (int index = static_cast<int>(m_areas.size()); index-- > 0;) {
            if (m_areas[index] == area) m_tokens.DelAreaAddress(index);
        }
        Store();
    }

private:
    void Store() {
        std::string text = m_name->Formula();
        m_tokens.FlashString(text);
        m_name->SetFormula(std::move(text));
    }

    CT_definedName* m_name;
    CFormulaCtrl m_tokens;
    std::vector<SheetArea> m_areas;
};

std::optional<NameAreas> FindName(CXlsxBookData& book, Text name, int scope) {
    CT_definedName* found = book.FindDefinedName({name.View(), scope});
    return found ? std::optional(NameAreas(*found, book)) : std::nullopt;
}

/// The sheet's own name, or else the book's: the first that is `usable`.
template <class Usable>
std::optional<NameAreas> FindUsableName(const CXlsxSheetData& sheet, Text name, const Usable& usable) {
    for (const int scope : {sheet.GetLocalSheetId(), kGlobalName}) {
        if (auto found = FindName(sheet.Book(), name, scope); found && usable(*found)) return found;
    }
    return std::nullopt;
}

std::optional<NameAreas> FindNameOnSheet(const CXlsxSheetData& sheet, Text name) {
    return FindUsableName(sheet, name, [&](const NameAreas& found) { return found.Touches(sheet); });
}

CXlsxSheetData* SheetForName(DavoVoduState& state, Text name) {
    CXlsxSheetData* sheet = state.Sheet();
    return sheet && state.IsValidText(name) ? sheet : nullptr;
}

/// Whether a reference can say it: a range, a single cell, whole columns or whole rows of the sheet.
bool IsReferable(const Area& area) {
    if (area.BottomRight() == CellRef{}) return area.TopLeft().InSheet();
    if (area.left == -1 && area.right == -1) return Lines(Axis::Rows, area.top, area.bottom).InSheet();
    if (area.top == -1 && area.bottom == -1) return Lines(Axis::Columns, area.left, area.right).InSheet();
    return area.InSheet();
}

int FindNameSheet(CXlsxBookData& book, Text name, Rectangle& area) {
    const auto found = FindName(book, name, kGlobalName);
    if (!found || found->Areas().empty()) return -1;
    const SheetArea& first = found->Areas().front();
    area = ToRectangle(first.area);
    const CXlsxSheetData* sheet = book.FindSheetBySheetId(first.sheetId);
    return sheet ? sheet->GetLocalSheetId() : -1;
}

}  // namespace

Point DavoVodu::NamePos(Text name) {
    const CXlsxSheetData* sheet = SheetForName(*m_state, name);
    const auto beginsHere = [&](const NameAreas& found) {
        return !found.Areas().empty() && found.Areas().front().sheetId == sheet->SheetId();
    };
    const auto found = sheet ? FindUsableName(*sheet, name, beginsHere) : std::nullopt;
    return found ? ToPoint(found->Areas().front().area.TopLeft()) : kNowhere;
}

std::vector<std::string> DavoVodu::RangeNames() {
    const CXlsxSheetData* sheet = m_state->Sheet();
    std::vector<std::string> names;
    if (!sheet) return names;
    for (int position = 0; CT_definedName* name = sheet->Book().GetDefinedName(position); ++position) {
        const bool concerns = name->LocalSheetId() == kGlobalName
                                  ? NameAreas(*name, sheet->Book()).Touches(*sheet)
                                  : name->LocalSheetId() == sheet->GetLocalSheetId();
        names.push_back(concerns ? name->m_name : "");
    }
    return names;
}

std::vector<Rectangle> DavoVodu::NameRangePos(Text name) {
    const CXlsxSheetData* sheet = SheetForName(*m_state, name);
    std::vector<Rectangle> areas;
    if (const auto found = sheet ? FindNameOnSheet(*sheet, name) : std::nullopt) {
        for (const auto& [sheetId, area] : found->Areas()) {
            areas.push_back(ToRectangle(sheetId == sheet->SheetId() ? area : Area{}));
        }
    }
    return areas;
}

std::vector<Rectangle> DavoVodu::GetPrintArea() {
    return NameRangePos(kPrintAreaName);
}

void DavoVodu::ModifyRange(Text name, const Rectangle& oldArea, const Rectangle& newArea) {
    const auto sheet = m_state->Edit(SheetForName(*m_state, name));
    if (!sheet) return;
    Area area = ToArea(newArea);
    if (area.left == -1 && area.right >= 0) area.left = 0;
    if (area.top == -1 && area.bottom >= 0) area.top = 0;
    const SheetArea old{sheet->SheetId(), ToArea(oldArea)};
    auto found =
        FindUsableName(*sheet, name, [&](const NameAreas& areas) { return areas.IndexOf(old) >= 0; });
    if (m_state->Require(found && area.BottomRight() != CellRef{} && IsReferable(area),
                         xlErrorNo::OutsideSheet)) {
        found->Set(found->IndexOf(old), {sheet->SheetId(), area});
    }
}

void DavoVodu::AppendRange(Text name, const Rectangle& area) {
    const auto sheet = m_state->Edit(SheetForName(*m_state, name));
    if (!sheet || !m_state->Require(IsReferable(ToArea(area)), xlErrorNo::OutsideSheet)) return;
    if (auto found = FindNameOnSheet(*sheet, name)) {
        found->Set(CFormulaCtrl::kAppend, {sheet->SheetId(), ToArea(area)});
    }
}

void DavoVodu::DeleteRange(Text name, const Rectangle& area) {
    const auto sheet = m_state->Edit(SheetForName(*m_state, name));
    auto found = sheet ? FindNameOnSheet(*sheet, name) : std::nullopt;
    if (!found) return;
    const SheetArea address{sheet->SheetId(), ToArea(area)};
    const auto matches = std::ranges::count(found->Areas(), address);
    if (matches == std::ssize(found->Areas())) {
        DeleteName(name, found->Name().LocalSheetId());
    } else if (matches > 0) {
        found->Remove(address);
    }
}

void DavoVodu::DeleteName(Text name, int localSheetId) {
    const auto sheet = m_state->Edit(SheetForName(*m_state, name));
    CT_definedNames* names = sheet ? sheet->Book().Workbook().m_pDefinedNames : nullptr;
    if (!names) return;
    names->RemoveItems<CT_definedName>([&](const CT_definedName& item) {
        return (localSheetId == kEveryScope || item.LocalSheetId() == localSheetId) &&
               EqualsNoCase(item.m_name, name.View());
    });
}

int DavoVodu::NameSheetNo(Text name) {
    Rectangle area;
    const bool ready = m_state->IsValid() && m_state->IsValidText(name) && m_state->m_pBookInfo->sheet;
    return ready ? FindNameSheet(*m_state->Book(), name, area) : -1;
}

int DavoVodu::NameSheetNo(Text name, std::uint32_t handle, Rectangle& area) {
    const tagBOOKINFO* record = m_state->FindRecord(handle);
    const bool ready = record && m_state->Require(record->book != nullptr, xlErrorNo::NoBook) &&
                       m_state->IsValidText(name) && record->sheet;
    return ready ? FindNameSheet(*record->book, name, area) : -1;
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
