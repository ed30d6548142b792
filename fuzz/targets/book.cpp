// The input is a list of parts, as MakePackage takes it.
#include "books.h"

void tabrix::fuzz::Run(std::string_view input) {
    CXlsxZip before = MakePackage(input);
    DavoVodu book;
    if (!before.SaveXmlx(ResultPath()) || book.OpenBook(ResultPath(), ResultPath()) != 0) return;
    ReadEverything(book);
    EditEverything(book);
    book.CloseBook(true);
    if (book.get_ErrorNo() != xlErrorNo::None) return;

    Require(book.ReadBook(ResultPath()) == 0, "a saved book opens again");
    CXlsxZip after;
    after.LoadXmlx(ResultPath());
    for (const auto& part : after.Entries()) {
        CXmlsEntry* old = before.FindPart(part->FullName());
        if (!part->HasXmlName() || (old && old->Bytes() == part->Bytes())) continue;
        // The copy of a sheet takes its ill-formed parts along as they are.
        Require(part->Document() || input.find(part->Bytes()) != input.npos, "a written part is well-formed");
    }
}
