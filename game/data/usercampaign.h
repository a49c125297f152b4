// A user campaign: up to 999 battles (nodes) built in the campaign editor,
// held as one raw record and stored byte for byte in
// "campaigns/ucamp%3.3d.dat" (slots 0-1000, exactly 140,905 bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int32_t kUserCampaignSize = 140905;
constexpr int kUserCampaignSlots = 1001;
constexpr int kUserCampaignNodes = 999;
constexpr int kUserCampaignEnd = 1000; // a link that ends the campaign

// Offsets of the record (n: node 0-998).
namespace ucamp {
constexpr int kName = 1;         // 32 bytes, zero-terminated
constexpr int kLinkedNodes = 33; // 16-bit
constexpr int kNation = 35;
constexpr int kLevelML = 36, kLevelDraw = 38, kLevelMV = 40, kLevelDV = 42;
constexpr int kBuyPointDivisor = 44;
constexpr int kYear = 46, kMonth = 2044, kNation2 = 4042;          // + 2n
constexpr int kMission1 = 6040, kMission2 = 6042;                  // + 4n
constexpr int kGameLength = 10036, kVisibility = 12034;            // + 2n
constexpr int kTitle = 63982;                                      // + 32n
constexpr int kLinked = 95950, kWideRiver = 96949, kBeach = 97948; // + n
constexpr int kLinks = 98947;                                      // + 10n: five 16-bit links
constexpr int kSupportPoints = 108937, kBuyPoints = 112933;        // + 4n
constexpr int kBattleValues = 116929;                              // + 4n
constexpr int kAirStrikes = 120925;                                // + 2n
constexpr int kType = 122923;                                      // 1 "FIXED Core"
} // namespace ucamp

extern uint8_t gUserCampaignImage[kUserCampaignSize];

bool MakeUserCampaignPath(std::string& path, int slot);
// Writes the image whole (through a temporary file). 1 when all 140,905
// bytes were written, 0 otherwise (the previous file then unchanged).
int WriteUserCampaign(int slot);
// Clears the image and reads the slot's file into it: a shorter file fills
// its start, a longer one gives only its first 140,905 bytes, a missing one
// leaves it cleared. True when the file was there.
bool ReadUserCampaign(int slot);
// The image as a read leaves it for a file of these bytes.
void UserCampaignFromBytes(const uint8_t* bytes, std::size_t size);
void ClearUserCampaign();

// The campaign name, bounded to its field.
std::string UserCampaignName();
// Air strikes of a node as the editor stores them: -1 (the preference) to 50.
int16_t ClampAirStrikes(int value);
