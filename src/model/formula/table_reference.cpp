/*
 * Finds the cells that a structured reference such as Sales[[#Totals],[Amount]] stands for.
 * FindTableRange splits the brackets into items, gathers rows from keywords and columns from
 * names, and joins the two into one area. BracketsEnd tells the formula reader where the brackets
 * close. Both scans skip the character after an escape, so an escaped bracket in a column name
 * opens or closes nothing.
 */
#include "model/formula/table_reference.h"

#include <algorithm>

#include "platform/text.h"

namespace tabrix {
namespace {

/// Takes the special meaning from the next character of a column's name.
constexpr char kEscape = '\'';

/// What stands in the innermost brackets: keywords and column names.
std::vector<std::string_view> SplitItems(std::string_view brackets) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    for (std::size_t at = 0; at < brackets.size(); ++at) {
        if (brackets[at] == kEscape) {
            ++at;
        } else if (brackets[at] == '[') {
            // Each "[" replaces the start of the outer one, and 0 means that no item is open.
            // "[[#All],[Amount]]" thus gives "#All" and "Amount", and the last "]" is ignored.
            start = at + 1;
        } else if (brackets[at] == ']' && start > 0) {
            if (at > start) items.push_back(brackets.substr(start, at - start));
            start = 0;
        }
    }
    return items;
}

std::optional<int> FindColumn(const TableLocation& table, std::string_view item) {
    std::string name;
    for (std::size_t at = 0; at < item.size(); ++at) {
        if (item[at] == kEscape && at + 1 < item.size()) ++at;
        name += item[at];
    }
    const auto found = std::ranges::find_if(
        table.columns, [&](const std::string& column) { return EqualsNoCase(column, name); });
    if (found == table.columns.end()) return std::nullopt;
    // Relies on the columns being listed from the table's left edge without gaps.
    return table.area.left + static_cast<int>(found - table.columns.begin());
}

/// The rows of a keyword, over the whole width. A part that the table lacks has its top below its bottom.
Area RowsOf(const TableLocation& table, std::string_view keyword) {
    Area rows = table.area;
    const int height = rows.bottom - rows.top + 1;
    // The counts are held between 0 and the height. Rows 0 to 9 with one header and one totals row
    // have data in 1 to 8.
    const int firstData = rows.top + std::min(std::max(table.headerRows, 0), height);
    const int lastData = rows.bottom - std::min(std::max(table.totalsRows, 0), height);
    if (EqualsNoCase(keyword, "#Headers")) {
        rows.bottom = firstData - 1;
    } else if (EqualsNoCase(keyword, "#Totals")) {
        rows.top = lastData + 1;
    } else if (!EqualsNoCase(keyword, "#All")) {
        rows.top = firstData;
        rows.bottom = lastData;
    }
    return rows;
}

void Include(std::optional<Area>& all, const Area& part) {
    all = all ? all->Union(part) : part;
}

}  // namespace

std::size_t BracketsEnd(std::string_view text, std::size_t at) {
    for (int depth = 0; at < text.size(); ++at) {
        if (text[at] == kEscape) {
            ++at;
        } else if (text[at] == '[') {
            ++depth;
        } else if (text[at] == ']' && --depth == 0) {
            return at + 1;
        }
    }
    // Brackets that never close run to the end of the text.
    return text.size();
}

std::optional<Area> FindTableRange(const TableLocation& table, std::string_view brackets) {
    std::optional<Area> rows;
    std::optional<Area> columns;
    for (const std::string_view item : SplitItems(brackets)) {
        // An escaped "#" begins with the quote, so a column with such a name is not taken for a
        // keyword.
        if (item.starts_with('#')) {
            Include(rows, RowsOf(table, item));
        } else if (const auto column = FindColumn(table, item)) {
            // Row 0 is a filler; only left and right are used later.
            Include(columns, Area::Of({*column, 0}));
        } else {
            // One unknown column spoils the whole reference, and the reader then makes no token
            // for it.
            return std::nullopt;
        }
    }
    Area area = rows.value_or(RowsOf(table, "#Data"));
    if (columns) {
        area.left = columns->left;
        area.right = columns->right;
    }
    // Catches a part that the table lacks, such as #Totals without a totals row.
    if (area.top > area.bottom || !area.InSheet()) return std::nullopt;
    return area;
}

}  // namespace tabrix
