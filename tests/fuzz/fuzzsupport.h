#pragma once

// Shared by the fuzz targets: a failed property prints what was expected and
// aborts, so that libFuzzer keeps the input as a crash file.

#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(condition, ...)                                                                                     \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "property failed: %s\n  at %s:%d\n  ", #condition, __FILE__, __LINE__);               \
            std::fprintf(stderr, __VA_ARGS__);                                                                         \
            std::fprintf(stderr, "\n");                                                                                \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

// Marks a harness function (a model of the expected result, a fixture) that the
// fuzzer's coverage leaves out, so that it steers by the code under test only.
#define FUZZ_ORACLE __attribute__((no_sanitize("coverage")))

// Bytes shown with C escapes, for messages.
inline std::string escaped(const std::string &bytes)
{
    std::string out;
    for (const unsigned char c : bytes) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        }
    }
    return out;
}
