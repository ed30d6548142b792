/*
 * Translates cell formats, their alignment and protection, and named styles between attribute text
 * and typed keys. Describe binds attribute and child names to members, SetKeyFromText parses those
 * members into a key, and SetTextFromKey writes a key back into them. A field added to one
 * direction needs its counterpart in the other, or a key read back would differ from the one
 * written. Some numbers use -1 in the key for an absent attribute, because 0 is a valid value.
 */
#include "model/styles/cell_format.h"

#include "foundation/number_text.h"
#include "model/simple_types.h"

namespace tabrix {
namespace {

struct ApplyFlag {
    const char* name;
    CXFKey::Apply bit;
};

// CT_xf pairs entry i with m_apply[i], so the table must keep as many entries as that array has.
constexpr ApplyFlag kApplyFlags[] = {
    {"applyNumberFormat", CXFKey::kApplyNumberFormat},
    {"applyFont", CXFKey::kApplyFont},
    {"applyFill", CXFKey::kApplyFill},
    {"applyBorder", CXFKey::kApplyBorder},
    {"applyAlignment", CXFKey::kApplyAlignment},
    {"applyProtection", CXFKey::kApplyProtection},
};

// Leaves an attribute empty for a negative number: -1 gives "", while 0 gives "0".
std::string NonNegativeText(int value) {
    return value >= 0 ? iToBstr(value) : "";
}

}  // namespace

void CT_alignment::Describe(Schema& s) {
    s.Attribute("vertical", m_vertical).Attribute("horizontal", m_horizontal).Attribute("indent", m_indent);
    s.Attribute("textRotation", m_textRotation).Attribute("wrapText", m_wrapText);
    s.Attribute("shrinkToFit", m_shrinkToFit).Attribute("readingOrder", m_readingOrder);
    s.Attribute("mergeCell", m_mergeCell).Attribute("justifyLastLine", m_justifyLastLine);
    s.Attribute("relativeIndent", m_relativeIndent);
}

void CT_alignment::SetKeyFromText(CAlignmentKey& key) {
    key.horizontal = ST_HorizontalAlignment.GetIndex(m_horizontal);
    key.vertical = ST_VerticalAlignment.GetIndex(m_vertical);
    key.indent = ToInt(m_indent);
    key.relativeIndent = ToInt(m_relativeIndent);
    key.readingOrder = ToInt(m_readingOrder);
    key.textRotation = ToInt(m_textRotation);
    key.justifyLastLine = ToBool(m_justifyLastLine);
    key.mergeCell = ToBool(m_mergeCell);
    key.shrinkToFit = ToBool(m_shrinkToFit);
    key.wrapText = ToBool(m_wrapText);
}

void CT_alignment::SetTextFromKey(const CAlignmentKey& key) {
    SetNameText(m_horizontal, ST_HorizontalAlignment, key.horizontal);
    SetNameText(m_vertical, ST_VerticalAlignment, key.vertical);
    m_indent = NonZeroText(key.indent);
    m_relativeIndent = NonZeroText(key.relativeIndent);
    m_readingOrder = NonZeroText(key.readingOrder);
    m_textRotation = NonZeroText(key.textRotation);
    m_justifyLastLine = FlagText(key.justifyLastLine);
    m_mergeCell = FlagText(key.mergeCell);
    m_shrinkToFit = FlagText(key.shrinkToFit);
    m_wrapText = FlagText(key.wrapText);
}

void CT_protection::SetKeyFromText(CProtectionKey& key) {
    // A missing locked counts as true, since cells are locked by default in SpreadsheetML. present
    // marks that the element exists, even when it has no attributes.
    key = {.locked = ToBool(m_locked, true), .hidden = ToBool(m_hidden), .present = true};
}

void CT_protection::SetTextFromKey(const CProtectionKey& key) {
    // Written for false too: a missing locked reads as true, so leaving out a false one would turn
    // it around.
    m_locked = iToBstr(key.locked);
    m_hidden = FlagText(key.hidden);
}

void CT_xf::Describe(Schema& s) {
    // extLst is listed although no member holds it, because SpreadsheetML puts it after the other
    // two.
    static constexpr std::string_view kOrder[] = {"alignment", "protection", "extLst"};
    s.Attribute("numFmtId", m_numFmtId).Attribute("fontId", m_fontId).Attribute("fillId", m_fillId);
    s.Attribute("borderId", m_borderId).Attribute("xfId", m_xfId);
    for (std::size_t i = 0; i < m_apply.size(); ++i) s.Attribute(kApplyFlags[i].name, m_apply[i]);
    s.Attribute("pivotButton", m_pivotButton).Attribute("quotePrefix", m_quotePrefix);
    s.Child("alignment", m_pAlignment).Child("protection", m_pProtection).Order(kOrder);
}

void CT_xf::SetKeyFromText(CXFKey& key) {
    key.numFmtId = ToInt(m_numFmtId);
    key.fontId = ToInt(m_fontId);
    key.fillId = ToInt(m_fillId);
    key.borderId = ToInt(m_borderId);
    // -1 keeps a missing xfId apart from 0, which refers to the first format.
    key.xfId = ToInt(m_xfId, -1);
    for (std::size_t i = 0; i < m_apply.size(); ++i) {
        // Bits are added and not cleared, so key.apply has to come in without flags.
        if (ToBool(m_apply[i])) key.apply |= kApplyFlags[i].bit;
    }
    key.pivotButton = ToBool(m_pivotButton);
    key.quotePrefix = ToBool(m_quotePrefix);
    key.alignment = KeyOf(m_pAlignment);
    key.protection = KeyOf(m_pProtection);
}

void CT_xf::SetTextFromKey(const CXFKey& key) {
    // Bits that differ between the old and the new key, taken before the members below are
    // overwritten. With font and fill on before, and font and border on now, the XOR leaves fill
    // and border; applyFont keeps the text it had.
    const int changedFlags = key.apply ^ Key().apply;
    m_numFmtId = iToBstr(key.numFmtId);
    m_fontId = iToBstr(key.fontId);
    m_fillId = iToBstr(key.fillId);
    m_borderId = iToBstr(key.borderId);
    m_xfId = NonNegativeText(key.xfId);
    // Some viewers tell a flag that is off from one that is absent.
    for (std::size_t i = 0; i < m_apply.size(); ++i) {
        if (changedFlags & kApplyFlags[i].bit) m_apply[i] = FlagText(key.apply & kApplyFlags[i].bit);
    }
    m_pivotButton = FlagText(key.pivotButton);
    m_quotePrefix = FlagText(key.quotePrefix);
    SetKeyedChild(*this, m_pAlignment, "alignment", key.alignment);
    SetKeyedChild(*this, m_pProtection, "protection", key.protection);
}

void CT_cellStyle::Describe(Schema& s) {
    s.Attribute("name", m_styleName).Attribute("xfId", m_xfId).Attribute("builtinId", m_builtinId);
    s.Attribute("hidden", m_hidden).Attribute("iLevel", m_iLevel);
}

void CT_cellStyle::SetKeyFromText(CellStyleKey& key) {
    key.name = m_styleName;
    key.xfId = ToInt(m_xfId);
    // 0 is a valid builtinId, so a missing one becomes -1 and is left out again on writing.
    key.builtinId = ToInt(m_builtinId, -1);
    // Without the attribute the key keeps its initial hidden, which is a number so that a negative
    // one can mean absent.
    if (!m_hidden.empty()) key.hidden = ToBool(m_hidden);
    key.iLevel = ToInt(m_iLevel, -1);
}

void CT_cellStyle::SetTextFromKey(const CellStyleKey& key) {
    m_styleName = key.name;
    m_xfId = iToBstr(key.xfId);
    m_builtinId = NonNegativeText(key.builtinId);
    m_hidden = NonNegativeText(key.hidden);
    m_iLevel = NonNegativeText(key.iLevel);
}

}  // namespace tabrix
