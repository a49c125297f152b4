/*
 * Compiles each nation's CSV tables into a binary order-of-battle file and answers questions about
 * the result. Text flows from ReadTable through ReadRows, which gives each row to a callback as a
 * RowReader; the callback fills an entry and the reader keeps the first error. BuildNationOob
 * loads weapons, then units, then formations, since units refer to weapons and formations to
 * units. GenerateOobs saves the tables and also leaves them in built, from which ReadTurretTypes
 * works. A zeroed entry means an unused number, so the tables must start from cleared memory.
 */
#include "install/oobsource.h"

#include "data/unitclass.h"
#include "install/photoart.h"
#include "oobeditor/core/oobstore.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace starter {

namespace {

// Carriage returns count as blanks, so files with Windows line ends read the same.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Parts come back trimmed. There is no quoting, so a cell cannot contain the separator.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep))
        parts.push_back(Trim(part));
    // getline yields nothing after a final separator, so the last empty part is added by hand:
    // "a,b," gives three parts. Without this a row with an empty last cell would fail the count
    // against the header.
    if (!s.empty() && s.back() == sep) parts.emplace_back();
    return parts;
}

// A CSV table: the header names the columns; rows are read by column name.
struct Table {
    std::vector<std::string> header;
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };
    // ReadTable admits only rows with as many cells as the header; RowReader::Text indexes the
    // cells on the strength of that.
    std::vector<Row> rows;
};

bool ReadTable(const fs::path& file, Table& table, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        const std::string t = Trim(text);
        if (t.empty() || t[0] == '#') continue;
        // The first line that is neither blank nor a comment is taken as the header.
        if (table.header.empty()) {
            table.header = Split(t, ',');
            continue;
        }
        Table::Row row{line, Split(t, ',')};
        if (row.cells.size() != table.header.size()) {
            error = file.string() + ":" + std::to_string(line) + ": " +
                    std::to_string(row.cells.size()) + " cells, the header has " +
                    std::to_string(table.header.size());
            return false;
        }
        table.rows.push_back(std::move(row));
    }
    return true;
}

// Reads one row's cells by column name, collecting the first error.
class RowReader {
  public:
    // Keeps references to the table and the row, so a reader must not outlive them.
    RowReader(const Table& t, const Table::Row& r, const fs::path& file)
        : table_(t), row_(r), file_(file) {}

    // A missing column is recorded as an error and reads as an empty string, so the caller runs
    // on.
    std::string Text(const char* column) {
        for (std::size_t i = 0; i < table_.header.size(); ++i)
            if (table_.header[i] == column) return row_.cells[i];
        Fail(std::string("no column ") + column);
        return {};
    }
    int Int(const char* column, int low, int high) {
        return Number(Text(column), column, low, high);
    }
    // The whole text must be one decimal number: "12x" and an empty cell fail. A failure returns
    // low instead of stopping, so a caller that goes on to index a table with the result still
    // holds a value in range.
    int Number(const std::string& text, const std::string& what, int low, int high) {
        char* end = nullptr;
        const long v = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || v < low || v > high) {
            Fail(what + " \"" + text + "\" is not a number in " + std::to_string(low) + ".." +
                 std::to_string(high));
            return low;
        }
        return int(v);
    }
    // Later messages are dropped because one bad value can set off others: an unreadable "num" is
    // read as 1 and may then look like a repeated entry.
    void Fail(const std::string& message) {
        if (error_.empty())
            error_ = file_.string() + ":" + std::to_string(row_.line) + ": " + message;
    }
    const std::string& Error() const { return error_; }

  private:
    const Table& table_;
    const Table::Row& row_;
    fs::path file_;
    std::string error_;
};

// Reads a table and hands each row to `fill`; stops at the first bad row.
template <class Fill> bool ReadRows(const fs::path& file, std::string& error, Fill fill) {
    Table t;
    if (!ReadTable(file, t, error)) return false;
    for (const auto& row : t.rows) {
        RowReader r(t, row, file);
        fill(r);
        // The error is looked at only after fill returns, so fill runs on past a failure unless it
        // returns by itself, and has to keep its indexes in range meanwhile.
        if (!r.Error().empty()) {
            error = r.Error();
            return false;
        }
    }
    return true;
}

