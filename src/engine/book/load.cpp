/*
 * Reads a package into the members of the book: the content types, the workbook and its
 * relationships, then the parts found through them, and the sheets last. GetElementData runs the
 * steps in an order that matters, since later ones use the workbook part, the strict flag and the
 * relationships set by earlier ones. A part the book can't do without ends the load through Fail,
 * while others are replaced or left out.
 */
#include "drawing/drawing.h"
#include "engine/book/part_roles.h"
#include "engine/book_engine.h"
#include "foundation/templates.h"
#include "platform/error.h"
#include "platform/xml_namespaces.h"

namespace tabrix {
namespace {

constexpr std::string_view kWorkbookName = "xl/workbook.xml";

// Gives a reference, so callers need no null check; that relies on Fail not returning.
CXmlsEntry& RequireXml(const CXlsxZip& package, std::string_view name) {
    CXmlsEntry* part = package.FindPart(name);
    if (!part || !part->Document()) Fail("a part that every book has is missing or ill-formed");
    return *part;
}

void ShareTargets(const PartRelationships& relationships, std::string_view type, PartRoles& roles) {
    for (const CT_Relationship* relationship : relationships.m_items) {
        if (relationship->ShortType() == type) roles.Share(relationships.Target(*relationship));
    }
}

}  // namespace

CXlsxBookData::CXlsxBookData(CXlsxZip& package) : m_package(package) {}

CXlsxBookData::~CXlsxBookData() = default;

// The try block spans the whole body, so an XlsxException from any step becomes false. The members
// then keep what was loaded up to that point.
bool CXlsxBookData::GetElementData(LoadMode mode) try {
    RequireXml(m_package, "_rels/.rels");
    const bool typesWereEmpty = !LoadContentTypes();
    LoadWorkbook();
    LoadWorkbookRels();
    LoadTheme();
    LoadStyles();
    LoadSharedStrings();
    LoadCustom();
    // Only the part is noted here; its content is read when the book is saved, by CreateCalcChain.
    m_calcChain.part = FindSinglePart(kCalcChain);
    LoadSheets();
    // Has to wait for the sheets, as it goes through them and the relationships to learn which
    // parts there are.
    if (typesWereEmpty) ListBookParts();
    if (mode == LoadMode::ScanVariables) {
        const CXlsxVarName::Settings settings = CXlsxVarName::GetSettings();
        ForEachWorksheet([&](CXlsxSheetData& sheet) { sheet.ScanTemplateVariables(settings); });
    }
    return true;
} catch (const XlsxException&) {
    return false;
}

/// The list of a new book is empty; then it gets the entries that every book needs, and false.
bool CXlsxBookData::LoadContentTypes() {
    m_contentTypesPart = &RequireXml(m_package, "[Content_Types].xml");
    m_contentTypes.GetElementData(*m_contentTypesPart);
    // A single entry is enough for the list to be taken as it stands.
    if (m_contentTypes.GetFirstChild()) return true;

    m_contentTypes.SetDefault("rels", kRelationshipsContentType);
    m_contentTypes.SetDefault("xml", "application/xml");
    m_contentTypes.SetOverride("docProps/core.xml",
                               "application/vnd.openxmlformats-package.core-properties+xml");
    m_contentTypes.AddOfficeOverride("docProps/app.xml", ".extended-properties+xml");
    m_contentTypes.AddOfficeOverride(kWorkbookName, ".spreadsheetml.sheet.main+xml");
    return false;
}

/// An empty list gave every other part the type of plain XML, which no reader takes for a worksheet. The
/// parts are listed by the names that they have, and only those that the book has.
void CXlsxBookData::ListBookParts() {
    for (const SinglePart& kind : {kStyles, kTheme, kSharedStrings, kCalcChain}) {
        if (const CXmlsEntry* part = FindSinglePart(kind)) {
            m_contentTypes.AddOfficeOverride(part->FullName(), kind.contentSuffix);
        }
    }
    for (const auto& sheet : m_sheets) {
        if (const CXmlsEntry* part = sheet->HasWorksheet() ? FindSheetPart(*sheet) : nullptr) {
            m_contentTypes.AddOfficeOverride(part->FullName(), kWorksheetContentSuffix);
        }
    }
}

void CXlsxBookData::LoadWorkbook() {
    m_workbookPart = &RequireXml(m_package, kWorkbookName);
    // Decided by the namespace of the root element. Styles, theme and new relationships are made
    // to match, so this has to be set before they are loaded.
    m_strict = m_workbookPart->Document()->RootNamespace() == SpreadsheetNamespace(true);
    m_workbook.GetElementData(*m_workbookPart);
    if (m_workbook.Name() != "workbook" || !m_workbook.m_pSheets) Fail("the workbook has no list of sheets");
    if (HasPrefixedSpreadsheetElement(m_workbook)) Fail("an element of the workbook carries a prefix");
}

/// The list of a new book is empty.
void CXlsxBookData::LoadWorkbookRels() {
    m_relationships = std::make_unique<PartRelationships>(m_package, m_workbookPart->FullName());
    if (!m_relationships->Part() || m_relationships->IsUnreadable()) {
        Fail("the workbook has no relationships");
    }
    // What leads nowhere must not come to lead to a part that is added.
    for (CT_sheet* sheet : m_workbook.m_pSheets->m_items) m_relationships->ReserveId(sheet->RelationshipId());
    for (const CT_Relationship* item : m_relationships->m_items) {
        m_package.ReserveName(m_relationships->Source().ResolveTarget(item->m_Target));
    }
    // Only a list without any entry is filled in, and only with parts that the package has.
    if (!m_relationships->m_items.empty()) return;
    for (const SinglePart& kind : {kTheme, kStyles}) {
        if (m_package.FindPart(kind.defaultName)) {
            m_relationships->Relate(kind.type, kind.defaultName, m_strict);
        }
    }
}

void CXlsxBookData::LoadTheme() {
    CXmlsEntry* part = FindSinglePart(kTheme);
    // A theme without a relationship is still found by its usual name. Failing that, one is made
    // from the template, so m_themePart is never null after this step.
    if (!part) part = m_package.FindPart(kTheme.defaultName);
    m_themePart = part ? part : &CreateSinglePart(kTheme, ThemeTemplate(m_workbook.LastEdited(), m_strict));
}

// Parsed on the first call and kept, so later calls return the same object. It is built in a local
// first, so an exception on the way leaves nothing half read in m_theme.
const Theme& CXlsxBookData::GetTheme() {
    if (m_theme) return *m_theme;
    Theme theme;
    CDirectImportTheme importer(theme);
    if (const XmlDocument* document = m_themePart->Document()) WalkDomTree(importer, document->Root());
    // Comes after the walk, which still reads the part's document.
    m_themePart->Release();
    return m_theme.emplace(std::move(theme));
}

void CXlsxBookData::LoadStyles() {
    CXmlsEntry* part = FindSinglePart(kStyles);
    m_stylesPrepared = false;
    m_styles = {std::make_unique<CT_styleSheet>(m_strict), part};
    // Styles that can't be read give way to a fresh sheet, and the part is dropped with them,
    // leaving its pointer null.
    if (!part || !m_styles.root->ReadPart(*part)) m_styles = {std::make_unique<CT_styleSheet>(m_strict)};
    // Its lists would not be found, and formatting would give it a second set.
    if (m_styles.root->CarriesPrefix()) Fail("the styles carry a namespace prefix");
}

void CXlsxBookData::LoadSharedStrings() {
    CXmlsEntry* part = FindSinglePart(kSharedStrings);
    // A book without shared strings is fine, but a list that can't be read is not: cells refer to
    // the strings by index, and an empty list in its place would lose their text.
    if (!part) return;
    m_strings = {std::make_unique<CT_sst>(), part};
    if (!m_strings.root->ReadPart(*part) || m_strings.root->Name() != "sst") {
        Fail("the strings can't be read");
    }
}

void CXlsxBookData::LoadCustom() {
    CXmlsEntry* part = m_package.FindPart("docProps/custom.xml");
    auto root = std::make_unique<CT_Properties>();
    // These properties are optional; when they are missing or can't be read, m_custom stays as it
    // was.
    if (part && root->GetElementData(*part)) m_custom = {{std::move(root), part}};
}

void CXlsxBookData::LoadSheets() {
    PartRoles roles;
    for (const CXmlsEntry* part : BookParts()) roles.Take(part);
    for (const char* type : {"slicerCache", "timelineCache"}) ShareTargets(*m_relationships, type, roles);

    // The keys are views into the ids of the relationships, so those must not change while the
    // maps are in use.
    std::unordered_map<std::string_view, CXmlsEntry*> targets;
    std::unordered_map<std::string_view, CXmlsEntry*> worksheets;
    for (const CT_Relationship* relationship : m_relationships->m_items) {
        targets.emplace(relationship->m_Id, m_relationships->Target(*relationship));
        // Either form of the type counts, so a worksheet is recognised even when its relationship
        // does not follow the workbook's strictness.
        if (relationship->TypeName(m_strict) == "worksheet" ||
            relationship->TypeName(!m_strict) == "worksheet") {
            worksheets.emplace(relationship->m_Id, m_relationships->Target(*relationship));
        }
    }
    for (CT_sheet* element : m_workbook.m_pSheets->m_items) {
        CXlsxSheetData& sheet = InsertSheet(*element, GetSheetCount());
        // An unknown id makes operator[] add a null entry, which is the result wanted here: no
        // part.
        CXmlsEntry* part = worksheets[element->RelationshipId()];
        // Whatever the id leads to goes with the sheet when that is deleted.
        if (const CXmlsEntry* own = targets[element->RelationshipId()]; own != part) roles.Take(own);
        // The sheet has already been inserted, so one that is not a worksheet keeps its place in
        // the book and merely has nothing loaded.
        if (!part) continue;
        roles.Take(part);
        sheet.LoadWorksheet(*part);
        if (sheet.Drawing()) roles.Share(&sheet.Drawing()->Part());
        ShareTargets(*sheet.m_relationships, "table", roles);
    }
}

}  // namespace tabrix
