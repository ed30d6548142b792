// The calls of all public members, by topic. A new member gets a line here.
#include <span>

#include "stress/caller.h"
#include "support/one_printer.h"

// Makes one table entry: a lambda without captures, which converts to the function pointer Call.
// The arguments are drawn each time the entry is run, not when the table is built. The parameter
// must be called a, since INVOKE and the arguments in the tables use that name.
#define CALL(...) [](Caller& a) { INVOKE(__VA_ARGS__); }

namespace tabrix::test {
namespace {

using Call = void (*)(Caller&);

// What the members write their outputs into.
constexpr int kInt = 0;
// INVOKE copies these constants into its tuple, which drops the const, and passes the copies by
// reference. A member thus writes into the copy and the constant stays as it is for the next call.
// The separate short is needed because a reference that is written through binds only to its exact
// type, as for the last two arguments of GetMargin.
constexpr std::int16_t kShort = 0;
const std::string kText;
// Five elements, whatever count is drawn beside them, as in GetColWidthEx. Each call gets a new
// copy, so a member that resizes it does not affect the next.
const std::vector<int> kInts(5);

// One object stands in for a device, a surface and a clipboard, so that DrawMetafile, SetClipboard
// and GetTextSize run without a screen. Nothing is kept: text has no extent, drawing goes nowhere,
// and Open succeeds so that the clipboard's other steps get their turn.
struct Host final : DeviceContext, Surface, Clipboard {
    Object SelectObject(Object font) override { return font; }
    Size GetTextExtent(std::string_view) override { return {}; }
    void Save() override {}
    void Restore() override {}
    void SetOrigin(Point) override {}
    void IntersectClip(Rectangle) override {}
    void Play(const Metafile&, Rectangle) override {}
    bool Open() override { return true; }
    void Empty() override {}
    void SetMetafile(Metafile) override {}
    void Close() override {}
};

// The number of pixels fits the size, 1 x 1. FromBitmap gives no value otherwise, and kReports
// dereferences its result without asking.
const Bitmap kDot{1, 1, {Color()}};

// Runs the report members in the order in which they belong together. The single entries of
// kReports seldom come in this order by chance, and a drawn offset and size would hardly fit each
// other.
void SavePage(Caller& a) {
    INVOKE(SetSourceReport);
    // These two are called directly because their results are needed. They are therefore not
    // listed or numbered, cannot be left out, and run without failing allocations.
    const std::int64_t offset = a.report.LoadSourceReport();
    const std::int32_t size = a.report.SaveReport();
    INVOKE(SaveReportFile, a.BookPath(), offset, size);
}

// Works on an object of its own, not on the caller's report, so INVOKE cannot make this call and
// the list does not show it.
void Decrypt(Caller& a) {
    // Half the time a file that is really encrypted, otherwise any book. Source and password are
    // drawn in separate statements, because the arguments of a plain function call are evaluated
    // in no fixed order; the one draw left inside the call has nothing to compete with.
    const Words source = a.Flag() ? TestFile("fixtures/encrypted/agile-sha1.xlsx") : a.TemplatePath();
    const Words password = a.AnyText();
    RodoVidiv().DecryptToPackage(source, a.PathLike({"decrypted"}), password);
}

// A function and not a CALL entry, because the name is drawn once and used twice: the first area
// should mostly be one that this very name has. Drawing it anew for each argument would pair a
// name with the area of another.
void ModifyName(Caller& a) {
    const Words name = a.Name();
    INVOKE(ModifyRange, name, a.AreaOf(name), a.Area());
}

// Like ModifyName, keeps the name and the area to be removed together.
void ShortenName(Caller& a) {
    const Words name = a.Name();
    INVOKE(DeleteRange, name, a.AreaOf(name));
}

// clang-format off
const Call kBooks[] = {
    CALL(CreateBook, a.SheetCount(), a.Version()),
    CALL(CreateBook, a.BookPath(), a.SheetCount(), a.Version()),
    CALL(ReadBook, a.TemplatePath()),
    CALL(OpenBook, a.TemplatePath()),
    CALL(OpenBook, a.BookPath(), a.TemplatePath()),
    CALL(OpenBook, a.BookPath(), a.TemplatePath(), a.AnyText()),
    CALL(OpenBookEmbed, a.TemplateStream()),
    CALL(OpenBookEmbed, a.TemplateBytes()),
    CALL(OpenBookEmbed, a.BookPath(), a.TemplateStream()),
    CALL(OpenBookEmbed, a.BookPath(), a.TemplateBytes()),
    CALL(CloseBook, !a.OneIn(5)),
    CALL(CloseBook, !a.OneIn(5), a.Output()),
    CALL(CreateBookEx, a.SheetCount(), a.Version(), a.NewHandle()),
    CALL(CreateBookEx, a.BookPath(), a.SheetCount(), a.Version(), a.NewHandle()),
    CALL(ReadBookEx, a.TemplatePath(), a.NewHandle()),
    CALL(OpenBookEx, a.TemplatePath(), a.NewHandle()),
    CALL(OpenBookEx, a.BookPath(), a.TemplatePath(), a.NewHandle()),
    CALL(OpenBookEx, a.BookPath(), a.TemplatePath(), a.AnyText(), a.NewHandle()),
    CALL(OpenBookEmbedEx, a.TemplateStream(), a.NewHandle()),
    CALL(OpenBookEmbedEx, a.TemplateBytes(), a.NewHandle()),
    CALL(OpenBookEmbedEx, a.BookPath(), a.TemplateStream(), a.NewHandle()),
    CALL(OpenBookEmbedEx, a.BookPath(), a.TemplateBytes(), a.NewHandle()),
    CALL(CloseBookEx, a.Flag(), a.Handle()),
    CALL(CloseBookEx, a.Flag(), a.Handle(), a.Output()),
};

// set_KeyWord and set_VarInsertMode act on the whole process, and the destructor of Caller puts
// them back; another setting of that kind added here needs the same there. The temporary path may
// be the real folder, a missing one, the list file, null or a byte that is not UTF-8.
// GetDecodePassword gets half its inputs from GetEncodePassword, so that it also sees text in the
// form it expects.
const Call kObject[] = {
    CALL(SelectBook, a.Handle()),
    CALL(Dispose), CALL(Dispose, a.OneIn(4)),
    CALL(Initialize, a.Int(0, 1)),
    CALL(set_TemporaryPath, a.OneOf<Words>({a.Path("temporary"), a.Path("missing"), a.Path("calls"), nullptr, "\xFF"})),
    CALL(GetTemporaryFileName),
    CALL(set_WaitTimeout, static_cast<std::uint32_t>(a.Int())),
    CALL(GetFileName), CALL(GetOpenMode), CALL(GetVersion, kInt), CALL(GetVersionExA, kInt),
    CALL(set_InitFormulaAnswer, a.Flag()),
    CALL(set_FullCalcOnLoad, a.Flag()),
    CALL(set_ImageFileNonDeleteMode, a.Flag()),
    CALL(set_KeyWord, a.TextLike({"**", "t", "1"})),
    CALL(set_VarInsertMode, a.Enum<xlVarInsertMode>(0, 7)),
    CALL(GetEncodePassword, a.AnyText()),
    CALL(GetDecodePassword, a.Flag() ? a.AnyText() : a.report.GetEncodePassword("secret")),
    CALL(set_PasswordTokenKey, a.AnyText()),
    Decrypt,
};

// These write to the cells that Caller::Select chose just before in the same step. The ranges
// given to Int are not strict: it can also return numbers outside them, as Caller::SheetCount
// reckons with, so -1 to 2 does not bound what a member receives.
const Call kValues[] = {
    CALL(set_Str, a.AnyText()), CALL(Str2, a.AnyText(), a.Int(-1, 2)),
    CALL(set_Long, a.Int()), CALL(Long2, a.Int(), a.Int(-1, 2)),
    CALL(set_Int64, a.Int64()), CALL(Int642, a.Int64(), a.Int(-1, 2)),
    CALL(set_Double, a.Real()), CALL(Double2, a.Real(), a.Int(-1, 2)),
    CALL(set_Value, a.Any()), CALL(Value2, a.Any(), a.Int(-1, 2)),
    CALL(set_Func, a.Formula()), CALL(Func2, a.Formula(), a.Any()),
    CALL(set_Date, a.Date()),
};

// A colour can be set by two members, one that takes Rgb and one, with a 2 in its name, that takes
// PaletteColor. Both are listed for the font, the foreground and the background, and they
// overwrite each other in a random order as the run goes on.
const Call kFormats[] = {
    CALL(set_Format, a.NumberFormat()),
    CALL(set_FontName, a.FontName()), CALL(set_FontPoint, a.Real()),
    CALL(set_FontColor, a.Rgb()), CALL(set_FontColor2, a.PaletteColor()),
    CALL(set_FontStyle, a.Enum<xlFontStyle>(0, 31)), CALL(set_FontULine, a.Enum<xlFontULine>(0, 4)),
    CALL(set_Pattern, a.Code<xlPatternType>(19)),
    CALL(set_ForeColor, a.Rgb()), CALL(set_ForeColor2, a.PaletteColor()),
    CALL(set_BackColor, a.Rgb()), CALL(set_BackColor2, a.PaletteColor()),
    CALL(set_PosHorz, a.Enum<xlPosHorz>(0, 27)), CALL(set_PosVert, a.Enum<xlPosVert>(1, 5)),
    CALL(set_PosTurn, a.Enum<xlPosTurn>(-90, 103)),
    CALL(set_OverReturn, a.Flag()), CALL(set_Fit, a.Flag()), CALL(set_Locked, a.Flag()),
    CALL(set_AttrNo, a.Int(0, 3)),
    CALL(set_DefFontName, a.FontName()), CALL(set_DefFontPoint, a.Real()),
};

// Gives two table entries for one member, one for each overload of the colour. The last entry has
// no comma, so a use of the macro is followed by one like any other entry.
#define LINE(member) \
    CALL(member, a.Code<xlBorderStyle>(13), a.Rgb()), CALL(member, a.Code<xlBorderStyle>(13), a.PaletteColor())
// Six uses of LINE give 12 entries and Box adds 2, so one side, such as LineLeft, has 2 of the 14.
const Call kBorders[] = {
    LINE(LineLeft), LINE(LineRight), LINE(LineTop), LINE(LineBottom), LINE(LineRightUp), LINE(LineLeftUp),
    CALL(Box, a.Code<xlBorderStyle>(13), a.Enum<xlBoxType>(0, 5), a.Rgb()),
    CALL(Box, a.Code<xlBorderStyle>(13), a.Enum<xlBoxType>(0, 5), a.PaletteColor()),
};

// Copying and pasting are separate entries, so a paste may come with nothing copied, or long after
// the copy, when rows and columns have moved or another book is selected. RowCopyEx draws a sheet
// as well as rows.
const Call kRowsAndColumns[] = {
    CALL(RowInsert, a.Row(), a.Count()), CALL(ColumnInsert, a.Column(), a.Count()),
    CALL(RowDelete, a.Row(), a.Count()), CALL(ColumnDelete, a.Column(), a.Count()),
    CALL(RowClear, a.Row(), a.Count()), CALL(ColumnClear, a.Column(), a.Count()),
    CALL(RowCopy, a.Row(), a.Row()), CALL(ColumnCopy, a.Column(), a.Column()),
    CALL(RowPaste, a.Row()), CALL(ColumnPaste, a.Column()),
    CALL(RowCopyEx, a.Sheet(), a.Row(), a.Row(), a.Count()),
    CALL(TableRowInsert, a.Row(), a.Count()), CALL(TableRowDelete, a.Row(), a.Count()),
    CALL(set_RowHeight, a.Real()), CALL(set_ColWidth, a.Real()), CALL(SetDefaultWidth),
};

// Copy takes a range two times in three and arbitrary text otherwise. With an even Flag, the two
// entries for set_Joint ask three times to join cells for each time that they ask to separate
// them, so that joined cells are there for other calls to meet.
const Call kBlocks[] = {
    CALL(Copy, a.OneIn(3) ? a.AnyText() : a.Range()), CALL(Paste),
    CALL(Clear), CALL(Clear, a.Enum<xlClearMode>(0, 2)),
    CALL(set_Joint, true), CALL(set_Joint, a.Flag()), CALL(set_Break, a.Flag()),
    CALL(set_ChangeRefSheetAddress, a.Flag()),
};

// The two functions stand beside the CALL entries because they have the same signature. The
// corners given to PrintArea are drawn independently, so the second may lie before the first.
const Call kNames[] = {
    ModifyName, ShortenName,
    CALL(AppendRange, a.Name(), a.Area()),
    CALL(DeleteName, a.Name(), a.Int(-2, 2)),
    CALL(PrintArea, a.Column(), a.Row(), a.Column(), a.Row()),
    CALL(PrintTitle, a.Row(), a.Int(-1, 3), a.Column(), a.Int(-1, 3)),
};

// The eight arguments that end each drawing call: six distances, a look and a number. It expands
// inside the braces of INVOKE, so these too are drawn from left to right, after the member's own
// arguments.
#define PLACE a.Pixels(), a.Pixels(), a.Pixels(), a.Pixels(), a.Pixels(), a.Pixels(), a.Look(), a.Int(-1, 2)
// The picture files hold only the word "pixels", and "calls" is the list itself, so AddImage meets
// known and unknown extensions but no real image data.
const Call kDrawings[] = {
    CALL(AddImage, a.PathLike({"picture.png", "picture.JPG", "picture.emf", "calls"}), PLACE),
    CALL(AddLine, a.Int(1, 187), PLACE),
    CALL(AddShape, a.Int(1, 187), PLACE),
    CALL(AddTextBox, a.Int(1, 187), a.AnyText(), PLACE),
};

// Sheet draws from the sheets that the selected book has at that moment, or 0 when it has none.
// CopySheet is listed with a name and with null, so that a copy without a given name is tried as
// often.
const Call kSheets[] = {
    CALL(set_SheetNo, a.Sheet()), CALL(set_ActiveSheet, a.Sheet()),
    CALL(AddSheet, a.SheetCount(), a.Sheet()),
    CALL(CopySheet, a.Sheet(), a.Sheet(), a.SheetName()), CALL(CopySheet, a.Sheet(), a.Sheet(), Words(nullptr)),
    CALL(DelSheet, a.Sheet(), a.Int(0, 2)),
    CALL(set_SheetName, a.SheetName()),
    CALL(set_TabSelected, a.Flag()), CALL(set_ModeGrid, a.Flag()), CALL(set_Zoom, a.Int(10, 400)),
};

// The three texts that Header, Footer and their second forms begin with.
#define SECTIONS a.HeaderText(), a.HeaderText(), a.HeaderText()
// The argument for ReleaseDevMode comes from GetDevMode three times in four and is an empty handle
// otherwise. GetDevMode runs while the arguments are drawn, that is before Make, so the list does
// not show it and its error number is overwritten before the listed call. set_Printers changes the
// printer for all the calls that follow.
const Call kPageSetup[] = {
    CALL(PageMode, a.Int(-1, 70), a.Int(10, 400), a.Int(-1, 2), a.Int(), a.Int()),
    CALL(SetPageMode2, a.Int(-1, 2), a.Int(10, 400), a.Int(-1, 70), a.Int()),
    CALL(SetMargin, a.Int(), a.Int(), a.Int(), a.Int()),
    CALL(SetMargin2, a.Int(), a.Int(), a.Int(), a.Int(), a.Int(), a.Int()),
    CALL(SetPrintCenter, a.Int(0, 3)),
    CALL(SetSheetMode, a.Flag(), a.Flag(), a.Flag(), a.Flag(), a.Int(), a.Int(-1, 1)),
    CALL(set_Printers, std::make_shared<OnePrinter>(a.Flag())),
    CALL(SetPaperSize, a.Real(), a.Real(), a.TextLike({"A4", "Slip 伝票"}), a.TextLike({OnePrinter::kName})),
    CALL(ReleaseDevMode, a.OneIn(4) ? DevModeHandle() : a.report.GetDevMode(a.TextLike({OnePrinter::kName}))),
    CALL(Header, SECTIONS), CALL(Header2, SECTIONS, a.Enum<xlHeaderFooterType>(0, 2)),
    CALL(Footer, SECTIONS), CALL(Footer2, SECTIONS, a.Enum<xlHeaderFooterType>(0, 2)),
    CALL(set_HeaderFooterMode, a.Enum<xlHeaderFooterMode>(0, 3)),
};

// Besides the ordered run of SavePage the same members stand alone, so they are also called
// without their preparation. The size of the bitmap for SetClipboard is mostly 1 x 1, but Int may
// return something else, and then it does not fit the one pixel.
const Call kReports[] = {
    SavePage,
    CALL(OpenDocument, a.PathLike({"document", "picture.png"})), CALL(CloseDocument),
    CALL(SetSourceReport), CALL(LoadSourceReport), CALL(SaveReport), CALL(ReleaseReport),
    CALL(SaveReportFile, a.BookPath(), a.Int64(), a.Int(0, 9000)),
    CALL(ReadObjectData), CALL(WriteObjectData, a.Int(), a.Int(), a.Int(), a.Flag(), kInt),
    CALL(DrawMetafile, Host(), *Metafile::FromBitmap(kDot), a.Area(), Point{a.Int(), a.Int()}, a.Area()),
    CALL(SetClipboard, Host(), Bitmap{a.Int(1, 1), a.Int(1, 1), kDot.Pixels}),
};

// What a member returns or writes is dropped. Make looks only at the error number, so these
// entries show whether reading copes with whatever state the earlier calls left, not whether the
// answer is right.
const Call kCellReaders[] = {
    CALL(GetCellPos, a.Flag() ? a.AnyText() : a.Range()), CALL(GetCurrentPos, kInt, kInt), CALL(FirstPos),
    CALL(VarCheck, a.Variable()), CALL(VarNamePos, a.Variable(), a.Int(0, 1)),
    CALL(VarNameCount), CALL(VarNameCount, a.Sheet()), CALL(GetVarNames), CALL(GetVarNames, a.Sheet()),
    CALL(get_Str), CALL(get_Long), CALL(get_Int64), CALL(get_Double), CALL(get_Value),
    CALL(GetReadBin, kInt, kInt, kInt, kText, kInt, 0.0, kInt, a.Int(0, 1), kInt),
    CALL(SharedStringCount), CALL(SharedStringData, a.Int()),
    CALL(FormatCellData, a.Int(0, 3), a.AnyText(), a.Real(), a.NumberFormat(), a.Flag(), kInt),
    CALL(get_AttrNo), CALL(get_Locked), CALL(GetColXfNo, a.Column()), CALL(GetAttrCnt, kInt, kInt, kInt),
    CALL(GetAttr, a.Int(), CellAttr()), CALL(GetFont, a.Int(), kText, 0.0, kInt, kInt, kInt), CALL(GetPalette),
    CALL(GetFormat, a.Column(), a.Row()), CALL(GetFormat, a.Int(0, 170)), CALL(GetDataType, a.Column(), a.Row()),
    CALL(GetfMCellCnt), CALL(GetfMCellScope, std::vector<Rectangle>(2), a.Int()),
    CALL(GetMergeTop, a.Column(), a.Row()),
    CALL(get_ColWidth), CALL(GetColWidth, a.Column()), CALL(GetColWidthEx, kInts, a.Int()),
    CALL(get_RowHeight), CALL(GetRowHeight, a.Row()), CALL(GetRowHeightEx, kInts, a.Int()),
    CALL(GetDefColWidth), CALL(GetDefCharWidth),
    CALL(MaxData, a.Enum<xlMaxEndPoint>(0, 1)), CALL(MaxArea, a.Enum<xlMaxEndPoint>(0, 1)),
};

// Where a member has overloads, as NameSheetNo does, each listed form is an entry of its own.
// Objects made in place, such as Rectangle() or ShapeData(), serve as outputs in the same way as
// the constants at the top.
const Call kSheetReaders[] = {
    CALL(get_SheetCount), CALL(get_SheetName), CALL(SheetName2, a.Sheet()), CALL(SheetNo2, a.SheetName()),
    CALL(get_ActiveSheet), CALL(get_TabSelected), CALL(get_IsDspZeros), CALL(get_IsVisibleSheet),
    CALL(get_IsProtectedSheet), CALL(get_ChangeRefSheetAddress),
    CALL(GetDataValidationCount), CALL(GetDataValidation, a.Int(0, 3)),
    CALL(NamePos, a.Name()), CALL(RangeNames), CALL(NameRangePos, a.Name()), CALL(GetPrintArea),
    CALL(NameSheetNo, a.Name()), CALL(NameSheetNo, a.Name(), a.Handle(), Rectangle()),
    CALL(GetShapeCnt, kInt, kInt), CALL(GetShapeType, kInt, a.Int()),
    CALL(GetShapeData, a.Int(0, 2), ShapeData(), ShapePos()), CALL(GetTextBoxInfo, a.Int(0, 2), TextBoxInfo()),
    CALL(GetTextBoxData, a.Int(0, 2), a.Int(0, 1), a.Int(0, 1), TextBoxData()),
    CALL(GetTextSize, Host(), DeviceContext::Object(), a.AnyText(), a.Int()),
    CALL(GetBreakCnt, kInt, kInt), CALL(GetVBreak, kInts, a.Int()), CALL(GetHBreak, kInts, a.Int()),
    CALL(GetPageMode2, kInt, kInt, kInt, kInt), CALL(GetMargin, Rectangle(), kShort, kShort),
    CALL(GetSheetMode, kInt, kInt), CALL(GetPaperSize, kInt, kInt, kInt, kText),
    CALL(GetHeaderFooter, kText, kText, kText, kText, kText, kText, a.Int()), CALL(GetHeaderFooter2, kText, kText),
    CALL(FormatHeaderFooter, a.HeaderText(), std::vector<TextInfo>(3), a.Int(0, 2), a.Int(), a.Int(), a.SheetName(), kInt),
};
// clang-format on

}  // namespace

/// A topic comes up as often as it is listed.
void MakeAnyCall(Caller& caller) {
    // Spans, because the tables differ in length. There are 31 places, of which kNames has 2 with
    // 6 entries, so ModifyName comes up once in 31 / 2 x 6 = 93 calls on average. The calls of a
    // table that is not listed here are not made.
    const auto topic = caller.OneOf<std::span<const Call>>(
        {kBooks,          kObject,         kValues,   kValues,         kValues,         kValues,
         kFormats,        kFormats,        kBorders,  kRowsAndColumns, kRowsAndColumns, kRowsAndColumns,
         kRowsAndColumns, kRowsAndColumns, kBlocks,   kBlocks,         kBlocks,         kNames,
         kNames,          kDrawings,       kDrawings, kSheets,         kSheets,         kSheets,
         kPageSetup,      kPageSetup,      kReports,  kCellReaders,    kCellReaders,    kSheetReaders,
         kSheetReaders});
    // Between includes both ends, hence the size less one. The entry draws its own arguments only
    // now.
    topic[caller.Between(0, static_cast<int>(topic.size()) - 1)](caller);
}

}  // namespace tabrix::test
