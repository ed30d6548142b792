/*
 * Builds the XML of a book's theme by filling one skeleton with the colours, fonts and formats of
 * an edition. ThemeTemplate turns the version and the strict flag into an Edition, and
 * ThemeOfEdition picks the texts for it and hands them to ExpandTemplate. The constants hold two
 * generations of content, one for editions before 2013 and one for 2013 and later, strict books
 * included. Fonts and Formats adapt their constants by plain text replacement, so the spelling of
 * placeholders and percentages in those constants matters.
 */
#include "foundation/template_text.h"
#include "foundation/templates.h"
#include "platform/text.h"

namespace tabrix {
namespace {

// The skeleton that the editions share. Apart from "$ns[a]", which has no entry in
// ThemeOfEdition's list, each "$" name here needs an entry there. The first two colours are the
// system's window colours with a fallback in lastClr, and so they stand here and not in the
// edition's colours.
constexpr std::string_view kTheme = R"(
<a:theme xmlns:a="$ns[a]" name="Office テーマ">
  <a:themeElements>
    <a:clrScheme name="Office">
      <a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1>
      <a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1>
      $colors
    </a:clrScheme>
    <a:fontScheme name="Office">
      <a:majorFont><a:latin $majorLatin/>$majorFonts</a:majorFont>
      <a:minorFont><a:latin $minorLatin/>$minorFonts</a:minorFont>
    </a:fontScheme>
    <a:fmtScheme name="Office">$formats</a:fmtScheme>
  </a:themeElements>
  <a:objectDefaults/>
  <a:extraClrSchemeLst/>
  $extensions
</a:theme>)";

// The ten colours that follow dk1 and lt1 in the skeleton and complete the twelve of the scheme.
// They are bare elements without a parent, because $colors stands inside a:clrScheme.
constexpr std::string_view kColors2007 = R"(
<a:dk2><a:srgbClr val="1F497D"/></a:dk2>
<a:lt2><a:srgbClr val="EEECE1"/></a:lt2>
<a:accent1><a:srgbClr val="4F81BD"/></a:accent1>
<a:accent2><a:srgbClr val="C0504D"/></a:accent2>
<a:accent3><a:srgbClr val="9BBB59"/></a:accent3>
<a:accent4><a:srgbClr val="8064A2"/></a:accent4>
<a:accent5><a:srgbClr val="4BACC6"/></a:accent5>
<a:accent6><a:srgbClr val="F79646"/></a:accent6>
<a:hlink><a:srgbClr val="0000FF"/></a:hlink>
<a:folHlink><a:srgbClr val="800080"/></a:folHlink>)";

// The same ten elements in the same order as in kColors2007. Either text fills $colors, so a
// change to the set or order of elements in one has to be made in the other too.
constexpr std::string_view kColors2013 = R"(
<a:dk2><a:srgbClr val="44546A"/></a:dk2>
<a:lt2><a:srgbClr val="E7E6E6"/></a:lt2>
<a:accent1><a:srgbClr val="5B9BD5"/></a:accent1>
<a:accent2><a:srgbClr val="ED7D31"/></a:accent2>
<a:accent3><a:srgbClr val="A5A5A5"/></a:accent3>
<a:accent4><a:srgbClr val="FFC000"/></a:accent4>
<a:accent5><a:srgbClr val="4472C4"/></a:accent5>
<a:accent6><a:srgbClr val="70AD47"/></a:accent6>
<a:hlink><a:srgbClr val="0563C1"/></a:hlink>
<a:folHlink><a:srgbClr val="954F72"/></a:folHlink>)";

