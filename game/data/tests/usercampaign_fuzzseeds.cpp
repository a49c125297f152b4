// Writes the seeds of the user campaign fuzz target into the folder it is
// given, each a campaign slot's file as the game writes it, in the target's
// input form: the starter installation's campaign, an empty slot, and a
// campaign linking the first and the last node with the fields at the ends
// of what the editor writes.
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/tests/usercampaignfuzzinput.h"
#include "data/usercampaign.h"
#include "platform/gamefolder.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kSlot = 7;

// Two linked nodes, the first and the last, that lead one to the other.
void EdgeCampaign() {
    ClearUserCampaign();
    UserCampaign& c = gUserCampaign;
    std::memset(c.name, 'E', sizeof c.name - 1);
    c.nation = 12;
    const uint16_t levels[4] = {10, 30, 60, 90};
    std::memcpy(c.levels, levels, sizeof levels);
    c.buyPointDivisor = 5;
    c.coreType = 1;
    const int nodes[2] = {0, kUserCampaignNodes - 1};
    for (int i = 0; i < 2; ++i) {
        const int n = nodes[i];
        c.used[n] = 1;
        c.year[n] = int16_t(39 + 6 * i);
        c.month[n] = int16_t(i ? 12 : 1);
        c.opponent[n] = 16;
        c.missions[n][0] = int16_t(i ? 3 : 0);
        c.missions[n][1] = int16_t(i ? 0 : 3);
        c.gameLength[n] = 20;
        c.visibility[n] = 12;
        std::snprintf(c.title[n], sizeof c.title[n], "Battle %d", n);
        c.wideRiver[n] = uint8_t(i);
        c.beach[n] = uint8_t(1 - i);
        for (int r = 0; r < kUserCampaignResults; ++r)
            c.links[n][r] = int16_t(i ? kUserCampaignEnd : nodes[1]);
        c.supportPoints[n] = i ? -500 : 300;
        c.buyPoints[n] = i ? 0 : 1500;
        c.deploymentLines[n][0] = 4;
        c.deploymentLines[n][1] = 20;
        c.airStrikes[n] = int16_t(i ? 50 : -1);
    }
    c.linkedNodes = 2;
}

// The campaign in memory written to the slot and read back as a file.
std::optional<std::vector<uint8_t>> Written() {
    std::string rel;
    MakeUserCampaignPath(rel, kSlot);
    if (WriteUserCampaign(kSlot) != 1) return std::nullopt;
    return zr::ReadFileBytes(GamePath(rel), kUserCampaignFuzzFileMax);
}

bool WriteSeed(const std::filesystem::path& out, const std::string& name,
               const std::optional<std::vector<uint8_t>>& file) {
    if (!file) {
        std::fprintf(stderr, "usercampaign_fuzzseeds: no file for %s\n", name.c_str());
        return false;
    }
    const std::vector<uint8_t> input = UserCampaignFuzzInput(*file);
    // The input must describe the file exactly.
    std::vector<uint8_t> back(kUserCampaignFuzzFileMax);
    back.resize(UserCampaignFuzzFile(input.data(), input.size(), back.data()));
    if (back != *file) {
        std::fprintf(stderr, "usercampaign_fuzzseeds: %s does not read back\n", name.c_str());
        return false;
    }
    return zr::WriteFileAtomic(out / name, input);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: usercampaign_fuzzseeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const zrtest::TempDir dir;
    SetGameFolder(dir.path());
    bool ok = WriteSeed(out, "starter",
                        zr::ReadFileBytes(zrtest::GameDir() / "campaigns" / "ucamp000.dat",
                                          kUserCampaignFuzzFileMax));
    ClearUserCampaign();
    ok = WriteSeed(out, "empty", Written()) && ok;
    EdgeCampaign();
    ok = WriteSeed(out, "edges", Written()) && ok;
    return ok ? 0 : 1;
}
