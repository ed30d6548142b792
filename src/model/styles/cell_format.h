/*
 * Holds cell formats and named styles as the text of their attributes, with typed keys derived
 * from that text. The classes implement the same three hooks, Describe, SetKeyFromText and
 * SetTextFromKey, and CT_xf refers to its alignment and protection as child elements with keys of
 * their own.
 */
#pragma once

#include "model/styles/keyed_element.h"

namespace tabrix {

class CT_alignment : public KeyedElement<CAlignmentKey> {
    void Describe(Schema& s) override;
    void SetKeyFromText(CAlignmentKey& key) override;
    void SetTextFromKey(const CAlignmentKey& key) override;

    // Kept as text, so that an empty string can stand for an attribute that isn't there.
    std::string m_vertical, m_horizontal, m_indent, m_textRotation, m_wrapText, m_shrinkToFit;
    std::string m_readingOrder, m_mergeCell, m_justifyLastLine, m_relativeIndent;
};

class CT_protection : public KeyedElement<CProtectionKey> {
    void Describe(Schema& s) override { s.Attribute("locked", m_locked).Attribute("hidden", m_hidden); }
    void SetKeyFromText(CProtectionKey& key) override;
    void SetTextFromKey(const CProtectionKey& key) override;

    std::string m_locked, m_hidden;
};

/// A cell format.
class CT_xf : public KeyedElement<CXFKey> {
    void Describe(Schema& s) override;
    void SetKeyFromText(CXFKey& key) override;
    void SetTextFromKey(const CXFKey& key) override;

    std::string m_numFmtId, m_fontId, m_fillId, m_borderId, m_xfId, m_pivotButton, m_quotePrefix;
    /// One for each of CXFKey::Apply.
    std::array<std::string, 6> m_apply;
    // Null while the format has no such element.
    CT_alignment* m_pAlignment = nullptr;
    CT_protection* m_pProtection = nullptr;
};

/// A named style.
class CT_cellStyle : public KeyedElement<CellStyleKey> {
    void Describe(Schema& s) override;
    void SetKeyFromText(CellStyleKey& key) override;
    void SetTextFromKey(const CellStyleKey& key) override;

    std::string m_styleName, m_xfId, m_builtinId, m_hidden, m_iLevel;
};

}  // namespace tabrix