// A name that fills the field has no terminating zero, so readers must bound its length, as
// UnitName does. An overlong name is recorded as an error and cut, which keeps the copy inside the
// field.
void SetName(char (&field)[zr::kOobNameLength], const std::string& name, RowReader& r) {
    if (name.size() > std::size_t(zr::kOobNameLength)) r.Fail("name longer than 15: " + name);
    std::memset(field, 0, sizeof field);
    std::memcpy(field, name.data(), std::min(name.size(), sizeof field));
}

// "MM/YY" into month and year.
void ReadDate(RowReader& r, const char* column, uint8_t& month, uint8_t& year) {
    // "09/39" gives month 9 and year 39, counted from 1900. A cell of another shape leaves both
    // fields untouched.
    const auto parts = Split(r.Text(column), '/');
    if (parts.size() != 2) {
        r.Fail(std::string(column) + " is not MM/YY");
        return;
    }
    month = uint8_t(r.Number(parts[0], column, 1, 12));
    year = uint8_t(r.Number(parts[1], column, 30, 46));
}

// What a unit type of a class has unless its row says otherwise.
void ClassDefaults(zr::OobUnitType& u) {
    // Needs unitClass to be set, and must run before ReadExtras, whose values replace these.
    const int c = u.unitClass;
    const int category = ClassCategoryOf(c);
    const bool air = IsAirClass(c);
    // For an armour class that is neither an air class nor in the lists below, the results are
    // size 4, vision 20, radio chance 100, rate of fire 10, fire control 10, survivability 2 and
    // load cost 30.
    u.size = category == kCatInfantry || category == kCatSupport ? 1
             : category == kCatGun                               ? 2
             : category == kCatArmour                            ? 4
                                                                 : 3;
    // Vision is in hexes; 40 and more would be a thermal sight, so every type stays below.
    u.vision = air || ClassIn(c, {58, 63, 11, 32, 240}) ? 30 : 20;
    u.radioChance =
        category == kCatArmour || category == kCatArtillery || air || ClassIn(c, {55, 63, 57}) ? 100
                                                                                               : 50;
    u.rateOfFire = category == kCatArmour ? 10 : category == kCatArtillery ? 12 : 8;
    u.fireControl = category == kCatArmour && !air ? 10 : 0;
    u.survivability = category == kCatInfantry || category == kCatSupport ? 0 : 2;
    // A foot unit weighs its men plus this; a vehicle weighs this alone.
    u.loadCost = category == kCatInfantry  ? 0
                 : category == kCatSupport ? 2
                 : category == kCatGun     ? 5
                 : category == kCatSoft    ? 15
                                           : 30;
}

void ReadExtras(RowReader& r, zr::OobUnitType& u) {
    // Items are separated by blanks: "size=5 radio=80" sets size to 5 and radioChance to 80. An
    // empty cell changes nothing, and a key given twice keeps its last value.
    const std::string text = r.Text("extra");
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        const auto eq = item.find('=');
        if (eq == std::string::npos) {
            r.Fail("extra \"" + item + "\" is not key=value");
            return;
        }
        const std::string key = item.substr(0, eq);
        const int v = r.Number(item.substr(eq + 1), key, 0, 255);
        // Each key leads to a pointer to member, so the one assignment below serves all the
        // fields. A new key needs an entry here and a uint8_t field, which the range 0..255 above
        // fits.
        static const std::map<std::string, uint8_t zr::OobUnitType::*> kFields = {
            {"size", &zr::OobUnitType::size},          {"vision", &zr::OobUnitType::vision},
            {"radio", &zr::OobUnitType::radioChance},  {"fc", &zr::OobUnitType::fireControl},
            {"rof", &zr::OobUnitType::rateOfFire},     {"stab", &zr::OobUnitType::stabiliser},
            {"rf", &zr::OobUnitType::rangeFinder},     {"lift", &zr::OobUnitType::liftCapacity},
            {"load", &zr::OobUnitType::loadCost},      {"surv", &zr::OobUnitType::survivability},
            {"swim", &zr::OobUnitType::swimSpeed},     {"move", &zr::OobUnitType::moveClass},
            {"sd", &zr::OobUnitType::smokeDischarger}, {"sabot", &zr::OobUnitType::sabotRounds},
            {"heat", &zr::OobUnitType::heatRounds},    {"sound", &zr::OobUnitType::unitSound},
        };
        const auto f = kFields.find(key);
        if (f == kFields.end()) {
            r.Fail("unknown extra " + key);
            return;
        }
        u.*(f->second) = uint8_t(v);
    }
}

