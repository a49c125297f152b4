/*
 * Holds the one user campaign in memory, checks it field by field, and moves it to and from its
 * slot file as raw bytes. UserCampaignProblem is the gate in both directions: WriteUserCampaign
 * refuses to save a campaign that fails it, and UserCampaignFromBytes refuses to load one.
 * ReadUserCampaign only finds and reads the file, then leaves size, check and copy to
 * UserCampaignFromBytes. Errors come back as a code, with the text of the offending field beside
 * it when the contents are at fault.
 */
#include "data/usercampaign.h"

#include "common/safefile.h"
#include "data/campaigntables.h"
#include "data/fieldranges.h"
#include "data/maprecords.h"
#include "platform/filehelpers.h"
#include "platform/gamefolder.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

UserCampaign gUserCampaign;
// The same storage seen as bytes, not a copy: a change to gUserCampaign shows here at once, and
// this is what gets written to the file.
uint8_t (&gUserCampaignImage)[kUserCampaignSize] =
    *reinterpret_cast<uint8_t (*)[kUserCampaignSize]>(&gUserCampaign);

namespace {

// One field's check: the node (-1 for the campaign's own fields), the
// field, its value and range; the first field outside its range is kept.
struct FieldCheck {
    std::string problem;

    // Once a problem is recorded, every later check returns false without looking at its value, so
    // callers can run checks in a row and the earliest failure is the one reported. Both bounds
    // are inclusive.
    bool Range(int node, const char* field, long value, long lo, long hi) {
        if (!problem.empty()) return false;
        if (value >= lo && value <= hi) return true;
        problem = (node >= 0 ? "node " + std::to_string(node) + ": " : std::string()) + field +
                  " is " + std::to_string(value) + ", outside " + std::to_string(lo) + ".." +
                  std::to_string(hi);
        return false;
    }
    // A text field holds its terminating zero byte.
    template <std::size_t N> bool Text(int node, const char* field, const char (&text)[N]) {
        if (!problem.empty()) return false;
        if (std::memchr(text, 0, N)) return true;
        problem = (node >= 0 ? "node " + std::to_string(node) + ": " : std::string()) + field +
                  " has no end within its " + std::to_string(N) + " bytes";
        return false;
    }
};

// Paired by index with UserCampaign::levels, so the order must match that array.
constexpr const char* kLevelNames[4] = {"ML Level", "== Level", "MV Level", "DV Level"};
constexpr const char* kLinkNames[kUserCampaignResults] = {
    "link after a decisive loss", "link after a marginal loss", "link after a draw",
    "link after a marginal victory", "link after a decisive victory"};

// One field of the nodes `nodes` (by `get`) held to lo..hi: the first node
// outside names it. A table that holds only zeros, which lie in the range,
// is passed at once (most nodes of a campaign are empty).
// The table is given by its place and size in the record, which is packed.
struct NodeTable {
    std::size_t offset, size;
};
// Takes offset and size from the member's name, so no reference to a possibly unaligned packed
// field is needed.
#define ZR_NODE_TABLE(member)                                                                      \
    NodeTable {                                                                                    \
        offsetof(UserCampaign, member), sizeof(UserCampaign::member)                               \
    }

// `get` fetches one node's value, while `table` serves only the shortcut. The shortcut compares
// the whole table, including nodes not in `nodes`, so a stray non-zero byte elsewhere merely sends
// the check through the loop.
template <typename Get>
void CheckNodes(FieldCheck& f, const UserCampaign& c, const std::vector<int>& nodes,
                NodeTable table, const char* field, long lo, long hi, Get get) {
    static const uint8_t zeros[sizeof(UserCampaign::title)] = {};
    if (!f.problem.empty()) return;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&c) + table.offset;
    // Zeros prove nothing when 0 lies outside lo..hi, so such a range goes through the loop. So
    // does a table larger than the zero block, which memcmp would otherwise read past.
    if (lo <= 0 && hi >= 0 && table.size <= sizeof zeros &&
        std::memcmp(bytes, zeros, table.size) == 0)
        return;
    for (int n : nodes) {
        const long v = get(n);
        if (v < lo || v > hi) {
            // The value is already known to be outside, so this call serves to write the problem
            // text.
            f.Range(n, field, v, lo, hi);
            return;
        }
    }
}

bool Refuse(UserCampaignReadError* why, UserCampaignReadError what) {
    if (why) *why = what;
    return false;
}

} // namespace

// The number is padded to three digits: slot 7 gives campaigns/ucamp007.dat. For a slot out of
// range the path is left empty.
bool MakeUserCampaignPath(std::string& path, int slot) {
    path.clear();
    if (slot < 0 || slot >= kUserCampaignSlots) return false;
    char text[48];
    std::snprintf(text, sizeof text, "campaigns/ucamp%3.3d.dat", slot);
    path = text;
    return true;
}