// Follows a:latin in both the major and the minor fonts. Its placeholders are filled in two
// stages: Fonts replaces $general and $khmer, which differ between major and minor, and leaves
// $hangul and $georgian, which depend on the edition, to ThemeOfEdition. $georgian stands for a
// whole element and not just a typeface, because editions before 2010 leave the element out.
constexpr std::string_view kFonts = R"(
<a:ea typeface=""/>
<a:cs typeface=""/>
<a:font script="Jpan" typeface="ＭＳ Ｐゴシック"/>
<a:font script="Hang" typeface="$hangul"/>
<a:font script="Hans" typeface="宋体"/>
<a:font script="Hant" typeface="新細明體"/>
<a:font script="Arab" typeface="$general"/>
<a:font script="Hebr" typeface="$general"/>
<a:font script="Thai" typeface="Tahoma"/>
<a:font script="Ethi" typeface="Nyala"/>
<a:font script="Beng" typeface="Vrinda"/>
<a:font script="Gujr" typeface="Shruti"/>
<a:font script="Khmr" typeface="$khmer"/>
<a:font script="Knda" typeface="Tunga"/>
<a:font script="Guru" typeface="Raavi"/>
<a:font script="Cans" typeface="Euphemia"/>
<a:font script="Cher" typeface="Plantagenet Cherokee"/>
<a:font script="Yiii" typeface="Microsoft Yi Baiti"/>
<a:font script="Tibt" typeface="Microsoft Himalaya"/>
<a:font script="Thaa" typeface="MV Boli"/>
<a:font script="Deva" typeface="Mangal"/>
<a:font script="Telu" typeface="Gautami"/>
<a:font script="Taml" typeface="Latha"/>
<a:font script="Syrc" typeface="Estrangelo Edessa"/>
<a:font script="Orya" typeface="Kalinga"/>
<a:font script="Mlym" typeface="Kartika"/>
<a:font script="Laoo" typeface="DokChampa"/>
<a:font script="Sinh" typeface="Iskoola Pota"/>
<a:font script="Mong" typeface="Mongolian Baiti"/>
<a:font script="Viet" typeface="$general"/>
<a:font script="Uigh" typeface="Microsoft Uighur"/>
$georgian)";

// Four lists of three styles each: fills, lines, effects and background fills. Other parts refer
// to a style by its position, so entries can't be reordered or dropped without changing how shapes
// look. The colour phClr stands for whatever colour the referring shape supplies. Fractions are
// already in thousandths of a percent, 50000 being 50%, so Formats returns this text unchanged.
constexpr std::string_view kFormats2007 = R"(
<a:fillStyleLst>
  <a:solidFill><a:schemeClr val="phClr"/></a:solidFill>
  <a:gradFill rotWithShape="1">
    <a:gsLst>
      <a:gs pos="0">
        <a:schemeClr val="phClr"><a:tint val="50000"/><a:satMod val="300000"/></a:schemeClr>
      </a:gs>
      <a:gs pos="35000">
        <a:schemeClr val="phClr"><a:tint val="37000"/><a:satMod val="300000"/></a:schemeClr>
      </a:gs>
      <a:gs pos="100000">
        <a:schemeClr val="phClr"><a:tint val="15000"/><a:satMod val="350000"/></a:schemeClr>
      </a:gs>
    </a:gsLst>
    <a:lin ang="16200000" scaled="1"/>
  </a:gradFill>
  <a:gradFill rotWithShape="1">
    <a:gsLst>
      <a:gs pos="0">
        <a:schemeClr val="phClr"><a:shade val="51000"/><a:satMod val="130000"/></a:schemeClr>
      </a:gs>
      <a:gs pos="80000">
        <a:schemeClr val="phClr"><a:shade val="93000"/><a:satMod val="130000"/></a:schemeClr>
      </a:gs>
      <a:gs pos="100000">
        <a:schemeClr val="phClr"><a:shade val="94000"/><a:satMod val="135000"/></a:schemeClr>
      </a:gs>
    </a:gsLst>
    <a:lin ang="16200000" scaled="0"/>
  </a:gradFill>
