#pragma once

#include "support/book_test.h"

namespace tabrix::test {

/// Builds a template part by part, with the relationships and content types that go with them.
class SheetsTest : public BookTest {
protected:
    /// Gives the name of the sheet's part. Sheet ids count from 1; `attributes` are further ones of its
    /// entry.
    std::string AddSheet(const std::string& name, const std::string& content = "<sheetData/>",
                         const std::string& attributes = {});
    /// A chart sheet with one chart, "xl/charts/chart90.xml", of that formula.
    void AddChartSheet(const std::string& name, const std::string& formula);
    /// A part with a relationship from `from`, whose ids count from "rId1". Its content type ends with
    /// `typeSuffix`, or else with its relationship's type and "+xml".
    void AddPart(const std::string& from, const std::string& type, const std::string& name,
                 const std::string& content, const std::string& typeSuffix = {});
    void Relate(const std::string& from, const std::string& type, const std::string& target);
    /// A drawing, "xl/drawings/drawing1.xml", that has one chart, "xl/charts/chart1.xml".
    void AddChart(const std::string& sheet, const std::string& chart, const std::string& anchors = {});
    /// A table, "xl/tables/tableID.xml", with the columns "Item" and "Net".
    void AddTable(const std::string& sheet, int id, const std::string& attributes,
                  const std::string& children = {});

    void OpenTemplate(const std::string& beforeSheets = {}, const std::string& afterSheets = {});
    /// Expects all of the pieces in a part of the saved book, whose quotes are unescaped for that.
    void ExpectSaved(const std::string& part, std::initializer_list<std::string_view> pieces);
    std::string SheetNames();

    static std::string Formulas(std::initializer_list<std::string_view> row);
    static std::string Chart(const std::string& formula, const std::string& before = {});

private:
    void ListSheet(const std::string& name, const std::string& attributes);

    Parts m_parts;
    std::map<std::string, std::vector<std::string>> m_relationships;
    std::string m_contentTypes;
    std::string m_sheets;
    int m_sheetCount = 0;
};

}  // namespace tabrix::test