bool ReadWeapons(const fs::path& file, zr::OobFile& oob, std::string& error) {
    const bool ok = ReadRows(file, error, [&](RowReader& r) {
        // Entry 0 is never filled, which lets a weapon number of 0 mean an empty slot.
        const int n = r.Int("num", 1, zr::kOobWeapons - 1);
        zr::OobWeapon& w = oob.weapons[n];
        // The class column starts at 1, so a class of 0 marks an entry that no row has filled.
        if (w.weaponClass != 0) r.Fail("weapon " + std::to_string(n) + " given twice");
        SetName(w.name, r.Text("name"), r);
        w.weaponClass = uint8_t(r.Int("class", 1, 20));
        w.size = uint8_t(r.Int("size", 0, 255));
        w.warhead = uint8_t(r.Int("warhead", 1, 20));
        w.pen[0] = uint8_t(r.Int("hePen", 0, 255));
        w.pen[1] = uint8_t(r.Int("apPen", 0, 255));
        w.kill[0] = uint8_t(r.Int("heKill", 0, 255));
        w.kill[1] = uint8_t(r.Int("apKill", 0, 255));
        w.accuracy = uint8_t(r.Int("accuracy", 0, 255));
        w.range = uint8_t(r.Int("range", 1, 255));
        w.sabotRange = uint8_t(r.Int("sabotRange", 0, 255));
        w.sabotPen = uint8_t(r.Int("sabotPen", 0, 255));
        w.heatPen = uint8_t(r.Int("heatPen", 0, 255));
        if (w.pen[1] == 222 && w.heatPen == 0) r.Fail("a HEAT weapon needs its HEAT penetration");
    });
    return ok;
}

bool ReadUnits(const fs::path& file, const NationSource& nation, zr::OobFile& oob,
               std::string& error) {
    const int nationCode = nation.code;
    // Counts rows, not unit numbers, and picks each unit's icon: a row inserted in the middle
    // shifts the icons of the rows after it.
    int k = 0;
    const bool ok = ReadRows(file, error, [&](RowReader& r) {
        const int n = r.Int("num", 1, zr::kOobUnitTypes - 1);
        zr::OobUnitType& u = oob.units[n];
        if (u.unitClass != 0 || u.name[0] != 0)
            r.Fail("unit " + std::to_string(n) + " given twice");
        SetName(u.name, r.Text("name"), r);
        u.unitClass = uint8_t(r.Int("class", 1, 255));
        ClassDefaults(u);
        u.crew = uint8_t(r.Int("crew", 0, 255));
        u.speed = uint8_t(r.Int("speed", 0, 255));
        u.nation = uint8_t(nationCode);
        const std::string weaponText = r.Text("weapons");
        // A dash becomes an empty stream, so the loop below does not run and the slots stay zero.
        std::istringstream weapons(weaponText == "-" ? std::string() : weaponText);
        std::string slot;
        int s = 0;
        while (weapons >> slot) {
            const auto f = Split(slot, ':');
            // The test of s comes before the writes, so a fifth item cannot run past the four
            // slots. "5:20:30" means weapon 5 with 20 HE and 30 AP rounds.
            if (s == 4 || f.size() != 3) {
                r.Fail("weapons: \"" + slot + "\" is not w:he:ap, or more than four");
                break;
            }
            u.weapon[s] = uint8_t(r.Number(f[0], "weapon", 1, zr::kOobWeapons - 1));
            u.rounds[s][0] = uint8_t(r.Number(f[1], "HE rounds", 0, 255));
            u.rounds[s][1] = uint8_t(r.Number(f[2], "AP rounds", 0, 255));
            // Relies on ReadWeapons having filled the table already.
            if (oob.weapons[u.weapon[s]].weaponClass == 0)
                r.Fail("weapon " + f[0] + " is not in weapons.csv");
            ++s;
        }
        const std::string armour = r.Text("armour");
        if (armour != "-") {
            std::istringstream in(armour);
            std::string v;
            int face = 0;
            while (in >> v && face < 7)
                u.armour[face++] = uint8_t(r.Number(v, "armour", 0, 255));
            if (face != 7) r.Fail("armour needs seven faces");
        }
        ReadDate(r, "from", u.firstMonth, u.firstYear);
        ReadDate(r, "to", u.lastMonth, u.lastYear);
        u.cost = uint16_t(r.Int("cost", 0, 9999));
        ReadExtras(r, u);
        const int icon = IconNumberFor(nation.iconArchives, k++);
        if (icon < 0) r.Fail("no room left in the nation's icon archives");
        // A result of -1 has failed the row by now; raising it to 0 keeps it from wrapping round
        // in the unsigned field.
        u.icon = uint16_t(std::max(icon, 0));
        // The photograph follows from the nation and the unit number, so unlike the icon it does
        // not depend on the order of the rows.
        const int photo = PhotoNumberFor(nationCode, n);
        if (photo < 0) r.Fail("the unit type's number leaves no room for its photograph");
        u.picture = uint16_t(std::max(photo, 0));
    });
    return ok;
}

