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
#include <memory>
#include <string>
#include <vector>

namespace starter {

namespace fs = std::filesystem;

struct NationSource {
    int code = 0;       // nation code of the file name zrob%.3d.obf
    std::string folder; // below install/oob
    std::string name;
};

// The nations of install/oob/nations.csv (code,folder,name).
bool ReadNationList(const fs::path& sourceDir, std::vector<NationSource>& out, std::string& error);

// The icon number of the k-th unit type (0-based, in the order of units.csv)
// of a nation. Icon numbers never end in 99, the one ending where the map's
// and the panels' reading of an icon number part ways.
int IconNumberFor(int nationCode, int k);

// One nation's order of battle from its tables; unit types get their icons
// in table order and the photograph of their class family (PhotoNumberFor). Null with a message
// (file, line) on a bad table.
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

} // namespace starter
