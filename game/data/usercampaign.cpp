#include "data/usercampaign.h"

#include "common/safefile.h"
#include "platform/filehelpers.h"
#include "platform/gamefolder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

uint8_t gUserCampaignImage[kUserCampaignSize];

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

void ClearUserCampaign() {
    std::memset(gUserCampaignImage, 0, sizeof gUserCampaignImage);
}

bool ReadUserCampaign(int slot) {
    ClearUserCampaign();
    std::string rel;
    if (!MakeUserCampaignPath(rel, slot)) return false;
    std::FILE* f = zr::OpenRegularFile(GamePath(rel).c_str());
    if (!f) return false;
    std::size_t n = std::fread(gUserCampaignImage, 1, sizeof gUserCampaignImage, f);
    std::fclose(f);
    (void)n;
    return true;
}

void UserCampaignFromBytes(const uint8_t* bytes, std::size_t size) {
    ClearUserCampaign();
    if (size > 0)
        std::memcpy(gUserCampaignImage, bytes,
                    std::min<std::size_t>(size, sizeof gUserCampaignImage));
}

std::string UserCampaignName() {
    const char* name = reinterpret_cast<const char*>(gUserCampaignImage + ucamp::kName);
    return std::string(name, strnlen(name, 31));
}

int16_t ClampAirStrikes(int value) {
    return static_cast<int16_t>(value < -1 ? -1 : value > 50 ? 50 : value);
}
