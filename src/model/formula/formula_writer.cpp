/*
 * Builds the new text of a formula by copying the source and replacing just the tokens marked as
 * changed. WriteReferences walks through them with a position up to which the source is used, and
 * AppendToken writes each one from its prefix to its cells or "#REF!". Offsets always refer to the
 * source, so the tokens must come from that very text and be in its order, with unplaced ones
 * last.
 */
#include "model/formula/formula_writer.h"

#include "foundation/sheet_name.h"

namespace tabrix {
namespace {

using State = CFormulaArea::State;

constexpr std::string_view kLostReference = "#REF!";

/// "Sheet1!" or "'First sheet:Last sheet'!" with the present names; nothing when a sheet is gone.
std::optional<std::string> SheetPrefix(const CFormulaArea& token, const SheetDirectory* book) {
    const auto first = book ? book->SheetNameOf(token.m_sheetId) : std::nullopt;
    const auto last = book ? book->SheetNameOf(token.m_lastSheetId) : std::nullopt;
    if (!first || !last) return std::nullopt;
    const std::string names = token.IsOnOneSheet() ? *first : *first + ':' + *last;
    // One name that needs quotes puts both inside a single pair: Jan and My sheet give 'Jan:My
    // sheet'!.
    if (CheckSheetName(*first) == SheetNameForm::Bare && CheckSheetName(*last) == SheetNameForm::Bare) {
        return names + '!';
    }
    return QuoteSheetName(names) + '!';
}

void AppendCells(std::string& out, const CFormulaArea& token) {
    CCells cells;
    out += cells.SetXY(token.m_area.left, token.m_area.top, token.m_firstRelative);
    if (!token.m_isRange) return;
    out += ':';
    out += cells.SetXY(token.m_area.right, token.m_area.bottom, token.m_lastRelative);
}

/// `old` is the text that the token had.
void AppendToken(std::string& out, const CFormulaArea& token, std::string_view old,
                 const SheetDirectory* book) {
    // An unchanged prefix is copied from the old text. Another book's prefix has no sheet id to
    // look up, and a reference without a prefix stays without one.
    const auto prefix =
        token.m_sheetChanged ? SheetPrefix(token, book) : std::string(old.substr(0, token.m_prefixLength));
    if (!prefix || token.m_state == State::SheetDeleted || token.m_state == State::Removed) {
        out += kLostReference;
        return;
    }
    out += *prefix;
    if (token.m_state == State::CellsDeleted) {
        out += kLostReference;
    } else if (token.m_kind == CFormulaArea::Kind::Prefix) {
        // The name or error after the prefix was never parsed, so it is copied as it stood.
        out += old.substr(token.m_prefixLength);
    } else {
        AppendCells(out, token);
    }
}

/// Whether the formula is nothing but references, so that no function misses one that is taken out.
bool IsAreaList(std::string_view source, std::span<const CFormulaArea> tokens) {
    // For "=A1,B2" the position goes from 1 to 3, over the comma to 4 and then to 6, the end. For
    // "=SUM(A1)" it sticks at the "S". Unplaced tokens match no position and don't disturb the
    // result.
    std::size_t at = 0;
    const auto skipSeparators = [&] { at = std::min(source.find_first_not_of("=(), ", at), source.size()); };
    for (const CFormulaArea& token : tokens) {
        skipSeparators();
        if (token.m_start == at) at += token.m_length;
    }
    skipSeparators();
    return at == source.size();
}

/// Drops the comma at the end of `out`, or else the one at `next` in the source. False when neither has one.
bool DropComma(std::string& out, std::string_view source, std::size_t& next) {
    // Taking B2 out of "A1,B2,C3" drops the comma before it and keeps the one after. Taking A1 out
    // finds none before, so `next` moves past the one after.
    const std::size_t before = out.find_last_not_of(' ');
    if (before != std::string::npos && out[before] == ',') {
        out.resize(before);
        return true;
    }
    const std::size_t after = source.find_first_not_of(' ', next);
    if (after == std::string_view::npos || source[after] != ',') return false;
    next = after + 1;
    return true;
}

}  // namespace

std::string WriteReferences(std::string_view source, std::span<const CFormulaArea> tokens,
                            const SheetDirectory* book) {
    std::string out;
    std::size_t next = 0;
    for (const CFormulaArea& token : tokens) {
        if (!token.m_changed) continue;
        // An unplaced token is clamped to the end, so the rest of the source is copied before it.
        const std::size_t start = std::min<std::size_t>(token.m_start, source.size());
        out += source.substr(next, start - next);
        next = start + token.m_length;
        if (token.m_start == CFormulaArea::kUnplaced && !out.empty()) out += ',';
        // The only area of a formula has no comma to drop, so it falls through and becomes
        // "#REF!".
        if (token.m_state == State::Removed && IsAreaList(source, tokens) && DropComma(out, source, next)) {
            continue;
        }
        AppendToken(out, token, source.substr(start, token.m_length), book);
    }
    out += source.substr(next);
    return out;
}

}  // namespace tabrix