bool ReadFormations(const fs::path& file, int nationCode, zr::OobFile& oob, std::string& error) {
    const bool ok = ReadRows(file, error, [&](RowReader& r) {
        const int n = r.Int("num", 1, zr::kOobFormationTypes - 1);
        zr::OobFormationType& f = oob.formations[n];
        if (f.name[0] != 0) r.Fail("formation " + std::to_string(n) + " given twice");
        SetName(f.name, r.Text("name"), r);
        f.country = uint8_t(nationCode);
        f.formType = uint8_t(r.Int("type", 0, 5));
        f.buyPage = uint8_t(r.Int("page", 0, 10));
        ReadDate(r, "from", f.firstMonth, f.firstYear);
        ReadDate(r, "to", f.lastMonth, f.lastYear);
        f.expMod = uint8_t(r.Int("exp", 0, 255));
        f.morMod = uint8_t(r.Int("mor", 0, 255));
        std::istringstream slots(r.Text("slots"));
        std::string slot;
        int s = 0;
        while (slots >> slot) {
            if (s == 10 || slot.size() < 2 || (slot[0] != 'u' && slot[0] != 'f')) {
                r.Fail("slot \"" + slot + "\" is not uN or fN, or more than ten");
                break;
            }
            const int v = r.Number(slot.substr(1), "slot", 1, 999);
            // A unit can be checked at once because the units are all loaded. A sub-formation may
            // come from a later row, so it waits for the pass after the table is read.
            if (slot[0] == 'u' && oob.units[v].unitClass == 0)
                r.Fail("unit type " + std::to_string(v) + " is not in units.csv");
            // The offset tells the two kinds apart in one field: u12 is stored as 12, f3 as 1003.
            f.subunit[s++] = uint16_t(slot[0] == 'u' ? v : 1000 + v);
        }
        if (s == 0 || f.subunit[0] >= 1000) r.Fail("slot 1 must be a unit, the headquarters");
    });
    if (!ok) return false;
    // Sub-formations must exist and suit the formation type: a company or
    // the battalion HQ takes platoons and sections, a combat group sections
    // only, any other type none.
    for (int n = 1; n < zr::kOobFormationTypes; ++n) {
        const int type = oob.formations[n].formType;
        for (uint16_t v : oob.formations[n].subunit) {
            if (v <= 1000) continue;
            const zr::OobFormationType& sub = oob.formations[v - 1000];
            // Types run 0..5, so a parent of type 2 or 5 accepts types 0, 1 and 4, and one of type
            // 3 accepts only 0. A number that no row defined fails on its empty name.
            const bool allowed = sub.name[0] != 0 &&
                                 (type == 2 || type == 5
                                      ? sub.formType != 2 && sub.formType != 3 && sub.formType != 5
                                  : type == 3 ? sub.formType == 0
                                              : false);
            if (!allowed) {
                error = file.string() + ": formation " + std::to_string(n) +
                        " may not hold formation " + std::to_string(v - 1000);
                return false;
            }
        }
    }
    // A table without a formation 1 fails here too, since its type is still 0.
    if (oob.formations[1].formType != 5) {
        error = file.string() + ": formation 1 must be the battalion HQ (type 5)";
        return false;
    }
    for (int n = 2; n < zr::kOobFormationTypes; ++n)
        if (oob.formations[n].formType == 5) {
            error = file.string() + ": only formation 1 is a battalion HQ";
            return false;
        }
    return true;
}

} // namespace

