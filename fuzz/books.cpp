/*
 * Turns a text of named parts into a workbook package, and runs a wide range of reading and
 * editing calls over a book. MakePackage starts from a small saved book and replaces, adds or
 * removes parts. ReadEverything and EditEverything pass the book through groups of calls, for each
 * of its first sheets and then for the book as a whole. What the getters return is used only to
 * steer a loop or to feed another call. The groups share the book's current sheet and selection,
 * so each depends on what was selected before it.
 */
#include "books.h"

#include <algorithm>
#include <array>

#include "platform/whole_file.h"

namespace tabrix::fuzz {
namespace {

// The counts that a book reports come from its parts and may be huge, so these limits keep the
// work on one book short.
constexpr int kMostSheets = 2;
constexpr int kMostItems = 40;

// Gives the bytes of a small valid book. It goes through the file at ResultPath, replacing what
// was there, and returns a copy because the loaded file ends with this function.
std::string NewBook() {
    DavoVodu book;
    book.CreateBook(ResultPath(), 1, xlVersion::Version2007);
    book.set_Str("text");
    book.CloseBook(true);
    CLoadMemoryFile file;
    Require(file.Load(ResultPath()), "a new book is saved");
    return std::string(file.Data());
}

void ReadCells(DavoVodu& book) {
    int column = 0, row = 0, xf = 0, kind = 0, integer = 0, status = 0, color = 0;
    double number = 0;
    std::string text;
    for (int i = 0; i < kMostItems; ++i) {
        // The loop counter also says whether to go on: 0 starts at the first cell, and any later
        // value continues. The loop stops at the first status that is not 1, or after 40 cells.
        book.GetReadBin(column, row, xf, text, kind, number, integer, i, status);
        if (status != 1) break;
        book.FormatCellData(kind, text, number, book.GetFormat(column, row), true, color);
        book.GetDataType(column, row);
        // Pos selects the cell for the getters after it, which read the same value as different
        // types whatever the cell holds.
        book.Pos(column, row).get_Value();
        book.get_Str();
        book.get_Long();
        book.get_Int64();
        book.get_Locked();
    }
}

void ReadStyles(DavoVodu& book) {
    int xfs = 0, formats = 0, fonts = 0, color = 0, style = 0, underline = 0;
    double size = 0;
    std::string name;
    CellAttr attr;
    book.GetAttrCnt(xfs, formats, fonts);
    // With a count of zero or less the loop doesn't run.
    for (int i = 0; i < std::min(xfs, kMostItems); ++i) book.GetAttr(i, attr);
    for (int i = 0; i < std::min(fonts, kMostItems); ++i)
        book.GetFont(i, name, size, color, style, underline);
    book.GetPalette();
}

void ReadDrawing(DavoVodu& book) {
    int count = 0, first = 0;
    book.GetShapeCnt(count, first);
    for (int i = 0; i < std::min(count, kMostItems); ++i) {
        ShapeData shape;
        ShapePos place;
        TextBoxInfo box;
        TextBoxData run;
        book.GetShapeData(i, shape, place);
        // Only shapes with a text box have runs to read. In those, each row has a column count of
        // its own.
        if (!book.GetTextBoxInfo(i, box)) continue;
        for (int row = 0; row < box.row; ++row) {
            for (int column = 0; column < box.col[row]; ++column) book.GetTextBoxData(i, row, column, run);
        }
    }
}

// The arrays are scratch space that one getter after another overwrites. Only their sizes matter,
// as the limit on what the first two may write.
void ReadLayout(DavoVodu& book) {
    std::array<int, 8> numbers{};
    book.GetColWidthEx(numbers, numbers.size());
    book.GetRowHeightEx(numbers, numbers.size());
    book.GetColWidth(1);
    book.GetRowHeight(1);
    book.GetColXfNo(1);
    book.GetDefColWidth();
    book.GetDefCharWidth();

    Rectangle margins;
    std::int16_t header = 0, footer = 0;
    std::array<std::string, 6> texts;
    book.GetMargin(margins, header, footer);
    book.GetPageMode2(numbers[0], numbers[1], numbers[2], numbers[3]);
    book.GetSheetMode(numbers[0], numbers[1]);
    book.GetPaperSize(numbers[0], numbers[1], numbers[2], texts[0]);
    book.GetHeaderFooter(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], 1);
}

void ReadRanges(DavoVodu& book) {
    std::array<Rectangle, 8> merged;
    std::array<int, 8> breaks{};
    // The size goes along with each array as the most entries it can take, so a sheet with more
    // than eight ranges or breaks is read in part.
    book.GetfMCellScope(merged, merged.size());
    book.GetMergeTop(1, 1);
    book.GetHBreak(breaks, breaks.size());
    book.GetVBreak(breaks, breaks.size());
    book.GetPrintArea();
    for (const std::string& name : book.RangeNames()) {
        book.NamePos(name);
        book.NameRangePos(name);
        book.NameSheetNo(name);
    }
}

void ReadSettings(DavoVodu& book) {
    // Looks the current sheet up by its own name.
    book.SheetNo2(book.get_SheetName());
    book.get_ActiveSheet();
    book.get_TabSelected();
    book.get_IsDspZeros();
    book.get_IsVisibleSheet();
    book.get_IsProtectedSheet();
    book.MaxData(xlMaxEndPoint::WidestColumn);
    book.MaxArea(xlMaxEndPoint::LastCell);
    for (int i = 0; i < std::min(book.GetDataValidationCount(), kMostItems); ++i) book.GetDataValidation(i);
}

void EditCells(DavoVodu& book) {
    // Replaces each marker with a text of two lines. This comes first, as the fixed cells below
    // may hold markers too.
    for (const CellPosition& variable : book.GetVarNames()) book.Cell(variable.name).set_Str("two\nlines");
    book.Cell("A1").set_Str("text");
    book.Cell("B2").set_Func("SUM(A1:A9)");
    book.Cell("C1:C2").set_Double(1.5);
    book.Cell("A3").set_Date({2020, 2, 29});
}

void EditStyles(DavoVodu& book) {
    book.Cell("A1:B2").set_Format("0.000");
    // Without a new call to Cell, this and the setters up to Box act on A1:B2. The width and
    // height further down belong to B3:C4.
    book.set_FontPoint(9);
    book.set_BackColor({1, 2, 3});
    book.set_PosHorz(xlPosHorz{2});
    book.set_Locked(false);
    book.Box(xlBorderStyle{1}, xlBoxType{0}, Color{});
    book.Cell("B3:C4").set_Joint(true);
    book.set_ColWidth(20);
    book.set_RowHeight(20);
}

void EditDrawing(DavoVodu& book) {
    constexpr int kLine = 1, kRectangle = 5;
    book.Cell("B2:C3").AddLine(kLine, 1, 1, -1, -1, -1, -1, {}, 0);
    // B2:C3 is still selected, so the text box is placed from the same range as the line.
    book.AddTextBox(kRectangle, "text", 1, 1, -1, -1, 300, 200, {}, 1);
}

void EditLayout(DavoVodu& book) {
    book.PageMode(9, 90, 1, 5, 5);
    book.SetPrintCenter(1);
    book.PrintArea(0, 0, 3, 9);
    book.PrintTitle(0, 1, 0, 1);
    book.Header("left", "&P", "");
}

void EditRows(DavoVodu& book) {
    book.RowInsert(1, 2);
    // The two rows inserted at 1 have moved the old row 1 to row 3, and this copies it back into
    // the gap. The columns below are treated alike, with column 0 copied into the new column 1.
    book.RowCopy(3, 1);
    book.RowDelete(4, 1);
    book.RowClear(6, 1);
    book.ColumnInsert(1, 1);
    book.ColumnCopy(0, 1);
    book.ColumnDelete(3, 1);
    // The copy fills B8:D10, clear of its source.
    book.Cell("A1:C3").Copy("B8");
    book.Cell("E1:E2").Clear();
    book.set_Break(true);
}

// Each name gets a range, has that range changed, and loses the changed one. The order matters:
// each call looks for what the call before it left.
void EditNames(DavoVodu& book) {
    const Rectangle added{0, 0, 1, 1}, changed{2, 2, 3, 3};
    for (const std::string& name : book.RangeNames()) {
        book.AppendRange(name, added);
        book.ModifyRange(name, added, changed);
        book.DeleteRange(name, changed);
    }
}

// Works on the list of sheets itself. EditEverything calls it once, after OnSheets, because adding
// and deleting sheets would shift the indexes that OnSheets counts through.
void EditSheets(DavoVodu& book) {
    book.set_SheetNo(0);
    book.TableRowInsert(1, 2);
    book.TableRowDelete(3, 9);
    book.set_Zoom(80);
    book.set_SheetName("It's new");
    book.set_DefFontPoint(10);
    book.AddSheet(1, 1);
    book.CopySheet(0, 1, "Copy");
    book.set_ActiveSheet(1);
    book.DelSheet(0, 1);
}

// Runs all steps in the order given on one sheet before it selects the next. The sheet count is
// asked for again in each round.
template <class... Steps>
void OnSheets(DavoVodu& book, Steps... steps) {
    for (int i = 0; i < std::min(book.get_SheetCount(), kMostSheets); ++i) {
        book.set_SheetNo(i);
        (steps(book), ...);
    }
}

}  // namespace

