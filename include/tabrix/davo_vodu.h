#pragma once

#include <tabrix/blocks.h>
#include <tabrix/books.h>
#include <tabrix/drawing.h>
#include <tabrix/export.h>
#include <tabrix/formats.h>
#include <tabrix/header_footer.h>
#include <tabrix/metafile.h>
#include <tabrix/printers.h>
#include <tabrix/sheets.h>
#include <tabrix/text.h>
#include <tabrix/types.h>

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quillmark::Tabrix7::Xlsx::IO {

class DavoVoduState;

/// One report in progress. It works by selecting, then acting: open a book, select a sheet, select cells
/// with `Cell` or `Pos`, and then set or read something there.
///
/// Columns, rows and sheets are counted from 0. Lengths of text are counted in UTF-16 units.
///
/// Errors: no member throws for misuse or bad input. It sets the error number (the numbers in these comments
/// are those of `xlErrorNo`), which the caller reads right after the call: a member that succeeds sets 0 only
/// where its comment says so. Every member that needs a book sets 1 when none is open, and every member that
/// needs a sheet sets 4 when there is no current one. Text that isn't UTF-8 sets 34. Running out of memory
/// throws `std::bad_alloc`; a book that was being edited is then freed unsaved, as by `ReleaseReport`, so
/// that a half-edited one is never saved.
///
/// Threads: an object is used by one thread at a time. Separate objects can be used side by side.
class TABRIX_API DavoVodu {
public:
    DavoVodu();
    ~DavoVodu();
    DavoVodu(const DavoVodu&) = delete;
    DavoVodu& operator=(const DavoVodu&) = delete;

    /// Closes all books without saving, those of handles too. No book can be opened afterwards (1).
    void Dispose();
    /// Does nothing unless `disposing` is true.
    void Dispose(bool disposing);

    xlErrorNo get_ErrorNo() const;
    /// Selects A1. With 1, also sets the error number 0.
    void Initialize(int mode);

    /// The folder of this object's temporary files; by default the system's. 34 for an empty path or one of
    /// more than 260 characters.
    void set_TemporaryPath(Text folder);
    /// A name for a temporary file: a random one in the `TemporaryPath`, or without that, the name of a new
    /// empty file in the system's folder, which the caller deletes; empty, with 5, when it can't be made.
    std::string GetTemporaryFileName();
    /// Books load one at a time in a process. This is how many milliseconds to wait for one's turn before
    /// failing with 400; 5000 by default. From 0x7fffffff on, this object loads without taking turns.
    void set_WaitTimeout(std::uint32_t milliseconds);

    // Opening the default book. These members give 0 and set 0 when the book is open, with its first sheet
    // current and A1 selected. Otherwise they give -1 and set: 305 when the default book is open already,
    // 402 for an empty save path, 401 for a path of more than 516 characters, 400 (see `set_WaitTimeout`),
    // or 1 for a file that is missing, damaged or no workbook, and for a wrong password.
    //
    // The forms without a save path save into a temporary file (see `GetFileName`), which a `CloseBook` with
    // a stream hands over and deletes.

    /// A new book of so many sheets; 3 when `sheets` is less than 1. A package holds some 65000 at most (else
    /// 1).
    int CreateBook(int sheets, xlVersion version);
    int CreateBook(Text path, int sheets, xlVersion version);
    /// Opens a book that is never saved.
    int ReadBook(Text path);
    /// Opens a template, which stays as it is, to be saved into a temporary file.
    int OpenBook(Text templatePath);
    /// Opens a template, to be saved at `path`. Without a template, opens the book at `path` itself.
    int OpenBook(Text path, Text templatePath);
    /// The same for a template that a password may protect. The result is saved without protection.
    int OpenBook(Text path, Text templatePath, Text password);
    /// Opens a template from a stream, which is read from its position to its end, or from bytes. 403 for
    /// null bytes or a stream without a buffer. Gives and sets 300 when the template can't be read or can't
    /// be copied into a temporary file. The forms with a save path move the stream back to where it was.
    int OpenBookEmbed(std::istream& templateStream);
    int OpenBookEmbed(std::span<const std::uint8_t> templateBytes);
    int OpenBookEmbed(Text path, std::istream& templateStream);
    int OpenBookEmbed(Text path, std::span<const std::uint8_t> templateBytes);

    /// Closes the default book, after saving it if asked to, and sets 0. A save that fails sets 5, and
    /// leaves the file that was at the path as it was. At a save, the custom document properties that are
    /// linked to cells take those cells' values (a number that can't be converted, its text). A part of the
    /// package that stays as it came keeps its date, where that is a date that exists; every other part is
    /// dated with the local time of the save.
    void CloseBook(bool save);
    /// For a book that was opened without a save path, also writes the saved book to `output`; 303 when the
    /// stream fails. Any other book is saved at its path, and the stream is not used.
    void CloseBook(bool save, std::ostream& output);

    // Further books, beside the default one. Each of these members does what its namesake above does, gives
    // the book's handle, and makes that book the current one. Even when the open fails there is a handle to
    // close, except after 300 and 403.

    int CreateBookEx(int sheets, xlVersion version, std::uint32_t& handle);
    int CreateBookEx(Text path, int sheets, xlVersion version, std::uint32_t& handle);
    int ReadBookEx(Text path, std::uint32_t& handle);
    int OpenBookEx(Text templatePath, std::uint32_t& handle);
    int OpenBookEx(Text path, Text templatePath, std::uint32_t& handle);
    int OpenBookEx(Text path, Text templatePath, Text password, std::uint32_t& handle);
    int OpenBookEmbedEx(std::istream& templateStream, std::uint32_t& handle);
    int OpenBookEmbedEx(std::span<const std::uint8_t> templateBytes, std::uint32_t& handle);
    int OpenBookEmbedEx(Text path, std::istream& templateStream, std::uint32_t& handle);
    int OpenBookEmbedEx(Text path, std::span<const std::uint8_t> templateBytes, std::uint32_t& handle);

    /// 2 for an unknown or closed handle. After closing the current book, no book is current.
    void CloseBookEx(bool save, std::uint32_t handle);
    void CloseBookEx(bool save, std::uint32_t handle, std::ostream& output);
    /// Makes a handle's book the current one; 0 stands for the default book. 2 for an unknown handle.
    void SelectBook(std::uint32_t handle);

    // The current book.

    /// Where it will be saved; empty when there is none.
    std::string GetFileName();
    /// -1 none, 1 created, 2 read, 3 opened to be saved in its place, 4 opened from a template.
    int GetOpenMode();
    /// Always 2007, the generation of the file format.
    void GetVersion(int& version);
    /// Always 2.
    void GetVersionExA(int& version);
    /// Whether the save removes the cached results of all formulas. Tabrix calculates nothing, so those of a
    /// template go stale when their inputs are filled.
    void set_InitFormulaAnswer(bool on);
    /// Whether the save asks spreadsheet programs to calculate the whole book when they open it.
    void set_FullCalcOnLoad(bool on);
    /// Whether deleting a sheet leaves its picture files in the package.
    void set_ImageFileNonDeleteMode(bool on);

    // Selecting cells. The selection is resolved anew, in the current sheet, by each member that acts on it.

    /// Selects what an expression names: a cell ("B3", "b$3", "$B$3"), a range ("B3:D5"), whole columns or
    /// rows ("B:D", "3:5"; for sizes only), any of these with the name of the current sheet ("Sheet1!B3",
    /// "'My sheet'!B3"), a defined name, which stands for all its areas, a template variable ("**Total", in
    /// any case), or several of these with commas between them. An expression that is empty or longer than
    /// 512 characters sets 34 and selects nothing. A member that writes to several areas resolves them all
    /// first, and writes none when one lies outside the sheet (32) or is a variable that the sheet doesn't
    /// have (37). A bad reference counts as outside the sheet: one that holds any other character or names
    /// another sheet, and a defined name that is more than a list of areas on the current sheet.
    DavoVodu& Cell(Text expression);
    /// The same, `dx` columns to the right and `dy` rows down. A suffix "_[dx:dy]" says the same: when only
    /// one of several areas has one, it moves them all; when more have one, each moves its own area. Two
    /// suffixes of an area add up, and a suffix of any other form leaves nothing selected.
    DavoVodu& Cell(Text expression, int dx, int dy);
    DavoVodu& CellOff(Text expression, int dx, int dy);
    /// Selects the cell in column `x` and row `y`, or the range between two cells. A position outside the
    /// sheet selects nothing, so that the member that follows sets 32.
    DavoVodu& Pos(int x, int y);
    DavoVodu& Pos(int x1, int y1, int x2, int y2);
    DavoVodu& PosOff(int x1, int y1, int x2, int y2);

    /// The column (Width) and row (Height) of a text such as "B3"; -1 for what it doesn't name.
    Size GetCellPos(Text reference);
    /// The first selected cell; -1 and -1 when there is none.
    void GetCurrentPos(int& x, int& y);
    /// The same, but for a variable its first occurrence without the offset (37 when it has none).
    Point FirstPos();

    // Template variables: the cells and text boxes whose text begins with the keyword when a book loads. They
    // are emptied then, and their whole text becomes their name.

    /// "**" by default; 34 unless it has 1 to 64 characters. This object's expressions use it, and so does
    /// every book that any object of the process loads afterwards.
    void set_KeyWord(Text keyword);
    /// For every book that any object of the process loads afterwards.
    void set_VarInsertMode(xlVarInsertMode mode);
    /// Whether the current sheet has the variable. 34 for an empty name.
    bool VarCheck(Text name);
    /// The cell of one occurrence, counted from 0: cells by row and column, then text boxes, which give
    /// (-1, -1). 37 and (-1, -1) when there is no such occurrence.
    Point VarNamePos(Text name, int occurrence);
    /// The number of occurrences of all variables in the current sheet, or in another (4 when there is none).
    int VarNameCount();
    int VarNameCount(int sheetNo);
    /// Those occurrences, in the order of their names.
    std::vector<CellPosition> GetVarNames();
    std::vector<CellPosition> GetVarNames(int sheetNo);

    // Writing values. A writer writes every selected cell and every occurrence of a selected variable, area
    // by area, and sets 0. It stops with 32 at an area that isn't wholly in the sheet, and with 37 at an
    // unknown variable. A cell keeps its format, and a cell that has none of its own keeps format 0, whatever
    // its row or column has; only a cell that the writer creates takes the format of its row or column.

    /// Always text, so this is the member for text that isn't trusted. A leading apostrophe is dropped, and a
    /// line feed turns on wrapping; where the format setters would set 33, the text is written unwrapped
    /// and 33 is set. Null does nothing; more than 32767 characters set 34.
    void set_Str(Text text);
    void set_Long(std::int32_t value);
    void set_Int64(std::int64_t value);
    /// Stored with 15 significant digits. 7 for NaN and infinity.
    void set_Double(double value);
    /// A date cell in ISO 8601 form, to the second. 7 for a date that doesn't exist.
    void set_Date(const DateTime& value);
    /// By the value's type: a number; a date as its serial number (in a strict book as `set_Date` does); a
    /// boolean as the text "True" or "False"; text as `set_Str` does, but as a formula when it begins with
    /// "=".
    void set_Value(const Value& value);
    /// A formula in the file's notation (English names, commas), with or without its "=". It is not checked.
    /// 34 when it is empty or longer than 8192 characters, 100 when it is a single character. An array
    /// formula in whose range another formula stands is saved for its first cell alone.
    void set_Func(Text formula);
    /// The same with the result to show until the book is calculated. 7 for one that is not finite.
    void Func2(Text formula, const Value& cachedResult);

    /// These also give the cells the cell format `xf` (see `get_AttrNo`; -1 for none, 34 for one that the
    /// book doesn't have). They pass over text boxes, set 5 for an unknown variable, and never write a
    /// formula.
    void Str2(Text text, int xf);
    void Long2(std::int32_t value, int xf);
    void Int642(std::int64_t value, int xf);
    void Double2(double value, int xf);
    void Value2(const Value& value, int xf);

    // Reading values. A reader takes the first selected cell: of a formula its cached result, of a boolean
    // 1 or 0, of an error its text. It gives "" or 0 for an empty place, and also, with 7, for a value that
    // can't be converted.
    //
    // A number cell's text reads in the form of xsd:double, but for white space, INF and NaN: "-1.5E+3",
    // "+.5" and "007" are numbers; "abc", "1,5", "1e", "0x10", " 12" and an empty text are not, and can't be
    // converted (a formula's empty result is no result yet). A boolean's text is "true", "false" or a number,
    // which is true unless it is 0. One too small for a double reads as 0 or the nearest denormal; one too
    // large can't be converted, unless it is the largest double rounded past the range to 15 or 16 digits
    // ("1.797693134862316e+308"), which reads as the largest double of its sign.

    /// A number that can't be converted gives its text, without an error.
    std::string get_Str();
    /// A fraction is rounded, a half to the even neighbour. 7 also for one beyond the range of the type.
    std::int32_t get_Long();
    std::int64_t get_Int64();
    /// A date cell gives its days since 1899-12-30.
    double get_Double();
    /// A `std::int32_t`, `double`, `std::string` or `DateTime`; "" with 7 for a number or a date that can't
    /// be converted.
    Value get_Value();

    /// Walks the cells of the current sheet row by row: `continued` 0 gives the first, any other the next.
    /// `status` is 1, or -1 when there are no more. `kind` tells which output has the value: 0 none, 1
    /// `text`, 2 `number`, 3 `integer`; the others keep what they held. A date cell comes as its days since
    /// the book's first day, as `FormatCellData` takes it. A date or a number that can't be converted (see
    /// the readers above) comes as its text in the file, with 7.
    void GetReadBin(int& col, int& row, int& xf, std::string& text, int& kind, double& number, int& integer,
                    int continued, int& status);

    int SharedStringCount();
    /// The runs of a rich text are joined. Empty for an index that the book doesn't have.
    std::string SharedStringData(int index);

    /// A value as a number format shows it: `number` for the kinds 2 and 3 of `GetReadBin`, else `text`.
    /// Numbers have 15 significant digits, or without `precision15` 12; dates count from the book's first
    /// day. `color` receives the palette index (8 to 63) when the format names a colour for this value.
    ///
    /// A "," between digit placeholders separates the thousands, and each one right behind the last
    /// placeholder divides by 1000 and separates nothing: 1234567 shows in "#," as 1235, in "#,##0," as
    /// 1,235. Among decimals, and in a fraction or an exponent, a comma shows nothing. Anywhere else it is
    /// shown as it stands: in a date or a time ("mmm d, yyyy"), a text, before the digits, or behind a
    /// literal that follows them. A value whose section is empty, in a format of two or more sections, gives
    /// "", without a mark: ";;;" hides every value. An empty format is General.
    ///
    /// Where no condition holds, a number is shown by the last section that is not for text ("@"); where the
    /// second or third section is for text, a negative number or zero is shown by the first. A negative
    /// number whose section writes no sign of its own has its minus in front of all that the section shows,
    /// "-$1,234.57" in `"$"#,##0.00`; where it rounds to 0 it has none, except in a fraction. A minus that
    /// the section writes stays: "0;-0" shows -0.0001 as "-0". An exponent has a "+" only where the format
    /// writes "E+".
    ///
    /// The result begins with U+0001 for a number, unless its format is "@", and with U+0002 for a text;
    /// it has no mark when it is empty. U+0004 stands before a character that is to be repeated until the
    /// cell is full.
    std::string FormatCellData(int kind, Text text, double number, Text format, bool precision15, int& color);

    // Formats. A setter changes one thing about every selected cell and every cell of a selected variable,
    // leaves the rest of each cell's format as it is, and sets 0. An empty place becomes a cell, which starts
    // from the format of its row or column. A value that its enumeration lacks sets 34 and changes nothing.
    // A book that lacks its styles gains those of a new book at its first format; one that lacks a list of
    // them gains the first record of that list of a new book (of fills, the empty one and gray125). A list
    // shorter than the positions that the book's formats, cells, rows and columns name is first filled up
    // with copies of its first record, so that cells that nobody touched keep their look. A setter stops
    // with 32 at an area that isn't wholly in the sheet, with 37 at an unknown variable, and with 33 (at a
    // variable, 37) where the book's styles can't be read, where a cell's format names a font or a fill at
    // a position of 65490 or more that the book lacks, or where the book would come to have more than 65490
    // cell formats. The alpha of a `Color` is ignored.

    /// A number format code of 1 to 255 characters (else 34), such as "#,##0.00". It is not checked. The
    /// Japanese "G/標準" and colour names in square brackets ("[赤]") are stored in English.
    void set_Format(Text code);
    /// 1 to 32 characters, else 34.
    void set_FontName(Text name);
    /// 1 to 409 points, else 34.
    void set_FontPoint(double size);
    void set_FontColor(Color color);
    void set_FontColor2(xlColor color);
    /// Adds the styles to those that the font has. `Normal` removes them all.
    void set_FontStyle(xlFontStyle style);
    void set_FontULine(xlFontULine underline);

    /// This member and those for the two colours replace a gradient. A cell keeps its two colours: made
    /// solid, it shows its back colour; a solid one that is given a pattern shows that colour behind it. A
    /// cell that is made solid without a back colour is filled with the system background, white, which
    /// `GetAttr` reports.
    void set_Pattern(xlPatternType pattern);
    /// The colour of the pattern, which a solid fill doesn't show. A cell without a fill stays as it is.
    void set_ForeColor(Color color);
    void set_ForeColor2(xlColor color);
    /// The colour behind the pattern. A cell without a pattern is filled solid with it. A `Color` is never
    /// automatic, black included; the automatic background is `set_BackColor2(xlColor::Automatic)`.
    void set_BackColor(Color color);
    /// `Automatic` is the sheet's own background: a cell with a solid fill or a gradient loses it, as with
    /// `set_Pattern(None)`, and a cell without a fill keeps none; `GetAttr` then reports the pattern `None`
    /// and the back colour white. Behind a pattern it is white, and the pattern stays.
    void set_BackColor2(xlColor color);

    void set_PosHorz(xlPosHorz alignment);
    void set_PosVert(xlPosVert alignment);
    void set_PosTurn(xlPosTurn rotation);
    /// Whether text wraps at the cell's edge.
    void set_OverReturn(bool wrap);
    /// Whether text shrinks until it fits the cell.
    void set_Fit(bool shrink);
    /// Whether the cell is read-only while its sheet is protected.
    void set_Locked(bool locked);
    /// Merges each selected range, or undoes the merges that it touches. 34 for a single cell or a variable,
    /// 33 for a range that overlaps a merged one or a table. Merged ranges that a paste or a move has brought
    /// into a table are undone at the save.
    void set_Joint(bool merge);
    /// Gives the cells a format that the book has (else 34); see `get_AttrNo`. 5 for an unknown variable.
    void set_AttrNo(int xf);

    /// These draw one side of every selected cell and leave its other sides; `None` erases the side. Like
    /// `Box`, they set 5 where the other setters set 33.
    void LineLeft(xlBorderStyle style, Color color);
    void LineLeft(xlBorderStyle style, xlColor color);
    void LineRight(xlBorderStyle style, Color color);
    void LineRight(xlBorderStyle style, xlColor color);
    void LineTop(xlBorderStyle style, Color color);
    void LineTop(xlBorderStyle style, xlColor color);
    void LineBottom(xlBorderStyle style, Color color);
    void LineBottom(xlBorderStyle style, xlColor color);
    /// The diagonal that ends at the upper right corner, and the one that ends at the upper left. Where a
    /// cell has both, they share the style and colour that were set last.
    void LineRightUp(xlBorderStyle style, Color color);
    void LineRightUp(xlBorderStyle style, xlColor color);
    void LineLeftUp(xlBorderStyle style, Color color);
    void LineLeftUp(xlBorderStyle style, xlColor color);
    /// Draws the outline of each selected range, or the lines that `type` names.
    void Box(xlBorderStyle style, xlBoxType type, Color color);
    void Box(xlBorderStyle style, xlBoxType type, xlColor color);

    // Reading formats. Colours come as 0x00BBGGRR, with theme colours and tints resolved.

    /// The index of the first selected cell's format. -1 with 32 for a variable, and with 35 for an empty
    /// place.
    int get_AttrNo();
    /// Of the first selected cell, with the errors of `get_AttrNo`: false without a book, else true then.
    bool get_Locked();
    /// The index of a column's format; -1 when it has none, and 0 on an error.
    int GetColXfNo(int column);
    /// How many cell formats, listed number formats and fonts the book has.
    void GetAttrCnt(int& xfCount, int& formatCount, int& fontCount);
    /// Leaves `attr` as it is for an index that the book doesn't have.
    void GetAttr(int xf, CellAttr& attr);
    /// Leaves the outputs as they are for an index that the book doesn't have. `size` is in points, `style`
    /// holds the bits of `xlFontStyle`, and `underline` is set to an `xlFontULine` only when there is one.
    /// A font that gives no size or no name has those of the book's first font, and where that gives none
    /// either, 11 points and "ＭＳ Ｐゴシック"; the book keeps its fonts as they are.
    void GetFont(int index, std::string& name, double& size, int& color, int& style, int& underline);
    /// The 64 colours of the book's own palette; empty when it uses the standard one. `GetAttr` and `GetFont`
    /// look indexed colours up in the palette that this member found last, at first the standard one.
    std::vector<Color> GetPalette();
    /// The code of a cell's number format, or of the number format with that id (`CellAttr::FmtNo`). Empty
    /// for an empty place, an unknown id, and the built-in General. Built-in ids that differ from country
    /// to country have the codes of Japan: the currency formats 5 to 8, 42 and 44 show "¥".
    std::string GetFormat(int col, int row);
    std::string GetFormat(int numFmtId);
    /// 0 no number (also for a number that can't be converted, as `get_Double` says), 1 an integer, 2 another
    /// number, 3 a number whose format code has a letter of a date or a time (G, Y, M, D, H, S) outside
    /// square brackets, even in quotes.
    int GetDataType(int col, int row);

    // Rows, columns, blocks and sizes.
    //
    // An insert or a delete moves the cells and sizes behind it, and with them merged ranges, hyperlinks,
    // template variables, defined names and the references of every formula of the book. A reference to
    // nothing but deleted cells becomes "#REF!", and a name that has no other is deleted. Cells that are
    // pushed out of the sheet are lost; references, merged ranges, hyperlinks and variables stop one short
    // of the last row and column, and are lost when they would lie wholly beyond that.
    //
    // These stay where they are: page breaks, validations, conditional formats, the filter, comments,
    // drawings and charts, references through several sheets, and tables. A table follows only through
    // `TableRowInsert` and `TableRowDelete`, and it is for the caller to keep its header cells in its first
    // row: otherwise a spreadsheet program asks to repair the book. Cached results stay too (see
    // `set_InitFormulaAnswer`).

    /// 32 for a row outside the sheet; 34 for a count below 1, or one that reaches beyond the sheet.
    void RowInsert(int row, int count);
    void RowDelete(int row, int count);
    /// Removes the rows' cells, heights and formats, and moves nothing.
    void RowClear(int row, int count);
    /// The same for columns, where a count of 0 is accepted and does nothing.
    void ColumnInsert(int column, int count);
    void ColumnDelete(int column, int count);
    void ColumnClear(int column, int count);

    // Each book has one copy buffer, which can be pasted any number of times and into any of its sheets. It
    // holds cells with their formats, and merged ranges as far as they lie in what was copied. A paste
    // replaces the cells at the target and the merged ranges that touch it. Relative references move by the
    // distance of the paste, those to other sheets only with `set_ChangeRefSheetAddress`; absolute ones
    // never do. The last row and column of a sheet can't be copied. These members set 0, or 21 when the copy
    // fails, or 22 when the buffer holds another kind or doesn't fit; the target is then as it was.

    /// Copies a row with its height and format, and pastes it unless `target` is -1. 32 for a row outside
    /// the sheet, and for a target that is the source.
    void RowCopy(int source, int target);
    void RowPaste(int row);
    /// Copies `count` rows of the current sheet and pastes them into sheet `sheetNo` (4 when there is none).
    /// 32 when they would reach beyond it; a paste that fails sets 21 here.
    void RowCopyEx(int sheetNo, int source, int target, int count);
    /// As `RowCopy` and `RowPaste`, for a column with its width and format.
    void ColumnCopy(int source, int target);
    void ColumnPaste(int column);
    /// Copies the first selected area, and pastes it at the first cell of the expression `target` unless that
    /// is null or empty. 21 when either names no cell.
    void Copy(Text target);
    /// Pastes a copied area at the first selected cell.
    void Paste();
    /// Removes the cells of the first selected area, or only a part of what they hold. Merged ranges stay.
    /// Sets 0, or 20 when no cell is selected.
    void Clear();
    void Clear(xlClearMode mode);

    /// Adds or removes the page breaks above and to the left of the first selected cell; with whole rows or
    /// columns selected, only that kind. Removing in the first row or column removes all breaks of that kind.
    void set_Break(bool on);
    /// The number of breaks between columns, and between rows.
    void GetBreakCnt(int& vertical, int& horizontal);
    /// The columns, or the rows, that begin a new page: the first `count`, and no more than the array holds.
    void GetVBreak(std::span<int> breaks, int count);
    void GetHBreak(std::span<int> breaks, int count);
    /// The number of merged ranges, and their areas on the same terms.
    int GetfMCellCnt();
    void GetfMCellScope(std::span<Rectangle> ranges, int count);
    /// The first cell of the merged range that a cell lies in. The position itself where it is not merged or
    /// the sheet holds no cell there.
    Point GetMergeTop(int column, int row);

    /// The width of the selected columns, in characters of the default font as a spreadsheet program shows
    /// it. They keep their format and outline level, and are no longer hidden. With whole rows selected, sets
    /// the sheet's default width; a variable stands for its first cell. Sets 0; 34 for NaN or infinity, 5 for
    /// a negative width, 32 for a selection outside the sheet, 37 for an unknown variable.
    void set_ColWidth(double width);
    /// The same for the height of the selected rows in points, and with whole columns for the sheet's
    /// default height. A negative height sets 34.
    void set_RowHeight(double height);
    /// The width of the first selected column (32 and 37 as above), or of the given one, to two decimals; 0
    /// when it is hidden.
    double get_ColWidth();
    double GetColWidth(int column);
    /// The same for a row's height; -1 when neither the row nor the sheet states one.
    double get_RowHeight();
    double GetRowHeight(int row);
    /// The sizes of the first `count` columns in 1/256 of a character, the cell's padding included, or of
    /// the first `count` rows in 1/100 of a point. No more is written than the array holds.
    void GetColWidthEx(std::span<int> widths, int count);
    void GetRowHeightEx(std::span<int> heights, int count);
    /// The book's default column width in 1/256 of a character, and the width of a character in pixels at
    /// 96 dots per inch. Both follow from the size of the default font: 2304 and 8 for 11 points.
    int GetDefColWidth();
    int GetDefCharWidth();
    /// Computes those two anew.
    void SetDefaultWidth();

    // Defined names.
    //
    // Names match in any case. Unless a member says otherwise, it takes the current sheet's own name if that
    // has an area on this sheet, and else the book's. An area is a `Rectangle` of left, top, right and
    // bottom; a single cell has right and bottom -1, whole columns have the rows -1, whole rows the columns.

    /// The first cell of a name whose first area is on the current sheet; else (-1, -1).
    Point NamePos(Text name);
    /// One entry for each name of the book: the name if it is the current sheet's own, or the book's with an
    /// area on this sheet; else empty.
    std::vector<std::string> RangeNames();
    /// One entry for each area of the name, all -1 for those on other sheets. Empty when there is no name.
    std::vector<Rectangle> NameRangePos(Text name);
    /// The areas of the current sheet's print area.
    std::vector<Rectangle> GetPrintArea();
    /// Replaces an area, in the first of the two names that has it. A left or top of -1 before a right or
    /// bottom is taken as 0. 32 when neither has it, and for a new area that is outside the sheet or has
    /// neither right nor bottom.
    void ModifyRange(Text name, const Rectangle& oldArea, const Rectangle& newArea);
    /// Adds an area on the current sheet; does nothing when there is no such name. 32 for an area outside
    /// the sheet.
    void AppendRange(Text name, const Rectangle& area);
    /// Takes an area out of a name, and deletes a name that has no other. Where the name is more than a
    /// list of areas, "#REF!" takes its place.
    void DeleteRange(Text name, const Rectangle& area);
    /// Deletes the name that belongs to the sheet of that number; with -1 the book's, with -2 all of them.
    void DeleteName(Text name, int localSheetId);
    /// The number of the sheet on which the first area of one of the book's own names lies; else -1.
    int NameSheetNo(Text name);
    /// The same in the book of a handle (0 for the default book; 2 for an unknown one), with that area.
    int NameSheetNo(Text name, std::uint32_t handle, Rectangle& area);

    // Drawings. A new object lies in front of all others, over the first selected area (of a variable, its
    // first cell). Offsets and sizes are pixels, -1 for none:
    // - `sxoff`, `syoff`: its start, from the top left corner of the area's first cell.
    // - `exoff`, `eyoff`: its end, from the top left corner of the area's last cell; without them it ends
    //   where the area does. Offsets run on into the following cells, and other negative ones count as 0.
    // - `nWidth`, `nHeight`: its size, which holds over the end. With 0 it ends where the last cell begins.
    // - `rowOffset`: the number of rows by which it is then moved down.
    // An object that would end before it starts is mirrored. Adding sets 32 for a position outside the sheet,
    // 34 for a geometry, anchoring, alignment, dash, line end or line weight that there is not, and 5 when
    // the sheet's drawing can't be read. Nothing is added then.

    /// A JPEG, GIF, PNG, BMP, WMF, EMF or TIFF file, told by its extension and stored as it is. 34 for an
    /// empty name, 5 for a file that is missing, empty or of another kind.
    void AddImage(Text strFileName, int sxoff, int syoff, int exoff, int eyoff, int nWidth, int nHeight,
                  const XlsxDrawValue& drawValue, int rowOffset);
    /// `nType` is the geometry (see drawing.h); 1 is a straight line.
    void AddLine(int nType, int sxoff, int syoff, int exoff, int eyoff, int nWidth, int nHeight,
                 const XlsxDrawValue& drawValue, int rowOffset);
    void AddShape(int nType, int sxoff, int syoff, int exoff, int eyoff, int nWidth, int nHeight,
                  const XlsxDrawValue& drawValue, int rowOffset);
    /// 34 for a text of over 32767 characters.
    void AddTextBox(int nType, Text strText, int sxoff, int syoff, int exoff, int eyoff, int nWidth,
                    int nHeight, const XlsxDrawValue& drawValue, int rowOffset);

    /// The number of objects on the current sheet, from the back to the front; `pos` becomes 0, the first. A
    /// group counts, and so does each of its members, which follow it and have its position. Objects that are
    /// not tied to a cell, or that stand in alternate content, are kept but not counted.
    void GetShapeCnt(int& count, int& pos);
    /// Steps `pos` on to the next object; `typeshape` becomes 0.
    void GetShapeType(int& typeshape, int& pos);
    /// Leaves both records as they are when there is no object at `pos`.
    void GetShapeData(int pos, ShapeData& shapedata, ShapePos& shapepos);
    /// False when there is no text box at `pos`. An added line or shape is a text box without paragraphs.
    bool GetTextBoxInfo(int pos, TextBoxInfo& textboxinfo);
    /// Run `col` of paragraph `row`; of a template variable, what was written into it. Does nothing when
    /// there is no object at `pos`, and sets 34 when it has no such run.
    void GetTextBoxData(int pos, int row, int col, TextBoxData& textboxdata);
    /// The size of the first `count` characters of `str` in the font `hobj`. The device keeps its own font.
    /// 34, and no size, when the text doesn't have that many.
    Size GetTextSize(DeviceContext& hDC, DeviceContext::Object hobj, Text str, int count);

    // Sheets.

    /// -1 when no book is open.
    int get_SheetCount();
    /// Makes a sheet the current one, and sets 0. 34 for a negative number, 4 when the book has no such
    /// worksheet (a chart sheet is none).
    void set_SheetNo(int sheetNo);

    /// Adds so many empty sheets with default names, from `position` on; at the end when the book has no such
    /// position. The current sheet stays the same one. Sets 0; 34 unless `count` is positive, 5 on failure.
    void AddSheet(int count, int position);
    /// Adds a copy of a worksheet as it is now, placed as by `AddSheet`, with its drawings, charts, comments,
    /// controls, tables and template variables, but without pivot tables and slicers. What referred to the
    /// source within the sheet refers to the copy in the copy. Tables get new names ("Sales_4_1"); the
    /// source's own names, and the global names of its areas, become names of the copy.
    ///
    /// A null or empty name gives a default one; with any other, success sets 0. 34 for a negative `sheetNo`
    /// or a name of more than 31 characters, 4 when there is no such worksheet, 21 for a name that
    /// `set_SheetName` would refuse.
    void CopySheet(int sheetNo, int position, Text name);
    /// Deletes `count` sheets (at least one) from `sheetNo` on, with the parts that nothing else uses.
    /// References to them and to their tables become "#REF!". When the current sheet is among them, the one
    /// that then has its number becomes current, or else the last. Sets 0; 4 when there is no such sheet, 34
    /// when the book has too few sheets or would have no visible one left.
    void DelSheet(int sheetNo, int count);

    std::string get_SheetName();
    /// Renames the current sheet; formulas, names, charts and links follow. 34 for a name that is empty, is
    /// longer than 31 characters, has one of `: \ / ? * [ ]` or an apostrophe at an end, or differs from a
    /// sheet's name in no more than case or width. Its present name is accepted.
    void set_SheetName(Text name);
    /// The name of any sheet; 4 when there is none of that number.
    std::string SheetName2(int sheetNo);
    /// The number of the sheet of that name, in any case, or -1. 34 for an empty name.
    int SheetNo2(Text name);

    /// The sheet that a spreadsheet program shows first; -1 when the book doesn't say.
    int get_ActiveSheet();
    /// Unless that sheet's tab is selected, also deselects all tabs. Does nothing for a sheet that isn't
    /// there.
    void set_ActiveSheet(int sheetNo);

    // The view of the current sheet. The setters set 0, or 34 for a sheet whose file gives it no view.

    bool get_TabSelected();
    void set_TabSelected(bool selected);
    /// Whether grid lines are shown.
    void set_ModeGrid(bool show);
    /// 34 outside 10 to 400.
    void set_Zoom(int percent);
    /// These two are true when there is no book or no current sheet.
    bool get_IsDspZeros();
    bool get_IsVisibleSheet();
    /// False when there is no book, true when there is no current sheet.
    bool get_IsProtectedSheet();

    /// Whether a paste into the current sheet also moves relative references to other sheets; off by default.
    bool get_ChangeRefSheetAddress();
    void set_ChangeRefSheetAddress(bool on);

    /// The book's default font. 34 unless the name has 1 to 32 characters; 33, changing nothing, where the
    /// book's styles can't be read.
    void set_DefFontName(Text name);
    /// Its size in points, which also sets the current sheet's default row height. 34 outside 1 to 409; 33 as
    /// above.
    void set_DefFontPoint(double size);

    /// The last row of the current sheet that has a value, with the column that `endPoint` asks for. 35 and
    /// (-1, -1) when there is none.
    Point MaxData(xlMaxEndPoint endPoint);
    /// The same, counting the cells that have only a format too.
    Point MaxArea(xlMaxEndPoint endPoint);

    /// Have the tables of the current sheet, and the charts on it that plot it, follow `count` rows that were
    /// inserted or deleted at `row`. No cell moves: call them beside `RowInsert` and `RowDelete`, whose
    /// errors they share. The header cells are the caller's to keep equal to the columns' names.
    ///
    /// A table loses a header or totals row that is deleted, and keeps one row when all its data is. It is
    /// removed, and references to it become "#REF!", when all its rows are deleted, when only a totals row
    /// would be left under its header, and when it is pushed to the sheet's last row.
    void TableRowInsert(int row, int count);
    void TableRowDelete(int row, int count);

    /// The validation rules of the current sheet, without those that the file keeps in an extension.
    int GetDataValidationCount();
    /// All zeros and empty texts for an index that the sheet doesn't have.
    DataValidation GetDataValidation(int index);

    // Page setup and printing, of the current sheet. Margins are whole millimetres. A paper size is a code
    // such as those of `xlPaperSize`, an orientation one of `xlOrientation`, and a scale a percentage. A
    // scale outside 10 to 400 or an unknown orientation sets 34 and changes nothing. A scale that is given
    // (not negative) also stops the sheet being fitted to a number of pages, since it would not apply then.

    /// For a negative argument: A4, 100 percent, the present orientation, a margin of 13. Also goes back to
    /// the default page order.
    void PageMode(int paperSize, int scale, int orientation, int headerMargin, int footerMargin);
    /// A negative argument keeps what is set: a page setup that names no paper keeps naming none, and so
    /// prints on Letter; a sheet without one gets A4. Sets 0.
    void SetPageMode2(int orientation, int scale, int paperSize, int unused);
    /// The paper is 1 (Letter, the file format's default) where the sheet's page setup names none, and 9 (A4)
    /// where the sheet has no page setup. The scale is -1 for a sheet that is fitted to a number of pages,
    /// where a scale has no effect, so that writing back what was read keeps the fit. The orientation is -1
    /// when the sheet's page setup names none. `printQuality`, in dots per inch or a negative grade, is
    /// written only for a sheet with printer settings.
    void GetPageMode2(int& paperSize, int& scale, int& orientation, int& printQuality);
    /// For a negative argument: 20 at the sides, 25 at the top and bottom.
    void SetMargin(int left, int right, int top, int bottom);
    /// A negative argument keeps that margin. Sets 0.
    void SetMargin2(int left, int right, int top, int bottom, int header, int footer);
    /// X is the left margin, Y the top, Width the right and Height the bottom one. Zeros when none are set.
    void GetMargin(Rectangle& margins, std::int16_t& header, std::int16_t& footer);
    /// Bit 1 centres the cells across the page, bit 2 down it. Sets 0.
    void SetPrintCenter(int centering);
    /// Pages are numbered across first for a `pageOrder` above 0 and down first for 0; a negative one keeps
    /// the order. The other arguments have no effect. Sets 0.
    void SetSheetMode(bool, bool, bool, bool, int, int pageOrder);
    /// The page order, 1 or 0, and the bits of `SetPrintCenter`.
    void GetSheetMode(int& pageOrder, int& centering);

    /// Prints only the range between two cells. Sets 0, or 34 for a corner outside the sheet.
    void PrintArea(int x1, int y1, int x2, int y2);
    /// The rows and the columns that are repeated on every page. In a pair, -1 takes the other's value, and
    /// twice -1 means none; four times -1 changes nothing. Sets 0, or 34 for what is outside the sheet.
    void PrintTitle(int row1, int row2, int column1, int column2);

    /// The printers that this object asks; by default, and for null, `SystemPrinters()`.
    void set_Printers(std::shared_ptr<Printers> printers);
    /// Stores a printer's settings with this paper in the sheet, and makes the printer's number for it the
    /// paper size (`xlPaperSize::Custom` for a name that it doesn't know). Length and width are millimetres,
    /// from 0 to 6553.5, else 34. For an unknown printer the default one is asked, and without that the
    /// sheet's own printer settings are changed. 5 when there are none either, or when a printer is to be
    /// asked for a null paper name.
    void SetPaperSize(double length, double width, Text paperName, Text printerName);
    /// From the sheet's printer settings; without them nothing is written. Length and width are tenths of a
    /// millimetre, and both 0 for A4. The resolution is in dots per inch, 300 when none is set.
    void GetPaperSize(int& length, int& width, int& resolution, std::string& paperName);
    /// A printer's settings (see `Printers::GetDeviceMode`); null for an unknown printer. Needs no book. The
    /// object shares the latest with the caller until `ReleaseDevMode` or `Dispose`.
    DevModeHandle GetDevMode(Text printerName);
    /// Gives up the object's share. The caller's handle stays valid.
    void ReleaseDevMode(const DevModeHandle& handle);

    // Headers and footers, of the current sheet. See <tabrix/header_footer.h> for the codes in their texts.

    /// Sets the three sections, and the error number 0. Null keeps a section; when all come out empty,
    /// nothing changes. 34 when they have more than 253 characters together, or more than 255 with their
    /// codes.
    void Header(Text left, Text center, Text right);
    void Footer(Text left, Text center, Text right);
    /// The same for even pages or the first page; 5 for an unknown type.
    void Header2(Text left, Text center, Text right, xlHeaderFooterType type);
    void Footer2(Text left, Text center, Text right, xlHeaderFooterType type);
    /// Which pages have a header and footer of their own. 4 also when no book is open.
    void set_HeaderFooterMode(xlHeaderFooterMode mode);
    /// The sections of the odd pages, with "&N" and "&F" filled in and all other codes left in them.
    void GetHeaderFooter(std::string& headerLeft, std::string& headerCenter, std::string& headerRight,
                         std::string& footerLeft, std::string& footerCenter, std::string& footerRight,
                         int pages);
    /// The whole texts of the odd pages, as they are stored.
    void GetHeaderFooter2(std::string& header, std::string& footer);
    /// Renders section 0 (left), 1 (centre) or 2 (right) of a text for one page, and gives the number of
    /// runs, from 1 to 199. Needs no book. When `runs` has too few elements, gives 0 and sets 34.
    ///
    /// `length` receives twice the number of UTF-16 units that the runs take: their texts, 2 and its length
    /// for a font name, 5 for a size, 4 for a style, and 1 for the end. What exceeds 512 units is cut off.
    int FormatHeaderFooter(Text text, std::span<TextInfo> runs, int section, int page, int pages,
                           Text sheetName, int& length);

    // Reports of many pages. One template is filled again and again, and each filled page is kept as a
    // snapshot in the report document, from which any page can later be saved as a workbook:
    //
    //     report.OpenBook("template.xlsx");
    //     report.OpenDocument("pages.bin");
    //     report.SetSourceReport();
    //     for (Page& page : pages) {
    //         page.offset = report.LoadSourceReport();
    //         report.Cell("**Customer").set_Str(page.customer);
    //         page.size = report.SaveReport();
    //         report.ReleaseReport();
    //     }
    //     report.SaveReportFile("first.xlsx", pages[0].offset, pages[0].size);

    /// Opens the report document, in the place of any earlier one, and creates it when it is missing. New
    /// pages go behind what it holds. False when it can't be read and written, and with 34 for an empty path.
    bool OpenDocument(Text path);
    /// 5 when the document could not be written.
    void CloseDocument();
    /// Keeps the current book, as it is now, in memory as the source of the pages, and sets 0. After 1 or 5
    /// there is no source.
    void SetSourceReport();
    /// Puts a new copy of the source, with its variables, in the place of the current book, makes its first
    /// sheet current and sets 0. Gives the offset at which `SaveReport` will write next. Gives -1 and sets 1
    /// when there is no source; the current book then stays.
    std::int64_t LoadSourceReport();
    /// Adds a snapshot of the current book to the report document, sets 0 and gives its size in bytes. Gives
    /// -1 and sets 5 when no document is open, the write fails, or the snapshot would be 2 GiB or more. The
    /// book is stored as it is: `set_InitFormulaAnswer` and `set_FullCalcOnLoad` act only in a close.
    std::int32_t SaveReport();
    /// Frees the current book without saving it. Its save path stays, for a book from `LoadSourceReport`.
    void ReleaseReport();
    /// Saves the page at that offset and of that size as a workbook, and sets 0. It needs no open book. Sets
    /// 34 for an empty path, 1 when the open document has no whole snapshot there, and 5 when the save fails;
    /// nothing is written then.
    void SaveReportFile(Text path, std::int64_t offset, std::int32_t size);

    /// Reads a picture, a 32-bit length and that many bytes, from where the report document was last read or
    /// written: its start, right after the open. Nothing when there is no metafile there.
    std::optional<Metafile> ReadObjectData();
    /// Only checks that a book is open: pictures are put into a report document by the host.
    void WriteObjectData(std::int32_t, std::int32_t, std::int32_t, bool, std::int32_t& count);
    /// Plays the metafile into `destination`, and only inside `clip`. Both are measured from `origin`. The
    /// surface has its own origin and clipping region again afterwards.
    void DrawMetafile(Surface& surface, const Metafile& metafile, Rectangle destination, Point origin,
                      Rectangle clip);
    /// Replaces the clipboard's content by a metafile of the image. 34 for a bitmap that
    /// `Metafile::FromBitmap` refuses, 5 when the clipboard can't be opened.
    void SetClipboard(Clipboard& clipboard, const Image& image);

    // Password tokens: a printable form in which a caller can keep a template's password. Under the default
    // key, a token only hides the password from a glance: anyone who has this library can read it. The cipher
    // is RC4 with one key stream for all tokens, so even under a key of one's own it is no store for secrets.

    /// Differs from call to call. Empty for an empty password or one of more than 254 characters. Like the
    /// next member, it needs no book and sets no error number.
    std::string GetEncodePassword(Text password);
    /// Empty for a text that is not a token made under this object's key.
    std::string GetDecodePassword(Text token);
    /// The key of this object's tokens. Null or empty stands for the default one.
    void set_PasswordTokenKey(Text key);

private:
    std::unique_ptr<DavoVoduState> m_state;
};

}  // namespace Quillmark::Tabrix7::Xlsx::IO
