/*
 * Collects the parts of a template in memory and opens them as a book. Each Add method stores a
 * part, its content type and the relationship that leads to it; sheets also get an entry in the
 * workbook's list. OpenTemplate comes after them, as it writes the workbook, the content types and
 * the relationship parts from what has gathered by then. The saved book can then be searched with
 * ExpectSaved.
 */
#include "support/sheets_test.h"

#include "foundation/part_name.h"
#include "platform/text.h"
#include "platform/xml_namespaces.h"

namespace tabrix::test {
namespace {

const std::string kRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

/// Declares the prefixes that the tests use.
std::string WithPrefixes(std::string xml) {
    std::string declarations = " xmlns:r=\"" + kRelationships + '"';
    // Those that the library knows stand for their own namespaces, which it reads drawings by.
    for (const std::string prefix : {"x14", "xm", "mc", "sle", "xdr", "a", "c"}) {
        // A prefix that the library doesn't know gets a made-up namespace, such as "urn:sle" if
        // "sle" were unknown, so that the XML stays well formed.
        const std::string_view known = NamespaceOfPrefix(prefix, false);
        declarations +=
            " xmlns:" + prefix + "=\"" + (known.empty() ? "urn:" + prefix : std::string(known)) + '"';
    }
    // The first space or ">" ends the root's name, so "<worksheet>" becomes "<worksheet
    // xmlns:r=...>". The text must therefore start with the root element, without an XML
    // declaration.
    return xml.insert(xml.find_first_of(" >"), declarations);
}

}  // namespace

// Call it right after the AddPart that relates the sheet to the workbook: the r:id is the length
// of the workbook's relationship list, which is the id of the entry added last.
void SheetsTest::ListSheet(const std::string& name, const std::string& attributes) {
    m_sheets += "<sheet name=\"" + name + "\" sheetId=\"" + std::to_string(m_sheetCount) + "\" r:id=\"rId" +
                std::to_string(m_relationships[kWorkbookPart].size()) + "\" " + attributes + "/>";
}

std::string SheetsTest::AddSheet(const std::string& name, const std::string& content,
                                 const std::string& attributes) {
    std::string part = "xl/worksheets/sheet" + std::to_string(++m_sheetCount) + ".xml";
    AddPart(kWorkbookPart, "worksheet", part, WithPrefixes(Root("worksheet", content)));
    ListSheet(name, attributes);
    return part;
}

void SheetsTest::AddChartSheet(const std::string& name, const std::string& formula) {
    // Chart sheets share the counter with worksheets, so that no two sheets have the same sheetId.
    // The part names below are fixed, so a book can have one chart sheet; the 90 keeps its drawing
    // and chart apart from those of AddChart.
    ++m_sheetCount;
    AddPart(kWorkbookPart, "chartsheet", "xl/chartsheets/sheet1.xml",
            Root("chartsheet", R"(<sheetViews><sheetView tabSelected="1"/></sheetViews>)"));
    ListSheet(name, {});
    AddPart("xl/chartsheets/sheet1.xml", "drawing", "xl/drawings/drawing90.xml", "<wsDr/>");
    AddPart("xl/drawings/drawing90.xml", "chart", "xl/charts/chart90.xml", Chart(formula));
}

void SheetsTest::AddPart(const std::string& from, const std::string& type, const std::string& name,
                         const std::string& content, const std::string& typeSuffix) {
    m_parts[name] = content;
    // Type "worksheet" without a suffix gives "application/vnd.worksheet+xml".
    m_contentTypes += "<Override PartName=\"/" + name + "\" ContentType=\"application/vnd." +
                      (typeSuffix.empty() ? type + "+xml" : typeSuffix) + "\"/>";
    // The leading slash makes the target absolute, so it doesn't depend on the folder of the part
    // it starts from.
    Relate(from, type, '/' + name);
}

void SheetsTest::Relate(const std::string& from, const std::string& type, const std::string& target) {
    std::vector<std::string>& list = m_relationships[from];
    list.push_back("<Relationship Id=\"rId" + std::to_string(list.size() + 1) + "\" Type=\"" +
                   kRelationships + '/' + type + "\" Target=\"" + target +
                   (target.starts_with("http") ? R"(" TargetMode="External)" : "") + "\"/>");
}

void SheetsTest::AddChart(const std::string& sheet, const std::string& chart, const std::string& anchors) {
    // The drawing and the chart have fixed names, so this serves one sheet of a book.
    AddPart(sheet, "drawing", "xl/drawings/drawing1.xml",
            WithPrefixes("<xdr:wsDr>" + anchors + "</xdr:wsDr>"));
    AddPart("xl/drawings/drawing1.xml", "chart", "xl/charts/chart1.xml", chart);
}

void SheetsTest::AddTable(const std::string& sheet, int id, const std::string& attributes,
                          const std::string& children) {
    AddPart(sheet, "table", "xl/tables/table" + std::to_string(id) + ".xml",
            "<table id=\"" + std::to_string(id) + "\" " + attributes + '>' + children +
                R"(<tableColumns count="2"><tableColumn id="1" name="Item"/><tableColumn id="2" name="Net">)"
                "<calculatedColumnFormula>Sales[[#This Row],[Item]]</calculatedColumnFormula></tableColumn>"
                "</tableColumns></table>");
}

void SheetsTest::OpenTemplate(const std::string& beforeSheets, const std::string& afterSheets) {
    // Works on a copy, so the generated parts don't get into m_parts.
    Parts parts = m_parts;
    parts[kWorkbookPart] =
        WithPrefixes(Root("workbook", beforeSheets + "<sheets>" + m_sheets + "</sheets>" + afterSheets));
    parts["[Content_Types].xml"] = "<Types>" + m_contentTypes + "</Types>";
    for (const auto& [from, list] : m_relationships) {
        // The reference is bound to the map's entry, so the lines below extend the part itself.
        std::string& xml = parts[CInternalFileName(from).GetRelsName()] = "<Relationships>";
        for (const std::string& relationship : list) xml += relationship;
        xml += "</Relationships>";
    }
    // A failed ASSERT leaves only this method; the calling test goes on.
    ASSERT_EQ(Open({}, parts), 0);
}

void SheetsTest::ExpectSaved(const std::string& part, std::initializer_list<std::string_view> pieces) {
    // Quotes may be saved escaped or plain; with both made plain, a piece can be written with
    // ordinary quotes.
    const std::string content = ReplaceAll(ReplaceAll(Saved(part), "&apos;", "'"), "&quot;", "\"");
    for (const std::string_view piece : pieces) EXPECT_TRUE(Holds(content, piece)) << part;
}

std::string SheetsTest::SheetNames() {
    std::string names;
    for (int i = 0; i < report.get_SheetCount(); ++i) names += (i > 0 ? "," : "") + report.SheetName2(i);
    return names;
}

std::string SheetsTest::Formulas(std::initializer_list<std::string_view> row) {
    std::string xml = "<sheetData><row>";
    // The cells have no references, so they take their columns from their order: the first formula
    // is A1's, the second B1's.
    for (const std::string_view formula : row) xml.append("<c><f>").append(formula).append("</f></c>");
    return xml + "</row></sheetData>";
}

std::string SheetsTest::Chart(const std::string& formula, const std::string& before) {
    return WithPrefixes("<c:chartSpace>" + before + "<c:chart><c:f>" + formula +
                        "</c:f></c:chart></c:chartSpace>");
}

}  // namespace tabrix::test