// Returns an empty string when every check passes, otherwise the first problem in the order of the
// calls below. Reordering them changes which problem is reported when there are several.
std::string UserCampaignProblem(const UserCampaign& c) {
    FieldCheck f;
    f.Text(-1, "name", c.name);
    f.Range(-1, "linked nodes", c.linkedNodes, 0, kUserCampaignNodes);
    f.Range(-1, "nation", c.nation, 0, kNationCodes - 1);
    for (int i = 0; i < 4; ++i)
        f.Range(-1, kLevelNames[i], c.levels[i], 0, kHighestVictoryLevel);
    f.Range(-1, "BPR Div", c.buyPointDivisor, 0, kHighestPointsDivisor);
    f.Range(-1, "region", c.region, 0, kRegionIdsInUse - 1);
    f.Range(-1, "core type", c.coreType, 0, kFixedCore);
    // Every node's flags, title, links, points and air strikes; a linked
    // node's battle too.
    static std::vector<int> all, linked;
    // The vectors are static and still hold the last call's nodes, so they must be emptied before
    // being filled.
    all.clear();
    linked.clear();
    for (int n = 0; n < kUserCampaignNodes; ++n) {
        all.push_back(n);
        // Only the value 1 links a node. A flag such as 2 leaves the node out here, but the used
        // flag check below then refuses the campaign.
        if (c.used[n] == 1) linked.push_back(n);
    }
    CheckNodes(f, c, all, ZR_NODE_TABLE(used), "used flag", 0, 1, [&](int n) { return c.used[n]; });
    CheckNodes(f, c, all, ZR_NODE_TABLE(wideRiver), "river-crossing flag", 0, 1,
               [&](int n) { return c.wideRiver[n]; });
    CheckNodes(f, c, all, ZR_NODE_TABLE(beach), "beach-landing flag", 0, 1,
               [&](int n) { return c.beach[n]; });
    // A zero in the last byte already proves that the title ends, so the search for a terminator
    // is needed only when that byte is something else.
    for (int n = 0; n < kUserCampaignNodes && f.problem.empty(); ++n)
        if (c.title[n][sizeof c.title[n] - 1] != 0) f.Text(n, "title", c.title[n]);
    // Goes result by result, not node by node: a bad decisive-loss link in node 5 is reported
    // before a bad draw link in node 2. kUserCampaignEnd itself is an allowed link.
    for (int r = 0; r < kUserCampaignResults; ++r)
        CheckNodes(f, c, all, ZR_NODE_TABLE(links), kLinkNames[r], 0, kUserCampaignEnd,
                   [&](int n) { return c.links[n][r]; });
    CheckNodes(f, c, all, ZR_NODE_TABLE(buyPoints), "buy points", -kMostNodePoints, kMostNodePoints,
               [&](int n) { return c.buyPoints[n]; });
    CheckNodes(f, c, all, ZR_NODE_TABLE(supportPoints), "support points", -kMostNodePoints,
               kMostNodePoints, [&](int n) { return c.supportPoints[n]; });
    CheckNodes(f, c, all, ZR_NODE_TABLE(airStrikes), "air strikes", kFewestAirStrikes,
               kMostAirStrikes, [&](int n) { return c.airStrikes[n]; });
    // From here on only linked nodes are looked at, so an unlinked node may hold any year, month
    // or opponent. With no linked nodes these checks all pass.
    CheckNodes(f, c, linked, ZR_NODE_TABLE(year), "year", kFirstBattleYear, kLastBattleYear,
               [&](int n) { return c.year[n]; });
    CheckNodes(f, c, linked, ZR_NODE_TABLE(month), "month", kFirstMonth, kLastMonth,
               [&](int n) { return c.month[n]; });
    CheckNodes(f, c, linked, ZR_NODE_TABLE(opponent), "opponent", 0, kNationCodes - 1,
               [&](int n) { return c.opponent[n]; });
    CheckNodes(f, c, linked, ZR_NODE_TABLE(missions), "player 1's mission", 0, kLastMission,
               [&](int n) { return c.missions[n][0]; });
    CheckNodes(f, c, linked, ZR_NODE_TABLE(missions), "player 2's mission", 0, kLastMission,
               [&](int n) { return c.missions[n][1]; });
    CheckNodes(f, c, linked, ZR_NODE_TABLE(gameLength), "game length", kMinBattleLength,
               kMaxBattleLength, [&](int n) { return c.gameLength[n]; });
    CheckNodes(f, c, linked, ZR_NODE_TABLE(visibility), "visibility", kFewestNodeVisibility,
               kMostVisibility, [&](int n) { return c.visibility[n]; });
    CheckNodes(f, c, linked, ZR_NODE_TABLE(deploymentLines), "player 1's deployment line", 0,
               kMapMaxX - 1, [&](int n) { return c.deploymentLines[n][0]; });
    CheckNodes(f, c, linked, ZR_NODE_TABLE(deploymentLines), "player 2's deployment line", 0,
               kMapMaxX - 1, [&](int n) { return c.deploymentLines[n][1]; });
    return f.problem;
}
#undef ZR_NODE_TABLE

