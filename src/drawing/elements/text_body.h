#pragma once

#include "drawing/elements/lines.h"
#include "drawing/elements/three_d.h"
#include "model/rich_text.h"

namespace tabrix {

/// The Latin or the East Asian font of a run.
struct CT_latin : CXlsxBase {
    std::string m_typeface, m_pitchFamily, m_charset;

    void Describe(Schema& s) override {
        s.Attribute("typeface", m_typeface).Attribute("pitchFamily", m_pitchFamily);
        s.Attribute("charset", m_charset);
    }
};

/// The formatting of a run, or of the end of a paragraph.
struct CT_rPr : FillHolder {
    std::string m_kumimoji, m_lang, m_altLang, m_sz, m_b, m_i, m_u, m_strike, m_kern, m_cap, m_spc;
    std::string m_normalizeH, m_baseline, m_noProof, m_dirty, m_err, m_smtClean, m_smtId;
    CT_ln* m_pLn = nullptr;
    CT_latin* m_pLatin = nullptr;
    CT_latin* m_pEa = nullptr;

    void Describe(Schema& s) override;
};

struct DrawingRun : CT_r {
    CT_rPr* m_pRPr = nullptr;

    /// The text as it is shown, with its escapes decoded.
    std::string PlainText() const;

    void Describe(Schema& s) override { s.Child("a:rPr", m_pRPr).Child("a:t", m_pT); }
};

struct CT_pPr : CXlsxBase {
    std::string m_marL, m_marR, m_lvl, m_indent, m_algn, m_defTabSz, m_rtl, m_eaLnBrk, m_fontAlgn;
    std::string m_latinLnBrk, m_hangingPunct;

    void Describe(Schema& s) override;
};

/// A paragraph. Its line breaks and fields stand between the runs as plain elements.
struct CT_p : CXlsxBase {
    CT_pPr* m_pPPr = nullptr;
    std::vector<DrawingRun*> m_runs;
    CT_rPr* m_pEndParaRPr = nullptr;

    void Describe(Schema& s) override {
        s.Child("a:pPr", m_pPPr).Items("a:r", m_runs).Child("a:endParaRPr", m_pEndParaRPr);
    }
};

struct CT_bodyPr : CXlsxBase {
    std::string m_rot, m_spcFirstLastPara, m_vertOverflow, m_horzOverflow, m_vert, m_wrap;
    std::string m_lIns, m_tIns, m_rIns, m_bIns, m_numCol, m_spcCol, m_rtlCol, m_fromWordArt;
    std::string m_anchor, m_anchorCtr, m_forceAA, m_upright, m_compatLnSpc;
    CT_scene3d* m_pScene3d = nullptr;
    CT_sp3d* m_pSp3d = nullptr;

    void Describe(Schema& s) override;
};

struct CT_lstStyle : CXlsxBase {};

/// The text of a shape.
struct CT_txBody : CXlsxBase {
    CT_bodyPr* m_pBodyPr = nullptr;
    CT_lstStyle* m_pLstStyle = nullptr;
    std::vector<CT_p*> m_paragraphs;

    /// Leaves only the first paragraph and its first run, which keeps its formatting and takes the text.
    /// False when there is no paragraph.
    bool ChangeString(std::string_view text);
    /// The first run of the first paragraph, or null.
    DrawingRun* FirstRun() const;

    void Describe(Schema& s) override {
        s.Child("a:bodyPr", m_pBodyPr).Child("a:lstStyle", m_pLstStyle).Items("a:p", m_paragraphs);
    }
};

}  // namespace tabrix
