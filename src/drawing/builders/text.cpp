// The text of a new text box: one paragraph of one run.
#include "drawing/builders/builders.h"
#include "foundation/number_text.h"
#include "foundation/text_codec.h"
#include "model/simple_types.h"

namespace tabrix {
namespace {

// What DrawingML allows, in hundredths of a point.
constexpr int kSmallestFontSize = 100;
constexpr int kLargestFontSize = 400000;

void BuildBodyPr(CT_txBody& body, const CXlsxDrawTxBody& text) {
    auto& layout = body.AddChild<CT_bodyPr>("a:bodyPr");
    layout.m_vert = ST_TextVerticalType.GetName(text.verticalIndex);
    layout.m_wrap = "square";
    layout.m_rtlCol = "0";
    layout.m_anchor = text.anchorIndex > 0 ? ST_TextAnchoringType.GetName(text.anchorIndex) : "t";
}

void BuildLstStyle(CT_txBody& body) {
    body.AddChild("a:lstStyle");
}

void SetLanguageAndSize(CT_rPr& format, int size) {
    format.m_kumimoji = "1";
    format.m_lang = "en-US";
    format.m_altLang = "ja-JP";
    if (size >= kSmallestFontSize && size <= kLargestFontSize) format.m_sz = iToBstr(size);
}

void BuildFont(CT_rPr& format, std::string_view name, const CXlsxDrawTxBody_font& font) {
    if (font.typeface.empty()) return;
    auto& element = format.AddChild<CT_latin>(name);
    element.m_typeface = font.typeface;
    if (font.pitchFamily != -1) element.m_pitchFamily = iToBstr(font.pitchFamily);
    if (font.charset != -1) element.m_charset = iToBstr(font.charset);
}

void BuildRPr(DrawingRun& parent, const CXlsxDrawTxBody_r& run) {
    auto& format = parent.AddChild<CT_rPr>("a:rPr");
    SetLanguageAndSize(format, run.size);
    if (run.bold) format.m_b = "1";
    if (run.italic) format.m_i = "1";
    format.m_u = run.underline;
    if (!run.color.rgb.empty()) BuildShapeSolidFill(format, run.color);
    BuildFont(format, "a:latin", run.latin);
    BuildFont(format, "a:ea", run.eastAsian);
}

void BuildT(DrawingRun& parent, std::string_view text) {
    parent.AddChild("a:t").SetText(ConvertCtrlChars(text, CtrlChars::Encode));
}

void BuildRun(CT_p& paragraph, const CXlsxDrawTxBody_r& run) {
    auto& element = paragraph.AddChild<DrawingRun>("a:r");
    BuildRPr(element, run);
    BuildT(element, run.text);
}

void BuildPPr(CT_p& paragraph, std::string_view alignment) {
    paragraph.AddChild<CT_pPr>("a:pPr").m_algn = alignment;
}

void BuildEndParaRPr(CT_p& paragraph, int size) {
    SetLanguageAndSize(paragraph.AddChild<CT_rPr>("a:endParaRPr"), size);
}

void BuildParagraph(CT_txBody& body, const CXlsxDrawTxBody_r& run) {
    auto& paragraph = body.AddChild<CT_p>("a:p");
    if (!run.alignment.empty()) BuildPPr(paragraph, run.alignment);
    BuildRun(paragraph, run);
    BuildEndParaRPr(paragraph, run.size);
}

}  // namespace

void BuildTxBody(CT_sp& shape, const CXlsxDrawTxBody& text) {
    auto& body = shape.AddChild<CT_txBody>("xdr:txBody");
    BuildBodyPr(body, text);
    BuildLstStyle(body);
    BuildParagraph(body, text.defaultRun);
}

}  // namespace tabrix
