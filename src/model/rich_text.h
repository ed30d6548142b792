#pragma once

#include "model/element/element.h"

namespace tabrix {

/// A text element.
struct CT_t : CXlsxBase {};

/// A run of text with one formatting.
struct CT_r : CXlsxBase {
    CT_t* m_pT = nullptr;

    void Describe(Schema& s) override { s.Child("*:t", m_pT); }
};

/// The reading of the base characters from `sb` up to `eb`.
struct CT_rPh : CXlsxBase {
    std::string m_sb, m_eb;
    CT_t* m_pT = nullptr;

    void Describe(Schema& s) override { s.Attribute("sb", m_sb).Attribute("eb", m_eb).Child("t", m_pT); }
};

struct CT_phoneticPr : CXlsxBase {
    std::string m_fontId, m_type, m_alignment;

    void Describe(Schema& s) override {
        s.Attribute("fontId", m_fontId).Attribute("type", m_type).Attribute("alignment", m_alignment);
    }
};

/// A shared string ("si") or an inline string ("is").
struct CT_si : CXlsxBase {
    CT_t* m_pT = nullptr;
    CT_phoneticPr* m_pPhoneticPr = nullptr;
    std::vector<CT_r*> m_runs;
    std::vector<CT_rPh*> m_phoneticRuns;

    /// Its text and the texts of its runs, joined in their order, with the escapes decoded.
    std::string PlainText() const;

    void Describe(Schema& s) override {
        s.Child("t", m_pT).Items("r", m_runs).Items("rPh", m_phoneticRuns).Child("phoneticPr", m_pPhoneticPr);
    }
};

/// Whether a reader would trim the text unless its element says xml:space="preserve".
inline bool HasOuterSpace(std::string_view text) {
    const auto isSpace = [](unsigned char c) { return c <= ' '; };
    return !text.empty() && (isSpace(text.front()) || isSpace(text.back()));
}

}  // namespace tabrix
