#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tabrix {

/// The editions whose templates differ, oldest first.
enum class Edition { Of2007, Of2010, Of2013, Strict };

/// A strict book is Strict whoever edited it last, so that its parts never mix the two sets of namespaces.
Edition EditionOf(int lastEdited, bool strict);

struct Placeholder {
    std::string_view name;
    std::string_view text;
};

/// Makes a document of XML that is laid out for reading. Each placeholder is replaced, in the order given;
/// "$ns[prefix]" becomes the prefix's customary namespace and "$ns[]" that of spreadsheets; the line
/// breaks and their indentation go; the declaration is put in front.
std::string ExpandTemplate(std::string_view xml, bool strict,
                           std::initializer_list<Placeholder> placeholders = {});

std::string ThemeOfEdition(Edition edition);

}  // namespace tabrix
