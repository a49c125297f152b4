// WinZrTevorScripted: the game on the scripted back end, run in the current
// folder. See DEVELOPING.md for the options and the script format; with
// "--battle" it runs one battle of two computer players headless instead, with
// "--campaign" a whole generated, long or user campaign.
#include "gameservices.h"
#include "headlessbattlerun.h"
#include "headlesscampaignrun.h"

#include "battle/rules/headlessbattle.h"
#include "platform/backends/scripted_backend.h"
#include "platform/entry.h"

int main(int argc, char** argv) {
    if (IsHeadlessCampaignCommand(argc, argv)) return RunHeadlessCampaign(argc, argv);
    if (IsHeadlessBattleCommand(argc, argv)) return RunHeadlessBattle(argc, argv);
    zr::ScriptedOptions options;
    if (!zr::ParseScriptedOptions(argc, argv, options)) {
        zr::PrintScriptedUsage("WinZrTevorScripted");
        return 2;
    }
    zr::SetBackend(zr::MakeScriptedBackend(options));
    InstallGameServices();
    int code = WinMain();
    zr::SetBackend(nullptr);
    return code;
}