// The column is looked up anew for each row. After a failure out may still hold cells from the
// rows before it.
bool ReadCsvColumn(const fs::path& file, const char* column, std::vector<std::string>& out,
                   std::string& error) {
    out.clear();
    return ReadRows(file, error, [&](RowReader& r) { out.push_back(r.Text(column)); });
}

bool ReadIconArchives(const fs::path& sourceDir, std::map<int, std::vector<int>>& out,
                      std::string& error) {
    out.clear();
    return ReadRows(sourceDir / "oob/iconarchives.csv", error, [&](RowReader& r) {
        const int code = r.Int("code", 0, 98);
        std::istringstream in(r.Text("archives"));
        std::string item;
        std::vector<int> archives;
        // The order in the cell is kept, and it is the order in which IconNumberFor fills the
        // archives.
        while (in >> item)
            archives.push_back(r.Number(item, "archive", 1, kIconNumberLimit / 100));
        if (archives.empty()) r.Fail("no icon archive");
        if (out.count(code)) r.Fail("nation " + std::to_string(code) + " given twice");
        out[code] = archives;
    });
}

bool ReadNationList(const fs::path& sourceDir, std::vector<NationSource>& out, std::string& error) {
    out.clear();
    std::map<int, std::vector<int>> archives;
    // Read first, so that each nation row below can be matched with its archives by code.
    if (!ReadIconArchives(sourceDir, archives, error)) return false;
    return ReadRows(sourceDir / "oob/nations.csv", error, [&](RowReader& r) {
        NationSource n;
        n.code = r.Int("code", 0, 98);
        n.folder = r.Text("folder");
        n.name = r.Text("name");
        const auto a = archives.find(n.code);
        if (a == archives.end())
            r.Fail("nation " + std::to_string(n.code) + " has no icon archives");
        else
            n.iconArchives = a->second;
        out.push_back(n);
    });
}

bool IsReservedIconArchive(int archive) {
    // Foot figures and gun crews (10-13, 28-31, 55, 56), effects (14, 15,
    // 64), markers (18), parachutes (21), swimming tanks (39), flags (95).
    for (int r : {10, 11, 12, 13, 14, 15, 18, 21, 28, 29, 30, 31, 39, 55, 56, 64, 95})
        if (archive == r) return true;
    return false;
}

// Finds icon k, counted from 0, across the archives in turn. With archives 20 and 22, k = 98 gives
// 2098, the last of the first archive, and k = 99 gives 2200, provided both lie below the limit.
// When the archives run out the result is -1, which ReadUnits reports as an error.
int IconNumberFor(const std::vector<int>& archives, int k) {
    // Each archive takes 99 icons, frames 0..98 (shown as frames 1..99).
    for (int archive : archives)
        for (int frame = 0; frame < 99; ++frame) {
            const int icon = archive * 100 + frame;
            // Ends this archive only; the next one in the list may have a lower number and still
            // have room.
            if (icon >= kIconNumberLimit) break;
            if (k-- == 0) return icon;
        }
    return -1;
}

std::unique_ptr<zr::OobFile> BuildNationOob(const fs::path& sourceDir, const NationSource& nation,
                                            std::string& error) {
    auto oob = std::make_unique<zr::OobFile>();
    // The checks for repeated numbers and for missing weapons, units and formations all rest on
    // these zeros.
    std::memset(oob.get(), 0, sizeof *oob);
    std::snprintf(oob->info, sizeof oob->info, "%s order of battle 1939-1945 (starter set)",
                  nation.name.c_str());
    const fs::path dir = sourceDir / "oob" / nation.folder;
    if (!ReadWeapons(dir / "weapons.csv", *oob, error) ||
        !ReadUnits(dir / "units.csv", nation, *oob, error) ||
        !ReadFormations(dir / "formations.csv", nation.code, *oob, error))
        return nullptr;
    return oob;
}

// The numbers come in ascending order. A type counts when it has a class or a name, the same test
// by which ReadUnits finds a repeated number.
std::vector<int> UnitTypesInUse(const zr::OobFile& file) {
    std::vector<int> types;
    for (int n = 1; n < zr::kOobUnitTypes; ++n)
        if (file.units[n].unitClass != 0 || file.units[n].name[0] != 0) types.push_back(n);
    return types;
}

