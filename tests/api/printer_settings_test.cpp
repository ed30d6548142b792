#include "platform/device_mode.h"
#include "platform/little_endian.h"
#include "platform/text.h"
#include "support/book_test.h"
#include "support/judges.h"
#include "support/one_printer.h"
#include "support/paper.h"

namespace tabrix::test {
namespace {

constexpr const char* kSettingsPart = "xl/printerSettings/printerSettings1.bin";
constexpr const char* kSheetRelsPart = "xl/worksheets/_rels/sheet1.xml.rels";

class PrinterSettings : public BookTest {
protected:
    void SetUp() override { report.set_Printers(std::make_shared<OnePrinter>(false)); }

    /// A sheet whose page setup names a part with these bytes; without bytes the part is missing.
    int OpenWithSettings(const std::string& bytes) {
        // The base is shared by the namespace of r:id and the relationship type, so both spell the
        // same transitional schema.
        const std::string base = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
        return Open(
            R"(<sheetData/><pageSetup r:id="rId1" xmlns:r=")" + base + R"("/>)",
            {{kSettingsPart, bytes},
             {kSheetRelsPart,
              R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
              R"(<Relationship Id="rId1" Target="../printerSettings/printerSettings1.bin" Type=")" +
                  base + R"(/printerSettings"/></Relationships>)"}});
    }
};

TEST_F(PrinterSettings, AreBuiltFromThePrintersRecord) {
    ASSERT_EQ(Open("<sheetData/>"), 0);
    // The paper's sides are given in millimetres and recorded in tenths: 100 becomes 1000. A4 is
    // recorded by its number 9 with 0x0 as its size, while a custom size gets 32767 and its own
    // measures. Of a name of 40 characters 31 remain.
    report.SetPaperSize(297, 210, "A4", OnePrinter::kName);
    EXPECT_EQ(PaperOf(report), "9: 0x0 at 300, A4");
    report.SetPaperSize(100, 100, std::string(40, 'x'), OnePrinter::kName);
    EXPECT_EQ(PaperOf(report), "32767: 1000x1000 at 300, " + std::string(31, 'x'));
    report.set_Printers(std::make_shared<OnePrinter>(true));
    report.SetPaperSize(101.6, 6553.5, "SLIP 伝票", "Unknown");
    EXPECT_EQ(Error(), 0);

    // The driver's own bytes follow the fixed record and must survive. Each put overwrites as many
    // bytes as it brings, so later offsets stay valid.
    std::string expected = DeviceMode().Bytes() + "driver";
    const auto put = [&](std::size_t offset, const std::string& bytes) {
        expected.replace(offset, bytes.size(), bytes);
    };
    put(0, ToUtf16Le(OnePrinter::kName));
    // Four 16-bit values follow the 4-byte word at 72, and so lie at 76, 78, 80 and 82; 101.6 mm
    // is stored as 1016 and 6553.5 mm as 65535, the largest that fits. The detour through UTF-8
    // keeps them intact because none is a surrogate.
    put(72, LittleEndian(0x1000F) + ToUtf16Le(ToUtf8(std::u16string{2, 300, 1016, 65535})));
    put(102, ToUtf16Le("SLIP 伝票"));
    EXPECT_EQ(Saved(kSettingsPart), expected);
    // Setting the size three times goes on using one part rather than adding another.
    EXPECT_FALSE(Holds(Saved(kSheetRelsPart), "printerSettings2"));
}

TEST_F(PrinterSettings, OfTheSheetServeWhereThereIsNoPrinter) {
    // A record of 166 bytes just reaches the end of the paper name: 102 + 32 * 2. One byte less is
    // refused below.
    ASSERT_EQ(OpenWithSettings(std::string(166, '\0')), 0);
    report.SetPaperSize(200, 100, "Slip", "Unknown");
    EXPECT_EQ(PaperOf(report), "32767: 2000x1000 at 300, Slip");

    for (const std::size_t size : {0, 1, 165}) {
        ASSERT_EQ(OpenWithSettings(std::string(size, '\1')), 0);
        // The page setup names no paper, and so prints on Letter.
        EXPECT_EQ(PaperOf(report), "1: -1x-1 at -1, ");
        // With the part missing, even the name that the printer answers to doesn't help: the call
        // fails and the sheet stays as it was.
        report.SetPaperSize(200, 100, "Slip", size == 0 ? OnePrinter::kName : "Unknown");
        EXPECT_EQ(Error(), 5) << size;
        EXPECT_EQ(Saved(), ReadPart(source, kSheetPart));
    }
}

TEST_F(PrinterSettings, OutliveTheObjectThatFetchedThem) {
    EXPECT_FALSE(report.GetDevMode("Unknown"));
    const DevModeHandle handle = report.GetDevMode(OnePrinter::kName);
    ASSERT_TRUE(handle);
    report.ReleaseDevMode(handle);
    // The report and the printer keep no share after the release, so the test's handle is the last
    // owner and its bytes are still readable.
    EXPECT_EQ(handle.use_count(), 1);
    EXPECT_TRUE(AsChars(*handle).ends_with("driver"));
}

using PrinterSettingsJudged = PrinterSettings;

TEST_F(PrinterSettingsJudged, FitIntoStrictBooksAndBooksWithMacros) {
    ASSERT_EQ(report.CreateBook(saved, 1, xlVersion::Strict2013), 0);
    report.SetPaperSize(297, 210, "A4", OnePrinter::kName);
    EXPECT_TRUE(Holds(Saved(kSheetRelsPart),
                      "http://purl.oclc.org/ooxml/officeDocument/relationships/printerSettings"));
    EXPECT_EQ(CheckPackage(saved), "");

    const std::string typesPart = "[Content_Types].xml";
    const std::string macros =
        R"(<Default Extension="bin" ContentType="application/vnd.ms-office.vbaProject"/>)";
    MakeBook(source, {});
    // The package already gives the extension bin to macros, so the settings part, which ends in
    // bin too, needs an Override of its own.
    const std::string types = ReplaceAll(ReadPart(source, typesPart), "</Types>", macros + "</Types>");
    ASSERT_EQ(Open("<sheetData/>", {{typesPart, types}}), 0);
    report.SetPaperSize(297, 210, "A4", OnePrinter::kName);
    EXPECT_TRUE(Holds(Saved(typesPart), macros));
    EXPECT_TRUE(Holds(Saved(typesPart), std::string("<Override PartName=\"/") + kSettingsPart));
    EXPECT_EQ(CheckPackage(saved), "");
}

TEST_F(PrinterSettingsJudged, OfTheCorpusAreReadAsPythonReadsThem) {
    std::vector<std::string> command{"/usr/bin/python3", TestFile("api/list_papers.py")};
    std::string lines;
    for (const std::string& path : Corpus("books")) {
        if (report.ReadBook(path) != 0) continue;
        // Added only once the book has been read, so that the script sees the same books as the
        // loop.
        command.push_back(path);
        for (int sheet = 0; sheet < report.get_SheetCount(); ++sheet) {
            report.set_SheetNo(sheet);
            const std::string paper = Error() == 0 ? PaperOf(report) : "";
            // The paper's number is cut off before the colon: "9: 0x0 at 300, A4" becomes the file
            // name and ": 0x0 at 300, A4".
            if (!paper.empty() && !Holds(paper, "-1x-1"))
                lines += FileName(path) + paper.substr(paper.find(':')) + '\n';
        }
        report.CloseBook(false);
    }
    // Two empty lists would be equal and prove nothing.
    EXPECT_NE(lines, "");
    EXPECT_EQ(lines, RunProgram(command).text);
}

}  // namespace
}  // namespace tabrix::test
