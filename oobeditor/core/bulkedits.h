// Edits over a whole table of the order of battle at once: renationalise,
// reclassify, search and replace of names, marked delete and the icon reset.
#pragma once

#include "oobeditor/core/oobstore.h"

#include <string>

namespace rosterix {

struct RenationaliseCount {
    int units = 0, formations = 0;
};
// Every unit and formation of nation `from` (named or not) gets nation `to`.
RenationaliseCount Renationalise(OobRecord& record, int from, int to);
// "Processed : 3 Units, 1 Formations".
std::string RenationaliseStatus(const RenationaliseCount& count);
// Every unit of class `from` gets class `to`; the number changed.
int Reclassify(OobRecord& record, int from, int to);

// The replace in one name: sub-string mode replaces the first place the key
// stands (without regard to case); whole-name mode replaces a name equal to
// the key. The result is cut to 15 characters.
std::string ReplaceInName(const std::string& name, const std::string& key,
                          const std::string& replacement, bool subString);
// `table` 1 weapons, 2 units, 3 formations (the page codes); the number of
// names changed. A whole-name replace with no key names every free slot.
int ReplaceNames(OobRecord& record, int table, const std::string& search,
                 const std::string& replacement, bool subString);

// Clears every unit (keeping `Ew` and the two carried bytes) and every
// formation of `nation`.
void DeleteMarked(OobRecord& record, int nation, bool units, bool formations);
// Winter and desert icons := the summer icon, for every unit.
void ResetAllIcons(OobRecord& record);

} // namespace rosterix
