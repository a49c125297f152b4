// libFuzzer target of the user campaign record: an input describes a
// campaign slot's file (its size and the pieces that are not zero, see
// usercampaignfuzzinput.h), which is taken as a read takes a file's bytes.
// A refused file gives its reason (its size or its fields) and leaves the
// campaign in memory as it was; a taken one is the bytes exactly, with a
// bounded name, and a campaign with a name and a linked first node is
// started as the play starts it: the campaign's and its first node's battle header, the core
// force's points, the air support, both deployment lines and the nodes its results lead to, which
// must hold what a battle holds.
#include "campaign/rules/usercampaignplay.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/fieldranges.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/tests/usercampaignfuzzinput.h"
#include "data/usercampaign.h"
#include "orders/rules/deploymentline.h"

#include <cstdlib>
#include <cstring>
#include <sanitizer/asan_interface.h>
#include <vector>

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

// A new campaign's start and the header of the battle of node 0, on a map of
// 40 x 40 hexes.
void PlayFirstNode() {
    constexpr int kSlot = 7;
    gCampNum = 3;
    gMaxX = gMaxY = 40;
    gAllowed = UserCampaignCorePoints();
    StartUserCampaignHeader(kSlot);
    Require(gScenario.location < kRegionIdsInUse);
    SetUserCampaignBattleHeader(kSlot, 0);
    SetUserCampaignAirSupport(0);
    FinishUserCampaignBattleHeader(0);
    const ScenarioHeader& h = gScenario;
    Require(h.year >= kFirstBattleYear && h.year <= kLastBattleYear);
    Require(h.month >= kFirstMonth && h.month <= kLastMonth);
    Require(h.gameLength >= kMinBattleLength && h.gameLength <= kMaxBattleLength);
    Require(h.visibility >= kFewestNodeVisibility && h.visibility <= kMostVisibility);
    Require(gAirControl[0] <= kMostAirStrikes);
    for (int side = 0; side < 2; ++side) {
        Require(h.nation[side] < kNationCodes);
        Require(h.mission[side] <= kLastMission);
        const int line = DeploymentLineOf(side, DeploymentOffset(side));
        Require(line >= 0 && line < kMapMaxX);
    }
    for (int level = -2; level <= 2; ++level) {
        const int next = NextUserCampaignNode(0, level);
        Require(next >= 0 && next <= kUserCampaignEnd);
        Require(IsUserCampaignOver(next) || next < kUserCampaignNodes);
    }
    Require(!UserCampaignBriefingPath(kSlot, 0, kBriefingBeforeBattle).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The file lies in one buffer kept from run to run (a new one of this size
    // each run would cost more than the read); the bytes past its end are
    // poisoned, so that a read past the file is found as in a buffer of its own.
    static uint8_t file[kUserCampaignFuzzFileMax];
    ASAN_UNPOISON_MEMORY_REGION(file, sizeof file);
    const std::size_t fileSize = UserCampaignFuzzFile(data, size, file);
    ASAN_POISON_MEMORY_REGION(file + fileSize, sizeof file - fileSize);

    // Left over from the previous input: a refusal must keep it.
    static const std::vector<uint8_t> leftOver(sizeof gUserCampaignImage, 0xA5);
    std::memcpy(gUserCampaignImage, leftOver.data(), leftOver.size());
    UserCampaignReadError why = UserCampaignReadError::None;
    if (!UserCampaignFromBytes(file, fileSize, &why)) {
        if (std::memcmp(gUserCampaignImage, leftOver.data(), leftOver.size()) != 0) std::abort();
        const auto expected = fileSize == kUserCampaignSize ? UserCampaignReadError::Damaged
                                                            : UserCampaignReadError::WrongSize;
        if (why != expected) std::abort();
        return 0;
    }
    if (why != UserCampaignReadError::None) std::abort();
    if (fileSize != kUserCampaignSize || std::memcmp(gUserCampaignImage, file, fileSize) != 0)
        std::abort();
    if (UserCampaignName().size() > 31) std::abort();
    if (!UserCampaignProblem(gUserCampaign).empty()) std::abort();
    // The play fights node 0 once its scenario is linked (an unlinked one
    // has no battle file to fight).
    if (gUserCampaign.name[0] != 0 && gUserCampaign.used[0] == 1) PlayFirstNode();
    return 0;
}
