/*
 * Scans a formula from left to right and turns it into reference tokens and, when asked for, a
 * list of names. Read passes a position to ReadItem, which picks a function by the character
 * there; that function looks for a sheet prefix, a table or cells and returns the position after
 * what it took. Text that yields nothing is stepped over, never refused. Tokens hold offsets into
 * the text and are appended in its order, and the writer relies on both.
 */
#include "model/formula/formula_reader.h"

#include <array>

#include "foundation/sheet_name.h"
#include "model/formula/table_reference.h"
#include "platform/text.h"

namespace tabrix {
namespace {

using Kind = CFormulaArea::Kind;

// Indexed by unsigned byte. Bytes above 127 stay false, so UTF-8 letters belong to words, and so
// do "$" and ".": "$A$1" is one word.
constexpr auto kEndsWord = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : std::string_view("+-*/^&<>=%(){}[],;:!#@\"' \t\r\n")) table[c] = true;
    return table;
}();

/// One side of a range, or a cell.
struct Corner {
    CellRef cell;
    int relative = kRelative;
    std::size_t end = 0;

    // A negative column or row marks a half that the text lacks: "A" has no row, "3" no column.
    // Thus A:C and 1:3 pair up, but A1:B does not.
    bool HasShapeOf(const Corner& other) const {
        return (cell.column < 0) == (other.cell.column < 0) && (cell.row < 0) == (other.cell.row < 0);
    }
};

/// The function for each kind of item takes its position, and returns the one after it.
class FormulaReader {
public:
    FormulaReader(std::string_view text, const SheetDirectory* book,
                  std::vector<FormulaName>* names = nullptr)
        : m_text(text), m_book(book), m_names(names) {}

    // Ends only because ReadItem always returns a position past the one it got. The tokens are
    // moved out, so a reader serves for one call.
    std::vector<CFormulaArea> Read() && {
        for (std::size_t at = 0; at < m_text.size();) at = ReadItem(at);
        return std::move(m_tokens);
    }

private:
    // Past the end it gives a space, which ends a word, so WordEnd and the look-ahead tests need
    // no bounds check of their own.
    char At(std::size_t at) const { return at < m_text.size() ? m_text[at] : ' '; }
    std::string_view Slice(std::size_t start, std::size_t end) const {
        return m_text.substr(start, end - start);
    }

    std::size_t WordEnd(std::size_t at) const {
        while (!kEndsWord[static_cast<unsigned char>(At(at))]) ++at;
        return at;
    }

    /// Inside quotes, two of them stand for one.
    std::size_t QuotedEnd(std::size_t at) const {
        // In "a""b" the first round stops after the second quote, finds a third there and goes on
        // to the last one. Without a closing quote the result is the end of the text.
        const char quote = m_text[at];
        while (At(at) == quote) at = std::min(m_text.find(quote, at + 1), m_text.size() - 1) + 1;
        return at;
    }

    std::size_t NameEnd(std::size_t at) const { return At(at) == '\'' ? QuotedEnd(at) : WordEnd(at); }

    /// A "#" that begins no error literal is the spill operator.
    std::size_t ErrorEnd(std::size_t at) const {
        // The "/" would end the word too early, so this literal has its own test.
        if (StartsWithNoCase(m_text.substr(at), "#DIV/0!")) return at + 7;
        const std::size_t end = WordEnd(at + 1);
        // "#REF!" ends its first word at the "!", which is then taken too. For the "#" of A1# the
        // word is empty, and just that one character is passed.
        return At(end) == '!' ? WordEnd(end + 1) : end;
    }

    /// What follows a sheet prefix when it is no cell reference: a name, a table or an error.
    std::size_t OperandEnd(std::size_t at) const {
        if (At(at) == '#') return ErrorEnd(at);
        const std::size_t end = WordEnd(at);
        return At(end) == '[' ? BracketsEnd(m_text, end) : end;
    }

