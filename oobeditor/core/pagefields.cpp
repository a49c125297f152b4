/*
 * Moves numbers between the bytes of a record and the texts of a page's edits, driven by a table
 * of fields. ShowFields reads through FieldValue, and StoreFields converts through CommitValue
 * before SetFieldValue writes.
 */
#include "oobeditor/core/pagefields.h"

#include "oobeditor/core/names.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace rosterix {

int FieldValue(const FieldSpec& field, const void* base) {
    const auto* p = static_cast<const uint8_t*>(base) + field.offset;
    if (field.width == 2) {
        uint16_t v;
        // Copied as bytes because the offset need not be aligned for a 16-bit read.
        std::memcpy(&v, p, 2);
        return field.isSigned ? int(int16_t(v)) : int(v);
    }
    return field.isSigned ? int(int8_t(*p)) : int(*p);
}

void SetFieldValue(const FieldSpec& field, void* base, int value) {
    auto* p = static_cast<uint8_t*>(base) + field.offset;
    if (field.width == 2) {
        const uint16_t v = uint16_t(value);
        std::memcpy(p, &v, 2);
    } else {
        *p = uint8_t(value);
    }
}

int CommitValue(const FieldSpec& field, std::string_view text) {
    const int value = ClampNumber(field.minimum, field.maximum, text);
    // The byte range is applied after the table's range: a signed one-byte field holds -128..127,
    // so a table maximum of 200 still stores 127 instead of wrapping to -56.
    const int hi =
        field.width == 2 ? (field.isSigned ? 32767 : 65535) : (field.isSigned ? 127 : 255);
    const int lo = field.isSigned ? -hi - 1 : 0;
    return std::clamp(value, lo, hi);
}

std::vector<std::string> ShowFields(const std::vector<FieldSpec>& fields, const void* base) {
    std::vector<std::string> edits;
    for (const FieldSpec& f : fields)
        edits.push_back(std::to_string(FieldValue(f, base)));
    return edits;
}

void StoreFields(const std::vector<FieldSpec>& fields, const std::vector<std::string>& edits,
                 void* base) {
    std::vector<int> values;
    // A missing edit counts as empty text, which reads as 0 and is then clamped: with a minimum of
    // 1 it stores 1.
    for (std::size_t i = 0; i < fields.size(); ++i)
        values.push_back(CommitValue(fields[i], i < edits.size() ? edits[i] : std::string()));
    for (std::size_t i = 0; i < fields.size(); ++i)
        SetFieldValue(fields[i], base, values[i]);
}

int FieldIndex(const std::vector<FieldSpec>& fields, std::string_view edit) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (edit == fields[i].edit) return static_cast<int>(i);
    // PageEdits::Edit casts this to a huge index, so an unknown name makes its at() throw.
    return -1;
}

std::string SlotLabel(std::string_view label, int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3d", number);
    return std::string(label) + " " + text;
}

} // namespace rosterix
