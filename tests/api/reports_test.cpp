/*
 * Checks pages made from one source book and kept one after another in a document file. A page is
 * made by loading the source, filling its variables, saving the report and releasing it; its
 * offset and size then lead back to it, and SaveReportFile turns that stretch of the document into
 * a workbook. The source has to be set while a book is open, and the document has to be open
 * before pages are saved. Besides the contents, the tests cover damaged documents, wrong places,
 * full files and memory.
 */
#include <filesystem>

#include "platform/little_endian.h"
#include "support/book_test.h"
#include "support/file_size_limit.h"
#include "support/judges.h"
#include "support/live_heap.h"

namespace tabrix::test {
namespace {

namespace fs = std::filesystem;

// Where a page lies in the document: LoadSourceReport gives its offset before it is filled,
// SaveReport its size afterwards.
struct Page {
    std::int64_t offset;
    std::int32_t size;
};

/// The source has "**Name" in A1 and A2 and "**Unused" in B1, and a second sheet with "**Name" in C3.
class Reports : public BookTest {
protected:
    void SetUp() override {
        report.CreateBook(source, 2, xlVersion::Version2013);
        report.Cell("A1:A2").set_Str("**Name");
        report.Cell("B1").set_Str("**Unused");
        report.set_SheetNo(1);
        report.Cell("C3").set_Str("**Name");
        report.CloseBook(true);
        ASSERT_EQ(report.OpenBook(saved, source), 0);
        ASSERT_TRUE(report.OpenDocument(document));
        report.SetSourceReport();
    }

    // Checks for errors only up to the filling, so that a test can let the saving fail and see its
    // size of -1.
    Page AddPage(const std::string& name) {
        const std::int64_t offset = report.LoadSourceReport();
        report.Cell("**Name").set_Str(name);
        EXPECT_EQ(Error(), 0);
        const std::int32_t size = report.SaveReport();
        report.ReleaseReport();
        return {offset, size};
    }

    /// What the page's workbook has in A2, or the error number when there is no workbook.
    std::string NameOn(Page page) {
        // A workbook left by an earlier page would otherwise pass for this one.
        fs::remove(saved);
        report.SaveReportFile(saved, page.offset, page.size);
        EXPECT_EQ(fs::exists(saved), Error() == 0);
        // A second object reads the result, so the report's own book and error stay as they are.
        // A2 is the second cell with the marker, which shows that the value got beyond the first.
        DavoVodu reader;
        return reader.ReadBook(saved) == 0 ? reader.Cell("A2").get_Str() : "error " + std::to_string(Error());
    }