</a:fillStyleLst>
<a:lnStyleLst>
  <a:ln w="9525" cap="flat" cmpd="sng" algn="ctr">
    <a:solidFill>
      <a:schemeClr val="phClr"><a:shade val="95000"/><a:satMod val="105000"/></a:schemeClr>
    </a:solidFill>
    <a:prstDash val="solid"/>
  </a:ln>
  <a:ln w="25400" cap="flat" cmpd="sng" algn="ctr">
    <a:solidFill><a:schemeClr val="phClr"/></a:solidFill>
    <a:prstDash val="solid"/>
  </a:ln>
  <a:ln w="38100" cap="flat" cmpd="sng" algn="ctr">
    <a:solidFill><a:schemeClr val="phClr"/></a:solidFill>
    <a:prstDash val="solid"/>
  </a:ln>
</a:lnStyleLst>
<a:effectStyleLst>
  <a:effectStyle>
    <a:effectLst>
      <a:outerShdw blurRad="40000" dist="20000" dir="5400000" rotWithShape="0">
        <a:srgbClr val="000000"><a:alpha val="38000"/></a:srgbClr>
      </a:outerShdw>
    </a:effectLst>
  </a:effectStyle>
  <a:effectStyle>
    <a:effectLst>
      <a:outerShdw blurRad="40000" dist="23000" dir="5400000" rotWithShape="0">
        <a:srgbClr val="000000"><a:alpha val="35000"/></a:srgbClr>
      </a:outerShdw>
    </a:effectLst>
  </a:effectStyle>
  <a:effectStyle>
    <a:effectLst>
      <a:outerShdw blurRad="40000" dist="23000" dir="5400000" rotWithShape="0">
        <a:srgbClr val="000000"><a:alpha val="35000"/></a:srgbClr>
      </a:outerShdw>
    </a:effectLst>
    <a:scene3d>
      <a:camera prst="orthographicFront"><a:rot lat="0" lon="0" rev="0"/></a:camera>
      <a:lightRig rig="threePt" dir="t"><a:rot lat="0" lon="0" rev="1200000"/></a:lightRig>
    </a:scene3d>
    <a:sp3d><a:bevelT w="63500" h="25400"/></a:sp3d>
  </a:effectStyle>
</a:effectStyleLst>
<a:bgFillStyleLst>
  <a:solidFill><a:schemeClr val="phClr"/></a:solidFill>
  <a:gradFill rotWithShape="1">
    <a:gsLst>
      <a:gs pos="0">
        <a:schemeClr val="phClr"><a:tint val="40000"/><a:satMod val="350000"/></a:schemeClr>
      </a:gs>
      <a:gs pos="40000"><a:schemeClr val="phClr">
        <a:tint val="45000"/><a:shade val="99000"/><a:satMod val="350000"/>
      </a:schemeClr></a:gs>
      <a:gs pos="100000">
        <a:schemeClr val="phClr"><a:shade val="20000"/><a:satMod val="255000"/></a:schemeClr>
      </a:gs>
    </a:gsLst>
    <a:path path="circle"><a:fillToRect l="50000" t="-80000" r="50000" b="180000"/></a:path>
  </a:gradFill>
  <a:gradFill rotWithShape="1">
    <a:gsLst>
      <a:gs pos="0">
        <a:schemeClr val="phClr"><a:tint val="80000"/><a:satMod val="300000"/></a:schemeClr>
      </a:gs>
      <a:gs pos="100000">
        <a:schemeClr val="phClr"><a:shade val="30000"/><a:satMod val="200000"/></a:schemeClr>
      </a:gs>
    </a:gsLst>
    <a:path path="circle"><a:fillToRect l="50000" t="50000" r="50000" b="50000"/></a:path>
  </a:gradFill>
</a:bgFillStyleLst>)";

