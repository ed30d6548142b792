/*
 * Works out how texts that refer to sheets, tables or names read after a sheet is copied, renamed,
 * deleted or has its cells shifted. A caller sets one such event, adds names to replace, and then
 * applies the change to single texts, formulas, element trees or links; applying it leaves the
 * change itself as it was. Formulas are read and written with this object as the directory of
 * sheets, which lets old names be understood and new ones be written. Whether a text refers to
 * anything is decided by the element and attribute names listed below.
 */
#include "engine/lifecycle/reference_change.h"

#include <algorithm>

#include "foundation/sheet_name.h"
#include "foundation/text_codec.h"
#include "model/formula/formula_reader.h"
#include "platform/text.h"

namespace tabrix {
namespace {

// Elements go by their local names: charts, extensions and legacy drawings have many prefixes for the same.
// clang-format off
constexpr std::string_view kFormulaElements[] = {
    "f", "nf", "sqref", "formula", "formula1", "formula2", "calculatedColumnFormula", "totalsRowFormula",
    "FmlaGroup", "FmlaLink", "FmlaPict", "FmlaRange", "FmlaTxbx"};
// clang-format on

struct ReferringAttribute {
    // Without a prefix, as it is compared with the result of LocalName.
    std::string_view element;
    std::string_view name;
    ReferenceKind kind = ReferenceKind::Formula;
};

constexpr ReferringAttribute kReferringAttributes[] = {
    {"cfvo", "val"},
    {"sp", "textlink"},
    {"cameraTool", "cellRange"},
    {"controlPr", "linkedCell"},
    {"controlPr", "listFillRange"},
    {"formControlPr", "fmlaGroup"},
    {"formControlPr", "fmlaLink"},
    {"formControlPr", "fmlaRange"},
    {"formControlPr", "fmlaTxbx"},
    {"hyperlink", "location", ReferenceKind::Link},
    {"worksheetSource", "sheet", ReferenceKind::SheetName},
    {"rangeSet", "sheet", ReferenceKind::SheetName},
    {"dataRef", "sheet", ReferenceKind::SheetName},
    {"property", "linkTarget", ReferenceKind::Loose},
};

}  // namespace

// Prefixes don't matter: c:f and xm:f both count as f.
std::optional<ReferenceKind> KindOfText(std::string_view element) {
    const bool isFormula = std::ranges::count(kFormulaElements, LocalName(element)) > 0;
    return isFormula ? std::optional(ReferenceKind::Formula) : std::nullopt;
}

std::optional<ReferenceKind> KindOfAttribute(std::string_view element, std::string_view attribute,
                                             bool hasRelationship) {
    for (const ReferringAttribute& known : kReferringAttributes) {
        if (known.name != attribute || known.element != LocalName(element)) continue;
        // A relationship rules out the link, sheet name and loose kinds, but not formulas: a
        // controlPr with an r:id still has its linkedCell changed.
        if (known.kind == ReferenceKind::Formula || !hasRelationship) return known.kind;
    }
    return std::nullopt;
}

// [Book.xlsx]My sheet!PivotTable1 gives the file [Book.xlsx], the sheet My sheet and the target
// PivotTable1. The file and target are views of the given text and must not outlive it.
std::optional<LooseReference> LooseReference::Parse(std::string_view text) {
    LooseReference reference;
    // Without a closing bracket, find gives npos, and adding 1 wraps it to 0, so the file stays
    // empty.
    if (text.starts_with('[')) reference.file = TakePrefix(text, text.find(']') + 1);
    // The last mark is the one that divides, since a sheet's name may contain others.
    const std::size_t mark = text.rfind('!');
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view sheet = text.substr(0, mark);
    reference.quoted = sheet.starts_with('\'');
    // The length leaves out both quotes: in 'My sheet'!A1 the mark is at 10, and 8 characters are
    // taken from position 1.
    reference.sheet = reference.quoted ? ReplaceAll(sheet.substr(1, mark - 2), "''", "'") : sheet;
    reference.target = text.substr(mark + 1);
    return reference;
}

void ReferenceChange::CopySheet(int sheetId, int copyId) {
    m_mode = Mode::Copy;
    m_sheetId = sheetId;
    m_copyId = copyId;
}

void ReferenceChange::RenameSheet(int sheetId, std::string_view newName) {
    m_mode = Mode::Rename;
    m_sheetId = sheetId;
    m_newName = newName;
}

void ReferenceChange::DeleteSheet(int sheetId, std::vector<int> tabOrder) {
    m_mode = Mode::Delete;
    m_sheetId = sheetId;
    m_tabOrder = std::move(tabOrder);
}

void ReferenceChange::ShiftCells(int sheetId, const Shift& shift) {
    m_mode = Mode::Shift;
    m_sheetId = sheetId;
    m_shift = shift;
}

// Names are stored folded, so case doesn't matter, and a second replacement for the same name
// overwrites the first.
void ReferenceChange::ReplaceName(std::string_view name, std::string replacement) {
    m_replacements[FoldCase(name)] = std::move(replacement);
}

// Texts in the file have control characters encoded, while the book knows its sheets by decoded
// names.
int ReferenceChange::SheetIdOf(std::string_view name) const {
    return m_book.SheetIdOf(ConvertCtrlChars(name, CtrlChars::Decode));
}

std::optional<std::string> ReferenceChange::SheetNameOf(int sheetId) const {
    // The book still has the old name at this point, so the new one has to come from m_newName.
    const auto name =
        m_mode == Mode::Rename && sheetId == m_sheetId ? m_newName : m_book.SheetNameOf(sheetId);
    return name ? std::optional(ConvertCtrlChars(*name, CtrlChars::Encode)) : std::nullopt;
}

std::string ReferenceChange::ChangeSheets(std::string_view formula) const {
    std::string text(formula);
    // A formula that names a sheet has a "!", so others are spared the parsing.
    if (text.find('!') == std::string::npos) return text;
    CFormulaCtrl tokens;
    tokens.AnalysString(text, this);
    switch (m_mode) {
        case Mode::None: break;
        case Mode::Copy: tokens.ChangeSheetId(m_sheetId, m_copyId); break;
        // No new name is passed on here: the marked references get it from SheetNameOf when the
        // text is written back.
        case Mode::Rename: tokens.MarkSheetReferences(m_sheetId); break;
        case Mode::Delete: tokens.DeleteSheetReferences(m_sheetId, m_tabOrder); break;
        case Mode::Shift: tokens.ShiftReferences(m_sheetId, m_shift); break;
    }
    tokens.FlashString(text);
    return text;
}

std::string ReferenceChange::ChangeNames(std::string formula) const {
    if (m_replacements.empty()) return formula;
    const std::vector<FormulaName> names = ReadNames(formula, this);
    // Going from the back keeps the remaining start positions valid although replacements differ
    // in length: with names at 5 and 20, changing the one at 20 leaves the 5 correct.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const auto found = m_replacements.find(FoldCase(formula.substr(name->start, name->length)));
        if (found == m_replacements.end()) continue;
        // A lost table takes its brackets along, so Table1[Sales] becomes #REF!, while a renamed
        // one keeps them and becomes Table2[Sales].
        if (found->second.empty()) {
            formula.replace(name->start, name->lengthWithBrackets, "#REF!");
        } else {
            formula.replace(name->start, name->length, found->second);
        }
    }
    return formula;
}