    const std::string document = scratch.Path("pages.bin");
};

TEST_F(Reports, GiveEveryPageTheVariablesOfTheSourceAndNoMarkers) {
    // The second name starts like a marker but is a value, and has to reach the page as plain
    // text.
    const Page first = AddPage("first"), second = AddPage("**second");
    EXPECT_EQ(first.offset, 0);
    EXPECT_EQ(second.offset, first.size);

    report.LoadSourceReport();
    // The cells A1, A2 and B1 still count as variables although they are empty once the source is
    // loaded.
    EXPECT_EQ(report.VarNameCount(), 3);
    EXPECT_EQ(report.Cell("A2").get_Str(), "");
    report.set_SheetNo(1);
    // Names are found whatever their case; the point is zero-based, column first, so C3 is 2, 2.
    EXPECT_EQ(report.VarNamePos("**name", 0), (Point{2, 2}));

    EXPECT_EQ(NameOn(first), "first");
    DavoVodu reader;
    reader.ReadBook(saved);
    EXPECT_EQ(reader.VarNameCount(0) + reader.VarNameCount(1), 0);
    NameOn(second);
    EXPECT_TRUE(Holds(ReadPart(saved, kStringsPart), "**second"));
    EXPECT_FALSE(Holds(ReadPart(saved, kStringsPart), "first"));
}

TEST_F(Reports, StartFromTheBookAsItWasWhenItBecameTheSource) {
    report.set_SheetNo(0);
    report.Cell("**Unused").set_Str("on every page");
    report.Cell("D1").set_Str("**Late");
    report.set_ImageFileNonDeleteMode(true);
    report.SetSourceReport();
    // Written after the source was set, so it must not show up on a page.
    report.Cell("E1").set_Str("afterwards");
    report.set_SheetNo(1);

    ASSERT_EQ(report.LoadSourceReport(), 0);
    EXPECT_EQ(report.Cell("**Unused").get_Str(), "on every page");
    EXPECT_EQ(report.Cell("E1").get_Str(), "");
    EXPECT_TRUE(report.VarCheck("**Late"));
    report.SaveReport();
    // The length of 16 is given because the bytes contain zeros. They are the first record: a head
    // of 12 bytes, whose last four give the data's length of 4, and the data with the mode set to
    // 1.
    EXPECT_TRUE(
        ReadFile(document).starts_with(std::string_view("\x41\0\2\0\xFF\xFF\xFF\xFF\4\0\0\0\1\0\0\0", 16)))
        << "the image-file mode";
    EXPECT_TRUE(Holds(Saved(kStringsPart), "on every page"));
}

TEST_F(Reports, FillTheTextBoxesOfEveryPage) {
    constexpr int kBoxShape = 5;
    for (const char* text : {"fixed", "**Other", "**Name"}) {
        report.Cell("D4:F8").AddTextBox(kBoxShape, text, 0, 0, -1, -1, -1, -1, {}, 0);
    }
    // The first restore empties the markers, so only the source can tell the second where they were.
    report.SetSourceReport();
    report.LoadSourceReport();
    report.SetSourceReport();
    const Page first = AddPage("first"), second = AddPage("second");

    for (const auto& [page, name] : {std::pair(first, "first"), std::pair(second, "second")}) {
        EXPECT_EQ(NameOn(page), name);
        const std::string drawing = ReadPart(saved, "xl/drawings/drawing1.xml");
        // The box with the name was added last, so its text is the last body in the drawing. The
        // box that nobody filled must show no marker either.
        EXPECT_TRUE(Holds(drawing.substr(drawing.rfind("<xdr:txBody")), name));
        EXPECT_TRUE(Holds(drawing, "fixed"));
        EXPECT_FALSE(Holds(drawing, "**"));
    }
}

TEST_F(Reports, AppendAfterReadingAndAfterReopeningALongDocument) {
    const Page first = AddPage("first"), second = AddPage("second");
    // Reading a page between two savings must not move the place where the next one is appended.
    EXPECT_EQ(NameOn(first), "first");
    const Page third = AddPage("third");
    report.CloseDocument();
    // This is 256 bytes short of 4 GiB, so the fourth page, if longer than that, crosses the limit
    // and the fifth starts at an offset that 32 bits can't hold.
    constexpr std::int64_t kAlmost4GiB = 0xFFFFFF00;
    fs::resize_file(document, kAlmost4GiB);
    ASSERT_TRUE(report.OpenDocument(document));
    const Page fourth = AddPage("fourth"), fifth = AddPage("fifth");

    EXPECT_EQ(fourth.offset, kAlmost4GiB);
    EXPECT_EQ(NameOn(first) + NameOn(second) + NameOn(third) + NameOn(fourth) + NameOn(fifth),
              "firstsecondthirdfourthfifth");
}

TEST_F(Reports, OfACutDocumentAreWholeOrRefused) {
    const Page first = AddPage("first"), second = AddPage("second");
    const std::string bytes = ReadFile(document);
    // Around each record's boundaries, where the rest could pass for a snapshot, and inside its data.
    std::vector<std::int64_t> lengths;
    // A record has a head of 12 bytes with the length of its data at byte 8. For a first record
    // with 4 bytes of data the cuts are at 0, 11, 12 and 15.
    for (std::int64_t at = 0; at < std::ssize(bytes); at += 12 + ReadAt<std::uint32_t>(bytes, at + 8)) {
        lengths.insert(lengths.end(), {at, at + 11, at + 12, at + 11 + ReadAt<std::uint32_t>(bytes, at + 8)});
    }
    for (const std::int64_t length : lengths) {
        WriteFile(document, bytes.substr(0, length));
        ASSERT_TRUE(report.OpenDocument(document));
        // The longest cut is one byte short of the whole document, so the second page is never
        // complete, while the first is readable as soon as all its bytes are there.
        EXPECT_EQ(NameOn(first), length >= first.size ? "first" : "error 1") << length;
        EXPECT_EQ(NameOn(second), "error 1") << length;
    }
}

TEST_F(Reports, RefuseAPlaceThatHoldsNoSingleSnapshot) {
    const Page first = AddPage("first"), second = AddPage("second");
    // The places start before or inside the document's first record, are empty or negative, end a
    // byte early, cover two pages, or have an end beyond the range of 64 bits.
    for (const Page page :
         {Page{-1, first.size}, Page{1, first.size}, Page{0, 0}, Page{0, -1}, Page{0, first.size - 1},
          Page{0, first.size + second.size}, Page{INT64_MAX, first.size}}) {
        EXPECT_EQ(NameOn(page), "error 1") << page.offset << ' ' << page.size;
    }
    const std::string bytes = ReadFile(document);
    // A size that stops exactly where a record starts leaves only whole records, and still has to
    // be refused because the page's last ones are missing. The second page's first record has 2
    // where this pattern has 3, so the search can't find that one.
    const auto lastPart =
        static_cast<std::int32_t>(bytes.rfind(std::string_view("\x41\0\3\0\xFF", 5), first.size));
    EXPECT_EQ(NameOn({0, lastPart}), "error 1");

    report.SaveReportFile(scratch.Path("missing/page.xlsx"), first.offset, first.size);
    EXPECT_EQ(Error(), 5);
    report.CloseDocument();
    EXPECT_EQ(NameOn(first), "error 1");
}

TEST_F(Reports, LoseOnlyThePageThatDoesNotFit) {
    const Page first = AddPage("first");
    {
        // Half a page is left after the first, so writing the second fails partway. The limit
        // holds only within this block.
        const FileSizeLimit limit(first.size * 3 / 2);
        EXPECT_EQ(AddPage("lost").size, -1);
    }
    EXPECT_EQ(Error(), 5);

    const Page second = AddPage("second");
    // What the failed page left behind doesn't count: the next one starts where it would have
    // started.
    EXPECT_EQ(second.offset, first.size);
    EXPECT_EQ(NameOn(first) + NameOn(second), "firstsecond");
}

TEST_F(Reports, TellWhenThereIsNoDocumentNoBookOrNoSource) {
    EXPECT_FALSE(report.OpenDocument(scratch.Folder()));
    EXPECT_EQ(report.SaveReport(), -1);
    EXPECT_EQ(Error(), 5);

    // A value to recognise: neither call may write to it.
    std::int32_t count = 7;
    report.WriteObjectData(1, 2, 3, true, count);
    EXPECT_EQ(Error(), 5) << "a book is open, and the call does nothing";

    report.ReleaseReport();
    report.Cell("A1").set_Long(1);
    EXPECT_EQ(Error(), 1);
    report.WriteObjectData(1, 2, 3, true, count);
    EXPECT_EQ(Error(), 1);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(report.SaveReport(), -1);
    EXPECT_EQ(Error(), 1);
    report.SetSourceReport();
    EXPECT_EQ(report.LoadSourceReport(), -1);
    EXPECT_EQ(Error(), 1);
}

TEST_F(Reports, KeepNoMemoryOfThePagesBehindThem) {
    constexpr int kBoxShape = 5;
    report.Cell("D4:F8").AddTextBox(kBoxShape, "**Name", 0, 0, -1, -1, -1, -1, {}, 0);
    report.SetSourceReport();
    const auto fill = [&](int count) {
        for (int page = 0; page < count; ++page) {
            report.LoadSourceReport();
            report.Cell("**Name").set_Str("customer " + std::to_string(page));
            report.Cell("A10:H40").set_Double(page);
            ASSERT_GT(report.SaveReport(), 0);
            report.ReleaseReport();
        }
    };
    // The first pages let memory that is taken once settle before it is measured.
    fill(10);
    const std::size_t before = LiveHeapBytes();
    fill(100);
    // Less than a kilobyte a page, where a page that stayed behind would take far more.
    const std::size_t after = LiveHeapBytes();
    // For 100 pages 64 KiB allow some 655 bytes each, while every page fills 248 cells in A10:H40.
    EXPECT_LT(after, before + 64 * 1024) << before << " bytes live after 10 pages, " << after << " after 110";
}

using ReportsJudged = BookTest;

TEST_F(ReportsJudged, OfTheExampleHoldTheirOwnValuesAlone) {
    ASSERT_EQ(RunProgram({TABRIX_INVOICE_PAGES, scratch.Folder()}).status, 0);
    for (const int number : {1, 100, 200}) {
        const std::string id = std::to_string(number), path = scratch.Path("invoice-" + id + ".xlsx");
        // Invoices 1, 100 and 200 have 2, 5 and 3 lines.
        const int lines = number % 6 + 1;
        EXPECT_EQ(CheckPackage(path), "");
        ASSERT_EQ(report.ReadBook(path), 0);
        EXPECT_EQ(report.Cell("B2").get_Str(), "Customer " + id);
        EXPECT_EQ(report.Cell("B4").get_Double(), 12.5 * number);
        // The lines start in row 4, so this is the row after the last: A6 for invoice 1.
        EXPECT_EQ(report.Cell("A4", 0, lines).get_Str(), "");
        // Invoice 1 has 7 + 1 + 2 = 10 strings; text left over from other pages would raise the
        // number.
        EXPECT_EQ(report.SharedStringCount(), 7 + 1 + lines) << "the template's, the customer and the orders";
        report.CloseBook(false);
    }
}

}  // namespace
}  // namespace tabrix::test
