/*
 * Holds the parts of a new, empty workbook as XML templates and fills them in for an edition. The
 * functions choose the text of each "$" placeholder and leave the rest to ExpandTemplate, which
 * gives a complete document. NewBookTemplates gathers the parts of a whole book, while the other
 * public functions give one part each. Editions are compared by their order in the enum, where
 * Strict comes last and so gets what 2010 and 2013 have.
 */
#include "foundation/templates.h"

#include "foundation/template_text.h"

namespace tabrix {
namespace {

// Placeholders inside a tag follow the text before them without a space, because their own text
// begins with a space or a line break. $descent uses the prefix x14ac, so it may be filled only
// together with $compatibility, which declares it.
constexpr std::string_view kSheet = R"(
<worksheet xmlns="$ns[]" xmlns:r="$ns[r]"$vml$compatibility>
  <dimension ref="A1"/>
  <sheetViews><sheetView workbookViewId="0"/></sheetViews>
  <sheetFormatPr defaultRowHeight="13.5"$descent/>
  <sheetData/>
  <phoneticPr fontId="1"/>
  <pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>
</worksheet>)";

// mc:Ignorable lets a program that does not know x14ac pass over its attributes. A prefix named
// there must also be declared.
constexpr std::string_view kCompatibility2010 = R"(
  xmlns:mc="$ns[mc]" mc:Ignorable="x14ac"
  xmlns:x14ac="http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac")";

// The namespaces of the package itself are the same in a strict book, so they are written out here
// and not left to "$ns[".
constexpr std::string_view kContentTypes =
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)";

// Two of the types change with a strict book and are built on "$ns[r]"; the type for the core
// properties does not. The targets must match the names in NewBookTemplates.
constexpr std::string_view kPackageRelationships = R"(
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
  <Relationship Id="rId1" Type="$ns[r]/officeDocument" Target="xl/workbook.xml"/>
  <Relationship Id="rId2"
    Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties"
    Target="docProps/core.xml"/>
  <Relationship Id="rId3" Type="$ns[r]/$extended" Target="docProps/app.xml"/>
</Relationships>)";

// The sizes and counts depend on each other: size 2 is the heading and its number, and that number
// 1 is the size of the list of titles. Another title would change both.
constexpr std::string_view kExtendedProperties = R"(
<Properties xmlns="$namespace" xmlns:vt="$ns[vt]">
  <Application>Microsoft Excel</Application>
  <DocSecurity>0</DocSecurity>
  <ScaleCrop>false</ScaleCrop>
  <HeadingPairs>
    <vt:vector size="2" baseType="variant">
      <vt:variant><vt:lpstr>ワークシート</vt:lpstr></vt:variant>
      <vt:variant><vt:i4>1</vt:i4></vt:variant>
    </vt:vector>
  </HeadingPairs>
  <TitlesOfParts><vt:vector size="1" baseType="lpstr"><vt:lpstr>Sheet1</vt:lpstr></vt:vector></TitlesOfParts>
  <Company/>
  <LinksUpToDate>false</LinksUpToDate>
  <SharedDoc>false</SharedDoc>
  <HyperlinksChanged>false</HyperlinksChanged>
  <AppVersion>$version</AppVersion>
</Properties>)";

// Both times are fixed text, so this part comes out the same for every new book.
constexpr std::string_view kCoreProperties = R"(
<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties"
    xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/"
    xmlns:dcmitype="http://purl.org/dc/dcmitype/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <dc:creator/>
  <cp:lastModifiedBy/>
  <dcterms:created xsi:type="dcterms:W3CDTF">2006-11-16T00:13:03Z</dcterms:created>
  <dcterms:modified xsi:type="dcterms:W3CDTF">2006-11-16T00:13:46Z</dcterms:modified>
</cp:coreProperties>)";

// Each count must equal the number of elements below it. The second font, index 1, is there for
// the phoneticPr of the sheet template, which refers to it by fontId. Excel reserves the first two
// fills for none and gray125, so fills of one's own start at index 2.
constexpr std::string_view kStyles = R"(
<styleSheet xmlns="$ns[]"$compatibility>
  <fonts count="2"$knownFonts>
    <font>
      <sz val="11"/><color theme="1"/><name val="ＭＳ Ｐゴシック"/>
      <family val="2"/><charset val="128"/><scheme val="minor"/>
    </font>
    <font>
      <sz val="6"/><name val="ＭＳ Ｐゴシック"/>
      <family val="2"/><charset val="128"/><scheme val="minor"/>
    </font>
  </fonts>
  <fills count="2">
    <fill><patternFill patternType="none"/></fill>
    <fill><patternFill patternType="gray125"/></fill>
  </fills>
  <borders count="1"><border>$sides<top/><bottom/><diagonal/></border></borders>
  <cellStyleXfs count="1">
    <xf numFmtId="0" fontId="0" fillId="0" borderId="0"><alignment vertical="center"/></xf>
  </cellStyleXfs>
  <cellXfs count="1">
    <xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"><alignment vertical="center"/></xf>
  </cellXfs>
  <cellStyles count="1"><cellStyle name="標準" xfId="0" builtinId="0"/></cellStyles>
  <dxfs count="0"/>
  <tableStyles count="0" defaultTableStyle="$tableStyle" defaultPivotStyle="PivotStyleLight16"/>
  $extensions
