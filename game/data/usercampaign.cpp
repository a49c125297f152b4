#include "data/usercampaign.h"

#include "common/safefile.h"
#include "data/campaigntables.h"
#include "platform/filehelpers.h"
#include "platform/gamefolder.h"

#include <cstdio>
#include <cstring>
#include <vector>

UserCampaign gUserCampaign;
uint8_t (&gUserCampaignImage)[kUserCampaignSize] =
    *reinterpret_cast<uint8_t (*)[kUserCampaignSize]>(&gUserCampaign);

namespace {

// What the editor can have written: a terminated name, a count of linked
// nodes within the tables, used flags of 0 or 1, and for every linked node
// a month and missions a scenario header holds.
bool LooksWritten(const UserCampaign& c) {
    if (!std::memchr(c.name, 0, sizeof c.name)) return false;
    if (c.linkedNodes < 0 || c.linkedNodes > kUserCampaignNodes) return false;
    for (int n = 0; n < kUserCampaignNodes; ++n) {
        if (c.used[n] > 1) return false;
        if (!c.used[n]) continue;
        if (c.month[n] < 1 || c.month[n] > 12) return false;
        for (int side = 0; side < 2; ++side)
            if (c.missions[n][side] < 0 || c.missions[n][side] > 3) return false;
    }
    return true;
}

bool Refuse(UserCampaignReadError* why, UserCampaignReadError what) {
    if (why) *why = what;
    return false;
}

} // namespace

bool MakeUserCampaignPath(std::string& path, int slot) {
    path.clear();
    if (slot < 0 || slot >= kUserCampaignSlots) return false;
    char text[48];
    std::snprintf(text, sizeof text, "campaigns/ucamp%3.3d.dat", slot);
    path = text;
    return true;
}

int WriteUserCampaign(int slot) {
    std::string rel;
    if (!MakeUserCampaignPath(rel, slot)) return 0;
    return WriteInstallationFile(GamePath(rel), gUserCampaignImage, sizeof gUserCampaignImage) ? 1
                                                                                               : 0;
}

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
        return "the campaign file is not 140,905 bytes long";
    case UserCampaignReadError::Damaged:
        return "the campaign file is damaged";
    }
    return "the campaign file cannot be read";
}

bool UserCampaignFromBytes(const uint8_t* bytes, std::size_t size, UserCampaignReadError* why) {
    if (why) *why = UserCampaignReadError::None;
    if (size != sizeof(UserCampaign) || !bytes)
        return Refuse(why, UserCampaignReadError::WrongSize);
    // Checked aside, so that a refused file leaves the campaign in memory
    // as it was.
    static UserCampaign read;
    std::memcpy(&read, bytes, sizeof read);
    if (!LooksWritten(read)) return Refuse(why, UserCampaignReadError::Damaged);
    std::memcpy(&gUserCampaign, &read, sizeof read);
    return true;
}

bool ReadUserCampaign(int slot, UserCampaignReadError* why) {
    if (why) *why = UserCampaignReadError::None;
    std::string rel;
    if (!MakeUserCampaignPath(rel, slot)) return Refuse(why, UserCampaignReadError::NoSlot);
    std::FILE* f = zr::OpenRegularFile(GamePath(rel).c_str());
    if (!f) {
        ClearUserCampaign();
        return Refuse(why, UserCampaignReadError::Missing);
    }
    // One byte more than the record tells a longer file from a whole one.
    std::vector<uint8_t> bytes(sizeof(UserCampaign) + 1);
    const std::size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return UserCampaignFromBytes(bytes.data(), n, why);
}

std::string UserCampaignName() {
    return std::string(gUserCampaign.name, strnlen(gUserCampaign.name, 31));
}

int16_t ClampAirStrikes(int value) {
    return static_cast<int16_t>(value < -1 ? -1 : value > 50 ? 50 : value);
}

int UserCampaignNode(int value) {
    return value >= 0 && value < kUserCampaignNodes ? value : -1;
}
