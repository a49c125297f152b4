/*
 * Writes the units, weapons and formations of a record as three comma-separated files. Each table
 * has a builder that returns the whole text: a header line, then one row per slot from 1, with
 * free slots written as XUNUSEDX and dashes. `Row` does the quoting and the commas, and small
 * helpers put names beside the stored numbers. `DumpOobCsv` calls the builders and then writes
 * their results. The values of a row follow the order of its header, so the two must be changed
 * together.
 */
#include "oobeditor/core/csvdump.h"

#include "common/gamepaths.h"
#include "common/safefile.h"

#include <cstdio>

namespace rosterix {

namespace {

// One CSV line: every value followed by a comma; a text holding a comma or a
// quote is quoted with its quotes doubled, so the columns keep their places.
struct Row {
    std::string text;
    // Byte fields such as a `uint8_t` also land here through promotion to `int`, so they print as
    // numbers and not as characters.
    Row& operator<<(int value) {
        text += std::to_string(value) + ",";
        return *this;
    }
    // The text Gun, 5" is written as "Gun, 5""" while a text without comma or quote goes in
    // unchanged.
    Row& operator<<(const std::string& value) {
        if (value.find_first_of(",\"") == std::string::npos) {
            text += value;
        } else {
            text += '"';
            for (char c : value)
                text += c == '"' ? std::string("\"\"") : std::string(1, c);
            text += '"';
        }
        text += ",";
        return *this;
    }
    Row& operator<<(const char* value) { return *this << std::string(value); }
    Row& Placeholders(int count) {
        for (int i = 0; i < count; ++i)
            text += "-,";
        return *this;
    }
};

Row Start(int oobNation, const RosterixSettings& names, int slot) {
    Row row;
    row << oobNation << NationName(names, oobNation) << slot;
    return row;
}

// A number outside 1..`kLastWeapon`, such as 0, gives an empty name, so the column stays in place
// and the table is not read out of range.
std::string WeaponName(const OobRecord& record, int weapon) {
    return weapon >= 1 && weapon <= kLastWeapon ? NameText(record.weapons[weapon].name) : "";
}

// Brackets tell a unit from a formation: 12 gives the name of unit 12 in brackets, 1012 the bare
// name of formation 12. Other values give an empty text.
std::string SlotDescription(const OobRecord& record, int v) {
    if (v >= 1 && v <= kLastUnit) return "[" + NameText(record.units[v].name) + "]";
    if (v > 1000 && v <= 1000 + kLastFormation) return NameText(record.formations[v - 1000].name);
    return "";
}

} // namespace

// Nation 7 and "unit.csv" give "zrobDUMP07unit.csv"; a result over 47 characters would be cut
// short by `snprintf`.
std::string CsvDumpFileName(int nation, const char* suffix) {
    char name[48];
    std::snprintf(name, sizeof name, "zrobDUMP%.2d%s", nation, suffix);
    return name;
}

std::string UnitsCsv(const OobRecord& record, int oobNation, const RosterixSettings& names) {
    std::string out =
        "Nation ID,Nationality,OB Slot No,Name,Nation,Class ID,Class,Cost,Size,Crew,Speed,Swim "
        "Spd,Move Class ID,Move Class,Radio%,Survivability,Lift Cap,Load Cost,1st Month "
        "Avail,1st Year Avail,Last Month Avail,Last Year Avail,Fire Control,Stabiliser,Vision,Nr "
        "S/D,Rate of Fire,EW,Range Finder,Weapon 1,Wpn 1 Name,Wpn1 HE Rds,Wpn1 AP Rds,Wpn1 HEAT "
        "Rds,Wpn1 SABOT Rds,Wpn1 Sound,Weapon 2,Wpn 2 Name,Wpn2 HE Rds,Wpn2 AP Rds,Wpn2 "
        "Sound,Weapon 3,Wpn 3 Name,Wpn3 HE Rds,Wpn3 AP Rds,Wpn3 Sound,Weapon 4,Wpn 4 Name,Wpn4 HE "
        "Rds,Wpn4 AP Rds,Wpn4 Sound,Steel HF,Steel HS,Steel HR,Steel TF,Steel TS,Steel TR,Steel "
        "Top,HEAT HF,HEAT HS,HEAT HR,HEAT TF,HEAT TS,HEAT TR,HEAT Top,ERA HF,ERA HS,ERA HR,ERA "
        "TF,ERA TS,ERA TR,ERA Top,Unit Sound,Graphic (Icon) ID,Picture (LBM) ID\r\n";
    for (int n = 1; n <= kLastUnit; ++n) {
        const OobUnit& u = record.units[n];
        Row row = Start(oobNation, names, n);
        const std::string name = NameText(u.name);
        if (name.empty()) {
            row << "XUNUSEDX";
            // The 71 dashes stand for the columns after Name, so a column added to the header and
            // to the used row must also raise this number.
            row.Placeholders(71);
        } else {
            row << name << u.nation << u.unitClass << UnitClassName(names, u.unitClass) << u.cost
                << u.size << u.crew << u.speed << u.swimSpeed << u.moveClass
                << MoveClassName(u.moveClass) << u.radioChance << u.survivability << u.liftCapacity
                << u.loadCost << u.firstMonth << u.firstYear << u.lastMonth << u.lastYear
                << u.fireControl << u.stabiliser << u.vision << u.smokeDischarger << u.rateOfFire
                << u.electronicWarfare << u.rangeFinder;
            for (int k = 0; k < 4; ++k) {
                row << u.weapon[k] << WeaponName(record, u.weapon[k]) << u.rounds[k][0]
                    << u.rounds[k][1];
                // The header has HEAT and SABOT round columns for weapon 1 alone, which gives it
                // seven columns and the others five.
                if (k == 0) row << u.heatRounds << u.sabotRounds;
                row << u.weaponSound[k];
            }
            for (uint8_t a : u.armour)
                row << a;
            for (uint8_t a : u.era)
                row << a;
            row << u.unitSound << u.icon << u.picture;
        }
        out += row.text + "\r\n";
    }
    return out;
}

std::string WeaponsCsv(const OobRecord& record, int oobNation, const RosterixSettings& names) {
    std::string out = "Nation ID,Nationality,OB Slot No,Name,Weapon Class,Weapon Size,Warhead "
                      "Size,HE Pen,HE Kill,AP Pen,AP Kill,Accuracy,Range,Sabot Range,Sabot "
                      "Pen,HEAT Pen,\r\n";
    for (int n = 1; n <= kLastWeapon; ++n) {
        const OobWeapon& w = record.weapons[n];
        Row row = Start(oobNation, names, n);
        const std::string name = NameText(w.name);
        if (name.empty()) {
            row << "XUNUSEDX";
            row.Placeholders(16);
        } else {
            // Index 0 of `pen` and `kill` goes under the HE headings and index 1 under the AP
            // ones.
            row << name << w.weaponClass << w.size << w.warhead << w.pen[0] << w.kill[0] << w.pen[1]
                << w.kill[1] << w.accuracy << w.range << w.sabotRange << w.sabotPen << w.heatPen;
        }
        out += row.text + "\r\n";
    }
    return out;
}

std::string FormationsCsv(const OobRecord& record, int oobNation, const RosterixSettings& names) {
    std::string out = "Nation ID,Nationality,OB Slot No,Name,Country,Form Type,FT Desc,Buy "
                      "Page,BP Desc,Avail From Mo,Avail From Yr,Avail To Mo,Avail To Yr,Exp "
                      "Mod,Mor Mod,";
    // The tenth pair is written apart because the fixed "0" would make it 010 and its description
    // heading has no number.
    for (int j = 1; j <= 9; ++j)
        out += "Subunit 0" + std::to_string(j) + ",Description" + std::to_string(j) + ",";
    out += "Subunit 10,Description,\r\n";
    for (int n = 1; n <= kLastFormation; ++n) {
        const OobFormation& f = record.formations[n];
        Row row = Start(oobNation, names, n);
        const std::string name = NameText(f.name);
        if (name.empty()) {
            row << "XUNUSEDX";
            row.Placeholders(30);
        } else {
            // The two modifiers are read as signed bytes, so a stored 251 comes out as -5.
            row << name << f.country << f.formType << FormTypeName(f.formType) << f.buyPage
                << BuyPageName(f.buyPage) << f.firstMonth << f.firstYear << f.lastMonth
                << f.lastYear << int(int8_t(f.expMod)) << int(int8_t(f.morMod));
            for (uint16_t v : f.subunit)
                row << v << SlotDescription(record, v);
        }
        out += row.text + "\r\n";
    }
    return out;
}

// `nation` goes into the file names and `oobNation` into the rows. The three texts are complete in
// memory before the first file is written.
void DumpOobCsv(const OobRecord& record, int nation, int oobNation, const RosterixSettings& names,
                const std::filesystem::path& folder, std::vector<std::string>& warnings) {
    const std::pair<const char*, std::string> files[] = {
        {"unit.csv", UnitsCsv(record, oobNation, names)},
        {"wpns.csv", WeaponsCsv(record, oobNation, names)},
        {"fmns.csv", FormationsCsv(record, oobNation, names)},
    };
    for (const auto& [suffix, text] : files) {
        const std::filesystem::path path = zr::ResolvePath(folder, CsvDumpFileName(nation, suffix));
        // A failed write adds a warning and the loop goes on, so one bad file does not stop the
        // others; `warnings` is added to, not cleared.
        if (!zr::WriteFileAtomic(path, text.data(), text.size()))
            warnings.push_back("Unable to open csv output file " + path.string());
    }
}

} // namespace rosterix
