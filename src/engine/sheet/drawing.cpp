#include <algorithm>

#include "drawing/drawing.h"
#include "drawing/picture_file.h"
#include "engine/book_engine.h"
#include "foundation/templates.h"

namespace tabrix {
namespace {

constexpr std::string_view kDrawingPartPrefix = "xl/drawings/drawing";

/// The variable that a text box is, or an empty text. A keyword that was typed apart from the rest of the
/// name, in another language say, is a run of its own.
std::string VariableIn(const CXlsxDrawTxBody& text, const CXlsxVarName::Settings& settings) {
    if (text.paragraphs.size() != 1) return {};
    const auto& runs = text.paragraphs.front().runs;
    if (runs.empty() || !settings.IsKeyWord(runs.front().text)) return {};
    if (runs.size() > 1 && runs.front().text != settings.keyword) return {};
    std::string name;
    for (const CXlsxDrawTxBody_r& run : runs) name += run.text;
    return name;
}

}  // namespace

bool CXlsxSheetData::IsDrawing(const CT_Relationship& relationship) const {
    return GetRelationKind(relationship, m_book.IsStrict()) == RelationKind::Drawing;
}

/// The one that the worksheet names, or else the first; its part is in the package.
const CT_Relationship* CXlsxSheetData::FindDrawingRelationship() const {
    const CT_Relationship* first = nullptr;
    for (const CT_Relationship* relationship : m_relationships->m_items) {
        const bool isNamed = relationship->m_Id == m_worksheet->GetDrawing();
        if (!(isNamed || IsDrawing(*relationship)) || !m_relationships->Target(*relationship)) continue;
        if (isNamed) return relationship;
        if (!first) first = relationship;
    }
    return first;
}

void CXlsxSheetData::LoadDrawing() {
    const CT_Relationship* relationship = FindDrawingRelationship();
    if (!relationship) return;
    CXmlsEntry& part = *m_relationships->Target(*relationship);
    m_drawing = std::make_unique<CXlsxDrawing>(m_book.Package(), part, m_book.IsStrict());
    m_drawingRelationshipId = relationship->m_Id;
}

bool CXlsxSheetData::CreateDrawingPart() {
    if (m_relationships->IsUnreadable()) return false;
    // Those that are there name parts that are missing, and one of them could name the new part.
    m_relationships->RemoveItems<CT_Relationship>([&](CT_Relationship& item) { return IsDrawing(item); });
    CXlsxZip& package = m_book.Package();
    const std::string name = package.NextPartName(kDrawingPartPrefix, ".xml");
    m_book.ContentTypes().AddOfficeOverride(name, ".drawing+xml");
    package.AddXmlEntry(name, DrawingTemplate(m_book.IsStrict()));
    m_relationships->Relate("drawing", name, m_book.IsStrict());
    LoadDrawing();
    return true;
}

bool CXlsxSheetData::SharesDrawing() const {
    const auto sharesIt = [&](const auto& other) {
        return other.get() != this && other->m_drawing && &other->m_drawing->Part() == &m_drawing->Part();
    };
    return std::ranges::any_of(m_book.Sheets(), sharesIt);
}

/// Some programs copy a sheet with the relationships of its part, so that two sheets show one drawing. The
/// part must not take the changes of one of them, which each made to a drawing of its own: such a sheet is
/// given a copy of the part, as a drawing of its own is written for each sheet. A drawing that stays as it
/// was read goes on being shared.
void CXlsxSheetData::SeparateDrawing() {
    if (!m_drawing || !m_drawing->IsModified() || !SharesDrawing()) return;
    CT_Relationship* relationship = m_relationships->FindById(m_drawingRelationshipId);
    if (!relationship) return;
    CXlsxZip& package = m_book.Package();
    const CXmlsEntry& shared = m_drawing->Part();
    // In the same folder, so that the targets of the relationships stay as they are.
    const auto freeName = [&] {
        const int number =
            package.GetNextPartNumber(CInternalFileName::GetNumberedName(shared.FullName(), 0));
        return CInternalFileName::GetNumberedName(shared.FullName(), number);
    };
    std::string name = freeName();
    // A package may have relationships left over from a part that is gone.
    while (package.FindPart(CInternalFileName(name).GetRelsName())) {
        package.ReserveName(name);
        name = freeName();
    }
    CT_Types& contentTypes = m_book.ContentTypes();
    if (const CT_Override* entry = contentTypes.FindOverride(shared.FullName())) {
        contentTypes.SetOverride(name, entry->m_ContentType);
    } else {
        contentTypes.RemoveOverride(name);
    }
    m_drawing->MoveTo(package.CopyEntry(name, m_drawing->Part()));
    relationship->SetAttribute("Target", m_relationships->Source().RelativeTarget(name));
}

int CXlsxSheetData::GetDrawCount() const {
    return m_drawing ? static_cast<int>(m_drawing->Values().size()) : 0;
}

const CXlsxDrawValue* CXlsxSheetData::GetDrawValue(int index) const {
    return index >= 0 && index < GetDrawCount() ? &m_drawing->Values()[index] : nullptr;
}

bool CXlsxSheetData::CreateDrawData(const CXlsxDrawValue& value) {
    const bool isPicture = value.kind == DrawKind::Picture;
    PictureFile file;
    if (isPicture ? !file.Load(value.imageOrGeometry) : value.kind != DrawKind::Shape) return false;
    if (!m_drawing && !CreateDrawingPart()) return false;
    const bool added =
        isPicture ? m_drawing->AddPicture(value, file, m_book.ContentTypes()) : m_drawing->AddShape(value);
    // A drawing is shown only when the worksheet names it.
    if (added) m_worksheet->SetDrawing(m_drawingRelationshipId);
    return added;
}

void CXlsxSheetData::ScanTextBoxes(const CXlsxVarName::Settings& settings) {
    if (!m_drawing || (settings.insertMode & CXlsxVarName::Settings::kTextBoxes)) return;
    for (CXlsxDrawValue& value : m_drawing->Values()) {
        std::string name = VariableIn(value.text, settings);
        if (name.empty()) continue;
        value.liveText->ChangeString("");
        value.text.paragraphs.front().runs.resize(1);
        m_variables.Add({std::make_shared<std::string>(std::move(name)), {}, -1, value.liveText});
    }
}

}  // namespace tabrix
