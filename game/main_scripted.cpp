// WinZrTevorScripted: the game on the scripted back end, run in the current
// folder. See DEVELOPING.md for the options and the script format; with
// "--battle" it runs one battle of two computer players headless instead, with
// "--campaign" a whole generated, long or user campaign.
#include "gameservices.h"
#include "headlessbattlerun.h"
#include "headlesscampaignrun.h"

#include "battle/rules/headlessbattle.h"
#include "data/pbempassword.h"
#include "platform/backends/scripted_backend.h"
#include "platform/entry.h"

#include <cstdio>

namespace {

// The three ways to run the program, on standard output for "--help" and
// on standard error after options it does not know.
void PrintUsage(std::FILE* out) {
    zr::PrintScriptedUsage("WinZrTevorScripted", out);
    std::fprintf(out, "       WinZrTevorScripted --battle NATION1,NATION2 [OPTION ...]\n"
                      "       WinZrTevorScripted --scenario SLOT [OPTION ...]\n"
                      "       WinZrTevorScripted --campaign generated|long|user [OPTION ...]\n"
                      "Run in an installation folder; DEVELOPING.md lists every option.\n");
}

} // namespace

int main(int argc, char** argv) {
    if (zr::AsksForHelp(argc, argv)) {
        PrintUsage(stdout);
        return 0;
    }
    if (IsHeadlessCampaignCommand(argc, argv)) return RunHeadlessCampaign(argc, argv);
    if (IsHeadlessBattleCommand(argc, argv))
        return RunHeadlessBattle(argc, argv, GameBattleResultShow());
    zr::ScriptedOptions options;
    if (!zr::ParseScriptedOptions(argc, argv, options)) {
        PrintUsage(stderr);
        return 2;
    }
    zr::SetBackend(zr::MakeScriptedBackend(options));
    // A run played again with its seed writes the same files.
    DrawPbemSaltsFromSeed(options.seed);
    InstallGameServices();
    int code = WinMain();
    zr::SetBackend(nullptr);
    return code;
}
