// The description texts of the unit types: "game data/text/etNNNUUU.txt"
// (NNN the nation code, UUU the unit type number, three digits each), each
// the type's name, our own lines on its role and history from the nation's
// descriptions.csv, and its crew, armament and years of service taken from
// the order of battle built for it.
#pragma once

#include "install/oobsource.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace starter {

// The hand-written lines of one nation (SOURCE_DIR/oob/<folder>/
// descriptions.csv: "num,text", the text running to the end of the line);
// an empty map when the nation has none. False with the file and line on a
// bad row.
bool ReadUnitDescriptions(const std::filesystem::path& file, std::map<int, std::string>& out,
                          std::string& error);
// The whole text of one unit type as the paged text viewer shows it ("*"
// breaks the line).
std::string UnitDescriptionText(const zr::OobFile& file, int type, const std::string& lines);
// The text of every described unit type of the built nations into
// OUT/game data/text.
bool GenerateUnitDescriptions(const std::filesystem::path& sourceDir,
                              const std::filesystem::path& out, const std::vector<BuiltOob>& built,
                              std::string& error);

} // namespace starter
