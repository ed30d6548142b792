/*
 * Gives threaded comments new ids in two passes that share one map from old to new. The first
 * collects and replaces the ids in the threads, the second carries them over to the notes, so that
 * a note and its thread still match.
 */
#include "engine/lifecycle/comment_ids.h"

#include <unordered_map>

#include "foundation/number_text.h"
#include "platform/crypto.h"

namespace tabrix {
namespace {

/// The author of the note that stands in for a thread is this and the thread's id.
constexpr std::string_view kThreadAuthor = "tc=";

using Ids = std::unordered_map<std::string, std::string>;

std::string NewGuid() {
    std::string digits;
    for (const unsigned char byte : RandomBytes(16)) digits += FormatBstr("%02X", byte);
    // Going from the back keeps the smaller offsets valid: 32 digits become groups of 8, 4, 4, 4
    // and 12.
    for (const std::size_t dash : {20, 16, 12, 8}) digits.insert(dash, 1, '-');
    return '{' + digits + '}';
}

// An id that is not in the map stays. The descent covers the whole tree below the element.
void ReplaceIds(CXlsxBase& element, const Ids& ids) {
    for (const std::string_view attribute : {"id", "parentId", "xr:uid"}) {
        const auto found = ids.find(std::string(element.GetAttribute(attribute)));
        if (found != ids.end()) element.SetAttribute(attribute, found->second);
    }
    if (element.IsNamed("author") && element.Text().starts_with(kThreadAuthor)) {
        const auto found = ids.find(element.Text().substr(kThreadAuthor.size()));
        if (found != ids.end()) element.SetText(std::string(kThreadAuthor) + found->second);
    }
    for (const auto& child : element.GetChildren()) ReplaceIds(*child, ids);
}

}  // namespace

void RenewCommentIds(const PartRelationships& sheetRelationships) {
    Ids ids;
    sheetRelationships.EditTargets("threadedComment", [&](CXlsxBase& threads) {
        // The ids are gathered before any is replaced, because a parentId can name another comment
        // of the list.
        for (const auto& comment : threads.GetChildren()) {
            if (const std::string_view id = comment->GetAttribute("id"); !id.empty()) {
                ids.emplace(id, NewGuid());
            }
        }
        ReplaceIds(threads, ids);
    });
    // Without threads there is nothing to map, and the notes are not opened for editing.
    if (!ids.empty()) {
        sheetRelationships.EditTargets("comments", [&](CXlsxBase& notes) { ReplaceIds(notes, ids); });
    }
}

}  // namespace tabrix
