/*
 * Keeps a formula's text and tokens in step, flushing modified tokens into the text before it is
 * handed out.
 */
#include "model/formula_element.h"

namespace tabrix {

const std::string& FormulaElement::Formula() {
    if (m_tokens && m_tokens->IsModified()) {
        std::string text = Text();
        m_tokens->FlashString(text);
        SetText(std::move(text));
    }
    return Text();
}

void FormulaElement::SetFormula(std::string text) {
    m_tokens.reset();
    SetText(std::move(text));
}

CFormulaCtrl& FormulaElement::AnalyseFormula(const SheetDirectory& book, int ownSheetId) {
    // A sheet that was missing may have been added since.
    if (!m_tokens || m_tokens->NamesMissingSheet()) {
        CFormulaCtrl tokens;
        tokens.AnalysString(Formula(), &book, ownSheetId);
        m_tokens = std::move(tokens);
    }
    return *m_tokens;
}

void FormulaElement::ForgetTokens() {
    // Called for its side effect: edits held only in the tokens reach the text before the tokens
    // go.
    Formula();
    m_tokens.reset();
}

}  // namespace tabrix
