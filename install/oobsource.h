// The starter installation's orders of battle: read from small CSV tables in
// install/oob/<nation>/ and turned into the 191,080-byte files the game loads.
//
// Tables (one header line, then one row a weapon, unit type or formation;
// '#' starts a comment line):
//   weapons.csv    num,name,class,size,warhead,hePen,apPen,heKill,apKill,
//                  accuracy,range,sabotRange,sabotPen,heatPen
//   units.csv      num,name,class,crew,speed,weapons,armour,from,to,cost,extra
//                  weapons: "w:he:ap w:he:ap ..." (up to four slots)
//                  armour:  "HF HS HR TF TS TR Top" in cm, "-" none
//                  from/to: "MM/YY"
//                  extra:   "key=value ..." (size vision radio fc rof stab rf
//                           lift load surv swim move sd sabot heat sound)
//   formations.csv num,name,type,page,from,to,exp,mor,slots
//                  slots: up to ten of "uN" (unit type N) or "fN" (formation N)
#pragma once

#include "common/oobfile.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace starter {

namespace fs = std::filesystem;

struct NationSource {
    int code = 0;       // nation code of the file name zrob%.3d.obf
    std::string folder; // below install/oob
    std::string name;
    std::vector<int> iconArchives; // from oob/iconarchives.csv, in filling order
};

// The nations of install/oob/nations.csv (code,folder,name), each with its
// icon archives.
bool ReadNationList(const fs::path& sourceDir, std::vector<NationSource>& out, std::string& error);

// One column of a CSV source table (header line, '#' comments), row by row.
bool ReadCsvColumn(const fs::path& file, const char* column, std::vector<std::string>& out,
                   std::string& error);

// The icon archives of every nation code (install/oob/iconarchives.csv).
bool ReadIconArchives(const fs::path& sourceDir, std::map<int, std::vector<int>>& out,
                      std::string& error);

// Icon numbers stay below this: the map's icon table ends there.
constexpr int kIconNumberLimit = 8384;
// Archives that hold the map's figures, markers and effects; no nation's.
bool IsReservedIconArchive(int archive);

// The icon number of the k-th unit type (0-based, in the order of units.csv)
// of a nation with these archives, or -1 when they are full. Icon numbers
// never end in 99, the one ending where the map's and the panels' reading of
// an icon number part ways.
int IconNumberFor(const std::vector<int>& archives, int k);

// One nation's order of battle from its tables; unit types get their icons
// in table order and a photograph of their own (PhotoNumberFor). Null with a
// message (file, line) on a bad table.
std::unique_ptr<zr::OobFile> BuildNationOob(const fs::path& sourceDir, const NationSource& nation,
                                            std::string& error);

// The unit types of a file that are in use (a class or a name), in number order.
std::vector<int> UnitTypesInUse(const zr::OobFile& file);

struct BuiltOob {
    int code = 0;
    std::unique_ptr<zr::OobFile> file;
};

// Writes every nation's file into OUT/game data/oobs; `built` receives them.
bool GenerateOobs(const fs::path& sourceDir, const fs::path& out, std::vector<BuiltOob>& built,
                  std::string& error);

// The unit types that carry a rotating turret, as (nation code, unit type),
// from install/oob/turrets.csv: a class's setting for all its types, and a
// nation's named types set apart from their class. Only turret classes may
// be given, and every named type must be one of the nation's of that class.
using TurretTypes = std::set<std::pair<int, int>>;
bool ReadTurretTypes(const fs::path& sourceDir, const std::vector<BuiltOob>& built,
                     TurretTypes& out, std::string& error);

} // namespace starter
