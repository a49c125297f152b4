#include "campaign/rules/campaignmerge.h"

#include "ai/rules/goalhex.h"
#include "combat/rules/strengthicons.h"
#include "data/battleoptions.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/gamefilekinds.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/rules/gameload.h"
#include "data/rules/rebuild.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "mapgen/rules/footprints.h"
#include "mapgen/rules/mapgenerator.h"
#include "mapgen/rules/waterfinish.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

static_assert(kMergeFormations == kMaxFormations);

int16_t gSourceFormation[kMergeFormations];
uint8_t gCoreMergeAgain = 0;

namespace {

// The dug-in marker of unit u is map object 2221 + u.
constexpr int kDugInMarkerBase = kMarkerBase + 200;
// gCampNum while a user campaign is played.
constexpr uint8_t kUserCampaignKind = 3;
// gFormCon: who gives a formation its orders.
constexpr uint8_t kHumanControl = 0;
constexpr uint8_t kComputerControl = 1;

// The campaign's part of the scenario header that a battle file must not
// replace: the ten result tallies, the campaign settings with the loss
// records, and the scores.
static_assert(offsetof(ScenarioHeader, decisiveDefeats) == 117);
static_assert(offsetof(ScenarioHeader, locationName) == 137);
static_assert(offsetof(ScenarioHeader, campaignBattles) == 253);
static_assert(offsetof(ScenarioHeader, recorderSide) == 447);
static_assert(offsetof(ScenarioHeader, score) == 451);
static_assert(offsetof(ScenarioHeader, scrambled) == 459);
struct HeaderSpan {
    std::size_t first, end;
};
constexpr HeaderSpan kCampaignHeaderSpans[] = {
    {offsetof(ScenarioHeader, decisiveDefeats), offsetof(ScenarioHeader, locationName)},
    {offsetof(ScenarioHeader, campaignBattles), offsetof(ScenarioHeader, recorderSide)},
    {offsetof(ScenarioHeader, score), offsetof(ScenarioHeader, scrambled)},
};

// What reading a campaign battle file whole replaces: the tables of its
// chunks, and what the load rebuilds beside them (the order-of-battle
// caches, the units' high-water mark, the sides' alignment, the goal
// hexes). Kept aside so that a merge that cannot finish leaves the game as
// it found it.
class LoadUndo {
  public:
    explicit LoadUndo(const SaveChunkList& list) {
        for (uint32_t id : list.ids) {
            const int row = FindSaveChunk(static_cast<int>(id));
            if (row < 0) continue;
            const SaveChunkDescriptor& d = gSaveChunkTable[row];
            const int32_t size = ChunkLoadCapacity(d);
            if (d.address && size > 0) Keep(d.address, static_cast<std::size_t>(size));
        }
        Keep(gWeaponCache, sizeof gWeaponCache);
        Keep(gTemplateCache, sizeof gTemplateCache);
        Keep(&gUnitCount, sizeof gUnitCount);
        Keep(gSideAlignment, sizeof gSideAlignment);
        Keep(gGoalX, sizeof gGoalX);
        Keep(gGoalY, sizeof gGoalY);
    }

    void Restore() const {
        for (const Table& t : tables_)
            std::memcpy(t.address, t.bytes.data(), t.bytes.size());
        NoteUnitClassesWritten();
    }

  private:
    struct Table {
        void* address;
        std::vector<uint8_t> bytes;
    };
    void Keep(void* address, std::size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(address);
        tables_.push_back({address, std::vector<uint8_t>(bytes, bytes + size)});
    }
    std::vector<Table> tables_;
};

// Player 1's force and the header as they were before the battle file was
// read.
struct KeptForce {
    UnitRecord unit[kMaxUnits];
    LeaderRecord leader[kMaxLeaders];
    FormationRecord form[kMaxFormations];
    ScenarioHeader header;
};

// The tables a merge builds; they replace the game's only once every unit
// and formation has found room.
struct MergedTables {
    UnitRecord unit[kMaxUnits];
    LeaderRecord leader[kMaxLeaders];
    FormationRecord form[kMaxFormations];
    ObjectLocation loc[kMaxObjects]; // starts as the loaded table
    uint8_t formCon[kMaxFormations];
    int16_t origin[kMaxFormations]; // the index each formation had where it came from
    int units;                      // the next new unit index
    int forms;                      // the next new formation index
};

// Where a step copies its units from: units, their leaders and formations,
// and the object locations of their slots.
struct ForceSource {
    const UnitRecord* unit;
    const LeaderRecord* leader;
    const FormationRecord* form;
    const ObjectLocation* loc;
};

using FormationMap = std::array<int16_t, kMaxFormations>;

// One step of the merge: units of one source copied to the next new unit
// indexes, each with its leader and its object location, its formation
// copied to the next new formation index when first met. The units and the
// formations a step copies follow each other in the new tables.
class MergeStep {
  public:
    MergeStep(MergedTables& tables, const ForceSource& source, FormationMap& forms, uint8_t control)
        : t_(tables), source_(source), forms_(forms), control_(control), firstUnit_(tables.units),
          firstForm_(tables.forms) {
        units_.fill(-1);
    }