    std::size_t ReadItem(std::size_t at) {
        switch (m_text[at]) {
            case '"': return QuotedEnd(at);
            case '#': return ErrorEnd(at);
            case '[': return ReadOtherBook(at);
            default: return ReadName(at);
        }
    }

    /// "[1]Sheet1!A1", "[1]First:Last!A1", "[1]!Name"; or "[@Amount]" within a table.
    std::size_t ReadOtherBook(std::size_t start) {
        const std::size_t bookEnd = BracketsEnd(m_text, start);
        std::size_t end = NameEnd(bookEnd);
        // A colon counts only after a sheet name, so "[@A]:[@B]" is not taken for two sheets.
        if (end > bookEnd && At(end) == ':') end = NameEnd(end + 1);
        return At(end) == '!' ? ReadQualified(start, end + 1, -1, -1) : bookEnd;
    }

    std::size_t ReadName(std::size_t start) {
        const std::size_t end = NameEnd(start);
        // An empty word means an operator, a bracket or a space. Stepping over one character keeps
        // Read moving.
        if (end == start) return start + 1;
        const std::string_view name = Slice(start, end);
        if (At(end) == '!') return ReadPrefixed(start, end);
        if (At(end) == '[') return ConvertTableReference(start, end);
        // A full cell before the colon, as in A1:B2, rules out a pair of sheets. If the first name
        // is no sheet of the book, the text goes on to ReadCells.
        if (At(end) == ':' && !ReadCorner(start).value_or(Corner{}).cell.InSheet()) {
            // "Jan:Mar" is two sheets before a "!", and columns otherwise.
            const std::size_t lastEnd = NameEnd(end + 1);
            const int first = At(lastEnd) == '!' ? GetSheetIdByName(UnquoteSheetName(name)) : -1;
            if (first >= 0) {
                return ReadQualified(start, lastEnd + 1, first,
                                     GetSheetIdByName(UnquoteSheetName(Slice(end + 1, lastEnd))));
            }
        }
        CFormulaArea token;
        const auto cellsEnd = ReadCells(start, {}, token);
        if (cellsEnd) return AddReference(token, start, *cellsEnd);
        // A "(" after the word makes it a function, which is not listed.
        if (m_names && At(end) != '(') m_names->push_back({start, name.size(), name.size()});
        // The whole word is passed, so that the end of a name such as TaxA1 is not read as a cell.
        return end;
    }

    /// One pair of quotes may hold two sheets: 'First sheet:Last sheet'!A1.
    std::size_t ReadPrefixed(std::size_t start, std::size_t mark) {
        // Without a colon, substr takes the whole name and both ids are the same.
        const std::string names = UnquoteSheetName(Slice(start, mark));
        const std::size_t colon = names.find(':');
        const int first = GetSheetIdByName(std::string_view(names).substr(0, colon));
        const int last = colon == std::string::npos ? first : GetSheetIdByName(names.substr(colon + 1));
        return ReadQualified(start, mark + 1, first, last);
    }

    std::size_t ReadQualified(std::size_t start, std::size_t operand, int firstSheet, int lastSheet) {
        // Both sheets must be known. Otherwise the ids stay -1, and a "[" in the prefix tells
        // another book from a missing sheet.
        const bool known = firstSheet >= 0 && lastSheet >= 0;
        CFormulaArea token;
        token.m_prefixLength = operand - start;
        if (known) {
            token.m_sheetId = firstSheet;
            token.m_lastSheetId = lastSheet;
        }
        if (const auto end = ReadCells(operand, Slice(start, operand), token)) {
            if (!known) token.m_kind = HasAnyChar(Slice(start, operand), "[") ? Kind::Foreign : Kind::Missing;
            return AddReference(token, start, *end);
        }
        // The token covers the operand as well: "Sheet1!Tax" has a prefix length of 7 and a length
        // of 10. This lets the writer renew the sheet name and copy the rest. With an unknown
        // sheet there is no token.
        token.m_kind = Kind::Prefix;
        return known ? AddReference(token, start, OperandEnd(operand)) : OperandEnd(operand);
    }

