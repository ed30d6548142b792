/*
 * Builds the table of an element's attributes and children and answers lookups in it by name. The
 * constructor passes the schema to the element's Describe, whose chained calls fill fixed arrays;
 * the finders scan these in the order of the calls, so the first match wins. The table points into
 * the element and must not outlive it.
 */
#include "model/element/schema.h"

#include <algorithm>

#include "model/element/element.h"
#include "platform/error.h"

namespace tabrix {
namespace {

/// Compares without measuring `text` first: most candidates differ in their first character.
bool Equals(const char* text, std::string_view name) {
    for (const char c : name) {
        if (*text == '\0' || *text++ != c) return false;
    }
    // The whole text must be used up, or "rows" would pass for "row".
    return *text == '\0';
}

/// A class's name against a child's, by namespace where the child has one.
bool MatchesQualified(std::string_view pattern, std::string_view name, SpaceId space) {
    if (space == kMatchedByName) return pattern == name;
    const SpaceId meant = SpaceOfClassName(pattern);
    // A pattern with an uncustomary prefix has no namespace to compare, so its full name has to
    // agree.
    if (meant == kMatchedByName) return pattern == name;
    return meant == space && LocalName(pattern) == LocalName(name);
}

bool Matches(const char* pattern, std::string_view name, SpaceId space) {
    if (pattern[0] != '*')
        return space == kMatchedByName ? Equals(pattern, name) : MatchesQualified(pattern, name, space);
    // The test for a lone "*" comes first, as `pattern + 2` would lie beyond its end. "*:row" fits
    // both "row" and "x:row".
    return pattern[1] == '\0' || Equals(pattern + 2, LocalName(name));
}

bool MatchesInOrder(std::string_view pattern, std::string_view name, SpaceId space) {
    return pattern.starts_with("*:") ? pattern.substr(2) == LocalName(name)
                                     : MatchesQualified(pattern, name, space);
}

}  // namespace

Schema::Schema(CXlsxBase& element) {
    element.Describe(*this);
}

Schema& Schema::Attribute(const char* name, std::string& field) {
    if (m_attributeCount == kCapacity) Fail("an element class has too many attributes");
    m_attributes[m_attributeCount++] = {name, &field};
    return *this;
}

Schema& Schema::Add(const ChildField& child) {
    if (m_childCount == kCapacity) Fail("an element class has too many children");
    m_children[m_childCount++] = child;
    return *this;
}

Schema& Schema::Order(std::span<const std::string_view> names) {
    // Keeps a view, not a copy, so the names must live as long as the schema is used.
    m_order = names;
    return *this;
}

Schema& Schema::Count(std::string& field) {
    m_count = &field;
    return Attribute("count", field);
}

Schema& Schema::OmitWhenEmpty() {
    m_omitWhenEmpty = true;
    return *this;
}

std::string* Schema::FindAttribute(std::string_view name) const {
    for (const AttributeField& attribute : Attributes()) {
        if (Equals(attribute.name, name)) return attribute.field;
    }
    return nullptr;
}

const Schema::ChildField* Schema::FindChild(std::string_view name, SpaceId space) const {
    for (const ChildField& child : Children()) {
        if (Matches(child.name, name, space)) return &child;
    }
    return nullptr;
}

int Schema::Rank(std::string_view name, SpaceId space) const {
    const auto found =
        std::ranges::find_if(m_order, [&](auto entry) { return MatchesInOrder(entry, name, space); });
    return found == m_order.end() ? -1 : static_cast<int>(found - m_order.begin());
}

}  // namespace tabrix