    // The new index of unit `old`, or -1 when the unit or its formation
    // finds no room. `numberFormation`: a formation it copies is numbered
    // by its new index.
    int Copy(int old, bool numberFormation) {
        if (t_.units >= kMaxUnits) return -1;
        UnitRecord unit = source_.unit[old];
        const int f = unit.formation;
        if (IsFormationSlot(f) && forms_[f] < 0) {
            if (t_.forms >= kMaxFormations) return -1;
            const int j = t_.forms++;
            t_.form[j] = source_.form[f];
            if (numberFormation) t_.form[j].number = static_cast<int16_t>(j);
            t_.formCon[j] = control_;
            t_.origin[j] = static_cast<int16_t>(f);
            forms_[f] = static_cast<int16_t>(j);
        }
        unit.formation = IsFormationSlot(f) ? forms_[f] : int16_t{-1};
        const int i = t_.units++;
        // The unit's leader comes along and stays its own.
        const int leader = IsLeaderSlot(unit.leader) ? unit.leader : old;
        t_.leader[i] = source_.leader[leader];
        t_.leader[i].unit = static_cast<int16_t>(i);
        unit.leader = static_cast<int16_t>(i);
        t_.unit[i] = unit;
        t_.loc[i] = source_.loc[old];
        units_[old] = static_cast<int16_t>(i);
        return i;
    }

    // Once the step has copied its units: the links between them, and from
    // its formations to their headquarters, take the new indexes; a link to
    // a unit the step did not copy is cut.
    void RenumberLinks() {
        for (int i = firstUnit_; i < t_.units; ++i) {
            UnitRecord& u = t_.unit[i];
            u.passenger = Renumbered(u.passenger);
            u.carrier = Renumbered(u.carrier);
            u.crewLink = Renumbered(u.crewLink);
        }
        for (int j = firstForm_; j < t_.forms; ++j) {
            FormationRecord& f = t_.form[j];
            f.hq = Renumbered(f.hq);
            f.designatedHq = Renumbered(f.designatedHq);
            f.higherHq = Renumbered(f.higherHq);
        }
    }

    const ForceSource& Source() const { return source_; }
    int FirstForm() const { return firstForm_; }

  private:
    int16_t Renumbered(int16_t link) const {
        if (link < 0) return link;
        return IsUnitSlot(link) ? units_[link] : int16_t{-1};
    }

