#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tabrix {

class CXlsxBase;

/// A namespace that element classes name by its customary prefix, as one number for both conformance
/// classes: that of the spreadsheet, which classes name without a prefix, or one of kPrefixedNamespaces.
using SpaceId = std::uint8_t;
/// A namespace that no class names.
inline constexpr SpaceId kOtherSpace = 0;
/// The element's names are matched as they stand, whatever their prefixes stand for.
inline constexpr SpaceId kMatchedByName = 0xFF;

/// kMatchedByName for an empty one: a name whose prefix nothing declares is matched as it stands, as in a
/// part that declares no namespace at all.
SpaceId SpaceOfUri(std::string_view uri);
/// The namespace that a class means by a name: one without a prefix stands for the spreadsheet's, a customary
/// prefix for its own. kMatchedByName for any other prefix: such a name is matched as it stands.
SpaceId SpaceOfClassName(std::string_view name);
/// Empty for the spreadsheet's namespace, and for one that no class names.
std::string_view CustomaryPrefix(SpaceId space);
/// What `prefix`, or the default namespace where it is empty, stands for at `element` by the declarations of
/// the element and its ancestors; empty where nothing is declared.
std::string_view NamespaceAt(const CXlsxBase* element, std::string_view prefix);
/// Whether an element inside `element`, outside extensions and alternate content, has a prefix that stands
/// for the spreadsheet's namespace there: the sign of a part whose own elements carry a prefix.
bool HasPrefixedSpreadsheetElement(const CXlsxBase& element);

/// The elements around a place in a part, from the outermost. Their declarations say what a prefix stands for
/// there, and their "mc:Ignorable" lists which namespaces a reader may ignore there.
class NamespaceScope {
public:
    NamespaceScope() = default;
    /// The ancestors of `element`.
    static NamespaceScope Around(const CXlsxBase& element);
    /// The same and `element`.
    static NamespaceScope Within(const CXlsxBase& element);

    /// Adds an element inside those that are in; null adds none.
    void Enter(const CXlsxBase* element);
    bool Empty() const { return m_levels.empty(); }
    /// Empty for a prefix that is not declared.
    std::string_view Resolve(std::string_view prefix) const { return ResolveAt(prefix, m_levels.size()); }
    bool IsIgnorable(std::string_view uri) const;
    /// A prefix that stands for `uri`; empty when none does.
    std::string_view PrefixOf(std::string_view uri) const;

private:
    /// As declared by the outermost `levels`.
    std::string_view ResolveAt(std::string_view prefix, std::size_t levels) const;

    std::vector<const CXlsxBase*> m_levels;
};

}  // namespace tabrix