/// With percentages as a strict book has them.
constexpr std::string_view kFormats2013 = R"(
<a:fillStyleLst>
  <a:solidFill><a:schemeClr val="phClr"/></a:solidFill>
  <a:gradFill rotWithShape="1">
    <a:gsLst>
      <a:gs pos="0%">
        <a:schemeClr val="phClr"><a:lumMod val="110%"/><a:satMod val="105%"/><a:tint val="67%"/></a:schemeClr>
      </a:gs>
      <a:gs pos="50%">
        <a:schemeClr val="phClr"><a:lumMod val="105%"/><a:satMod val="103%"/><a:tint val="73%"/></a:schemeClr>
      </a:gs>
      <a:gs pos="100%">
        <a:schemeClr val="phClr"><a:lumMod val="105%"/><a:satMod val="109%"/><a:tint val="81%"/></a:schemeClr>
      </a:gs>
    </a:gsLst>
    <a:lin ang="5400000" scaled="0"/>
  </a:gradFill>
  <a:gradFill rotWithShape="1">
    <a:gsLst>
      <a:gs pos="0%">
        <a:schemeClr val="phClr"><a:satMod val="103%"/><a:lumMod val="102%"/><a:tint val="94%"/></a:schemeClr>
      </a:gs>
      <a:gs pos="50%"><a:schemeClr val="phClr">
        <a:satMod val="110%"/><a:lumMod val="100%"/><a:shade val="100%"/>
      </a:schemeClr></a:gs>
      <a:gs pos="100%">
        <a:schemeClr val="phClr"><a:lumMod val="99%"/><a:satMod val="120%"/><a:shade val="78%"/></a:schemeClr>
      </a:gs>
    </a:gsLst>
    <a:lin ang="5400000" scaled="0"/>
  </a:gradFill>
</a:fillStyleLst>
<a:lnStyleLst>
  <a:ln w="6350" cap="flat" cmpd="sng" algn="ctr">
    <a:solidFill><a:schemeClr val="phClr"/></a:solidFill>
    <a:prstDash val="solid"/><a:miter lim="800%"/>
  </a:ln>
  <a:ln w="12700" cap="flat" cmpd="sng" algn="ctr">
    <a:solidFill><a:schemeClr val="phClr"/></a:solidFill>
    <a:prstDash val="solid"/><a:miter lim="800%"/>
  </a:ln>
  <a:ln w="19050" cap="flat" cmpd="sng" algn="ctr">
    <a:solidFill><a:schemeClr val="phClr"/></a:solidFill>
    <a:prstDash val="solid"/><a:miter lim="800%"/>
  </a:ln>
</a:lnStyleLst>
<a:effectStyleLst>
  <a:effectStyle><a:effectLst/></a:effectStyle>
  <a:effectStyle><a:effectLst/></a:effectStyle>
  <a:effectStyle>
    <a:effectLst>
      <a:outerShdw blurRad="57150" dist="19050" dir="5400000" algn="ctr" rotWithShape="0">
        <a:srgbClr val="000000"><a:alpha val="63%"/></a:srgbClr>
      </a:outerShdw>
    </a:effectLst>
  </a:effectStyle>
</a:effectStyleLst>
<a:bgFillStyleLst>
  <a:solidFill><a:schemeClr val="phClr"/></a:solidFill>
  <a:solidFill><a:schemeClr val="phClr"><a:tint val="95%"/><a:satMod val="170%"/></a:schemeClr></a:solidFill>
  <a:gradFill rotWithShape="1">
    <a:gsLst>
      <a:gs pos="0%"><a:schemeClr val="phClr">
        <a:tint val="93%"/><a:satMod val="150%"/><a:shade val="98%"/><a:lumMod val="102%"/>
      </a:schemeClr></a:gs>
      <a:gs pos="50%"><a:schemeClr val="phClr">
        <a:tint val="98%"/><a:satMod val="130%"/><a:shade val="90%"/><a:lumMod val="103%"/>
      </a:schemeClr></a:gs>
      <a:gs pos="100%">
        <a:schemeClr val="phClr"><a:shade val="63%"/><a:satMod val="120%"/></a:schemeClr>
      </a:gs>
    </a:gsLst>
    <a:lin ang="5400000" scaled="0"/>
  </a:gradFill>
</a:bgFillStyleLst>)";

