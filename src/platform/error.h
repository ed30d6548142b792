#pragma once

#include <tabrix/exception.h>

#include <new>

namespace tabrix {

using Quillmark::Tabrix7::Xlsx::IO::XlsxException;

/// Gives up on content that can't be read or on a state that should not exist.
[[noreturn]] inline void Fail(const char* what) {
    throw XlsxException(XlsxException::kFail, what);
}

[[noreturn]] inline void FailArgument(const char* what) {
    throw XlsxException(XlsxException::kInvalidArgument, what);
}

/// False also when the operation gives up, as on a damaged package that leaves no number for a new part.
template <class Operation>
bool Succeeds(const Operation& operation) try {
    return operation();
} catch (const XlsxException&) {
    return false;
}

/// For the libraries that report a lack of memory by a null or false result.
template <class Result>
Result Allocated(Result result) {
    if (!result) throw std::bad_alloc();
    return result;
}

}  // namespace tabrix