</styleSheet>)";

// Brings in $x14 and $timeline, which therefore have to be filled after $extensions.
constexpr std::string_view kStyleExtensions = R"(
<extLst>
  <ext uri="{EB79DEF2-80B8-43e5-95BD-54CBDDF9020C}" xmlns:x14="$x14">
    <x14:slicerStyles defaultSlicerStyle="SlicerStyleLight1"/>
  </ext>
  $timeline
</extLst>)";

constexpr std::string_view kTimelineStyles = R"(
<ext uri="{9260A510-F301-46a8-8635-F512D64BE5F5}" xmlns:x15="$x15">
  <x15:timelineStyles defaultTimelineStyle="TimeSlicerStyleLight1"/>
</ext>)";

// Serves 2007 and 2010 alike; the two differ only in the numbers that Workbook fills in.
constexpr std::string_view kWorkbook2007 = R"(
<workbook xmlns="$ns[]" xmlns:r="$ns[r]">
  <fileVersion appName="xl" lastEdited="$edited" lowestEdited="$edited" rupBuild="$build"/>
  <workbookPr defaultThemeVersion="124226"/>
  <bookViews><workbookView xWindow="600" yWindow="30" windowWidth="18135" windowHeight="11985"/></bookViews>
  <sheets/>
  <calcPr calcId="$calcId"/>
</workbook>)";

// Serves 2013 and strict books. The prefix x15 is declared at the top because mc:Ignorable and
// Requires name it there or below.
constexpr std::string_view kWorkbook2013 = R"(
<workbook xmlns="$ns[]" xmlns:r="$ns[r]" xmlns:mc="$ns[mc]" mc:Ignorable="x15" xmlns:x15="$x15"$conformance>
  <fileVersion appName="xl" lastEdited="6" lowestEdited="6" rupBuild="14420"/>
  <workbookPr$dates defaultThemeVersion="153222"/>
  <mc:AlternateContent>
    <mc:Choice Requires="x15">
      <x15ac:absPath url="C:\" xmlns:x15ac="http://schemas.microsoft.com/office/spreadsheetml/2010/11/ac"/>
    </mc:Choice>
  </mc:AlternateContent>
  <bookViews><workbookView xWindow="0" yWindow="0" windowWidth="15780" windowHeight="7710"/></bookViews>
  <sheets/>
  <calcPr calcId="152511"/>
  <extLst>
    $extension
    <ext uri="{140A7094-0E35-4892-8432-C4D2E57EDEB5}" xmlns:x15="$x15">
      <x15:workbookPr chartTrackingRefBase="1"/>
    </ext>
  </extLst>
</workbook>)";

constexpr std::string_view kStrictWorkbookExtension =
    R"(<ext uri="{79F54976-1DA5-4618-B147-4CDE4B953A38}" xmlns:x14="$x14"><x14:workbookPr/></ext>)";

// These two go last in a list of placeholders, since the texts of others contain them.
constexpr Placeholder kX14{"$x14", "http://schemas.microsoft.com/office/spreadsheetml/2009/9/main"};
constexpr Placeholder kX15{"$x15", "http://schemas.microsoft.com/office/spreadsheetml/2010/11/main"};

// Takes a year, where EditionOf takes the lastEdited number of a book: 2010 here and 5 there mean
// the same edition. A year without a case, such as 2016, gives 2007.
Edition EditionOfVersion(int version) {
    switch (version) {
        case 2010: return Edition::Of2010;
        case 2013: return Edition::Of2013;
        case -2013: return Edition::Strict;
        default: return Edition::Of2007;
    }
}

std::string PackageRelationships(bool strict) {
    // The strict form of this type differs in its last word too, not only in the namespace before
    // it.
    return ExpandTemplate(kPackageRelationships, strict,
                          {{"$extended", strict ? "extendedProperties" : "extended-properties"}});
}

std::string ExtendedProperties(Edition edition) {
    // Indexed by the value of Edition, so the order must follow the enum, and a new edition needs
    // an entry here. Strict repeats the version of 2013.
    constexpr std::string_view kVersions[] = {"12.0000", "14.0300", "15.0300", "15.0300"};
    const bool strict = edition == Edition::Strict;
    const std::string_view space =
        strict ? "http://purl.oclc.org/ooxml/officeDocument/extendedProperties"
               : "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
    return ExpandTemplate(kExtendedProperties, strict,
                          {{"$namespace", space}, {"$version", kVersions[static_cast<int>(edition)]}});
}

