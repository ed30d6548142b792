/*
 * Ties the attributes and children of runs, paragraphs and text bodies to their members, and reads
 * or replaces the text of a body. Text stands in the elements in escaped form, so PlainText
 * decodes it on the way out and ChangeString encodes it on the way in.
 */
#include "drawing/elements/text_body.h"

#include "foundation/text_codec.h"

namespace tabrix {

void CT_rPr::Describe(Schema& s) {
    // Brings in the fill, which for a run is the colour of its letters.
    FillHolder::Describe(s);
    s.Attribute("kumimoji", m_kumimoji).Attribute("lang", m_lang).Attribute("altLang", m_altLang);
    s.Attribute("sz", m_sz).Attribute("b", m_b).Attribute("i", m_i).Attribute("u", m_u);
    s.Attribute("strike", m_strike).Attribute("kern", m_kern).Attribute("cap", m_cap).Attribute("spc", m_spc);
    s.Attribute("normalizeH", m_normalizeH).Attribute("baseline", m_baseline).Attribute("noProof", m_noProof);
    s.Attribute("dirty", m_dirty).Attribute("err", m_err);
    s.Attribute("smtClean", m_smtClean).Attribute("smtId", m_smtId);
    s.Child("a:ln", m_pLn).Child("a:latin", m_pLatin).Child("a:ea", m_pEa);
}

void CT_pPr::Describe(Schema& s) {
    s.Attribute("marL", m_marL).Attribute("marR", m_marR);
    s.Attribute("lvl", m_lvl).Attribute("indent", m_indent);
    s.Attribute("algn", m_algn).Attribute("defTabSz", m_defTabSz).Attribute("rtl", m_rtl);
    s.Attribute("eaLnBrk", m_eaLnBrk).Attribute("fontAlgn", m_fontAlgn);
    s.Attribute("latinLnBrk", m_latinLnBrk).Attribute("hangingPunct", m_hangingPunct);
}

void CT_bodyPr::Describe(Schema& s) {
    s.Attribute("rot", m_rot).Attribute("spcFirstLastPara", m_spcFirstLastPara);
    s.Attribute("vertOverflow", m_vertOverflow).Attribute("horzOverflow", m_horzOverflow);
    s.Attribute("vert", m_vert).Attribute("wrap", m_wrap);
    s.Attribute("lIns", m_lIns).Attribute("tIns", m_tIns).Attribute("rIns", m_rIns).Attribute("bIns", m_bIns);
    s.Attribute("numCol", m_numCol).Attribute("spcCol", m_spcCol).Attribute("rtlCol", m_rtlCol);
    s.Attribute("fromWordArt", m_fromWordArt).Attribute("anchor", m_anchor);
    s.Attribute("anchorCtr", m_anchorCtr);
    s.Attribute("forceAA", m_forceAA).Attribute("upright", m_upright).Attribute("compatLnSpc", m_compatLnSpc);
    s.Child("a:scene3d", m_pScene3d).Child("a:sp3d", m_pSp3d);
}

// A run without a text element gives an empty string.
std::string DrawingRun::PlainText() const {
    return m_pT ? ConvertCtrlChars(m_pT->Text(), CtrlChars::Decode) : std::string();
}

DrawingRun* CT_txBody::FirstRun() const {
    // Only the first paragraph counts: when it has no run, the result is null even if the second
    // has some. Both lists are checked before front(), which is undefined on an empty vector.
    if (m_paragraphs.empty() || m_paragraphs.front()->m_runs.empty()) return nullptr;
    return m_paragraphs.front()->m_runs.front();
}

bool CT_txBody::ChangeString(std::string_view text) {
    if (m_paragraphs.empty()) return false;
    // The check above has to come first, as the result of the first call is dereferenced at once.
    FindItemKeepFirst("a:p")->FindItemKeepFirst("a:r");
    // Asked for after the trimming, so no pointer to a run is held while others are removed.
    // Without a run or its text element nothing is written, and the result is still true.
    DrawingRun* run = FirstRun();
    if (run && run->m_pT) run->m_pT->SetText(ConvertCtrlChars(text, CtrlChars::Encode));
    return true;
}

}  // namespace tabrix
