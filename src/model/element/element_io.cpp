// Reading, copying and writing: the same three steps (attributes, children, text) for every class.
#include <algorithm>
#include <utility>

#include "foundation/package_entry.h"
#include "foundation/xml_tokenizer.h"
#include "foundation/xml_writer.h"
#include "model/element/element.h"
#include "platform/text.h"
#include "platform/xml_document.h"

namespace tabrix {

void CXlsxBase::TakeAttribute(const Schema& schema, std::string_view name, std::string_view value) {
    if (std::string* field = schema.FindAttribute(name)) *field = value;
    m_attributes.push_back({std::string(name), std::string(value)});
}

/// Called before each child element and after the last one. Mere indentation is dropped.
void CXlsxBase::KeepTextBetweenChildren() {
    if (m_text.empty()) return;
    std::string text = std::exchange(m_text, {});
    if (!Trim(text).empty()) TakeChild(Schema(*this), {}).m_text = std::move(text);
}

void CXlsxBase::FinishReading() {
    if (!m_children.empty()) KeepTextBetweenChildren();
    AfterRead();
}

void CXlsxBase::GetElementData(const CXlsxNode& node) {
    const Schema schema(*this);
    m_name = node.Name();
    for (const CXlsxAttribute attribute : CXlsxAttributeNodeMap(node)) {
        TakeAttribute(schema, attribute.Name(), attribute.Value());
    }
    for (const CXlsxNode child : CXlsxNodeList(node)) {
        if (child.IsElement()) {
            KeepTextBetweenChildren();
            TakeChild(schema, child.Name()).GetElementData(child);
        } else if (child.IsText()) {
            m_text += child.Text();
        }
    }
    FinishReading();
}

bool CXlsxBase::GetElementData(CXmlsEntry& part) {
    const XmlDocument* document = part.Document();
    if (!document) return false;
    GetElementData(document->Root());
    part.Release();
    return true;
}

bool CXlsxBase::ReadPart(CXmlsEntry& part) {
    CKesXml xml;
    if (!part.Feed(xml) || !xml.Start()) return false;
    ReadXml(xml);
    const bool wellFormed = xml.SkipToEnd();
    part.Release();
    return wellFormed;
}

void CXlsxBase::ReadXmlAttributes(const CKesXml& xml) {
    const Schema schema(*this);
    m_name = xml.Token().name;
    m_attributes.reserve(xml.Token().attributes.size());
    for (const auto& [name, value] : xml.Token().attributes) TakeAttribute(schema, name, value);
}

void CXlsxBase::AddXmlChild(CKesXml& xml) {
    KeepTextBetweenChildren();
    TakeChild(Schema(*this), xml.Token().name).ReadXml(xml);
}

void CXlsxBase::ReadXmlChildren(CKesXml& xml) {
    for (const int level = xml.Token().level + 1; xml.NextChild(level);) {
        if (xml.Token().IsTag()) {
            AddXmlChild(xml);
        } else {
            m_text += xml.Token().text;
        }
    }
}

void CXlsxBase::ReadXml(CKesXml& xml) {
    ReadXmlAttributes(xml);
    ReadXmlChildren(xml);
    FinishReading();
}

/// The attributes to write: those that were read, in their order, and then the fields that were set since.
template <class Visit>
void CXlsxBase::ForEachAttribute(const Schema& schema, const Visit& visit) const {
    for (const auto& [name, read] : m_attributes) {
        const std::string* field = schema.FindAttribute(name);
        if (!field || !field->empty() || read.empty()) visit(name, field ? *field : read);
    }
    for (const auto& [name, field] : schema.Attributes()) {
        if (!field->empty() &&
            std::ranges::find(m_attributes, name, &CXlsxAttrBind::name) == m_attributes.end()) {
            visit(name, *field);
        }
    }
}

void CXlsxBase::CopyFrom(CXlsxBase& source, const NamespaceScope& outside) {
    if (&source == this) return;
    source.BeforeWrite();
    RemoveAll();
    const Schema schema(*this);
    if (m_name.empty()) m_name = source.m_name;
    source.ForEachAttribute(Schema(source),
                            [&](auto name, auto& value) { TakeAttribute(schema, name, value); });
    m_text = source.m_text;
    for (const auto& child : source.m_children) {
        TakeChild(schema, child->m_name).CopyFrom(*child, NamespaceScope());
    }
    CarryNamespaces(outside);
    AfterRead();
}

void CXlsxBase::WriteAttributes(XmlWriter& out) {
    ForEachAttribute(Schema(*this), [&](std::string_view name, auto& value) { out.Attribute(name, value); });
}

void CXlsxBase::WriteChildren(XmlWriter& out) {
    for (const auto& child : m_children) {
        if (child->m_name.empty()) {
            out.Text(child->m_text);
        } else {
            child->WriteElement(out);
        }
    }
}

void CXlsxBase::WriteElement(XmlWriter& out) {
    BeforeWrite();
    const Schema schema(*this);
    const bool recount = schema.CountField() && m_modified;
    if (recount || schema.OmitsWhenEmpty()) {
        const auto items = std::ranges::count_if(m_children, [&](const auto& child) {
            const Schema::ChildField* known = schema.FindChild(child->m_name);
            return known && known->isList;
        });
        if (items == 0 && schema.OmitsWhenEmpty()) return;
        if (recount) *schema.CountField() = std::to_string(items);
    }
    out.StartElement(m_name);
    WriteAttributes(out);
    WriteChildren(out);
    out.Text(m_text);
    out.EndElement(m_name);
}

void CXlsxBase::SetElementData(CXmlsEntry& part) {
    if (!m_modified) return;
    XmlWriter out(part);
    WriteElement(out);
    out.Finish();
}

}  // namespace tabrix
