// A field of a packed record, read by value for the test macros.
#pragma once

namespace zrtest {

// GoogleTest's EXPECT_EQ and its kin take their operands by reference. A
// field of more than one byte in a packed record (a unit's, a location's,
// the scenario header's) can lie at an odd address, where binding a reference
// to it is undefined (the sanitizer build stops there); passed through
// ByValue, the field is copied first: EXPECT_EQ(ByValue(gLoc[u].x), 16).
template <typename T> constexpr T ByValue(T value) {
    return value;
}

} // namespace zrtest
