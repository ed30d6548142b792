#include <algorithm>

#include "engine/book_engine.h"
#include "foundation/templates.h"
#include "foundation/xml_tokenizer.h"
#include "platform/error.h"

namespace tabrix {
namespace {

void ReadTemplate(CXlsxBase& root, std::string_view xml) {
    CKesXml tokenizer;
    if (!tokenizer.SetBuffer(xml) || !tokenizer.Start()) Fail("a template can't be read");
    root.ReadXml(tokenizer);
}

}  // namespace

bool CXlsxBookData::PrepareStyles() {
    if (m_stylesPrepared) return true;
    // A part that it has and we can't read is not to be replaced.
    if (!m_styles.part && FindSinglePart(kStyles)) return false;

    // Cells that name a format that the book lacks show the default, and go on to show it. Nothing names a
    // format that the book lacks once this has run: set_AttrNo takes only those that it has.
    int cellFormatsNamed = 0;
    ForEachWorksheet([&](const CXlsxSheetData& sheet) {
        cellFormatsNamed = std::max(cellFormatsNamed, sheet.CellFormatsNamed());
    });
    if (!m_styles.part) {
        auto root = std::make_unique<CT_styleSheet>(m_strict);
        CXmlsEntry& part = CreateSinglePart(kStyles, StylesTemplate(m_workbook.LastEdited(), m_strict));
        if (!root->ReadPart(part)) Fail("the styles of a new book can't be read");
        m_styles = {std::move(root), &part};
        Styles().PrepareLists(nullptr, cellFormatsNamed);
    } else if (Styles().LacksLists()) {
        CT_styleSheet model(m_strict);
        ReadTemplate(model, StyleListsTemplate(m_strict));
        Styles().PrepareLists(&model, cellFormatsNamed);
    } else {
        Styles().PrepareLists(nullptr, cellFormatsNamed);
    }
    m_stylesPrepared = true;
    return true;
}

bool CXlsxBookData::SetDefaultFont(std::string_view name, double size) {
    if (!(size >= 0 && size <= CT_styleSheet::kLargestFontSize)) return false;
    return PrepareStyles() && Styles().SetDefaultFont(name, size);
}

}  // namespace tabrix
