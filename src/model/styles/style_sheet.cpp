/*
 * Gives access to the lists of the styles part by position or id, and readies them for formatting.
 * CountOf and ItemOf let the getters work when a list is missing. PrepareLists fills gaps in two
 * steps, first from a model and then by padding, while CreateNumFmts reserves the ids in use
 * before it hands out its list. Both learn what is in use through AllFormats, which joins the
 * formats of cells with those of named styles.
 */
#include "model/styles/style_sheet.h"

#include <algorithm>

#include "model/element/namespace_scope.h"

namespace tabrix {
namespace {

template <class Record>
int CountOf(const StyleList<Record>* list) {
    return list ? list->Count() : -1;
}

template <class Record>
Record* ItemOf(const StyleList<Record>* list, int index) {
    return list ? list->At(index) : nullptr;
}

void ChangeFont(CT_font& font, std::string_view name, double size) {
    // The scheme has to go before the key is read, or SetKey would get a key that still names it;
    // a font with a scheme takes its name from the theme.
    if (!name.empty()) font.RemoveScheme();
    CFontKey key = font.Key();
    if (!name.empty()) key.name = name;
    if (size > 0) key.sz = size;
    font.SetKey(key);
}

/// A position beyond the most formats that a book may have is left to name nothing.
int CountNaming(int position) {
    // Position 4 asks for 5 records, and -1 for none.
    return position >= 0 && position < CT_cellXfs::kMostFormats ? position + 1 : 0;
}

template <class List>
bool IsLacking(const List* list) {
    return !list || list->Count() == 0;
}

/// A list that it lacks, or has empty, takes the first `taken` records of the model's.
template <class List>
void Supply(CT_styleSheet& sheet, List* const& field, std::string_view name, const List* model, int taken) {
    if (IsLacking(field) && model) sheet.EnsureChild(field, name).Supply(*model, taken);
}

template <class List>
void Pad(List* list, int count) {
    if (list) list->Pad(count);
}

// Serves twice: as the order in which the children are declared to the schema, and as the names
// that CarriesPrefix takes for lists.
constexpr std::string_view kListOrder[] = {"numFmts",      "fonts",   "fills",      "borders",
                                           "cellStyleXfs", "cellXfs", "cellStyles", "dxfs",
                                           "tableStyles",  "colors",  "extLst"};

}  // namespace

void CT_styleSheet::Describe(Schema& s) {
    s.Child("numFmts", m_pNumFmts).Child("fonts", m_pFonts).Child("fills", m_pFills);
    s.Child("borders", m_pBorders).Child("cellStyleXfs", m_pCellStyleXfs).Child("cellXfs", m_pCellXfs);
    s.Child("cellStyles", m_pCellStyles).Child("dxfs", m_pDxfs).Child("tableStyles", m_pTableStyles);
    s.Child("colors", m_pColors).Child("extLst", m_pExtLst).Order(kListOrder);
}

bool CT_styleSheet::CarriesPrefix() const {
    const auto isPrefixed = [](std::string_view name) { return name != LocalName(name); };
    if (isPrefixed(Name())) return true;
    const bool prefixedList = std::ranges::any_of(GetChildren(), [&](const auto& child) {
        return isPrefixed(child->Name()) &&
               std::ranges::find(kListOrder, LocalName(child->Name())) != std::end(kListOrder);
    });
    // A record of a list, such as a font, is no more read under a prefix than the list is.
    return prefixedList || HasPrefixedSpreadsheetElement(*this);
}

int CT_styleSheet::GetXfCount() const {
    return CountOf(m_pCellXfs);
}

int CT_styleSheet::GetFontCount() const {
    return CountOf(m_pFonts);
}

int CT_styleSheet::GetNumFmtCount() const {
    return CountOf(m_pNumFmts);
}

int CT_styleSheet::GetPaletteCount() const {
    if (!m_pColors || !m_pColors->m_pIndexedColors) return -1;
    return static_cast<int>(m_pColors->m_pIndexedColors->m_items.size());
}

CT_xf* CT_styleSheet::GetXf(int index) const {
    return ItemOf(m_pCellXfs, index);
}

CT_font* CT_styleSheet::GetFont(int index) const {
    return ItemOf(m_pFonts, index);
}

CT_fill* CT_styleSheet::GetFill(int index) const {
    return ItemOf(m_pFills, index);
}

CT_border* CT_styleSheet::GetBorder(int index) const {
    return ItemOf(m_pBorders, index);
}

CT_rgbColor* CT_styleSheet::GetPalette(int index) const {
    // The count is -1 without a palette, so no index passes and the pointers are not followed.
    return index >= 0 && index < GetPaletteCount() ? m_pColors->m_pIndexedColors->m_items[index] : nullptr;
}

CT_numFmt* CT_styleSheet::GetNumFmtId(int id) const {
    return m_pNumFmts ? m_pNumFmts->FindById(id) : nullptr;
}

std::string_view CT_styleSheet::GetFormatCode(int id) const {
    CT_numFmt* listed = GetNumFmtId(id);
    // A listed format wins over the built-in one with its id. The view of a listed code points
    // into the element's key, so it doesn't outlast a change of that key.
    return listed ? listed->Key().code : CT_numFmt::GetBuiltinNumFmt(id);
}

std::vector<CT_xf*> CT_styleSheet::AllFormats() const {
    std::vector<CT_xf*> formats;
    for (const CT_cellXfs* list : {m_pCellXfs, m_pCellStyleXfs}) {
        if (list) formats.insert(formats.end(), list->Items().begin(), list->Items().end());
    }
    return formats;
}

CT_numFmts& CT_styleSheet::CreateNumFmts() {
    EnsureChild(m_pNumFmts, "numFmts");
    // The list has to exist by now, as ReserveNumFmtIds writes to it unchecked.
    if (!m_numFmtIdsReserved) ReserveNumFmtIds();
    m_numFmtIdsReserved = true;
    return *m_pNumFmts;
}

void CT_styleSheet::ReserveNumFmtIds() {
    for (CT_xf* format : AllFormats()) m_pNumFmts->ReserveId(format->Key().numFmtId);
    if (!m_pDxfs) return;
    // An overlay without a number format reserves 0, an id that NewId doesn't give out anyway.
    for (CT_dxf* overlay : m_pDxfs->m_items) m_pNumFmts->ReserveId(KeyOf(overlay->m_pNumFmt).id);
}

bool CT_styleSheet::LacksLists() const {
    return IsLacking(m_pFonts) || IsLacking(m_pFills) || IsLacking(m_pBorders) || IsLacking(m_pCellXfs);
}

void CT_styleSheet::PrepareLists(const CT_styleSheet* model, int cellFormatsNamed) {
    // Every writer begins its fills with the empty one and gray125.
    constexpr int kReservedFills = 2;
    if (model) {
        Supply(*this, m_pFonts, "fonts", model->m_pFonts, 1);
        Supply(*this, m_pFills, "fills", model->m_pFills, kReservedFills);
        Supply(*this, m_pBorders, "borders", model->m_pBorders, 1);
        // The format that is added names the first named style. Where formats were there already, a list of
        // styles that was added would change what they show; here there were none.
        if (IsLacking(m_pCellXfs)) {
            // Unlike the lists above, these two are supplied only when missing; one that is there
            // but empty stays empty.
            if (!m_pCellStyleXfs) Supply(*this, m_pCellStyleXfs, "cellStyleXfs", model->m_pCellStyleXfs, 1);
            if (!m_pCellStyles) Supply(*this, m_pCellStyles, "cellStyles", model->m_pCellStyles, 1);
            Supply(*this, m_pCellXfs, "cellXfs", model->m_pCellXfs, 1);
        }
    }

    // Counted after supplying, so that positions in copied formats count too. A format with fontId
    // 4 in a book of two fonts makes `fonts` 5, and Pad then adds copies of font 0 at 2, 3 and 4.
    int fonts = 0, fills = 0, borders = 0, styleFormats = 0;
    for (CT_xf* format : AllFormats()) {
        const CXFKey& key = format->Key();
        fonts = std::max(fonts, CountNaming(key.fontId));
        fills = std::max(fills, CountNaming(key.fillId));
        borders = std::max(borders, CountNaming(key.borderId));
    }
    // Here only the formats of cells count, since xfId leads from them to the format of a named
    // style.
    if (m_pCellXfs) {
        for (CT_xf* format : m_pCellXfs->Items()) {
            styleFormats = std::max(styleFormats, CountNaming(format->Key().xfId));
        }
    }
    if (m_pCellStyles) {
        for (CT_cellStyle* style : m_pCellStyles->Items()) {
            styleFormats = std::max(styleFormats, CountNaming(style->Key().xfId));
        }
    }
    Pad(m_pFonts, fonts);
    Pad(m_pFills, fills);
    Pad(m_pBorders, borders);
    // The copies repeat the first cell format, whose positions are counted above, so they name
    // nothing new.
    Pad(m_pCellXfs, cellFormatsNamed);
    Pad(m_pCellStyleXfs, styleFormats);
}

bool CT_styleSheet::SetDefaultFont(std::string_view name, double size) {
    constexpr int kPhoneticFont = 1;
    // The range is negated as a whole so that NaN, which fails both comparisons, is turned down
    // too.
    if (!GetFont(0) || !(size >= 0 && size <= kLargestFontSize)) return false;
    // The index finds fonts by key; if kept, it would lead the old key to the changed font.
    m_pFonts->ForgetIndex();
    ChangeFont(*GetFont(0), name, size);

    // Where a format uses the second font, it is an ordinary one.
    const auto usesIt = [](CT_xf* format) { return format->Key().fontId == kPhoneticFont; };
    if (CT_font* phonetic = GetFont(kPhoneticFont); phonetic && std::ranges::none_of(AllFormats(), usesIt)) {
        // Size 11 gives 6, and 10 gives 5.5. Size 0 stays 0, so that ChangeFont leaves the size
        // alone.
        ChangeFont(*phonetic, name, size > 0 ? (size + 1) / 2 : 0);
    }
    return true;
}

}  // namespace tabrix
