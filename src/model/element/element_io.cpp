// Reading, copying and writing: the same three steps (attributes, children, text) for every class.
#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/package_entry.h"
#include "foundation/xml_tokenizer.h"
#include "foundation/xml_writer.h"
#include "model/element/element.h"
#include "platform/text.h"
#include "platform/xml_document.h"

namespace tabrix {

namespace {

/// The value of the declaration of the prefix of `name` among `attributes`, which are pairs or records.
template <class Attributes, class NameOf, class ValueOf>
std::optional<std::string_view> OwnDeclaration(std::string_view name, const Attributes& attributes,
                                               const NameOf& nameOf, const ValueOf& valueOf) {
    const std::string_view prefix = PrefixOfName(name);
    for (const auto& attribute : attributes) {
        const std::string_view attributeName = nameOf(attribute);
        // For "x:row" this looks for "xmlns:x", and for "row" for plain "xmlns"; 6 is the length
        // of "xmlns:".
        const bool declares = prefix.empty()
                                  ? attributeName == "xmlns"
                                  : attributeName.starts_with("xmlns:") && attributeName.substr(6) == prefix;
        if (declares) return valueOf(attribute);
    }
    // No declaration is not the same as an empty one: xmlns="" gives an empty value, which keeps
    // SpaceOfChild from asking the ancestors.
    return std::nullopt;
}

}  // namespace

void CXlsxBase::TakeAttribute(const Schema& schema, std::string_view name, std::string_view value,
                              bool bind) {
    if (std::string* field = bind ? schema.FindAttribute(name) : nullptr) *field = value;
    // A record is made even when a field took the value, because the records hold the order and
    // the spelling for writing.
    m_attributes.push_back({std::string(name), std::string(value)});
}

std::string_view CXlsxBase::ClassNameOfAttribute(std::string_view name, std::string& buffer) const {
    if (!m_byNamespace) return name;
    const std::string_view prefix = PrefixOfName(name);
    // An attribute without a prefix belongs to no namespace, and "xmlns" and "xml" have fixed
    // meanings, so these names need no translation.
    if (prefix.empty() || prefix == "xmlns" || prefix == "xml") return name;
    const SpaceId space = SpaceOfUri(NamespaceAt(this, prefix));
    if (space == kMatchedByName) return name;
    const std::string_view customary = CustomaryPrefix(space);
    if (customary.empty()) return {};  // an attribute of a namespace that no class names
    // If the file binds "rel" to a namespace whose customary prefix is "r", "rel:id" becomes
    // "r:id". The result then points into the buffer and holds only until the buffer is used
    // again.
    buffer.assign(customary).append(":").append(LocalName(name));
    return buffer;
}

void CXlsxBase::BindAttributes(const Schema& schema) {
    // In a copy, TakeAttribute may already have filled fields by the names as they stand; those
    // values must not outlast the matching by namespace.
    for (const Schema::AttributeField& known : schema.Attributes()) known.field->clear();
    std::string buffer;
    for (const CXlsxAttrBind& record : m_attributes) {
        const std::string_view name = ClassNameOfAttribute(record.name, buffer);
        if (std::string* field = name.empty() ? nullptr : schema.FindAttribute(name)) *field = record.value;
    }
}

/// The root's own namespace, and the fields of its attributes, once its attributes have been read.
void CXlsxBase::FinishAttributes(const Schema& schema) {
    if (!m_byNamespace) return;
    // Children were given their namespace by CreateChild. The root has to wait for its attributes,
    // since its own declaration is among them.
    if (!m_parent) m_space = SpaceOfUri(NamespaceAt(this, PrefixOfName(m_name)));
    BindAttributes(schema);
}

/// Called before each child element and after the last one. Mere indentation is dropped.
void CXlsxBase::KeepTextBetweenChildren() {
    if (m_text.empty()) return;
    // The text is taken out so that the next run starts empty. It is trimmed only for the test,
    // and what is kept retains its spaces.
    std::string text = std::exchange(m_text, {});
    if (!Trim(text).empty()) TakeChild(Schema(*this), {}).m_text = std::move(text);
}

void CXlsxBase::FinishReading() {
    // Without children the text stays the element's own, even if it is only a space. With
    // children, the text behind the last one becomes a nameless child, so "a<b/>c" gives three
    // children.
    if (!m_children.empty()) KeepTextBetweenChildren();
    AfterRead();
}

void CXlsxBase::GetElementData(const CXlsxNode& node) {
    const Schema schema(*this);
    m_name = node.Name();
    for (const CXlsxAttribute attribute : CXlsxAttributeNodeMap(node)) {
        // When matching by namespace the fields wait for FinishAttributes, because a prefix may be
        // declared behind the attribute that uses it.
        TakeAttribute(schema, attribute.Name(), attribute.Value(), !m_byNamespace);
    }
    FinishAttributes(schema);
    for (const CXlsxNode child : CXlsxNodeList(node)) {
        if (child.IsElement()) {
            KeepTextBetweenChildren();
            const std::string_view name = child.Name();
            const SpaceId space =
                m_byNamespace ? SpaceOfChild(name, OwnDeclaration(
                                                       name, CXlsxAttributeNodeMap(child),
                                                       [](const CXlsxAttribute& a) { return a.Name(); },
                                                       [](const CXlsxAttribute& a) { return a.Value(); }))
                              : kMatchedByName;
            // The child is linked to its parent before it is read, so that prefixes can be looked
            // up through the ancestors. Its AfterRead runs before that of its parent.
            TakeChild(schema, name, space).GetElementData(child);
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
    // Names, values and texts have been copied into the elements by now, so the tree is no longer
    // needed.
    part.Release();
    return true;
}

bool CXlsxBase::ReadPart(CXmlsEntry& part) {
    CKesXml xml;
    if (!part.Feed(xml) || !xml.Start()) return false;
    ReadXml(xml);
    // Reading the root stops at its end, and only the rest of the part shows whether the whole is
    // well-formed. A false result can therefore leave an element that is already filled.
    const bool wellFormed = xml.SkipToEnd();
    part.Release();
    return wellFormed;
}

void CXlsxBase::ReadXmlAttributes(const CKesXml& xml) {
    const Schema schema(*this);
    m_name = xml.Token().name;
    m_attributes.reserve(xml.Token().attributes.size());
    for (const auto& [name, value] : xml.Token().attributes)
        TakeAttribute(schema, name, value, !m_byNamespace);
    FinishAttributes(schema);
}

void CXlsxBase::AddXmlChild(CKesXml& xml) {
    KeepTextBetweenChildren();
    const CXmlToken& token = xml.Token();
    SpaceId space = kMatchedByName;
    if (m_byNamespace) {
        space =
            SpaceOfChild(token.name, OwnDeclaration(
                                         token.name, token.attributes, [](const auto& a) { return a.name; },
                                         [](const auto& a) { return a.value; }));
    }
    // The child takes its name and attributes from the token that is current now, so the tokenizer
    // must not move on before this call.
    TakeChild(Schema(*this), token.name, space).ReadXml(xml);
}

void CXlsxBase::ReadXmlChildren(CKesXml& xml) {
    // The level is taken once, before the token changes. Deeper levels are consumed by the
    // children's own ReadXml.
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
    std::string buffer;
    for (const auto& [name, read] : m_attributes) {
        const std::string_view className = ClassNameOfAttribute(name, buffer);
        const std::string* field = className.empty() ? nullptr : schema.FindAttribute(className);
        // With "5" as read, a field of "7" writes "7" and an emptied field drops the attribute.
        // One that was read empty and is still empty is written again.
        if (!field || !field->empty() || read.empty()) visit(name, field ? *field : read);
    }
    for (const Schema::AttributeField& attribute : schema.Attributes()) {
        // Adds the fields that have no record. Comparing by class name keeps an attribute read as
        // "rel:id" from being written a second time as "r:id".
        if (!attribute.field->empty() && std::ranges::none_of(m_attributes, [&](const CXlsxAttrBind& record) {
                return ClassNameOfAttribute(record.name, buffer) == attribute.name;
            })) {
            visit(attribute.name, *attribute.field);
        }
    }
}

void CXlsxBase::CopyFrom(CXlsxBase& source, const NamespaceScope& outside) {
    // RemoveAll below would empty the source if it were this same element.
    if (&source == this) return;
    source.BeforeWrite();
    RemoveAll();
    const Schema schema(*this);
    // An element that has a name already keeps it, so a copy can stand under another name than its
    // source.
    if (m_name.empty()) m_name = source.m_name;
    source.ForEachAttribute(Schema(source),
                            [&](auto name, auto& value) { TakeAttribute(schema, name, value); });
    m_text = source.m_text;
    for (const auto& child : source.m_children) {
        SpaceId space = kMatchedByName;
        if (m_byNamespace && !child->m_name.empty()) {
            // A source that matches by name has stored no namespace, so it is looked up where the
            // child stands in the source.
            space = child->m_byNamespace ? child->m_space
                                         : SpaceOfUri(NamespaceAt(child.get(), PrefixOfName(child->m_name)));
        }
        // Children get an empty scope: their own declarations are copied with their attributes,
        // and those from outside the source are left to the outermost call.
        TakeChild(schema, child->m_name, space).CopyFrom(*child, NamespaceScope());
    }
    CarryNamespaces(outside);
    // Bound only now, since the declarations just carried over may be needed to resolve the
    // prefixes.
    if (m_byNamespace) BindAttributes(schema);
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
    // Comes first, because the item count and the attributes below are taken from what it brings
    // up to date.
    BeforeWrite();
    const Schema schema(*this);
    // An unmodified element keeps the count that was read.
    const bool recount = schema.CountField() && m_modified;
    if (recount || schema.OmitsWhenEmpty()) {
        const auto items = std::ranges::count_if(m_children, [&](const auto& child) {
            const Schema::ChildField* known = schema.FindChild(child->m_name);
            return known && known->isList;
        });
        // Only children held in list fields count, so an element left with none of them is omitted
        // even if it has other children.
        if (items == 0 && schema.OmitsWhenEmpty()) return;
        // Must be set before WriteAttributes, which writes the field.
        if (recount) *schema.CountField() = std::to_string(items);
    }
    out.StartElement(m_name);
    WriteAttributes(out);
    WriteChildren(out);
    // After reading, an element with children has its text in nameless children and this is empty,
    // so no text is written twice.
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
