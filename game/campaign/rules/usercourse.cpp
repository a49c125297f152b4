/*
 * Carries out the steps of one node battle: the battle file is read, player 1's core force is
 * merged into it, merged again once he has bought support, and both sides are placed. The header
 * is set before the read and finished after the placement. The steps share the battle tables and
 * gCampNum, and PlaceNodeBattleForces must be told whether player 1's force was merged.
 */
#include "campaign/rules/usercourse.h"

#include "battle/rules/battleopening.h"
#include "battle/rules/computerdeployment.h"
#include "battle/rules/corerebuild.h"
#include "battle/rules/reinforcements.h"
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/campaignmerge.h"
#include "campaign/rules/usercampaignplay.h"
#include "data/campaigntables.h"
#include "data/gamefilekinds.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/usercampaign.h"
#include "orders/rules/autodeploy.h"
#include "platform/entry.h"

bool ReadUserCampaignOfSlot(int slot, std::string& path) {
    ClearUserCampaign();
    if (ReadUserCampaign(slot) && gUserCampaign.name[0] != 0) return true;
    // A record without a name counts as no campaign, so whatever was read is cleared again.
    ClearUserCampaign();
    MakeUserCampaignPath(path, slot);
    return false;
}

bool ReadNodeBattleFile(int slot, int node) {
    SetUserCampaignBattleHeader(slot, node);
    SetMouseCursor(kCursorHourglass);
    const SaveChunkList map = CampaignMapChunkList();
    const bool read = ReadGameFile(kSaveKindCampaignBattleMap, slot, node, &map) != 0;
    SetMouseCursor(kCursorArrow);
    return read;
}

void MergeForceIntoNodeBattle(int slot, int node, bool firstOfFixed) {
    SetMouseCursor(kCursorHourglass);
    ClearSourceFormations();
    MergeCampaignCoreForce(slot, node, firstOfFixed ? 1 : 0);
    gCampNum = kUserCampaign;
    SetUserCampaignAirSupport(node);
    RestoreCampaignUnitPositions(1);
    SetMouseCursor(kCursorArrow);
}

bool MergeBoughtForceIntoNodeBattle(int slot, int node) {
    RestoreCampaignUnitPositions(0);
    // The flag is up for this merge alone; MergeForceIntoNodeBattle does not raise it.
    gCoreMergeAgain = 1;
    const int merged = MergeCampaignCoreForce(slot, node, 0);
    gCoreMergeAgain = 0;
    gCampNum = kUserCampaign;
    return merged != 0;
}

void PlaceNodeBattleForces(int node, bool merged) {
    if (merged) {
        CarryEnemyWayPoints();
        AutoDeploySide(0);
    } else {
        AutoDeployBothSides(-1);
        AiDeploySide(1);
    }
    RemoveDepartedUnits(0);
    FinishUserCampaignBattleHeader(node);
    SetBattlePhase(kCampaignPlayerDeploys);
    HideReinforcementsAtStart();
}
