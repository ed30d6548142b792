/*
 * Finds, creates and renumbers defined names without reordering them, since an item's index is its
 * public number. Lookups go instead through a list of positions sorted by local sheet id and then
 * by name, which is rebuilt when its size differs from that of the items. Inserted and deleted
 * sheets change the local ids, while shifted cells change the formulas and may remove names.
 */
#include "model/defined_names.h"

#include <algorithm>
#include <numeric>

#include "foundation/number_text.h"
#include "foundation/sort_array.h"
#include "platform/text.h"

namespace tabrix {

int CT_definedName::LocalSheetId() const {
    return ToInt(m_localSheetId, kGlobalName);
}

void CT_definedName::SetLocalSheetId(int position) {
    // SetAttribute removes an attribute that is given an empty value, so a negative position makes
    // the name global, while position 0 is written as "0".
    SetAttribute("localSheetId", position < 0 ? "" : iToBstr(position));
}

int CT_definedNames::Compare(int position, int localSheetId, std::string_view name) const {
    const int own = m_items[position]->LocalSheetId();
    if (own != localSheetId) return own < localSheetId ? -1 : 1;
    return CompareNoCase(m_items[position]->m_name, name);
}

void CT_definedNames::SortPositions() {
    m_sorted.resize(m_items.size());
    std::iota(m_sorted.begin(), m_sorted.end(), 0);
    // Being stable, the sort leaves names that compare equal in document order.
    std::ranges::stable_sort(m_sorted, [&](int a, int b) {
        return Compare(a, m_items[b]->LocalSheetId(), m_items[b]->m_name) < 0;
    });
}

int CT_definedNames::FindOrAddDefinedName(const CDefinedNameKey& key) {
    if (key.name.empty()) return -1;
    if (m_sorted.size() != m_items.size()) SortPositions();
    const auto compare = [&](int position) { return Compare(position, key.localSheetId, key.name); };
    const int place = CSortArray::Find(m_sorted, compare, CSortArray::Mode::FirstNotBefore);
    if (place >= 0 && compare(m_sorted[place]) == 0) {
        // Only the formula is replaced; an existing name keeps its comment.
        if (key.formula) m_items[m_sorted[place]]->SetFormula(std::string(*key.formula));
        return m_sorted[place];
    }
    if (!key.formula) return -1;

    auto& added = AddChild<CT_definedName>("definedName");
    added.m_name = key.name;
    added.m_comment = key.comment;
    added.SetLocalSheetId(key.localSheetId);
    added.SetFormula(std::string(*key.formula));
    // AddChild places the new name behind the existing ones, so its position is the last.
    const int position = static_cast<int>(m_items.size()) - 1;
    CSortArray::Insert(m_sorted, place, position);
    return position;
}

void CT_definedNames::OnSheetInserted(int position) {
    for (CT_definedName* name : m_items) {
        const int local = name->LocalSheetId();
        // Global names have the id -1 and stay as they are. The upper bound keeps the addition
        // from overflowing.
        if (local >= position && local < INT32_MAX) name->SetLocalSheetId(local + 1);
    }
}

void CT_definedNames::OnSheetDeleted(int position) {
    // The removal comes first. After deleting sheet 2 the names of sheet 3 get id 2, and would be
    // removed too if they were renumbered before.
    RemoveItems<CT_definedName>([&](CT_definedName& name) { return name.LocalSheetId() == position; });
    for (CT_definedName* name : m_items) {
        if (name->LocalSheetId() > position) name->SetLocalSheetId(name->LocalSheetId() - 1);
    }
}

void CT_definedNames::RefreshFormulas() {
    for (CT_definedName* name : m_items) {
        if (HasAnyChar(name->Formula(), "[")) name->ForgetTokens();
    }
}

void CT_definedNames::ShiftReferences(const SheetDirectory& book, int sheetId, const Shift& shift) {
    RemoveItems<CT_definedName>([&](CT_definedName& name) {
        CFormulaCtrl& tokens = name.AnalyseFormula(book);
        if (!tokens.ShiftReferences(sheetId, shift)) return false;
        name.SetModify();
        // A name goes only if a reference was deleted and no address is left, so one that keeps
        // another area stays.
        return tokens.IsReferenceDeleted() && !tokens.GetFirstAddress();
    });
}

void CT_definedNames::PrepareSave(const SheetDirectory& book) {
    for (CT_definedName* name : m_items) {
        const bool changed = name->IsModified() && name->AnalyseFormula(book).IsModified();
        // What follows the error is cut off: "#REF!$A$1" is stored as "#REF!".
        if (changed && name->Formula().starts_with("#REF!")) name->SetFormula("#REF!");
    }
}

}  // namespace tabrix