    MergedTables& t_;
    ForceSource source_;
    FormationMap& forms_;
    uint8_t control_;
    int firstUnit_, firstForm_;
    std::array<int16_t, kMaxUnits> units_;
};

// Player 1's force, the file's auxiliary units of side 0 when they join,
// then the file's player 2, into `t`. False when a table is full.
// `enemyForms` receives the first formation index of player 2.
bool BuildMergedTables(MergedTables& t, const KeptForce& kept, bool first, bool auxiliaries,
                       int& enemyForms) {
    const ForceSource file{gUnit, gLeader, gForm, gLoc};
    // The kept units stand where the file has the units of their slots
    // until they are deployed.
    const ForceSource keptForce{kept.unit, kept.leader, kept.form, gLoc};
    FormationMap fileForms, keptForms;
    fileForms.fill(-1);
    keptForms.fill(-1);

    MergeStep core(t, first ? file : keptForce, first ? fileForms : keptForms, kHumanControl);
    for (int old = 0; old < kMaxUnits; ++old) {
        const UnitRecord& u = core.Source().unit[old];
        if (!u.inUse || u.side != 0 || (first && u.auxStatus != 0)) continue;
        const int i = core.Copy(old, false);
        if (i < 0) return false;
        if (first) {
            // The first scenario's own force becomes the campaign's core,
            // on the map from the start.
            UnitRecord& n = t.unit[i];
            n.coreUnit = 1;
            n.reinforceTurn = 0;
            n.reinforceX = 0;
            n.reinforceY = 0;
        }
    }
    core.RenumberLinks();
    MergeStep support(t, file, fileForms, kHumanControl);
    if (auxiliaries) {
        for (int old = 0; old < kMaxUnits; ++old) {
            const UnitRecord& u = gUnit[old];
            if (u.inUse && u.side == 0 && u.auxStatus > 0 && support.Copy(old, true) < 0)
                return false;
        }
    }
    support.RenumberLinks();

    MergeStep enemy(t, file, fileForms, kComputerControl);
    enemyForms = enemy.FirstForm();
    for (int old = 0; old < kMaxUnits; ++old) {
        const UnitRecord& u = gUnit[old];
        if (!u.inUse || u.side != 1) continue;
        const int i = enemy.Copy(old, false);
        if (i < 0) return false;
        t.loc[kDugInMarkerBase + i] = gLoc[kDugInMarkerBase + old];
    }
    // Player 2's crew links follow their units too: left as the file has
    // them, they would name whatever unit now holds the old slot.
    enemy.RenumberLinks();
    return true;
}

// The campaign's own header fields over those the battle file brought;
// player 2 enters from the edge facing player 1's.
void PutBackCampaignHeader(const ScenarioHeader& kept) {
    ScenarioHeader& h = gScenario;
    h.nation[0] = kept.nation[0];
    h.location = kept.location;
    h.resultLevel[0] = kept.resultLevel[0];
    h.userCampaignNode = kept.userCampaignNode;
    h.battlesFought = kept.battlesFought;
    auto* to = reinterpret_cast<uint8_t*>(&h);
    const auto* from = reinterpret_cast<const uint8_t*>(&kept);
    for (const HeaderSpan& s : kCampaignHeaderSpans)
        std::memcpy(to + s.first, from + s.first, s.end - s.first);
    h.mapEdge[1] = h.mapEdge[0] == 1 ? 0 : 1;
}

// The merged tables replace the game's, and the units are rebuilt from
// their orders of battle in their new slots.
void InstallMergedTables(const MergedTables& t, int enemyForms) {
    std::memcpy(gUnit, t.unit, sizeof gUnit);
    NoteUnitClassesWritten();
    std::memcpy(gLeader, t.leader, sizeof gLeader);
    std::memcpy(gForm, t.form, sizeof gForm);
    std::memcpy(gLoc, t.loc, sizeof gLoc);
    std::memcpy(gFormCon, t.formCon, sizeof gFormCon);
    for (int j = enemyForms; j < t.forms; ++j)
        gSourceFormation[j] = t.origin[j];
    ClearOobCaches();
    CountUnits(-1);
    RebuildFormations();
    RebuildUnitsFromOob(false);
    SetSideAlignment();
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u) {
        if (!gUnit[u].inUse) continue;
        SetUnitSideAndIcons(gUnit[u].side, u);
        UpdateUnitDamageIcon(static_cast<int16_t>(u));
    }
}

} // namespace

int MergeCampaignCoreForce(int slot, int node, int first) {
    const uint8_t keptKind = gCampNum;
    const int32_t keptMoney = gMoney;
    const uint16_t keptMineBuy = gMineBuy;
    const SaveChunkList list = DefaultChunkList();
    std::unique_ptr<KeptForce> kept;
    std::unique_ptr<MergedTables> merged;
    std::unique_ptr<LoadUndo> undo;
    try {
        kept = std::make_unique<KeptForce>();
        merged = std::make_unique<MergedTables>();
        undo = std::make_unique<LoadUndo>(list);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    std::memcpy(kept->unit, gUnit, sizeof gUnit);
    std::memcpy(kept->leader, gLeader, sizeof gLeader);
    std::memcpy(kept->form, gForm, sizeof gForm);
    kept->header = gScenario;

    if (!ReadGameFile(kSaveKindCampaignBattle, slot, node, &list)) return 0;
    // The file's objectives, markers, mines and wrecks stay where they are.
    std::memcpy(merged->loc, gLoc, sizeof gLoc);
    SetMapBorder();
    FinishWaterHexes();
    ApplyBuildingFootprints();
    PutBackCampaignHeader(kept->header);
    gMoney = keptMoney;

    const bool auxiliaries = keptKind == kUserCampaignKind && gCoreMergeAgain == 0 && node > 0;
    int enemyForms = 0;
    if (!BuildMergedTables(*merged, *kept, first == 1, auxiliaries, enemyForms)) {
        // A force that does not fit the tables is not cut short: the battle
        // file is not taken at all.
        undo->Restore();
        return 0;
    }
    InstallMergedTables(*merged, enemyForms);
    gMineBuy = keptMineBuy;
    gMineBuy2[0] = static_cast<int16_t>(gMineBuy);
    return 1;
}

void ClearSourceFormations() {
    std::memset(gSourceFormation, 0, sizeof gSourceFormation);
}

void CarryEnemyWayPoints() {
    std::unique_ptr<WayPoint[]> carried(new (std::nothrow) WayPoint[kMaxFormations * kWayPoints]);
    if (!carried) return;
    std::fill_n(carried.get(), kMaxFormations * kWayPoints, WayPoint{-1, -1});
    for (int f = 0; f < kMaxFormations; ++f) {
        const FormationRecord& form = gForm[f];
        const int source = gSourceFormation[f];
        if (!form.inUse || form.side != 1 || !IsFormationSlot(source)) continue;
        std::copy_n(gWay[source], kWayPoints, carried.get() + f * kWayPoints);
    }
    std::memcpy(gWay, carried.get(), sizeof gWay);
}
