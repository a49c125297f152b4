// A user campaign: up to 999 battles (nodes) built in the campaign editor,
// held as one packed record and stored byte for byte in
// "campaigns/ucamp%3.3d.dat" (slots 0-1000, exactly 140,905 bytes,
// little-endian). Node 0 is the campaign's first battle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int32_t kUserCampaignSize = 140905;
constexpr int kUserCampaignSlots = 1001;
constexpr int kUserCampaignNodes = 999;
constexpr int kUserCampaignEnd = 1000;  // a link that ends the campaign (999 or more does)
constexpr int kUserCampaignResults = 5; // decisive loss .. decisive victory

#pragma pack(push, 1)
struct UserCampaign {
    uint8_t reserved0;
    // Empty (first byte 0): the slot holds no campaign.
    char name[32];
    // Nodes with a linked scenario, recounted by the editor.
    int16_t linkedNodes;
    // Player 1's nation.
    uint8_t nation;
    // The lowest campaign scores of a marginal loss, a draw, a marginal and
    // a decisive victory ("ML Level", "== Level", "MV Level", "DV Level").
    uint16_t levels[4];
    // Unspent campaign points per victory point of the final score ("BPR
    // Div"); 0 adds nothing.
    uint16_t buyPointDivisor;
    int16_t year[kUserCampaignNodes]; // two digits
    int16_t month[kUserCampaignNodes];
    int16_t opponent[kUserCampaignNodes]; // player 2's nation
    int16_t missions[kUserCampaignNodes][2];
    int16_t gameLength[kUserCampaignNodes];
    int16_t visibility[kUserCampaignNodes];
    // Read into the region field for the core purchase only; never written.
    int16_t region;
    uint8_t reserved14034[49948];
    // The linked scenario's comment, at most 31 characters.
    char title[kUserCampaignNodes][32];
    uint8_t used[kUserCampaignNodes]; // 1: a scenario is linked
    uint8_t wideRiver[kUserCampaignNodes];
    uint8_t beach[kUserCampaignNodes];
    // The node after a decisive loss, a marginal loss, a draw, a marginal
    // and a decisive victory; 999 or more ends the campaign.
    int16_t links[kUserCampaignNodes][kUserCampaignResults];
    // 0 the game's default, above 0 the most points, below 0 exactly the
    // absolute value.
    int32_t supportPoints[kUserCampaignNodes];
    int32_t buyPoints[kUserCampaignNodes];
    // The deployment lines (map columns) of both players; 0 the default.
    int16_t deploymentLines[kUserCampaignNodes][2];
    // -1 the preference's value, 0 none, 1..50.
    int16_t airStrikes[kUserCampaignNodes];
    // 1 "FIXED Core" (the first scenario's force), else "OPEN Core". One
    // byte: the byte after it is further state, kept as the file holds it.
    uint8_t coreType;
    uint8_t reserved122924[17981];
};
#pragma pack(pop)

static_assert(sizeof(UserCampaign) == kUserCampaignSize);
static_assert(offsetof(UserCampaign, name) == 1 && offsetof(UserCampaign, linkedNodes) == 33);
static_assert(offsetof(UserCampaign, nation) == 35 && offsetof(UserCampaign, levels) == 36);
static_assert(offsetof(UserCampaign, buyPointDivisor) == 44 && offsetof(UserCampaign, year) == 46);
static_assert(offsetof(UserCampaign, month) == 2044 && offsetof(UserCampaign, opponent) == 4042);
static_assert(offsetof(UserCampaign, missions) == 6040);
static_assert(offsetof(UserCampaign, gameLength) == 10036);
static_assert(offsetof(UserCampaign, visibility) == 12034);
static_assert(offsetof(UserCampaign, region) == 14032 && offsetof(UserCampaign, title) == 63982);
static_assert(offsetof(UserCampaign, used) == 95950 && offsetof(UserCampaign, wideRiver) == 96949);
static_assert(offsetof(UserCampaign, beach) == 97948 && offsetof(UserCampaign, links) == 98947);
static_assert(offsetof(UserCampaign, supportPoints) == 108937);
static_assert(offsetof(UserCampaign, buyPoints) == 112933);
static_assert(offsetof(UserCampaign, deploymentLines) == 116929);
static_assert(offsetof(UserCampaign, airStrikes) == 120925);
static_assert(offsetof(UserCampaign, coreType) == 122923);

// The campaign in play or in the editor, and the same bytes as the file
// holds them.
extern UserCampaign gUserCampaign;
extern uint8_t (&gUserCampaignImage)[kUserCampaignSize];

bool MakeUserCampaignPath(std::string& path, int slot);
// Writes the image whole (through a temporary file). 1 when all 140,905
// bytes were written, 0 otherwise (the previous file then unchanged); an
// image with a field outside its range (UserCampaignProblem) is not written.
int WriteUserCampaign(int slot);

// Why a slot's file was not read.
enum class UserCampaignReadError { None, NoSlot, Missing, WrongSize, Damaged };
const char* UserCampaignReadErrorText(UserCampaignReadError why);

// The first field of a record outside its range, e.g. "node 4: year is 99,
// outside 30..46"; empty when every field lies in its range. The campaign's
// own fields are checked first, then field by field the nodes: of every
// node its flags, title, links, points and air strikes, of a linked node
// its year, month, opponent, missions, game length, visibility and
// deployment lines too (data/fieldranges.h).
std::string UserCampaignProblem(const UserCampaign& c);

// Reads the slot's file into the image. A missing file clears the image (an
// empty campaign, false with Missing). A file of another size than 140,905
// bytes (false with WrongSize) or with a field outside its range (false
// with Damaged, the field named in `problem`) is refused and the image
// stays as it was.
bool ReadUserCampaign(int slot, UserCampaignReadError* why = nullptr,
                      std::string* problem = nullptr);
// The same for a file's bytes.
bool UserCampaignFromBytes(const uint8_t* bytes, std::size_t size,
                           UserCampaignReadError* why = nullptr, std::string* problem = nullptr);
void ClearUserCampaign();

// The campaign name, bounded to its field.
std::string UserCampaignName();
// The core type of the user campaign in play (`gCampNum` 3): kFixedCore
// when its core force is the first scenario's, anything else an OPEN core
// that the player buys; 0 outside a user campaign, whatever the image
// still holds.
constexpr int16_t kFixedCore = 1;
int16_t UserCampaignCoreType();
// Air strikes of a node as the editor stores them: -1 (the preference) to 50.
int16_t ClampAirStrikes(int value);
// A node of the tables, or -1 for one outside them (999 or more ends).
int UserCampaignNode(int value);
