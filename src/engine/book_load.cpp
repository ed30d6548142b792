/*
 * Fills a book from an opened package, in steps whose order matters. The workbook comes early
 * because it settles whether the file is strict, and its relationships come next because the
 * theme, styles, strings and sheets are looked for after them. Parts that the book can't do
 * without end the load through Fail, while a missing theme or stylesheet is replaced by a default.
 * The theme's part is only found or created during the load; its content is parsed at the first
 * call of GetTheme.
 */
#include <unordered_set>

#include "engine/book_engine.h"
#include "foundation/templates.h"
#include "platform/error.h"
#include "platform/xml_namespaces.h"

namespace tabrix {
namespace {

constexpr std::string_view kWorkbookName = "xl/workbook.xml";

// Fail must not return here, because the part is dereferenced right after the test.
CXmlsEntry& RequireXml(const CXlsxZip& package, std::string_view name) {
    CXmlsEntry* part = package.FindPart(name);
    if (!part || !part->Document()) Fail("a part that every book has is missing or ill-formed");
    return *part;
}

}  // namespace

CXlsxBookData::CXlsxBookData(CXlsxZip& package) : m_package(package) {}

CXlsxBookData::~CXlsxBookData() = default;

// The handler covers the whole body, so an XlsxException from a step ends as false, and the steps
// after it don't run. What earlier steps stored stays in the members. Exceptions of other types
// pass through to the caller.
bool CXlsxBookData::GetElementData(LoadMode mode) try {
    // Only the presence of this part is checked; the result is not kept.
    RequireXml(m_package, "_rels/.rels");
    LoadContentTypes();
    LoadWorkbook();
    LoadWorkbookRels();
    LoadTheme();
    LoadStyles();
    LoadSharedStrings();
    LoadSheets();
    LoadCustom();
    // Scanning waits until the sheets and strings are loaded. The settings are read once, so that
    // the sheets are scanned under the same ones.
    if (mode == LoadMode::ScanVariables) {
        const CXlsxVarName::Settings settings = CXlsxVarName::GetSettings();
        ForEachWorksheet([&](CXlsxSheetData& sheet) { sheet.ScanTemplateVariables(settings); });
    }
    return true;
} catch (const XlsxException&) {
    return false;
}

/// The list of a new book is empty.
void CXlsxBookData::LoadContentTypes() {
    m_contentTypesPart = &RequireXml(m_package, "[Content_Types].xml");
    m_contentTypes.GetElementData(*m_contentTypesPart);
    // One existing entry is enough to keep the list as it is; the defaults below are never mixed
    // into a list that was read.
    if (m_contentTypes.GetFirstChild()) return;

    m_contentTypes.SetDefault("rels", kRelationshipsContentType);
    m_contentTypes.SetDefault("xml", "application/xml");
    m_contentTypes.SetOverride("docProps/core.xml",
                               "application/vnd.openxmlformats-package.core-properties+xml");
    m_contentTypes.AddOfficeOverride("docProps/app.xml", ".extended-properties+xml");
    m_contentTypes.AddOfficeOverride(kWorkbookName, ".spreadsheetml.sheet.main+xml");
    for (const SinglePart& kind : {kStyles, kTheme}) {
        m_contentTypes.AddOfficeOverride(kind.defaultName, kind.contentSuffix);
    }
}

void CXlsxBookData::LoadWorkbook() {
    m_workbookPart = &RequireXml(m_package, kWorkbookName);
    // The namespace of the root element decides this, and the relationships, theme template and
    // stylesheet made later take it over, so it has to be set before them.
    m_strict = m_workbookPart->Document()->RootNamespace() == SpreadsheetNamespace(true);
    m_workbook.GetElementData(*m_workbookPart);
    // LoadSheets, MakeSheetName and CreateNewSheet use the list of sheets without a null test and
    // rely on this check.
    if (m_workbook.Name() != "workbook" || !m_workbook.m_pSheets) Fail("the workbook has no list of sheets");
}

/// The list of a new book is empty.
void CXlsxBookData::LoadWorkbookRels() {
    m_relationships = std::make_unique<PartRelationships>(m_package, m_workbookPart->FullName());
    if (!m_relationships->Part() || m_relationships->IsUnreadable())
        Fail("the workbook has no relationships");
    if (!m_relationships->m_items.empty()) return;
    for (const SinglePart& kind : {kTheme, kStyles}) {
        // A relationship is added only for a part that the package has, so none points to nothing.
        if (m_package.FindPart(kind.defaultName))
            m_relationships->Relate(kind.type, kind.defaultName, m_strict);
    }
}

void CXlsxBookData::LoadTheme() {
    CXmlsEntry* part = FindSinglePart(kTheme);
    // A theme that no relationship leads to is still used if it has the default name. Only when
    // both searches fail is one made from the template, so m_themePart is set from here on, as
    // GetTheme needs.
    if (!part) part = m_package.FindPart(kTheme.defaultName);
    m_themePart = part ? part : &CreateSinglePart(kTheme, ThemeTemplate(m_workbook.LastEdited(), m_strict));
}

// Later calls return the stored theme. A part without a readable document gives a default theme,
// and that is stored too, so the part is not tried again.
const Theme& CXlsxBookData::GetTheme() {
    if (m_theme) return *m_theme;
    Theme theme;
    CDirectImportTheme importer(theme);
    if (const XmlDocument* document = m_themePart->Document()) WalkDomTree(importer, document->Root());
    m_themePart->Release();
    return m_theme.emplace(std::move(theme));
}

void CXlsxBookData::LoadStyles() {
    CXmlsEntry* part = FindSinglePart(kStyles);
    m_styles = {std::make_unique<CT_styleSheet>(m_strict), part};
    // A failed read may leave the root half filled, so it is dropped for a fresh stylesheet that
    // is given no part.
    if (!part || !m_styles.root->ReadPart(*part)) m_styles = {std::make_unique<CT_styleSheet>(m_strict)};
}

void CXlsxBookData::LoadSharedStrings() {
    CXmlsEntry* part = FindSinglePart(kSharedStrings);
    if (!part) return;
    m_strings = {std::make_unique<CT_sst>(), part};
    // Having no strings part is fine, but a broken one ends the load: cells refer to their strings
    // by index and would lose their text.
    if (!m_strings.root->ReadPart(*part) || m_strings.root->Name() != "sst")
        Fail("the strings can't be read");
}

void CXlsxBookData::LoadCustom() {
    CXmlsEntry* part = m_package.FindPart("docProps/custom.xml");
    auto root = std::make_unique<CT_Properties>();
    // Custom properties are optional: if they can't be read, m_custom stays unset and the load
    // goes on.
    if (part && root->GetElementData(*part)) m_custom = {{std::move(root), part}};
}

void CXlsxBookData::LoadSheets() {
    // The keys are views of the relationships' ids, so those must not change while the map is in
    // use.
    std::unordered_map<std::string_view, CXmlsEntry*> worksheets;
    for (const CT_Relationship* relationship : m_relationships->m_items) {
        // Both forms of the type are accepted, so a worksheet is found even if its relationship is
        // written in the other form than the workbook.
        if (relationship->TypeName(m_strict) == "worksheet" ||
            relationship->TypeName(!m_strict) == "worksheet") {
            worksheets.emplace(relationship->m_Id, m_relationships->Target(*relationship));
        }
    }
    std::unordered_set<CXmlsEntry*> taken;
    for (CT_sheet* element : m_workbook.m_pSheets->m_items) {
        // The sheet is entered before its part is looked up, so one without a worksheet still
        // takes its place in the order. SelectSheet then gives null for that position.
        CXlsxSheetData& sheet = InsertSheet(*element, GetSheetCount());
        // An id that is not in the map yields a null part here.
        CXmlsEntry* part = worksheets[element->RelationshipId()];
        if (!part) continue;
        if (!taken.insert(part).second) Fail("two sheets have one part");
        sheet.LoadWorksheet(*part);
    }
}

}  // namespace tabrix