// The whole a:extLst element, so that earlier editions, which put an empty text in its place, get
// no empty list. It declares the thm15 prefix itself, which keeps that namespace out of the root
// element that all editions share.
constexpr std::string_view kExtensions2013 = R"(
<a:extLst>
  <a:ext uri="{05A4C25C-085E-4340-85A3-A5531E510DB2}">
    <thm15:themeFamily xmlns:thm15="http://schemas.microsoft.com/office/thememl/2012/main" name="Office Theme"
      id="{62F939B6-93AF-4DB8-9C6B-D6C7DFDC589F}" vid="{4A3C46E8-61CC-4603-A589-7422A47A8E4A}"/>
  </a:ext>
</a:extLst>)";

// Gives the font list for either the major or the minor fonts. $general occurs three times, for
// Arab, Hebr and Viet, so Fonts("Arial", "DaunPenh") sets Arial in all three and DaunPenh for
// Khmr. The result isn't finished XML yet: $hangul and $georgian are still in it.
std::string Fonts(std::string_view general, std::string_view khmer) {
    return ReplaceAll(ReplaceAll(kFonts, "$general", general), "$khmer", khmer);
}

// The 2013 formats are kept once, with percent signs, and rewritten for books that aren't strict:
// "110%" becomes "110000" and the miter limit "800%" becomes "800000". Zero has to be replaced
// first, or "0%" would turn into "0000". The quotes in that pattern confine it to whole values, so
// "50%" and "100%" are left to the second step. A "%" added to the constant for another purpose
// would be rewritten as well.
std::string Formats(Edition edition) {
    // These formats have no percent signs, so they need neither the strict form nor the rewriting
    // below.
    if (edition < Edition::Of2013) return std::string(kFormats2007);
    // Strict books take the percentages as they are written in the constant.
    if (edition == Edition::Strict) return std::string(kFormats2013);
    // Other books count in thousandths of a percent.
    return ReplaceAll(ReplaceAll(kFormats2013, R"("0%")", R"("0")"), "%", "000");
}

}  // namespace

// Every choice between editions is made here or in Formats. There are three steps: 2010 adds only
// the Georgian font to what 2007 has, 2013 changes the colours, Latin fonts, Hangul font and
// formats and adds the extension, and strict differs from 2013 in the percentages and in the flag
// given to ExpandTemplate.
std::string ThemeOfEdition(Edition edition) {
    // Relies on the order of the Edition values: a new one has to be placed by the content it
    // should get, as the comparisons with Of2010 below and Of2013 in Formats depend on it too.
    const bool since2013 = edition >= Edition::Of2013;
    // The values of $majorFonts and $minorFonts still contain $hangul and $georgian, and the
    // entries for those two come after them in the list. Keep that order when adding entries: a
    // value that brings a placeholder along goes before the entry that fills it.
    return ExpandTemplate(
        kTheme, edition == Edition::Strict,
        {{"$colors", since2013 ? kColors2013 : kColors2007},
         {"$majorLatin",
          since2013 ? R"(typeface="Calibri Light" panose="020F0302020204030204")" : R"(typeface="Cambria")"},
         {"$minorLatin",
          since2013 ? R"(typeface="Calibri" panose="020F0502020204030204")" : R"(typeface="Calibri")"},
         {"$majorFonts", Fonts("Times New Roman", "MoolBoran")},
         {"$minorFonts", Fonts("Arial", "DaunPenh")},
         {"$hangul", since2013 ? "맑은 고딕" : "ハングル"},
         {"$georgian", edition >= Edition::Of2010 ? R"(<a:font script="Geor" typeface="Sylfaen"/>)" : ""},
         {"$formats", Formats(edition)},
         {"$extensions", since2013 ? kExtensions2013 : ""}});
}

// Leaves the reading of lastEdited to EditionOf, so this theme follows the same division into
// editions as any other caller of that function. Code that already has an Edition can call
// ThemeOfEdition directly.
std::string ThemeTemplate(int lastEdited, bool strict) {
    return ThemeOfEdition(EditionOf(lastEdited, strict));
}

}  // namespace tabrix
