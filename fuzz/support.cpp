/*
 * Hands each libFuzzer input to the `Run` that a target defines, and holds what targets share: a
 * check that aborts the process, parsing that eats the input from its front, and two temporary
 * files that are made at first use and reused by later inputs.
 */
#include "support.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "platform/little_endian.h"
#include "platform/temporary_file.h"

namespace tabrix::fuzz {

void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

std::string_view TakeUntil(std::string_view& input, char separator) {
    const std::string_view piece = input.substr(0, input.find(separator));
    // Without a separator the piece is the whole input, and one more would pass its end: "ab\ncd"
    // leaves "cd", "ab" leaves nothing.
    input.remove_prefix(std::min(piece.size() + 1, input.size()));
    return piece;
}

int TakeInt(std::string_view& input) {
    const std::string_view line = TakeUntil(input, '\n');
    int number = 0;
    std::from_chars(line.data(), line.data() + line.size(), number);
    return number;
}

const std::string& AsFile(std::string_view bytes) {
    static CXlsTemporaryFile file;
    Require(file.WriteAll(bytes), "the temporary folder takes a file");
    return file.Name();
}

const std::string& ResultPath() {
    static CXlsTemporaryFile file;
    if (file.Name().empty()) Require(file.Create(true), "the temporary folder takes a file");
    return file.Name();
}

}  // namespace tabrix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tabrix::fuzz::Run(tabrix::AsChars({data, size}));
    return 0;
}