/// Without `extended`, none of the markup of later programs: the lists alone, which another part can take.
std::string Styles(Edition edition, bool extended = true) {
    const bool strict = edition == Edition::Strict;
    const bool since2010 = extended && edition >= Edition::Of2010;
    // The order counts: $extensions puts $timeline and $x14 into the text, and $timeline puts $x15
    // there. When $extensions is empty, $timeline is nowhere to be found, and the text chosen for
    // it has no effect. That is how a strict book without `extended` stays free of it.
    return ExpandTemplate(kStyles, strict,
                          {{"$compatibility", since2010 ? kCompatibility2010 : ""},
                           {"$knownFonts", since2010 ? R"( x14ac:knownFonts="1")" : ""},
                           {"$sides", strict ? "<start/><end/>" : "<left/><right/>"},
                           {"$tableStyle", since2010 ? "TableStyleMedium2" : "TableStyleMedium9"},
                           {"$extensions", since2010 ? kStyleExtensions : ""},
                           {"$timeline", edition >= Edition::Of2013 ? kTimelineStyles : ""},
                           kX14,
                           kX15});
}

std::string Workbook(Edition edition) {
    // The $edited values agree with EditionOf, which reads 5 as 2010 and 6 as 2013, and takes 4
    // for 2007 like any other number. A book made here is thus given sheets and styles of its own
    // edition later.
    if (edition == Edition::Of2007) {
        return ExpandTemplate(kWorkbook2007, false,
                              {{"$edited", "4"}, {"$build", "4505"}, {"$calcId", "124519"}});
    }
    if (edition == Edition::Of2010) {
        return ExpandTemplate(kWorkbook2007, false,
                              {{"$edited", "5"}, {"$build", "9302"}, {"$calcId", "144525"}});
    }
    const bool strict = edition == Edition::Strict;
    // $extension comes before kX14 because its strict text holds $x14.
    return ExpandTemplate(kWorkbook2013, strict,
                          {{"$conformance", strict ? R"( conformance="strict")" : ""},
                           {"$dates", strict ? R"( dateCompatibility="0")" : ""},
                           {"$extension", strict ? kStrictWorkbookExtension : ""},
                           kX14,
                           kX15});
}

}  // namespace

std::string SheetTemplate(int lastEdited, bool strict) {
    // True for strict books as well, whatever lastEdited says, since EditionOf then gives the last
    // edition.
    const bool since2010 = EditionOf(lastEdited, strict) >= Edition::Of2010;
    return ExpandTemplate(kSheet, strict,
                          {{"$vml", strict ? R"( xmlns:v="urn:schemas-microsoft-com:vml")" : ""},
                           {"$compatibility", since2010 ? kCompatibility2010 : ""},
                           {"$descent", since2010 ? R"( x14ac:dyDescent="0.15")" : ""}});
}

std::string StylesTemplate(int lastEdited, bool strict) {
    return Styles(EditionOf(lastEdited, strict));
}

std::string StyleListsTemplate(bool strict) {
    // The edition still matters without the extensions: it decides the namespaces and whether
    // borders have start and end or left and right.
    return Styles(strict ? Edition::Strict : Edition::Of2007, false);
}

std::string DrawingTemplate(bool strict) {
    return ExpandTemplate(R"(<xdr:wsDr xmlns:xdr="$ns[xdr]" xmlns:a="$ns[a]"/>)", strict);
}

std::string SharedStringsTemplate(bool strict) {
    return ExpandTemplate(R"(<sst xmlns="$ns[]" count="0" uniqueCount="0"/>)", strict);
}

std::string CalcChainTemplate(bool strict) {
    return ExpandTemplate(R"(<calcChain xmlns="$ns[]"/>)", strict);
}

std::string RelationshipsTemplate() {
    // The text holds no "$ns[", so the strict flag makes no difference, and one template serves
    // both kinds of book.
    return ExpandTemplate(
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)", false);
}

std::vector<PartTemplate> NewBookTemplates(int version) {
    const Edition edition = EditionOfVersion(version);
    // CreateXmlx adds the parts in this order, which becomes their order in the zip.
    return {
        {"[Content_Types].xml", ExpandTemplate(kContentTypes, false)},
        {"_rels/.rels", PackageRelationships(edition == Edition::Strict)},
        {"docProps/app.xml", ExtendedProperties(edition)},
        {"docProps/core.xml", ExpandTemplate(kCoreProperties, false)},
        {"xl/styles.xml", Styles(edition)},
        {"xl/workbook.xml", Workbook(edition)},
        {"xl/_rels/workbook.xml.rels", RelationshipsTemplate()},
        {"xl/theme/theme1.xml", ThemeOfEdition(edition)},
    };
}

}  // namespace tabrix
