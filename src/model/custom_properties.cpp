/*
 * Changes a property's typed value by renaming its first child and keeping the prefix, so
 * "vt:lpwstr" given type "r8" becomes "vt:r8".
 */
#include "model/custom_properties.h"

namespace tabrix {

void CT_property::SetData(std::string_view value, std::string_view type) {
    CXlsxBase* holder = GetFirstChild();
    if (!holder || holder->Name().empty()) return;
    if (LocalName(holder->Name()) == type && holder->Text() == value) return;
    const std::string prefix = holder->Name().substr(0, holder->Name().find(':') + 1);
    holder->SetNameAndParent(this, prefix + std::string(type));
    holder->RemoveItems([](CXlsxBase&) { return true; });
    // SetText marks the ancestors modified; the renaming does not.
    holder->SetText(std::string(value));
}

}  // namespace tabrix
