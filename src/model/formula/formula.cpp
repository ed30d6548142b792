/*
 * Holds the references of one formula as tokens, adjusts them when cells or sheets change, and
 * writes them back into the text. AnalysString comes first and fills the tokens. Edits touch only
 * the tokens and mark them; FlashString then rebuilds the text, and needs the same text that was
 * read, because tokens keep their positions in it. Marks are set through MarkChanged, directly or
 * by Apply and SetSheets; a change that bypasses it doesn't reach the text.
 */
#include "model/formula/formula.h"

#include <algorithm>

#include "model/formula/formula_reader.h"
#include "model/formula/formula_writer.h"

namespace tabrix {
namespace {

using Kind = CFormulaArea::Kind;
using State = CFormulaArea::State;

/// Calls `move(coordinate, delta, axis)` for each relative coordinate. A corner vanishes with either half.
template <class Move>
AdjustResult MoveRelative(CFormulaArea& token, int columns, int rows, Move move) {
    const auto moveHalf = [&](int& coordinate, bool relative, int delta, Axis axis) {
        return relative && coordinate >= 0 && delta != 0 ? move(coordinate, delta, axis)
                                                         : AdjustResult::Unchanged;
    };
    const auto moveCorner = [&](int& column, int& row, int flags) {
        // Both halves are moved before max compares them, so one that vanishes doesn't stop the
        // other. This relies on the order of the AdjustResult values.
        return std::max(moveHalf(column, flags & kColumnRelative, columns, Axis::Columns),
                        moveHalf(row, flags & kRowRelative, rows, Axis::Rows));
    };
    Area& area = token.m_area;
    return CombineCorners(moveCorner(area.left, area.top, token.m_firstRelative),
                          moveCorner(area.right, area.bottom, token.m_lastRelative));
}

AdjustResult WrapCoordinate(int& coordinate, int delta, Axis axis) {
    const int size = LastIndex(axis) + 1;
    // The remainder may be negative but is smaller than the size, so adding the size once is
    // enough. With a size of 100, coordinate 2 and delta -5 give 97.
    coordinate = (coordinate + delta % size + size) % size;
    return AdjustResult::Changed;
}

/// The sheet beside `from` on the way to `towards`.
int NextSheet(std::span<const int> tabOrder, int from, int towards) {
    const auto start = std::ranges::find(tabOrder, from);
    const auto goal = std::ranges::find(tabOrder, towards);
    if (start == tabOrder.end() || goal == tabOrder.end()) return towards;
    // `from` and `towards` must differ, or the step back could leave the list. With tabs 4, 7, 9,
    // going from 4 towards 9 gives 7, and so does going from 9 towards 4.
    return start < goal ? start[1] : start[-1];
}

}  // namespace

SheetArea CFormulaArea::GetAddress() const {
    return {m_sheetId, m_isRange ? m_area : Area{m_area.left, m_area.top}};
}

// A negative id stands for a reference without a sheet of its own, which names none. For a
// reference through several sheets only the two end sheets count.
bool CFormulaArea::Names(int sheetId) const {
    return sheetId >= 0 && m_kind != Kind::Table && (m_sheetId == sheetId || m_lastSheetId == sheetId);
}

void CFormulaCtrl::AnalysString(std::string_view text, const SheetDirectory* book, int ownSheetId) {
    m_tokens = ReadReferences(text, book);
    m_book = book;
    m_ownSheetId = ownSheetId;
    m_modified = m_referenceDeleted = false;
    m_missingSheet = std::ranges::count(m_tokens, Kind::Missing, &CFormulaArea::m_kind) > 0;
}

void CFormulaCtrl::FlashString(std::string& text) {
    if (!m_modified) return;
    std::string rebuilt = WriteReferences(text, m_tokens, m_book);
    // Read again because the positions and marks of the old tokens belong to the old text.
    m_tokens = ReadReferences(rebuilt, m_book);
    text = std::move(rebuilt);
    m_modified = false;
}

bool CFormulaCtrl::ShiftReferences(int sheetId, const Shift& shift) {
    bool changed = false;
    for (CFormulaArea& token : m_tokens) {
        if (!PointsInto(token, sheetId)) continue;
        const AdjustResult result = ShiftArea(token.m_area, shift);
        Apply(token, result);
        changed |= result != AdjustResult::Unchanged;
    }
    return changed;
}

void CFormulaCtrl::ShiftReferences(const PasteOffset& offset) {
    for (CFormulaArea& token : m_tokens) {
        // With `useOwnSheet` cell references move whatever sheet they point to; otherwise only
        // those into the formula's own sheet do, whether they name it or not.
        if (offset.useOwnSheet ? token.Is(Kind::Cells) : PointsInto(token, m_ownSheetId)) {
            Apply(token, MoveRelative(token, offset.columns, offset.rows, MoveCoordinate));
        }
    }
}

void CFormulaCtrl::Offset(int columns, int rows) {
    for (CFormulaArea& token : m_tokens) {
        // Coordinates wrap round the edge here, so no reference vanishes. Those to foreign or
        // missing sheets move too, as their relative parts follow the formula all the same.
        if (token.Is(Kind::Cells) || token.Is(Kind::Foreign) || token.Is(Kind::Missing)) {
            Apply(token, MoveRelative(token, columns, rows, WrapCoordinate));
        }
    }
}

// Tells whether shifting a reference and then offsetting it gives the same as offsetting first.
// Say a shift moves rows from 5 on down by one: a relative row 4 stays, and one row further on
// makes 5, but offset first it is 5 and moves to 6, so the answer is false. The tokens are taken
// by value and stay unchanged.
bool CFormulaCtrl::ShiftsAlikeAt(int columns, int rows, int sheetId, const Shift& shift) const {
    return std::ranges::all_of(m_tokens, [&](CFormulaArea master) {
        if (!PointsInto(master, sheetId)) return true;
        CFormulaArea other = master;
        MoveRelative(other, columns, rows, WrapCoordinate);
        const bool otherVanished = ShiftArea(other.m_area, shift) == AdjustResult::Vanished;
        if (ShiftArea(master.m_area, shift) == AdjustResult::Vanished) return otherVanished;
        MoveRelative(master, columns, rows, WrapCoordinate);
        return !otherVanished && master.m_area == other.m_area;
    });
}

void CFormulaCtrl::CollectSheets(std::set<int>& sheetIds) const {
    for (const CFormulaArea& token : m_tokens) {
        if (token.m_sheetId >= 0) sheetIds.insert({token.m_sheetId, token.m_lastSheetId});
    }
}

void CFormulaCtrl::MarkSheetReferences(int sheetId) {
    for (CFormulaArea& token : m_tokens) {
        // Sets the ids that it already has, just for the marks, so that FlashString writes the
        // reference anew.
        if (token.Names(sheetId)) SetSheets(token, token.m_sheetId, token.m_lastSheetId);
    }
}

void CFormulaCtrl::ChangeSheetId(int oldSheetId, int newSheetId) {
    for (CFormulaArea& token : m_tokens) {
        if (token.Names(oldSheetId) && token.IsOnOneSheet()) SetSheets(token, newSheetId, newSheetId);
    }
}

void CFormulaCtrl::DeleteSheetReferences(int sheetId, std::span<const int> tabOrder) {
    for (CFormulaArea& token : m_tokens) {
        if (!token.Names(sheetId)) continue;
        // A reference to this sheet alone is lost, while one through several sheets shrinks by an
        // end: with tabs 4, 7, 9, deleting 4 turns 4 to 9 into 7 to 9. `tabOrder` must still
        // contain the deleted sheet, or the reference falls back to its other end.
        if (token.IsOnOneSheet()) {
            if (token.m_state != State::Removed) token.m_state = State::SheetDeleted;
            MarkChanged(token);
        } else if (token.m_sheetId == sheetId) {
            SetSheets(token, NextSheet(tabOrder, sheetId, token.m_lastSheetId), token.m_lastSheetId);
        } else {
            SetSheets(token, token.m_sheetId, NextSheet(tabOrder, sheetId, token.m_sheetId));
        }
    }
}

std::optional<SheetArea> CFormulaCtrl::GetAreaAddress(int index) const {
    const auto found = FindAddress(index);
    if (!found) return std::nullopt;
    return m_tokens[*found].GetAddress();
}

std::vector<SheetArea> CFormulaCtrl::GetAreaAddresses() const {
    std::vector<SheetArea> addresses;
    for (const CFormulaArea& token : m_tokens) {
        if (token.IsAddress()) addresses.push_back(token.GetAddress());
    }
    return addresses;
}

int CFormulaCtrl::GetAreaCount() const {
    return static_cast<int>(std::ranges::count_if(m_tokens, &CFormulaArea::IsAddress));
}

bool CFormulaCtrl::ListsOnlyAreas(std::string_view text, int sheetId) const {
    // Wants an exact number of commas: in "=(A1,C3)" the gaps are "(", "," and ")", with 0, 1 and
    // 0. A blank alone between two areas fails.
    const auto separates = [](std::string_view gap, int commas) {
        return gap.find_first_not_of(" (),") == std::string_view::npos &&
               std::ranges::count(gap, ',') == commas;
    };
    std::size_t at = text.starts_with('=') ? 1 : 0;
    for (const CFormulaArea& token : m_tokens) {
        if (!token.IsAddress() || token.m_sheetId != sheetId) return false;
        // Tokens may be out of step with the text, and the substr below would then throw or take a
        // wrong length.
        if (token.m_start < at || token.m_start > text.size()) return false;
        if (!separates(text.substr(at, token.m_start - at), &token == m_tokens.data() ? 0 : 1)) return false;
        at = token.m_start + token.m_length;
    }
    return !m_tokens.empty() && separates(text.substr(std::min(at, text.size())), 0);
}

bool CFormulaCtrl::SetAreaAddress(int index, const SheetArea& address) {
    const auto found = FindAddress(index);
    if (!found && index != kAppend) return false;
    CFormulaArea& token = found ? m_tokens[*found] : m_tokens.emplace_back();
    token.m_kind = Kind::Cells;
    // An empty bottom right corner stands for a single cell, the same form that GetAddress
    // returns.
    token.m_isRange = address.area.BottomRight() != CellRef{};
    token.m_area = token.m_isRange ? address.area : Area::Of(address.area.TopLeft());
    token.m_firstRelative = token.m_lastRelative = kAbsolute;
    SetSheets(token, address.sheetId, address.sheetId);
    return true;
}

bool CFormulaCtrl::DelAreaAddress(int index) {
    const auto found = FindAddress(index);
    if (!found) return false;
    m_tokens[*found].m_state = State::Removed;
    MarkChanged(m_tokens[*found]);
    return true;
}

std::optional<std::size_t> CFormulaCtrl::FindAddress(int index) const {
    for (std::size_t at = 0; at < m_tokens.size() && index >= 0; ++at) {
        // The index counts addresses only, so it goes down just at those; a negative one finds
        // nothing.
        if (m_tokens[at].IsAddress() && index-- == 0) return at;
    }
    return std::nullopt;
}

/// A reference through several sheets has one rectangle for them all, so it is none of theirs to move.
bool CFormulaCtrl::PointsInto(const CFormulaArea& token, int sheetId) const {
    // A reference that names no sheet points into the sheet of its formula.
    const int target = token.m_sheetId >= 0 ? token.m_sheetId : m_ownSheetId;
    return target == sheetId && token.Is(Kind::Cells) && token.IsOnOneSheet();
}

void CFormulaCtrl::Apply(CFormulaArea& token, AdjustResult result) {
    if (result == AdjustResult::Unchanged) return;
    MarkChanged(token);
    if (result == AdjustResult::Vanished) {
        token.m_state = State::CellsDeleted;
        // Stays set through FlashString; AnalysString clears it.
        m_referenceDeleted = true;
    }
}

void CFormulaCtrl::MarkChanged(CFormulaArea& token) {
    token.m_changed = true;
    m_modified = true;
}

void CFormulaCtrl::SetSheets(CFormulaArea& token, int first, int last) {
    token.m_sheetId = first;
    token.m_lastSheetId = last;
    token.m_sheetChanged = true;
    MarkChanged(token);
}

}  // namespace tabrix
