#include "support/book_test.h"

#include "foundation/package.h"

namespace tabrix::test {

std::string Root(const std::string& name, std::string_view content) {
    return "<" + name + R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" +
           std::string(content) + "</" + name + ">";
}

std::string WorkbookXml(std::string_view beforeSheets, std::string_view afterSheets) {
    return Root("workbook",
                std::string(beforeSheets) +
                    R"(<sheets><sheet name="Sheet1" sheetId="1" r:id="rId3" )"
                    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"/>)"
                    "</sheets>" +
                    std::string(afterSheets));
}

void MakeBook(const std::string& path, const Parts& parts, int sheets) {
    DavoVodu report;
    ASSERT_EQ(report.CreateBook(path, sheets, xlVersion::Version2007), 0);
    report.set_Str("first");
    report.CloseBook(true);

    CXlsxZip package;
    ASSERT_TRUE(package.LoadXmlx(path));
    for (const auto& [name, content] : parts) {
        if (content.empty()) {
            package.RemoveEntry(package.FindPart(name));
        } else {
            package.AddBinaryEntry(name, content);
        }
    }
    ASSERT_TRUE(package.SaveXmlx(path));
}

std::string ReadPart(const std::string& path, const std::string& name) {
    CXlsxZip package;
    EXPECT_TRUE(package.LoadXmlx(path)) << path;
    CXmlsEntry* part = package.FindPart(name);
    return std::string(part ? part->Bytes() : "");
}

Parts ReadParts(const std::string& path) {
    CXlsxZip package;
    EXPECT_TRUE(package.LoadXmlx(path)) << path;
    Parts parts;
    for (const auto& part : package.Entries()) parts[part->FullName()] = part->Bytes();
    return parts;
}

std::vector<ReadCell> AllCells(DavoVodu& report) {
    std::vector<ReadCell> cells;
    for (ReadCell c; c.sheet < report.get_SheetCount(); ++c.sheet) {
        report.set_SheetNo(c.sheet);
        int status = report.get_ErrorNo() == xlErrorNo::None ? 1 : -1;
        for (int more = 0; status == 1; more = 1) {
            report.GetReadBin(c.col, c.row, c.xf, c.text, c.kind, c.number, c.integer, more, status);
            if (status == 1) cells.push_back(c);
        }
    }
    return cells;
}

int BookTest::Open(std::string_view sheetContent, Parts parts) {
    report.CloseBook(false);
    parts.emplace(kSheetPart, Root("worksheet", sheetContent));
    MakeBook(source, parts);
    return report.OpenBook(saved, source);
}

std::string BookTest::Saved(const std::string& part) {
    if (report.GetOpenMode() != -1) {
        report.CloseBook(true);
        EXPECT_EQ(Error(), 0);
    }
    return ReadPart(saved, part);
}

}  // namespace tabrix::test
