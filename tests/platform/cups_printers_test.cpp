/*
 * Runs the system's printers against a test scheduler, first by asking for queues directly and
 * then through a report that stores a paper size in a book. The CupsServer has to outlive the
 * calls that ask for printers, so each test creates it first.
 */
#include <gtest/gtest.h>

#include "platform/device_mode.h"
#include "platform/little_endian.h"
#include "support/book_test.h"
#include "support/cups_server.h"
#include "support/paper.h"

namespace tabrix {
namespace {

using namespace Quillmark::Tabrix7::Xlsx::IO;

TEST(CupsPrinters, DescribeTheQueuesOfTheScheduler) {
    const test::CupsServer server;
    const std::shared_ptr<Printers> printers = SystemPrinters();
    EXPECT_EQ(printers->GetDefaultPrinter(), "Office");

    // Sizes are in tenths of a millimetre: 3 by 9 inches is 76.2 by 228.6 mm, hence 762 and 2286.
    const std::vector<PaperInfo> expected = {
        {9, "A4", 2100, 2970}, {13, "B5", 1820, 2570}, {1, "Letter", 2159, 2794}, {259, "3x9", 762, 2286}};
    EXPECT_EQ(printers->GetPapers("Archive"), expected);

    const auto mode = DeviceMode::FromBytes(AsChars(printers->GetDeviceMode("Archive")));
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->FormName(), "B5");
    EXPECT_EQ(mode->Get(DeviceMode::kPaperSize), 13);
    EXPECT_EQ(mode->Get(DeviceMode::kPrintQuality), 1200);
    EXPECT_EQ(mode->Get(DeviceMode::kYResolution), 600);

    // A name that no queue has, and one of absurd length, both give empty results and no
    // exception.
    for (const std::string& unknown : {std::string("Nowhere"), std::string(5000, 'x')}) {
        EXPECT_TRUE(printers->GetDeviceMode(unknown).empty());
        EXPECT_TRUE(printers->GetPapers(unknown).empty());
    }
}

using CupsPaper = test::BookTest;

TEST_F(CupsPaper, IsStoredAndReadBack) {
    const test::CupsServer server;
    ASSERT_EQ(Open("<sheetData/>"), 0);
    // The size goes in as millimetres, so 228.6 is read back as 2286, and the number 259 is the
    // one that the queue's 3x9 has above.
    report.SetPaperSize(228.6, 76.2, "3X9", nullptr);
    EXPECT_EQ(test::PaperOf(report), "259: 2286x762 at 600, 3X9");
    report.SetPaperSize(279.4, 215.9, "Letter", "Archive");
    // Only the second size is in the saved book, as it replaced the first before closing.
    report.CloseBook(true);
    ASSERT_EQ(report.ReadBook(saved), 0);
    EXPECT_EQ(test::PaperOf(report), "1: 2794x2159 at 600, Letter");
}

}  // namespace
}  // namespace tabrix