    std::size_t ConvertTableReference(std::size_t start, std::size_t bracket) {
        const std::size_t end = BracketsEnd(m_text, bracket);
        // Noted before the lookup, so that names of tables the book lacks are reported too.
        if (m_names) m_names->push_back({start, bracket - start, end - start});
        const auto table = m_book ? m_book->FindTable(Slice(start, bracket)) : std::nullopt;
        const auto area = table ? FindTableRange(*table, Slice(bracket, end)) : std::nullopt;
        // The brackets are passed even without a token, so that column names in them are not read
        // as cells or names.
        if (!area) return end;
        CFormulaArea token;
        token.m_kind = Kind::Table;
        token.m_sheetId = token.m_lastSheetId = table->sheetId;
        token.m_area = *area;
        token.m_isRange = true;
        return AddReference(token, start, end);
    }

    /// The second corner may repeat the prefix of the first: Sheet1!A1:Sheet1!B2.
    std::optional<std::size_t> ReadCells(std::size_t at, std::string_view prefix, CFormulaArea& token) const {
        const auto first = ReadCorner(at);
        if (!first) return std::nullopt;
        std::optional<Corner> second;
        if (At(first->end) == ':') {
            const std::size_t next = first->end + 1;
            // A repeated prefix is skipped here but lies within the token's length, so a rewrite
            // replaces it and writes the prefix once.
            second = ReadCorner(m_text.substr(next).starts_with(prefix) ? next + prefix.size() : next);
        }
        // If the second corner is missing or of another shape, only the first is taken and the
        // colon is left for the next ReadItem.
        token.m_isRange = second && second->HasShapeOf(*first);
        // Letters alone are a name, digits alone a number.
        if (!token.m_isRange && !first->cell.InSheet()) return std::nullopt;
        const Corner& last = token.m_isRange ? *second : *first;
        // The corners are not sorted: B2:A1 stays that way round, and each keeps its own relative
        // flags.
        token.m_area = {first->cell.column, first->cell.row, last.cell.column, last.cell.row};
        token.m_firstRelative = first->relative;
        token.m_lastRelative = last.relative;
        return last.end;
    }

    std::optional<Corner> ReadCorner(std::size_t at) const {
        Corner corner{.end = WordEnd(at)};
        // A function, a sheet or a table may be called as a cell is: LOG10(.
        const char next = At(corner.end);
        // The text after the word decides before its spelling does.
        if (next == '(' || next == '!' || next == '[') return std::nullopt;
        const auto cell = A1toXY(Slice(at, corner.end), &corner.relative);
        if (!cell) return std::nullopt;
        corner.cell = *cell;
        return corner;
    }

    int GetSheetIdByName(std::string_view name) const { return m_book ? m_book->SheetIdOf(name) : -1; }

    std::size_t AddReference(CFormulaArea token, std::size_t start, std::size_t end) {
        token.m_start = start;
        token.m_length = end - start;
        m_tokens.push_back(token);
        return end;
    }

    std::string_view m_text;
    const SheetDirectory* m_book;
    /// Null when they aren't wanted.
    std::vector<FormulaName>* m_names;
    std::vector<CFormulaArea> m_tokens;
};

}  // namespace

std::vector<CFormulaArea> ReadReferences(std::string_view text, const SheetDirectory* book) {
    return FormulaReader(text, book).Read();
}

std::vector<FormulaName> ReadNames(std::string_view text, const SheetDirectory* book) {
    std::vector<FormulaName> names;
    // Runs the same scan as ReadReferences and drops the tokens, so both agree on what is a cell.
    // Names after a sheet prefix go through ReadQualified and are not listed.
    FormulaReader(text, book, &names).Read();
    return names;
}

}  // namespace tabrix