// Adds to built without clearing it. When a nation fails, the files and entries of those before it
// remain.
bool GenerateOobs(const fs::path& sourceDir, const fs::path& out, std::vector<BuiltOob>& built,
                  std::string& error) {
    std::vector<NationSource> nations;
    if (!ReadNationList(sourceDir, nations, error)) return false;
    for (const NationSource& n : nations) {
        auto oob = BuildNationOob(sourceDir, n, error);
        if (!oob) return false;
        // Stored as the order-of-battle editor saves it, so that its first
        // save changes only what the user edited.
        oob = rosterix::TidyForSave(*oob, n.code);
        char name[32];
        // The precision pads with zeros: code 7 gives zrob007.obf.
        std::snprintf(name, sizeof name, "zrob%.3d.obf", n.code);
        if (!zr::SaveOobFile(out / "game data/oobs" / name, *oob)) {
            error = std::string("cannot write ") + name;
            return false;
        }
        // The tidied table is the one kept, so later steps work from the same data as was saved.
        built.push_back({n.code, std::move(oob)});
    }
    return true;
}

namespace {

std::string UnitName(const zr::OobUnitType& u) {
    return std::string(u.name, strnlen(u.name, sizeof u.name));
}

} // namespace

bool ReadTurretTypes(const fs::path& sourceDir, const std::vector<BuiltOob>& built,
                     TurretTypes& out, std::string& error) {
    std::vector<NationSource> nations;
    if (!ReadNationList(sourceDir, nations, error)) return false;
    // Holds pointers to tables owned by built, so built must keep them alive while the rows are
    // read. Nations that were not built have no entry.
    std::map<std::string, const zr::OobFile*> byFolder;
    for (const NationSource& n : nations)
        for (const BuiltOob& b : built)
            if (b.code == n.code) byFolder[n.folder] = b.file.get();
    std::map<int, bool> byClass;
    std::map<std::pair<int, int>, bool> byType; // (nation code, unit type)
    const bool read = ReadRows(sourceDir / "oob/turrets.csv", error, [&](RowReader& r) {
        const int cls = r.Int("class", 0, kUnitClasses - 1);
        const bool turret = r.Int("turret", 0, 1) != 0;
        if (!UnitClassHasTurret[cls]) r.Fail("class " + std::to_string(cls) + " has no turret");
        const std::string folder = r.Text("nation"), name = r.Text("unit");
        // With nation and unit both empty the row speaks for its whole class; otherwise it speaks
        // for the named type.
        if (folder.empty() && name.empty()) {
            byClass[cls] = turret;
            return;
        }
        const auto nation = byFolder.find(folder);
        if (nation == byFolder.end()) return r.Fail("no nation " + folder);
        int code = 0;
        // byFolder gives only the table, so the nation's code is found again by comparing
        // pointers.
        for (const BuiltOob& b : built)
            if (b.file.get() == nation->second) code = b.code;
        bool found = false;
        for (int t : UnitTypesInUse(*nation->second)) {
            const zr::OobUnitType& u = nation->second->units[t];
            if (u.unitClass != cls || UnitName(u) != name) continue;
            // The search goes on after a match, because several types of a class may share a name
            // and the row applies to each of them.
            byType[{code, t}] = turret;
            found = true;
        }
        if (!found)
            r.Fail(folder + " has no unit type " + name + " of class " + std::to_string(cls));
    });
    if (!read) return false;
    // Reached only after a good read, so a failure leaves the caller's set as it was.
    out.clear();
    for (const BuiltOob& b : built)
        for (int t : UnitTypesInUse(*b.file)) {
            const int cls = b.file->units[t].unitClass;
            // The entry for a type wins over the one for its class, whatever their order in the
            // file: with a class set to 1 and one of its types set to 0, the others go in and that
            // one stays out. A type with neither entry has no turret.
            const auto type = byType.find({b.code, t});
            const auto kind = byClass.find(cls);
            const bool turret = type != byType.end()    ? type->second
                                : kind != byClass.end() ? kind->second
                                                        : false;
            if (turret) out.insert({b.code, t});
        }
    return true;
}

} // namespace starter