/// A link to a deleted sheet stays as it is: "#REF!" would be no address at all.
std::string ReferenceChange::ChangeLink(std::string_view link) const {
    if (m_mode == Mode::Delete) return std::string(link);
    // The leading # is no part of the reference, so it is taken off before parsing and put back
    // afterwards.
    return link.starts_with('#') ? '#' + ChangeSheets(link.substr(1)) : ChangeSheets(link);
}

/// Only a rename can be followed: what such a text names is not copied with its sheet.
std::string ReferenceChange::ChangeLoose(std::string_view text) const {
    const auto reference = LooseReference::Parse(text);
    // The mode has to be tested as well: before an event is set m_sheetId is -1, which is also
    // what the book gives for an unknown sheet. A shift leaves sheet names as they are, so it
    // doesn't concern these texts.
    const bool concerned = m_mode != Mode::None && m_mode != Mode::Shift;
    if (!concerned || !reference || SheetIdOf(reference->sheet) != m_sheetId) return std::string(text);
    // After a copy or a deletion the empty text tells the caller that the reference is lost.
    if (m_mode != Mode::Rename) return {};
    // Quotes are written only where the old text had them. With the new name Data, [Book.xlsx]My
    // sheet!PivotTable1 becomes [Book.xlsx]Data!PivotTable1.
    const std::string sheet = reference->quoted ? QuoteSheetName(m_newName) : m_newName;
    return std::string(reference->file) + sheet + '!' + std::string(reference->target);
}

std::optional<std::string> ReferenceChange::Apply(ReferenceKind kind, std::string_view text) const {
    std::string changed;
    switch (kind) {
        // Sheets come before names, so text put in by ReplaceName doesn't go through the sheet
        // change and must be given in its final form.
        case ReferenceKind::Formula: changed = ChangeNames(ChangeSheets(text)); break;
        case ReferenceKind::Link: changed = ChangeLink(text); break;
        case ReferenceKind::Loose: changed = ChangeLoose(text); break;
        case ReferenceKind::SheetName:
            // A deletion or a shift leaves no other name to write, so the text stays.
            if (SheetIdOf(text) != m_sheetId || (m_mode != Mode::Copy && m_mode != Mode::Rename)) {
                return std::nullopt;
            }
            return SheetNameOf(m_mode == Mode::Copy ? m_copyId : m_sheetId);
    }
    // Callers take nothing as the sign that they need not write, so an equal text must not be
    // returned.
    return changed == text ? std::nullopt : std::optional(std::move(changed));
}

bool ReferenceChange::ApplyToFormula(FormulaElement& element) const {
    auto changed = Apply(ReferenceKind::Formula, element.Formula());
    if (changed) element.SetFormula(std::move(*changed));
    return changed.has_value();
}

void ReferenceChange::ApplyToTree(CXlsxBase& element) const {
    if (const auto kind = element.Text().empty() ? std::nullopt : KindOfText(element.Name())) {
        if (auto changed = Apply(*kind, element.Text())) element.SetText(std::move(*changed));
    }
    // The loop doesn't stop at a match, because one element can have several such attributes, as
    // controlPr has linkedCell and listFillRange.
    for (const ReferringAttribute& known : kReferringAttributes) {
        if (known.element != LocalName(element.Name())) continue;
        const auto kind = KindOfAttribute(known.element, known.name, !element.GetAttribute("r:id").empty());
        const auto changed = kind ? Apply(*kind, element.GetAttribute(known.name)) : std::nullopt;
        if (changed) element.SetAttribute(known.name, *changed);
    }
    for (const auto& child : element.GetChildren()) ApplyToTree(*child);
}

void ReferenceChange::ApplyToLinks(CT_Relationships& relationships) const {
    for (CT_Relationship* link : relationships.m_items) {
        // Other targets are parts or outside addresses and must not be read as references.
        if (!link->m_Target.starts_with('#')) continue;
        if (const auto changed = Apply(ReferenceKind::Link, link->m_Target)) {
            link->SetAttribute("Target", *changed);
        }
    }
}

}  // namespace tabrix