// Parts are separated by form feeds, and each has its name on the first line and its content after
// that. A part without content is removed: "a.xml\nhello\fb.xml" puts "hello" into a.xml and takes
// b.xml out. Parts that aren't named stay as in the new book.
CXlsxZip MakePackage(std::string_view parts) {
    // Made on the first call only. Each later package loads the same bytes and doesn't write the
    // file again.
    static const std::string newBook = NewBook();
    CXlsxZip package;
    Require(package.LoadArchive(newBook), "a new book loads");
    while (!parts.empty()) {
        std::string_view content = TakeUntil(parts, '\f');
        const std::string_view name = TakeUntil(content, '\n');
        if (content.empty()) {
            package.RemoveEntry(package.FindPart(name));
        } else {
            package.AddBinaryEntry(name, content);
        }
    }
    return package;
}

void ReadEverything(DavoVodu& book) {
    int version = 0;
    book.GetVersion(version);
    book.GetVersionExA(version);
    // Asks for the last shared string. In a book that has none, the index is -1.
    book.SharedStringData(book.SharedStringCount() - 1);
    ReadStyles(book);
    OnSheets(book, ReadCells, ReadDrawing, ReadLayout, ReadRanges, ReadSettings);
}

void EditEverything(DavoVodu& book) {
    OnSheets(book, EditCells, EditStyles, EditDrawing, EditLayout, EditRows, EditNames);
    EditSheets(book);
    // Set after all edits, on the book as the steps above have left it.
    book.set_InitFormulaAnswer(true);
    book.set_FullCalcOnLoad(true);
}

}  // namespace tabrix::fuzz
