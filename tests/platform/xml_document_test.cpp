/*
 * Parses small documents and checks what is written back, the order in which nodes are visited,
 * the namespaces of new elements and changes to the children of the root. The handles for elements
 * and lists act on the document that they came from, so a change made through one of them shows in
 * the next Serialize.
 */
#include "platform/xml_document.h"

#include <gtest/gtest.h>

#include "platform/xml_escape.h"
#include "platform/xml_namespaces.h"

namespace tabrix {
namespace {

std::string Body(const XmlDocument& document) {
    const std::string text = document.Serialize();
    EXPECT_TRUE(text.starts_with(kXmlDeclaration));
    // The search starts at 1 to pass over the declaration's own "<" and stops at the first one
    // after it.
    return text.substr(text.find('<', 1));
}

TEST(XmlDocument, WritesBackAllThatAParserSees) {
    // Line breaks and tabs in attributes, and a carriage return in text, have to go out as numbers
    // again, since a parser would turn the bare characters into spaces or a line feed.
    const std::string xml =
        "<!--first--><a z=\"1&#10;2&#9;&quot;\" b=\"\">\n <t> </t><?pi data?>x&#13;&lt;あ<e/></a>";
    // The declared UTF-16 is untrue of these bytes, which are parsed as UTF-8 all the same.
    EXPECT_EQ(Body(*XmlDocument::Parse("<?xml version='1.0' encoding='UTF-16'?>" + xml)), xml);
    EXPECT_EQ(Body(*XmlDocument::Parse("<a b='\"'><![CDATA[<&]]></a>")), "<a b=\"&quot;\">&lt;&amp;</a>");
    EXPECT_EQ(XmlDocument::Parse("<a><b></a>"), nullptr);
}

TEST(XmlDocument, IsReadInDocumentOrder) {
    const auto document =
        XmlDocument::Parse("<p:a xmlns='d' xmlns:p='n' k='v'>x<b><c/></b><![CDATA[y]]><d/></p:a>");
    EXPECT_EQ(document->RootNamespace(), "n");
    // Text on both sides of a child is joined, and CDATA counts as text.
    EXPECT_EQ(document->Root().Text(), "xy");
    EXPECT_EQ(document->Root().Attribute("k"), "v");

    std::string values;
    // Declarations of namespaces count as attributes here, in the order of the source.
    for (const CXlsxAttribute attribute : CXlsxAttributeNodeMap(document->Root())) {
        values += attribute.Value();
    }
    EXPECT_EQ(values, "dnv");

    // Notes the parent's name, the depth and the element's own name. The root has a parent without
    // a name and depth 0, hence "0p:a"; c comes before d because children are visited before the
    // next sibling.
    struct Lister : CDirectElementChange {
        std::string seen;
        bool ChangeElement(CXlsxNode node, CXlsxNode parent, int depth, std::string_view name) override {
            // Text is visited too and is skipped here.
            if (node.IsElement()) {
                seen.append(parent.Name()).append(std::to_string(depth)).append(name) += ' ';
            }
            return true;
        }
    } lister;
    EXPECT_TRUE(WalkDomTree(lister, document->Root()));
    EXPECT_EQ(lister.seen, "0p:a p:a1b b2c p:a1d ");
}

TEST(XmlDocument, ANewElementIsInTheNamespaceOfItsPrefix) {
    const auto document = XmlDocument::Parse("<root xmlns='own' xmlns:x14='declared' xmlns:c='mine'/>");
    // A prefix that the document declares takes that namespace. Without a declaration a known
    // prefix such as "a" takes its usual one, and an unknown one falls back to the default
    // namespace.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain", "own"},
        {"x14:id", "declared"},
        {"c:f", "mine"},
        {"unknown:x", "own"},
        {"a:solidFill", "http://purl.oclc.org/ooxml/drawingml/main"},
        {"xdr:pic", NamespaceOfPrefix("xdr", true)}};
    for (const auto& [name, space] : cases) {
        EXPECT_EQ(CXlsxElement::Create(name, document->Root(), true).Namespace(), space) << name;
    }
}

TEST(XmlDocument, ChildrenAreInsertedReplacedAndRemoved) {
    const auto document = XmlDocument::Parse("<w><sheets/><old/><old/></w>");
    const auto create = [&](std::string_view name) {
        return CXlsxElement::Create(name, document->Root(), false);
    };
    CXlsxNodeList children(document->Root());

    CXlsxElement names = create("names");
    names.SetAttribute("k", "1");
    names.SetAttribute("k", "2");
    names.AppendText("gone");
    // SetText drops all earlier text, AppendText adds to it.
    names.SetText("a");
    names.AppendText("&");
    EXPECT_TRUE(children.InsertAfterSheets(names));
    // Of the two elements named "old" only the first is replaced.
    EXPECT_TRUE(children.ReplaceChild("old", create("new")));
    // A failed replacement leaves the new node where it was, so "names" stays in its place.
    EXPECT_FALSE(children.ReplaceChild("absent", names));
    EXPECT_EQ(Body(*document), R"(<w><sheets/><names k="2">a&amp;</names><new/><old/></w>)");

    EXPECT_TRUE(children.RemoveChild("sheets"));
    EXPECT_FALSE(children.RemoveChild("sheets"));
    // The element is in the document already, so it is moved, not copied. With "sheets" gone it
    // goes to the end.
    EXPECT_TRUE(children.InsertAfterSheets(names));
    EXPECT_EQ(Body(*document), R"(<w><new/><old/><names k="2">a&amp;</names></w>)");
    // Without a name all children go.
    children.RemoveChild();
    EXPECT_EQ(Body(*document), "<w/>");
}

}  // namespace
}  // namespace tabrix
