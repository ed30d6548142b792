// What the prefixes of an element mean where it stands, and the copy of that meaning that a copy takes along.
#include "model/element/namespace_scope.h"

#include <algorithm>

#include "model/element/element.h"
#include "platform/xml_namespaces.h"

namespace tabrix {
namespace {

// The colon belongs to the constant, so "xmlns:r" declares "r" while a plain "xmlns", the default
// namespace, is not taken for a declared prefix.
constexpr std::string_view kDeclaration = "xmlns:";
/// The markup-compatibility attributes whose values name prefixes, alone or in qualified names.
constexpr std::string_view kListsOfPrefixes[] = {"Ignorable", "MustUnderstand", "ProcessContent",
                                                 "PreserveElements", "PreserveAttributes"};

// Empty means that the name declares no prefix. Callers have to test for that before they compare,
// since every ordinary attribute gives empty as well.
std::string_view DeclaredPrefix(std::string_view name) {
    return name.starts_with(kDeclaration) ? name.substr(kDeclaration.size()) : std::string_view();
}

/// Calls `use(prefix)` for each prefix that the words of a list name.
template <class Use>
void ForEachListedPrefix(std::string_view list, const Use& use) {
    for (std::string_view rest = list; !rest.empty();) {
        // At the last word no space is found, so `space` becomes the length of the rest, and the
        // second min keeps remove_prefix from running past the end. Two spaces in a row give an
        // empty word, which the test on the prefix drops.
        const std::size_t space = std::min(rest.find(' '), rest.size());
        const std::string_view word = rest.substr(0, space);
        rest.remove_prefix(std::min(space + 1, rest.size()));
        // A bare word is itself a prefix; a qualified one such as "x14:row" names "x14".
        const std::string_view prefix = word.find(':') == std::string_view::npos ? word : PrefixOfName(word);
        if (!prefix.empty()) use(prefix);
    }
}

/// Calls `use(prefix)` for each prefix that an attribute of `element` names, in its name or in its value.
template <class Use>
void ForEachPrefixOfAttribute(std::string_view element, std::string_view name, std::string_view value,
                              const Use& use) {
    // Declarations are not uses. Counting them would make a subtree seem to need prefixes that it
    // merely declares.
    if (name.starts_with("xmlns") || name.starts_with("xml:")) return;
    const std::string_view prefix = PrefixOfName(name);
    if (!prefix.empty()) use(prefix);
    // The prefix of a listing attribute is not resolved here; its local name is enough, provided
    // it has some prefix. "Requires" is the exception: it has no prefix and counts only on a
    // "Choice" element.
    const bool lists = (!prefix.empty() && std::ranges::count(kListsOfPrefixes, LocalName(name)) > 0) ||
                       (name == "Requires" && LocalName(element) == "Choice");
    if (lists) ForEachListedPrefix(value, use);
}

/// What a subtree's names stand for.
struct Uses {
    /// Prefixes that the subtree doesn't declare where it uses them, in the order of their first use.
    std::vector<std::string_view> outside;
    /// The namespaces that its names stand for, with a prefix of each.
    std::vector<std::pair<std::string_view, std::string_view>> spaces;
};

// Walks a subtree depth first and resolves each prefix as XML scoping does, first by the
// declarations met inside the subtree, then by `outside`. The results are views of text that the
// elements own, so they hold only until those attributes change.
class UseCollector {
public:
    UseCollector(const NamespaceScope& outside, Uses& uses) : m_outside(outside), m_uses(uses) {}

    void Walk(const CXlsxBase& element) {
        const std::size_t depth = m_inner.size();
        // Declarations are gathered before any name is looked at, because they apply to the
        // element's own name and to attributes that stand before them.
        for (const CXlsxAttrBind& record : element.AttributeRecords()) {
            if (const std::string_view prefix = DeclaredPrefix(record.name); !prefix.empty()) {
                m_inner.emplace_back(prefix, record.value);
            }
        }
        if (const std::string_view prefix = PrefixOfName(element.Name()); !prefix.empty()) Use(prefix);
        for (const CXlsxAttrBind& record : element.AttributeRecords()) {
            ForEachPrefixOfAttribute(element.Name(), record.name, record.value,
                                     [&](std::string_view prefix) { Use(prefix); });
        }
        for (const auto& child : element.GetChildren()) {
            if (!child->Name().empty()) Walk(*child);
        }
        // Drops what this element declared, so that its siblings don't resolve their prefixes by
        // it.
        m_inner.resize(depth);
    }

private:
    void Use(std::string_view prefix) {
        if (prefix == "xml" || prefix == "xmlns") return;
        // Searched from the back, so the innermost declaration wins: with x bound to A and then to
        // B further in, x means B.
        const auto inner = std::find_if(m_inner.rbegin(), m_inner.rend(),
                                        [&](const auto& declaration) { return declaration.first == prefix; });
        std::string_view uri;
        if (inner != m_inner.rend()) {
            uri = inner->second;
        } else {
            uri = m_outside.Resolve(prefix);
            // A prefix that is declared nowhere has an empty uri and enters neither list; its name
            // is left as it stands.
            if (!uri.empty() && std::ranges::count(m_uses.outside, prefix) == 0)
                m_uses.outside.push_back(prefix);
        }
        const auto same = [&](const auto& space) { return space.second == uri; };
        // One entry for each namespace, not for each prefix: where two prefixes stand for the same
        // uri, the first one used represents it.
        if (!uri.empty() && std::ranges::none_of(m_uses.spaces, same))
            m_uses.spaces.emplace_back(prefix, uri);
    }

