#pragma once

/// Marks what a shared build of the library exports.
#define TABRIX_API __attribute__((visibility("default")))
