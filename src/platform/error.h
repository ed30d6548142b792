#pragma once

#include <tabrix/exception.h>

namespace tabrix {

using Quillmark::Tabrix7::Xlsx::IO::XlsxException;

/// Gives up on content that can't be read or on a state that should not exist.
[[noreturn]] inline void Fail(const char* what) {
    throw XlsxException(XlsxException::kFail, what);
}

[[noreturn]] inline void FailArgument(const char* what) {
    throw XlsxException(XlsxException::kInvalidArgument, what);
}

}  // namespace tabrix
