/*
 * Builds an invoice workbook whose variable parts are markers such as "**Customer", for a later
 * step to replace. MakeInvoiceTemplate creates the book, passes it through the layout, heading,
 * table and note in turn, adds the logo and saves. The steps share the book and its current
 * selection: a call to Cell selects, and the setters after it act on that selection. Later calls
 * refine what earlier ones set, so their order matters.
 */
#include "invoice_template.h"

using namespace Quillmark::Tabrix7::Xlsx::IO;

namespace {

constexpr Color kNavy{0x1F, 0x38, 0x64};
constexpr Color kGray{0x6B, 0x72, 0x80};
constexpr Color kRule{0xD5, 0xDB, 0xE5};
constexpr Color kWhite{0xFF, 0xFF, 0xFF};
/// "_M" leaves the width of an M free at the right.
constexpr const char* kMoney = "£#,##0.00_M";
// Passed for the drawing arguments that are left unset.
constexpr int kNone = -1;

// The three font setters name no cell. They act on what Cell has selected, so they must follow it
// directly.
void Label(DavoVodu& book, const char* cell, const char* text, double size, Color color, xlFontStyle style) {
    book.Cell(cell).set_Str(text);
    book.set_FontPoint(size);
    book.set_FontColor(color);
    book.set_FontStyle(style);
}

void LayOutSheet(DavoVodu& book) {
    book.set_SheetName("Invoice");
    book.set_DefFontName("Arial");
    book.set_ModeGrid(false);
    // Narrow enough for one A4 page also where the default font's digits are wider than Arial's.
    book.Cell("A:A").set_ColWidth(10);
    book.Cell("B:B").set_ColWidth(27);
    book.Cell("C:C").set_ColWidth(10);
    book.Cell("D:E").set_ColWidth(12);
    book.Cell("1:20").set_RowHeight(18);
    // These rows were also in the range above, so this must come second to keep its heights. The
    // same goes for row 12 below and for row 9 in AddNote.
    book.Cell("1:1,10:11,15:15").set_RowHeight(26);
    book.Cell("12:12").set_RowHeight(8);

    book.SetPageMode2(static_cast<int>(xlOrientation::Portrait), 100, static_cast<int>(xlPaperSize::A4), 0);
    book.SetMargin2(12, 12, 22, 22, 10, 12);
    book.SetPrintCenter(1);
    // In header and footer codes, &9 sets the font size, &P is the page number and &N the number
    // of pages.
    book.Footer("&9Evergreen Gardens Ltd", "&9Thank you for your business", "&9Page &P of &N");
}

void WriteHeading(DavoVodu& book) {
    Label(book, "B1", "Evergreen Gardens Ltd", 15, kNavy, xlFontStyle::Bold);
    Label(book, "B2", "4 Mill Lane, Truro TR1 2AB", 9, kGray, xlFontStyle::Normal);
    Label(book, "B3", "accounts@evergreen.example", 9, kGray, xlFontStyle::Normal);
    Label(book, "D1", "INVOICE", 22, kNavy, xlFontStyle::Bold);
    book.Cell("D1:E1").set_Joint(true);

    Label(book, "A6", "BILL TO", 8, kGray, xlFontStyle::Bold);
    Label(book, "A7", "**Customer", 12, kNavy, xlFontStyle::Bold);
    book.Cell("A8").set_Str("**Address");
    Label(book, "D7", "NUMBER", 8, kGray, xlFontStyle::Bold);
    Label(book, "D8", "DATE", 8, kGray, xlFontStyle::Bold);
    book.Cell("E7").set_Str("**Number");
    book.Cell("E8").set_Str("**Date");
    // E8 is still selected, so the format goes to the date alone.
    book.set_Format("d mmm yyyy");
    book.Cell("D1:E8").set_PosHorz(xlPosHorz::Right);
    book.Cell("A4:E4").LineBottom(xlBorderStyle::Medium, kNavy);
}

/// The subtotal reaches one row beyond the line, so that rows inserted under the line fall inside it.
void WriteTable(DavoVodu& book) {
    Label(book, "A10", "Description", 10, kWhite, xlFontStyle::Bold);
    Label(book, "C10", "Quantity", 10, kWhite, xlFontStyle::Bold);
    Label(book, "D10", "Unit price", 10, kWhite, xlFontStyle::Bold);
    Label(book, "E10", "Amount", 10, kWhite, xlFontStyle::Bold);
    // The headings and the total are written in white, and this fill is what makes them readable.
    book.Cell("A10:E10,D15:E15").set_BackColor(kNavy);

    book.Cell("A11").set_Str("**Item");
    book.Cell("C11").set_Str("**Quantity");
    book.Cell("D11").set_Str("**Price");
    // The reference is relative, so a copy of this row multiplies its own quantity and price.
    book.Cell("E11").set_Func("C11*D11");
    book.Cell("A11:B11").set_Joint(true);
    book.Cell("A11:E11").LineBottom(xlBorderStyle::Thin, kRule);

    Label(book, "D13", "Subtotal", 10, kGray, xlFontStyle::Normal);
    Label(book, "D14", "VAT 20%", 10, kGray, xlFontStyle::Normal);
    // The text goes into both cells so that both take the font. The formula set for E15 further
    // down then replaces the text there, and must stay after this line.
    Label(book, "D15:E15", "Total due", 11, kWhite, xlFontStyle::Bold);
    book.Cell("E13").set_Func("SUM(E11:E12)");
    // The tax is rounded to whole pence before it is added, so the total agrees with the two
    // amounts shown above it.
    book.Cell("E14").set_Func("ROUND(E13*0.2,2)");
    book.Cell("E15").set_Func("E13+E14");
    book.Cell("D11:E11,E13:E15").set_Format(kMoney);
    // Gives the text heading the same free space at the right as kMoney gives the amounts, so the
    // two line up.
    book.Cell("D10:E10").set_Format("@_M");
    book.Cell("C10:E15").set_PosHorz(xlPosHorz::Right);
    book.Cell("A10:A11").set_PosHorz(xlPosHorz::Indent1);
}

/// Drawings stay where they are when rows are inserted, so the note stands above the lines.
void AddNote(DavoVodu& book) {
    constexpr int kRectangle = 5;
    XlsxDrawValue look;
    look.nFillColor = 0xE8F5F3;
    look.blnNoFill = true;
    look.strFontName = "Arial";
    look.nFontPoint = 900;
    look.nFontColor = 0x1F3864;
    look.nTextAnchor = 2;
    book.Cell("9:9").set_RowHeight(54);
    book.Cell("A9:E9").AddTextBox(kRectangle, "**Note", 0, 18, kNone, kNone, kNone, 36, look, 0);
}

}  // namespace

xlErrorNo MakeInvoiceTemplate(const std::string& path, const std::string& logo) {
    DavoVodu book;
    if (book.CreateBook(path, 1, xlVersion::Version2013) != 0) return book.get_ErrorNo();
    LayOutSheet(book);
    WriteHeading(book);
    WriteTable(book);
    AddNote(book);
    book.Cell("A1").AddImage(logo, 0, 4, kNone, kNone, 76, 76, {}, 0);
    // After a failed step the book is not saved. The return below gives that error, or else the
    // result of saving.
    if (book.get_ErrorNo() == xlErrorNo::None) book.CloseBook(true);
    return book.get_ErrorNo();
}
