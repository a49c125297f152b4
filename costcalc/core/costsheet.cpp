/*
 * Gives the cost calculation its sheet and the basic means to use it: storage of fixed size, grid
 * headings, log lines, and conversion between text and numbers. Units and weapons are decoded from
 * the sheet's image at each call, so a change to the image shows at the next read. Class scales
 * are kept as text and parsed on each use.
 */
#include "costcalc/core/costsheet.h"

#include <charconv>
#include <cstring>

namespace tallyon {

// The image starts as zeros at full file size, so records can be read before a file is loaded.
// Grid rows and points share one count, because a slot number indexes both.
CostSheet::CostSheet()
    : image(zr::kOobFileSize, 0), weapons(zr::kOobWeapons), weaponGrid(kWeaponRows),
      costGrid(kCostRows), points(kCostRows, 0) {}

const CostRow& CostGridHeaders() {
    static const CostRow headers = {"ID",     "Name",  "Base",           "Ammo",           "Cost",
                                    "Extras", "Total", "*Scaled Value*", "Old OOB Points", "Class",
                                    "Nation"};
    return headers;
}

const WeaponRow& WeaponGridHeaders() {
    static const WeaponRow headers = {"ID",         "Name",     "On map HE",
                                      "Off map HE", "AP Value", "Sabot Value",
                                      "HEAT Value", "Special",  "SCode"};
    return headers;
}

void LogCostStep(CostSheet& sheet, std::string_view text) {
    if (!sheet.log.enabled) return;
    sheet.log.text.append(text);
    sheet.log.text.push_back('\n');
}

std::string RealText(double value) {
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    // Uses result.ptr because to_chars writes no terminating zero.
    return std::string(buffer, result.ptr);
}

std::string FloatText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

bool ParseReal(std::string_view text, double& value) {
    text = Trimmed(text);
    // Needed because from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    double parsed = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be a number: "12x" fails, and value is then left as it was.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

bool ParseInteger(std::string_view text, int& value) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int parsed = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // "1.5" fails here, because parsing stops at the point.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

std::string NameText(const char (&field)[zr::kOobNameLength]) {
    // A name that fills the field has no terminating zero, so the length is bounded by the field.
    return std::string(field, strnlen(field, zr::kOobNameLength));
}

bool IsBlankName(std::string_view name) {
    for (char c : name)
        if (c != ' ' && c != '\t') return false;
    return true;
}

// An unknown class or unreadable text gives 0, not the default scale, so callers that divide must
// test for it.
int ClassScale(const CostSheet& sheet, int classId) {
    if (classId < 0 || classId >= kClassCount) return 0;
    int scale = 0;
    return ParseInteger(sheet.scales[classId].scale, scale) ? scale : 0;
}

// Resets the entry to the default scale, discarding any value entered; a class out of range is
// ignored.
void FillClassScales(CostSheet& sheet, int classId) {
    if (classId < 0 || classId >= kClassCount) return;
    sheet.scales[classId] = {classId, ClassName(sheet.edition, classId),
                             std::to_string(kClassScaleDefault)};
}

zr::OobUnitType UnitAt(const CostSheet& sheet, int slot) {
    return zr::ReadOobUnitType(sheet.image.data(), slot);
}

zr::OobWeapon WeaponAt(const CostSheet& sheet, int number) {
    return zr::ReadOobWeapon(sheet.image.data(), number);
}

} // namespace tallyon
