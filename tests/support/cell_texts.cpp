/*
 * Turns the cells of a sheet into a map of plain texts and such a map into sheet XML, so that
 * tests can state both ends in one notation. Reading loads the book, expands shared formulas and
 * then collects; writing sorts the cells into rows first.
 */
#include "support/cell_texts.h"

#include <gtest/gtest.h>

#include "engine/book_engine.h"

namespace tabrix::test {
namespace {

std::string CellContent(const std::string& text) {
    if (!text.starts_with('=')) return "<v>" + text + "</v>";
    if (!text.starts_with("={")) return "<f>" + text.substr(1) + "</f>";
    // "={t='shared' si='0'}A1*2" becomes "<f t='shared' si='0'>A1*2</f>". The first "}" ends the
    // attributes, so none of them may hold one.
    const std::size_t close = text.find('}');
    return "<f " + text.substr(2, close - 2) + ">" + text.substr(close + 1) + "</f>";
}

}  // namespace

CellTexts ReadCells(const std::string& path, int sheetNo) {
    CXlsxZip package;
    CXlsxBookData book(package);
    if (!package.LoadXmlx(path) || !book.GetElementData(CXlsxBookData::LoadMode::Plain)) {
        ADD_FAILURE() << "can't read " << path;
        return {};
    }
    CT_sheetData& sheet = book.SelectSheet(sheetNo)->SheetData();
    // Expansion has a pass of its own, so that the collecting pass below finds a full formula in
    // each cell.
    sheet.ForEachCell(kWholeSheet, [&](CT_row& row, CT_c& cell) {
        sheet.ExpandSharedFormula({cell.Column(), row.Index()});
    });

    CellTexts cells;
    CXlsxCellValue value;
    sheet.ForEachCell(kWholeSheet, [&](const CT_row& row, const CT_c& cell) {
        cell.GetCellValue(value, book);
        cells[GetCellStr({cell.Column(), row.Index()})] =
            cell.Formula() ? '=' + cell.Formula()->Formula() : value.text + value.text2;
    });
    return cells;
}

std::string SheetDataXml(const CellTexts& cells) {
    // Keyed by numbers, because the references sort as text, which puts "A10" before "A2" and
    // "AA1" before "B1".
    std::map<int, std::map<int, std::string>> rows;
    for (const auto& [reference, text] : cells) {
        const CellRef position = A1toXY(reference).value();
        rows[position.row][position.column] = "<c r='" + reference + "'>" + CellContent(text) + "</c>";
    }
    std::string xml = "<sheetData>";
    for (const auto& [index, row] : rows) {
        xml += "<row r='" + std::to_string(index + 1) + "'>";
        for (const auto& [column, cell] : row) xml += cell;
        xml += "</row>";
    }
    return xml + "</sheetData>";
}

}  // namespace tabrix::test
