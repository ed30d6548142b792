/*
 * Holds the occurrences of a sheet's variables and, for the whole process, the settings under one
 * mutex. Add only appends and marks the list unsorted; the next GetVarNameDefs sorts it and drops
 * duplicates, and GetVarIndexPosition searches that sorted list. A span from either one is void
 * once the list changes.
 */
#include "engine/variables.h"

#include <algorithm>
#include <mutex>
#include <tuple>

#include "platform/text.h"

namespace tabrix {
namespace {

struct SharedSettings {
    std::mutex mutex;
    CXlsxVarName::Settings settings;
};

SharedSettings& Shared() {
    static SharedSettings shared;
    return shared;
}

std::weak_ordering Compare(const CXlsxVarNameDef& a, const CXlsxVarNameDef& b) {
    // Occurrences that share one string skip the text comparison. Names must not be null.
    if (const int order = a.name == b.name ? 0 : CompareNoCase(*a.name, *b.name)) return order <=> 0;
    const auto place = [](const CXlsxVarNameDef& o) {
        // False sorts before true, so cells precede text boxes: B2, A3, then a text box. Text
        // boxes of one name tie here, and the stable sort keeps them as added.
        return std::tuple(o.textBody != nullptr, o.cell.row, o.cell.column);
    };
    return place(a) <=> place(b);
}

}  // namespace

CXlsxVarName::Settings CXlsxVarName::GetSettings() {
    const std::scoped_lock lock(Shared().mutex);
    // Gives a copy made under the lock, so a later change of the settings doesn't reach the
    // caller's.
    return Shared().settings;
}

bool CXlsxVarName::SetKeyWord(std::string_view keyword) {
    // The limit counts UTF-16 units, not bytes.
    if (keyword.empty() || Utf16Length(keyword) > kMaxKeyWord) return false;
    const std::scoped_lock lock(Shared().mutex);
    Shared().settings.keyword = keyword;
    return true;
}

void CXlsxVarName::SetInsertMode(unsigned mode) {
    const std::scoped_lock lock(Shared().mutex);
    Shared().settings.insertMode = mode;
}

void CXlsxVarName::Add(CXlsxVarNameDef occurrence) {
    m_occurrences.push_back(std::move(occurrence));
    m_sorted = false;
}

void CXlsxVarName::Copy(const CXlsxVarName& source,
                        const std::unordered_map<const CT_txBody*, CT_txBody*>& textBodies) {
    for (CXlsxVarNameDef occurrence : source.m_occurrences) {
        if (occurrence.textBody) {
            const auto copy = textBodies.find(occurrence.textBody);
            if (copy == textBodies.end() || !copy->second) continue;
            occurrence.textBody = copy->second;
        }
        Add(std::move(occurrence));
    }
}

void CXlsxVarName::ShiftPositions(const Shift& shift) {
    const auto vanishes = [&](const CXlsxVarNameDef& occurrence) {
        Area area = Area::Of(occurrence.cell);
        return ShiftArea(area, shift) == AdjustResult::Vanished;
    };
    // Lost cells are erased first, so that Moved is asked only about occurrences that remain.
    std::erase_if(m_occurrences, vanishes);
    for (CXlsxVarNameDef& occurrence : m_occurrences) occurrence.cell = shift.Moved(occurrence.cell);
}

std::span<CXlsxVarNameDef> CXlsxVarName::GetVarNameDefs() {
    if (!m_sorted) {
        std::ranges::stable_sort(m_occurrences, [](auto& a, auto& b) { return std::is_lt(Compare(a, b)); });
        const auto same = [](auto& a, auto& b) {
            // Compare ranks all text boxes of one name as equal, so without the test of the text
            // body different boxes would be merged.
            return a.textBody == b.textBody && std::is_eq(Compare(a, b));
        };
        m_occurrences.erase(std::unique(m_occurrences.begin(), m_occurrences.end(), same),
                            m_occurrences.end());
        m_sorted = true;
    }
    return m_occurrences;
}

std::span<const CXlsxVarNameDef> CXlsxVarName::GetVarIndexPosition(std::string_view name) {
    const auto all = GetVarNameDefs();
    const auto order = [&](const CXlsxVarNameDef& occurrence) {
        return CompareNoCase(*occurrence.name, name);
    };
    // Both searches need the order that Compare made. Among **a, **B, **b, **c the name **b gives
    // the second and third; an unknown name gives an empty span.
    const auto first = std::partition_point(all.begin(), all.end(), [&](auto& o) { return order(o) < 0; });
    return {first, std::partition_point(first, all.end(), [&](auto& o) { return order(o) == 0; })};
}

}  // namespace tabrix
