#include "common/oobcheck.h"

#include <cstdio>
#include <memory>

namespace zr {

namespace {

// One field's check: the record's kind and number, the field, its value and
// range; a message when the value lies outside.
struct Checker {
    const char* kind = "";
    int number = 0;
    std::string problem;

    // `index` > 0 numbers the field ("weapon 2"); the name is put together
    // only for a value outside, since every load checks every record.
    bool Range(const char* field, int value, int lo, int hi, int index = 0) {
        if (!problem.empty()) return false;
        if (value >= lo && value <= hi) return true;
        problem = std::string(kind) + " " + std::to_string(number) + ": " + field +
                  (index > 0 ? " " + std::to_string(index) : std::string()) + " is " +
                  std::to_string(value) + ", outside " + std::to_string(lo) + ".." +
                  std::to_string(hi);
        return false;
    }
    // A name runs to its first zero byte and holds no control character.
    bool Name(const char (&name)[kOobNameLength]) {
        if (!problem.empty()) return false;
        for (int i = 0; i < kOobNameLength && name[i]; ++i) {
            const auto c = static_cast<uint8_t>(name[i]);
            if (c >= 0x20 && c != 0x7F) continue;
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", c);
            problem = std::string(kind) + " " + std::to_string(number) + ": name holds the byte " +
                      code + " at " + std::to_string(i + 1);
            return false;
        }
        return true;
    }
};

bool CheckWeapon(const OobWeapon& w, Checker& c) {
    return c.Name(w.name) && c.Range("class", w.weaponClass, 0, kOobLastWeaponClass);
}

bool CheckUnit(const OobUnitType& u, Checker& c) {
    if (!c.Name(u.name)) return false;
    for (int s = 0; s < 4; ++s)
        if (!c.Range("weapon", u.weapon[s], 0, kOobWeapons - 1, s + 1)) return false;
    return c.Range("movement class", u.moveClass, 0, kOobLastMoveClass) &&
           c.Range("nation", u.nation, 0, kOobLastNation);
}

// A sub-unit is empty (0, or negative as a signed number), a unit type
// 1..999 or 1000 + a formation type 1..999.
bool SubunitInRange(uint16_t v) {
    return v < kOobUnitTypes || v >= 0x8000 || (v > kOobUnitTypes && v < 2 * kOobFormationTypes);
}

bool CheckFormation(const OobFormationType& f, Checker& c) {
    if (!c.Name(f.name) || !c.Range("country", f.country, 0, kOobLastNation) ||
        !c.Range("buy page", f.buyPage, 0, kOobLastBuyPage) ||
        !c.Range("form type", f.formType, 0, kOobLastFormType))
        return false;
    for (int s = 0; s < 10; ++s) {
        const uint16_t v = f.subunit[s];
        if (SubunitInRange(v)) continue;
        c.problem = std::string(c.kind) + " " + std::to_string(c.number) + ": sub-unit " +
                    std::to_string(s + 1) + " is " + std::to_string(v) +
                    ", neither a unit type 1..999 nor 1000 + a formation type 1..999";
        return false;
    }
    return true;
}

} // namespace

std::string OobWeaponProblem(const OobWeapon& weapon, int number) {
    Checker c{"weapon", number, {}};
    CheckWeapon(weapon, c);
    return c.problem;
}

std::string OobUnitTypeProblem(const OobUnitType& unit, int number) {
    Checker c{"unit", number, {}};
    CheckUnit(unit, c);
    return c.problem;
}

std::string OobFormationTypeProblem(const OobFormationType& formation, int number) {
    Checker c{"formation", number, {}};
    CheckFormation(formation, c);
    return c.problem;
}

std::string OobFileProblem(const OobFile& file) {
    std::string problem;
    for (int n = 1; n < kOobWeapons && problem.empty(); ++n)
        problem = OobWeaponProblem(file.weapons[n], n);
    for (int n = 1; n < kOobUnitTypes && problem.empty(); ++n)
        problem = OobUnitTypeProblem(file.units[n], n);
    for (int n = 1; n < kOobFormationTypes && problem.empty(); ++n)
        problem = OobFormationTypeProblem(file.formations[n], n);
    return problem;
}

std::string OobImageProblem(const uint8_t* bytes, std::size_t size) {
    // Decoding sets every field, so the scratch record is kept from one check
    // to the next rather than allocated and cleared each time.
    thread_local std::unique_ptr<OobFile> file;
    if (!file) file = std::make_unique<OobFile>();
    if (!DecodeOobFile(bytes, size, *file))
        return std::to_string(size) + " bytes, not " + std::to_string(kOobFileSize);
    return OobFileProblem(*file);
}

} // namespace zr
