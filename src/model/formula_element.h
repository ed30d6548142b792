#pragma once

#include <optional>

#include "model/element/element.h"
#include "model/formula/formula.h"

namespace tabrix {

/// An element whose text is a formula. The text is tokenised when its references are first asked for, and
/// rebuilt from changed tokens when it is next read or written. Use Formula and SetFormula, not Text.
class FormulaElement : public CXlsxBase {
public:
    const std::string& Formula();
    void SetFormula(std::string text);

    /// Whoever changes the tokens calls SetModify.
    CFormulaCtrl& AnalyseFormula(const SheetDirectory& book, int ownSheetId = -1);
    /// Has the text tokenised anew when its references are next asked for.
    void ForgetTokens();

protected:
    void AfterRead() override { m_tokens.reset(); }
    void BeforeWrite() override { Formula(); }

private:
    std::optional<CFormulaCtrl> m_tokens;
};

}  // namespace tabrix
