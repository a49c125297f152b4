// libFuzzer target of a saved campaign game and its play: the input is the
// file's bytes, loaded as a saved game is. Whatever loads holds every field
// the state checker holds to its range; a campaign game in a turn (player
// 1's or player 2's part) then plays that part to its end with the computer
// on both sides, which keeps those ranges. The recorder is off (a game that
// brings a recording is refused), so that no turn is recorded.
#include "ai/rules/ordersphase.h"
#include "battle/rules/battleleftovers.h"
#include "battle/rules/endofturn.h"
#include "battle/rules/preparebattle.h"
#include "campaign/tests/campaigngamefuzz.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/campaigntables.h"
#include "data/gamefilekinds.h"
#include "data/oobcache.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/recordertables.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/stateranges.h"
#include "mapgen/rules/generatorview.h"
#include "platform/backend.h"
#include "platform/backends/scripted_backend.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace {

constexpr uint8_t kPlayerTurn = 3, kComputerTurn = 4;

void RequireRangesHold() {
    StateBreaches out;
    CheckStateRanges(LiveStateTables(), out);
    if (!out.Empty()) std::abort();
}

bool IsCampaignInATurn() {
    const bool kind =
        std::ranges::find(kFuzzCampaignKinds, gCampNum) != std::end(kFuzzCampaignKinds);
    return kind && gCamp == 1 && gScenario.campaignRunning == 1 &&
           (gScenario.phase == kPlayerTurn || gScenario.phase == kComputerTurn);
}

// The part of the turn the game was saved in, played to its end as the
// campaign's battle loop plays it with nobody at the game: player 1's part
// ends with player 2's to come, player 2's ends the turn. A game saved in
// player 1's part and one saved in player 2's each bring their own.
void PlayThePart() {
    for (int side = 0; side < 2; ++side) {
        gCompBuy[side] = gCompDeploy[side] = 1;
        gSideIsComputer[side] = 1;
    }
    gCompSide = 3;
    PrepareBattleUnits();
    if (gScenario.phase == kPlayerTurn) {
        AiOrdersPhase(0);
        EndOfTurn(0);
        gScenario.phase = kComputerTurn;
        return;
    }
    AiOrdersPhase(1);
    EndOfTurn(1);
    gScenario.phase = kPlayerTurn;
    gScenario.turn = uint8_t(gScenario.turn + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static zrtest::TempDir dir;
    static bool made = false;
    if (!made) {
        MakeFuzzCampaignGame(dir, 3, kPlayerTurn);
        // The waits run on the scripted back end's clock; nothing is shown.
        zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
        InstallSilentBattleView();
        InstallSilentGeneratorView();
        // No turn is recorded: a saved game's recordings are refused.
        gRecorderEnabled = 0;
        // The installation's order-of-battle files do not change while the
        // target runs: each nation's file is read from disk once and kept,
        // instead of again whenever a run's load and turn go back to it.
        static const OobReadScope keepOobs;
        made = true;
    }
    // A saved game of a small battle is a few tens of kilobytes.
    if (size > (1u << 17)) return 0;
    ResetBattleLeftovers();
    static const SaveChunkList list = SavedGameChunkList();
    if (!ReadGameImage(kSaveKindSavedGame, std::span<const uint8_t>(data, size), &list)) return 0;
    RequireRangesHold();
    if (!IsCampaignInATurn()) return 0;
    PlayThePart();
    RequireRangesHold();
    return 0;
}
