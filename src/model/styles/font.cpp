/*
 * Translates fonts between child elements and a key. Reading finds the switches by name and takes
 * the other properties from their bound members. Writing compares the new key with the old one and
 * leaves a child alone when its property is the same; the colour is the exception and is handed on
 * each time. Changes go through SetValChild, where a missing text deletes the child and an empty
 * one stands for a bare element.
 */
#include "model/styles/font.h"

#include "foundation/number_text.h"
#include "foundation/text_codec.h"
#include "model/simple_types.h"

namespace tabrix {
namespace {

/// The children that are on when they stand without a value.
constexpr std::pair<std::string_view, bool CFontDefine::*> kSwitches[] = {
    {"b", &CFontDefine::b},           {"i", &CFontDefine::i},
    {"strike", &CFontDefine::strike}, {"condense", &CFontDefine::condense},
    {"extend", &CFontDefine::extend}, {"outline", &CFontDefine::outline},
    {"shadow", &CFontDefine::shadow},
};

int UnderlineOf(std::string_view val) {
    // A bare "u" element means a single underline.
    if (val.empty()) return CFontDefine::kSingleUnderline;
    return val == "none" ? 0 : ST_UnderlineValues.GetIndex(val);
}

// Turns "not present" into nullopt, which makes SetValChild delete the child; an empty text that
// is present stays an empty string.
std::optional<std::string> TextIf(bool present, std::string_view text) {
    return present ? std::optional<std::string>(text) : std::nullopt;
}

// Tells 0 from absent, as 0 is a valid family and charset.
std::optional<std::string> TextOf(std::optional<int> number) {
    return number ? std::optional(iToBstr(*number)) : std::nullopt;
}

}  // namespace

void CT_font::Describe(Schema& s) {
    static constexpr std::string_view kOrder[] = {"b",       "i",      "strike", "condense",  "extend",
                                                  "outline", "shadow", "u",      "vertAlign", "sz",
                                                  "color",   "name",   "family", "charset",   "scheme"};
    s.Child("b", m_pB).Child("i", m_pI).Child("strike", m_pStrike).Child("condense", m_pCondense);
    s.Child("extend", m_pExtend).Child("outline", m_pOutline).Child("shadow", m_pShadow).Child("u", m_pU);
    s.Child("vertAlign", m_pVertAlign).Child("sz", m_pSz).Child("color", m_pColor).Child("name", m_pName);
    s.Child("family", m_pFamily).Child("charset", m_pCharset).Child("scheme", m_pScheme).Order(kOrder);
}

void CT_font::SetKeyFromText(CFontKey& key) {
    for (const auto& [name, field] : kSwitches) {
        CXlsxBase* child = FindChild(name);
        // No child gives false, a child without "val" gives true, and one with "0" gives false.
        key.*field = child && ToBool(child->GetAttribute("val"), true);
    }
    if (m_pU) key.u = UnderlineOf(m_pU->m_val);
    if (m_pVertAlign) key.vertAlign = ST_VerticalAlignRun.GetIndex(m_pVertAlign->m_val);
    if (m_pSz) key.sz = ToDouble(m_pSz->m_val);
    key.color = KeyOf(m_pColor);
    // Decoded here and encoded again in SetTextFromKey, so the key has the plain name.
    if (m_pName) key.name = ConvertCtrlChars(m_pName->m_val, CtrlChars::Decode);
    if (m_pFamily) key.family = ToInt(m_pFamily->m_val);
    if (m_pCharset) key.charset = ToInt(m_pCharset->m_val);
    if (m_pScheme) key.scheme = ST_FontScheme.GetIndex(m_pScheme->m_val);
}

void CT_font::SetTextFromKey(const CFontKey& key) {
    // Stays in use down to the last comparison, so the old key must not change while the children
    // are written. When just the size goes from 11 to 12, SetValChild is called for "sz" alone.
    const CFontKey& old = Key();
    for (const auto& [name, field] : kSwitches) {
        if (key.*field != old.*field) SetValChild(name, TextIf(key.*field, ""));
    }
    if (key.u != old.u) {
        const bool isDefault = key.u == CFontDefine::kSingleUnderline;
        // A single underline is written as the bare element that UnderlineOf reads as single.
        SetValChild("u", TextIf(key.u > 0, isDefault ? "" : ST_UnderlineValues.GetName(key.u)));
    }
    if (key.vertAlign != old.vertAlign) {
        // GetName is called for 0 too, as arguments are evaluated first; TextIf then drops the
        // result.
        SetValChild("vertAlign", TextIf(key.vertAlign > 0, ST_VerticalAlignRun.GetName(key.vertAlign)));
    }
    if (key.sz != old.sz) SetValChild("sz", TextIf(key.sz > 0, dblToBstr(key.sz)));
    SetKeyedChild(*this, m_pColor, "color", key.color);
    if (key.name != old.name) {
        SetValChild("name", TextIf(!key.name.empty(), ConvertCtrlChars(key.name, CtrlChars::Encode)));
    }
    if (key.family != old.family) SetValChild("family", TextOf(key.family));
    if (key.charset != old.charset) SetValChild("charset", TextOf(key.charset));
    if (key.scheme != old.scheme) {
        SetValChild("scheme", TextIf(key.scheme > 0, ST_FontScheme.GetName(key.scheme)));
    }
}

void CT_font::SetValChild(std::string_view name, std::optional<std::string_view> text) {
    CXlsxBase* child = FindItemKeepFirst(name);
    if (text) {
        EnsureChild(child, name).SetAttribute("val", *text);
    } else {
        DeleteItem(child);
    }
}

void CT_font::RemoveScheme() {
    SetValChild("scheme", std::nullopt);
    // The child was changed without a new key, so the key derived before would still have the old
    // scheme. It is dropped after the change, not before.
    ForgetKey();
}

}  // namespace tabrix
