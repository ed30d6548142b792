// The input is two lines with an offset, and a cell expression.
#include "api/cell_expression.h"

#include "books.h"
#include "engine/book_engine.h"
#include "platform/text.h"

namespace tabrix::fuzz {
namespace {

// Gives expressions something of several kinds to find: variables at B2 and in the last cell, from
// which any positive offset leaves the sheet, a name of two areas, whole rows under a name local
// to the sheet, and a name without an area.
constexpr std::string_view kParts =
    "xl/worksheets/sheet1.xml\n"
    R"(<worksheet><sheetData>
<row r="2"><c r="B2" t="inlineStr"><is><t>**Name</t></is></c></row>
<row r="1048576"><c r="XFD1048576" t="inlineStr"><is><t>**Last</t></is></c></row>
</sheetData></worksheet>)"
    "\fxl/workbook.xml\n"
    R"(<workbook xmlns:r="r">
<sheets><sheet name="Sheet1" sheetId="1" r:id="rId3"/></sheets><definedNames>
<definedName name="Block">Sheet1!$B$2:$C$3,Sheet1!$E$5</definedName>
<definedName name="Rows" localSheetId="0">Sheet1!$2:$3</definedName>
<definedName name="Gone">#REF!</definedName></definedNames></workbook>)";

/// The engine lets us walk over areas that would take too long to write.
struct Template {
    Template() {
        Require(package.SaveXmlx(ResultPath()) && report.ReadBook(ResultPath()) == 0 &&
                    engine.GetElementData(CXlsxBookData::LoadMode::ScanVariables),
                "the template opens");
    }

    // Must stay ahead of `engine`, which is constructed from it: members are initialized in the
    // order of their declaration, and all three before the constructor's body runs.
    CXlsxZip package = MakePackage(kParts);
    CXlsxBookData engine{package};
    DavoVodu report;
};

}  // namespace

void Run(std::string_view input) {
    // Built at the first input and kept for all later ones, so what follows may select and read
    // but not write; otherwise a result would depend on earlier inputs.
    static Template book;
    // The declarators run in order: the first line is `dx`, the second `dy`, and the rest is the
    // expression.
    const int dx = TakeInt(input), dy = TakeInt(input);
    book.report.Cell(input, dx, dy).get_Str();
    book.report.FirstPos();
    book.report.get_ColWidth();
    book.report.get_RowHeight();
    book.report.GetCellPos(input);

    CellExpression expression;
    // The calls above also get bytes that aren't UTF-8, which they must refuse by themselves; the
    // expression class is given UTF-8 only.
    if (!IsUtf8(input) || !expression.Set(input, dx, dy)) return;
    expression.ForEachArea(*book.engine.SelectSheet(0), [](const Area& area) {
        Require(area.InSheet() && area.left <= area.right && area.top <= area.bottom, "an area is sound");
        return xlErrorNo::None;
    });
}

}  // namespace tabrix::fuzz