    const NamespaceScope& m_outside;
    Uses& m_uses;
    std::vector<std::pair<std::string_view, std::string_view>> m_inner;
};

}  // namespace

// The number is 1 for the spreadsheet and the index plus 2 for an entry of kPrefixedNamespaces, so
// its first entry is 2. SpaceOfClassName and CustomaryPrefix count in the same way; the three must
// change together, because matching compares numbers from one with numbers from another.
SpaceId SpaceOfUri(std::string_view uri) {
    if (uri.empty()) return kMatchedByName;
    if (uri == SpreadsheetNamespace(false) || uri == SpreadsheetNamespace(true)) return 1;
    for (std::size_t i = 0; i < kPrefixedNamespaces.size(); ++i) {
        const XmlNamespace& space = kPrefixedNamespaces[i];
        if (uri == space.transitional || uri == space.strict) return static_cast<SpaceId>(i + 2);
    }
    return kOtherSpace;
}

SpaceId SpaceOfClassName(std::string_view name) {
    const std::string_view prefix = PrefixOfName(name);
    if (prefix.empty()) return 1;
    for (std::size_t i = 0; i < kPrefixedNamespaces.size(); ++i) {
        if (kPrefixedNamespaces[i].prefix == prefix) return static_cast<SpaceId>(i + 2);
    }
    return kMatchedByName;
}

std::string_view CustomaryPrefix(SpaceId space) {
    return space >= 2 && space - 2u < kPrefixedNamespaces.size() ? kPrefixedNamespaces[space - 2].prefix
                                                                 : std::string_view();
}

std::string_view NamespaceAt(const CXlsxBase* element, std::string_view prefix) {
    if (prefix == "xml") return "http://www.w3.org/XML/1998/namespace";
    // Goes outwards from the element, so the nearest declaration wins. An empty value is returned
    // too: xmlns="" ends the search and hides a default namespace declared further out.
    for (; element; element = element->Parent()) {
        for (const CXlsxAttrBind& record : element->AttributeRecords()) {
            if (prefix.empty() ? record.name == "xmlns" : DeclaredPrefix(record.name) == prefix) {
                return record.value;
            }
        }
    }
    return {};
}

bool HasPrefixedSpreadsheetElement(const CXlsxBase& element) {
    return std::ranges::any_of(element.GetChildren(), [](const auto& child) {
        const std::string_view local = LocalName(child->Name());
        if (child->Name().empty() || local == "extLst" || local == "AlternateContent") return false;
        const std::string_view prefix = PrefixOfName(child->Name());
        // Resolved from the child itself, because it may declare its own prefix. An undeclared
        // prefix gives kMatchedByName, which differs from the spreadsheet's number and so doesn't
        // count.
        if (!prefix.empty() && SpaceOfUri(NamespaceAt(child.get(), prefix)) == SpaceOfClassName(""))
            return true;
        return HasPrefixedSpreadsheetElement(*child);
    });
}

NamespaceScope NamespaceScope::Around(const CXlsxBase& element) {
    NamespaceScope scope;
    for (const CXlsxBase* above = element.Parent(); above; above = above->Parent()) {
        scope.m_levels.push_back(above);
    }
    // The climb collects the nearest ancestor first, while the searches below take the last level
    // as the innermost. The scope keeps plain pointers, so these elements must outlive it.
    std::ranges::reverse(scope.m_levels);
    return scope;
}

NamespaceScope NamespaceScope::Within(const CXlsxBase& element) {
    NamespaceScope scope = Around(element);
    scope.Enter(&element);
    return scope;
}

void NamespaceScope::Enter(const CXlsxBase* element) {
    if (element) m_levels.push_back(element);
}

// With `levels` at 2 this reads m_levels[1], then m_levels[0], so inner declarations hide outer
// ones. An empty prefix finds nothing: unlike NamespaceAt, the scope doesn't answer for the
// default namespace.
std::string_view NamespaceScope::ResolveAt(std::string_view prefix, std::size_t levels) const {
    for (std::size_t level = levels; level-- > 0;) {
        for (const CXlsxAttrBind& record : m_levels[level]->AttributeRecords()) {
            if (DeclaredPrefix(record.name) == prefix && !prefix.empty()) return record.value;
        }
    }
    return {};
}

// Each list is read by the declarations in force at its own level. If an outer element lists x,
// bound to A, and an inner one binds x to B, that list still makes A ignorable and not B. `uri`
// must not be empty, or a listed prefix without a declaration would match it.
bool NamespaceScope::IsIgnorable(std::string_view uri) const {
    for (std::size_t level = 0; level < m_levels.size(); ++level) {
        for (const CXlsxAttrBind& record : m_levels[level]->AttributeRecords()) {
            const std::string_view prefix = PrefixOfName(record.name);
            if (prefix.empty() || LocalName(record.name) != "Ignorable" ||
                ResolveAt(prefix, level + 1) != kMarkupCompatibility) {
                continue;
            }
            bool found = false;
            ForEachListedPrefix(record.value, [&](std::string_view listed) {
                found = found || ResolveAt(listed, level + 1) == uri;
            });
            if (found) return true;
        }
    }
    return false;
}

std::string_view NamespaceScope::PrefixOf(std::string_view uri) const {
    for (std::size_t level = m_levels.size(); level-- > 0;) {
        for (const CXlsxAttrBind& record : m_levels[level]->AttributeRecords()) {
            const std::string_view prefix = DeclaredPrefix(record.name);
            // The second lookup rejects a prefix that an inner element has bound to something
            // else: it no longer stands for `uri` at this place.
            if (!prefix.empty() && record.value == uri && Resolve(prefix) == uri) return prefix;
        }
    }
    return {};
}

// Works in two stages: it plans the declarations in `carried` while the attributes still stand,
// then puts them in.
void CXlsxBase::CarryNamespaces(const NamespaceScope& outside) {
    if (outside.Empty()) return;
    Uses uses;
    UseCollector(outside, uses).Walk(*this);
    if (uses.spaces.empty()) return;

    std::vector<CXlsxAttrBind> carried;
    const auto ownBinding = [&](std::string_view prefix) -> std::string_view {
        // Planned declarations count as present, so no prefix is declared twice on the element,
        // which XML forbids.
        for (const auto* records : {&carried, &m_attributes}) {
            for (const CXlsxAttrBind& record : *records) {
                if (DeclaredPrefix(record.name) == prefix) return record.value;
            }
        }
        return {};
    };
    const auto carry = [&](std::string_view prefix, std::string_view uri) {
        carried.push_back({std::string(kDeclaration).append(prefix), std::string(uri)});
    };
    // None of these is declared on this element already: its own declarations are in force
    // throughout the walk, so such a prefix would not have counted as outside.
    for (const std::string_view prefix : uses.outside) carry(prefix, outside.Resolve(prefix));

    // What a reader could ignore there, it can ignore here. A prefix that the element lists already, as a
    // copy of a copy does, is not listed again.
    const auto ownList = std::ranges::find_if(m_attributes, [&](const CXlsxAttrBind& record) {
        const std::string_view prefix = PrefixOfName(record.name);
        return !prefix.empty() && LocalName(record.name) == "Ignorable" &&
               (ownBinding(prefix).empty() ? outside.Resolve(prefix) : ownBinding(prefix)) ==
                   kMarkupCompatibility;
    });
    const auto listed = [&](std::string_view prefix) {
        bool found = false;
        if (ownList != m_attributes.end()) {
            ForEachListedPrefix(ownList->value,
                                [&](std::string_view word) { found = found || word == prefix; });
        }
        return found;
    };
    std::string ignorable;
    for (const auto& [prefix, uri] : uses.spaces) {
        if (!outside.IsIgnorable(uri)) continue;
        // A prefix may be declared only on a child, say a for A. Then a is declared here as well,
        // so that the list on this element can name it. If this element binds a to B, the
        // namespace is left out, because a in the list would mean B.
        const std::string_view bound = ownBinding(prefix);
        if (bound.empty()) carry(prefix, uri);
        if ((bound.empty() || bound == uri) && !listed(prefix)) {
            ignorable.append(ignorable.empty() ? "" : " ").append(prefix);
        }
    }
    if (!ignorable.empty() && ownList != m_attributes.end()) {
        // Joins the existing list, since an element can't have the same attribute twice. The words
        // come from a separate string because the collected prefixes may be views into this very
        // value.
        ownList->value.append(" ").append(ignorable);
        ignorable.clear();
    }
    std::string_view compatibility;
    if (!ignorable.empty()) {
        compatibility = outside.PrefixOf(kMarkupCompatibility);
        if (compatibility.empty()) compatibility = "mc";
        if (ownBinding(compatibility).empty()) carry(compatibility, kMarkupCompatibility);
    }
    // Comes after the last use of `ownList`, which the insertion invalidates, as it does views
    // into the element's own records.
    m_attributes.insert(m_attributes.begin(), std::make_move_iterator(carried.begin()),
                        std::make_move_iterator(carried.end()));
    if (!ignorable.empty()) {
        m_attributes.push_back({std::string(compatibility).append(":Ignorable"), std::move(ignorable)});
    }
}

}  // namespace tabrix
