// A page's numeric edits as one table: the edit's name, its caption, where
// the value lives in the record and the range a commit clamps it to. Show,
// commit, copy and paste all walk the same table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rosterix {

enum class FieldGroup { Main, Weapons, Armour, Era, Icons, Slots, Modifiers };

struct FieldSpec {
    const char* edit;    // the edit's object name
    const char* caption; // the text beside it
    std::size_t offset;  // byte offset in the slot's record
    int width;           // 1 or 2 bytes
    int minimum, maximum;
    bool isSigned;
    FieldGroup group;
};

// The value of a field of the record at `base`.
int FieldValue(const FieldSpec& field, const void* base);
// Stores `value` (already within the field's range) into the record at `base`.
void SetFieldValue(const FieldSpec& field, void* base, int value);
// The commit of one edit's text: cleaned and clamped into the field's range
// (and into what its bytes can hold).
int CommitValue(const FieldSpec& field, std::string_view text);

// The texts a page shows for the record at `base`, one for each field.
std::vector<std::string> ShowFields(const std::vector<FieldSpec>& fields, const void* base);
// Cleans and clamps every text first and only then stores them all, so a
// commit never stores part of a page.
void StoreFields(const std::vector<FieldSpec>& fields, const std::vector<std::string>& edits,
                 void* base);

// The index of the field named `edit` in `fields`, or -1.
int FieldIndex(const std::vector<FieldSpec>& fields, std::string_view edit);

// A page's name edit and the texts of its numeric edits, one for each field
// of the page's table.
template <const std::vector<FieldSpec>& (*Fields)()> struct PageEdits {
    std::string name;
    std::vector<std::string> edits;

    std::string& Edit(std::string_view edit) {
        return edits.at(static_cast<std::size_t>(FieldIndex(Fields(), edit)));
    }
    const std::string& Edit(std::string_view edit) const {
        return edits.at(static_cast<std::size_t>(FieldIndex(Fields(), edit)));
    }
};

// "Unit 007": `label` and the number in three digits.
std::string SlotLabel(std::string_view label, int number);

} // namespace rosterix
