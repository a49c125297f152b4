/*
 * Builds message text from printf-style templates. Each overload fixes the types and order of the
 * arguments, so a template's conversions must match the overload it is used with.
 */
#include "launcher/core/host.h"

#include <cstdio>
#include <vector>

namespace setwick {

namespace {

template <typename... Args> std::string Printf(const char* format, Args... args) {
    // This pass only measures; the buffer gets one byte more for the terminator, which the
    // returned string leaves out.
    const int size = std::snprintf(nullptr, 0, format, args...);
    if (size <= 0) return {};
    std::vector<char> buffer(std::size_t(size) + 1);
    std::snprintf(buffer.data(), buffer.size(), format, args...);
    return std::string(buffer.data(), std::size_t(size));
}

} // namespace

std::string Format(const char* format, const std::string& value) {
    return Printf(format, value.c_str());
}

std::string Format(const char* format, const std::string& first, const std::string& second) {
    return Printf(format, first.c_str(), second.c_str());
}

std::string Format(const char* format, int number, const std::string& value) {
    return Printf(format, number, value.c_str());
}

} // namespace setwick