// Returns 1 once the file is written, and 0 for a bad slot, a field outside its range or a failed
// write.
int WriteUserCampaign(int slot) {
    std::string rel;
    if (!MakeUserCampaignPath(rel, slot)) return 0;
    // The editor never writes a field outside its range: a file it wrote
    // always opens again.
    if (!UserCampaignProblem(gUserCampaign).empty()) return 0;
    return WriteInstallationFile(GamePath(rel), gUserCampaignImage, sizeof gUserCampaignImage) ? 1
                                                                                               : 0;
}

// The core type counts only while gCampNum is 3; otherwise the result is 0, whatever gUserCampaign
// holds.
int16_t UserCampaignCoreType() {
    constexpr uint8_t kUserCampaignKind = 3;
    return gCampNum == kUserCampaignKind ? gUserCampaign.coreType : int16_t(0);
}

void ClearUserCampaign() {
    std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
}

const char* UserCampaignReadErrorText(UserCampaignReadError why) {
    switch (why) {
    case UserCampaignReadError::None:
        return "no error";
    case UserCampaignReadError::NoSlot:
        return "there is no such campaign slot";
    case UserCampaignReadError::Missing:
        return "the campaign file is missing";
    case UserCampaignReadError::WrongSize:
        // The size is spelled out in the text and does not follow sizeof(UserCampaign); a change
        // to the record's size has to be made here too.
        return "the campaign file is not 140,905 bytes long";
    case UserCampaignReadError::Damaged:
        return "the campaign file is damaged";
    }
    // Reached by a value that has no case above, which includes a new enumerator until it is given
    // one.
    return "the campaign file cannot be read";
}

// Both `why` and `problem` may be null. `problem` is filled only for Damaged; a null `bytes` is
// reported as WrongSize.
bool UserCampaignFromBytes(const uint8_t* bytes, std::size_t size, UserCampaignReadError* why,
                           std::string* problem) {
    if (why) *why = UserCampaignReadError::None;
    if (problem) problem->clear();
    if (size != sizeof(UserCampaign) || !bytes)
        return Refuse(why, UserCampaignReadError::WrongSize);
    // Checked aside, so that a refused file leaves the campaign in memory
    // as it was.
    static UserCampaign read;
    std::memcpy(&read, bytes, sizeof read);
    std::string bad = UserCampaignProblem(read);
    if (!bad.empty()) {
        if (problem) *problem = std::move(bad);
        return Refuse(why, UserCampaignReadError::Damaged);
    }
    std::memcpy(&gUserCampaign, &read, sizeof read);
    return true;
}

// The campaign in memory fares differently by failure: a file that cannot be opened clears it,
// while a bad slot, a wrong size or damaged contents leave it as it was.
bool ReadUserCampaign(int slot, UserCampaignReadError* why, std::string* problem) {
    if (why) *why = UserCampaignReadError::None;
    if (problem) problem->clear();
    std::string rel;
    if (!MakeUserCampaignPath(rel, slot)) return Refuse(why, UserCampaignReadError::NoSlot);
    std::FILE* f = zr::OpenRegularFile(GamePath(rel).c_str());
    if (!f) {
        ClearUserCampaign();
        return Refuse(why, UserCampaignReadError::Missing);
    }
    // One byte more than the record tells a longer file from a whole one.
    std::vector<uint8_t> bytes(sizeof(UserCampaign) + 1);
    // A read that breaks off early gives a short count, which UserCampaignFromBytes then refuses
    // as WrongSize.
    const std::size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return UserCampaignFromBytes(bytes.data(), n, why, problem);
}

std::string UserCampaignName() {
    // Stops at the first zero byte or after 31 characters, so a name without a terminator still
    // gives a bounded string.
    return std::string(gUserCampaign.name, strnlen(gUserCampaign.name, 31));
}

// Uses the same bounds as UserCampaignProblem, so a clamped value passes its air strikes check.
int16_t ClampAirStrikes(int value) {
    return static_cast<int16_t>(value < kFewestAirStrikes ? kFewestAirStrikes
                                : value > kMostAirStrikes ? kMostAirStrikes
                                                          : value);
}

// Gives the value back if it is a node index, else -1; callers must test for -1 before indexing a
// node table.
int UserCampaignNode(int value) {
    return value >= 0 && value < kUserCampaignNodes ? value : -1;
}
