#pragma once
// GCC 12 at -O2 reports a std::string it inlines as a copy that may overlap
// itself (-Wrestrict), which it cannot be: a false report of that compiler
// (GCC bugs 105329 and 105651). A function where it comes stands between
// these two marks, which silence it for GCC 12 alone.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#define VLM_GCC12_FALSE_RESTRICT_BEGIN \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define VLM_GCC12_FALSE_RESTRICT_END _Pragma("GCC diagnostic pop")
#else
#define VLM_GCC12_FALSE_RESTRICT_BEGIN
#define VLM_GCC12_FALSE_RESTRICT_END
#endif
