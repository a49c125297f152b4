/*
 * Builds user campaigns into an installation from their text sources. Each source gets its own
 * session of a headless game running in a work copy; there the campaign is put together in the
 * global gUserCampaign, and each node's scenario is read into gScenario to be checked before it is
 * linked. The order matters: the slot is emptied and opened, the nodes are filled, the links
 * recounted and the record saved. The paths written are collected along the way, and that list
 * later decides which old files of the same slots are deleted from the installation.
 */
#include "install/gencampaigns.h"

#include "install/campaignsource.h"
#include "install/scenariosource.h"
#include "install/workcopy.h"

#include "campaign/rules/usercampaignedit.h"
#include "data/gamefilekinds.h"
#include "data/rules/gameload.h"
#include "data/scenario.h"
#include "data/usercampaign.h"
#include "platform/filehelpers.h"
#include "platform/gamefolder.h"
#include "shell/core/headlessgame.h"

#include <cstdio>
#include <cstring>
#include <set>

namespace starter {

namespace {

std::string At(const CampaignSource& s, int line) {
    return s.file + ":" + std::to_string(line) + ": ";
}

// A text as the paged text viewer shows it, written to `rel`.
bool WriteText(const CampaignSource& s, const std::string& rel, const std::string& text,
               std::vector<std::string>& written, std::string& error) {
    const std::string paged = PagedBriefing(text);
    if (!WriteInstallationFile(GamePath(rel), paged.data(), paged.size())) {
        error = s.file + ": cannot write " + rel;
        return false;
    }
    written.push_back(rel);
    return true;
}

// The node as the campaign editor makes it: the scenario linked (which
// writes the node's campaign battle file), then the links, points and air
// strikes typed in.
bool BuildNode(const CampaignSource& s, const CampaignNodeSource& n,
               std::vector<std::string>& written, std::string& error) {
    const std::string scenario = "scenario " + std::to_string(n.scenario);
    // The campaign carries player 1's force from battle to battle.
    if (ReadGameFile(kSaveKindScenario, n.scenario, 0, nullptr) != 1) {
        error = At(s, n.line) + scenario + " cannot be read";
        return false;
    }
    // Relies on the read above having just filled gScenario; index 0 is player 1.
    if (gScenario.nation[0] != s.nation) {
        error = At(s, n.line) + scenario + "'s player 1 is nation " +
                std::to_string(gScenario.nation[0]) + ", not the campaign's " +
                std::to_string(s.nation);
        return false;
    }
    switch (LinkScenarioToNode(s.slot, n.node, n.scenario)) {
    case LinkResult::Linked:
        break;
    case LinkResult::ScenarioUnreadable:
        error = At(s, n.line) + scenario + " cannot be linked";
        return false;
    case LinkResult::ScenarioOutOfRange:
        error = At(s, n.line) + scenario + "'s header lies outside what a campaign node holds";
        return false;
    case LinkResult::BattleFileUnwritable:
        error = At(s, n.line) + "the battle file of node " + std::to_string(n.node) +
                " cannot be written";
        return false;
    }
    // Linking has already written this file. Its path is made again only to list it as written, or
    // IsStale would take the new file for a leftover.
    std::string rel;
    MakeGameFilePath(rel, kSaveKindCampaignBattle, s.slot, n.node);
    written.push_back(rel);
    UserCampaign& c = gUserCampaign;
    for (size_t r = 0; r < n.links.size(); ++r)
        c.links[n.node][r] = ClampLink(n.links[r]);
    c.buyPoints[n.node] = ClampNodePoints(n.buyPoints);
    c.supportPoints[n.node] = ClampNodePoints(n.supportPoints);
    c.airStrikes[n.node] = ClampAirStrikes(n.airStrikes);
    // An empty text writes no file, so one left by an earlier build counts as stale and is
    // removed.
    for (int t = 0; t < kCampaignTexts; ++t) {
        if (n.texts[size_t(t)].empty()) continue;
        char name[32];
        // Slot 7 and node 12 give U007, the text's letter, then 012.txt: the twelve-character form
        // that IsStale looks for.
        std::snprintf(name, sizeof name, "campaigns/U%.3d%c%.3d.txt", s.slot,
                      kCampaignTextLetters[t], n.node);
        if (!WriteText(s, name, n.texts[size_t(t)], written, error)) return false;
    }
    return true;
}

// The campaign's slot as the editor leaves it after SAVE, with its texts.
bool BuildCampaign(const CampaignSource& s, std::vector<std::string>& written, std::string& error) {
    // A campaign already in the slot would keep its other nodes: the slot
    // opens as a new campaign.
    std::string record;
    MakeUserCampaignPath(record, s.slot);
    std::error_code ec;
    // Has to come before the slot is opened. The result is ignored, since the slot may hold no
    // record yet.
    std::filesystem::remove(GamePath(record), ec);
    ClearUserCampaign();
    OpenUserCampaignForEditing(s.slot);
    UserCampaign& c = gUserCampaign;
    // Zeroing the field and copying at most one byte less than its size keeps the name terminated;
    // a longer name is cut.
    std::memset(c.name, 0, sizeof c.name);
    std::memcpy(c.name, s.name.data(), std::min(s.name.size(), sizeof c.name - 1));
    NameUnnamedCampaign();
    c.nation = uint8_t(s.nation);
    for (size_t i = 0; i < s.levels.size(); ++i)
        c.levels[i] = ClampVictoryLevel(s.levels[i]);
    c.buyPointDivisor = ClampPointsDivisor(s.divisor);
    c.coreType = s.fixedCore ? 1 : 0;
    for (const CampaignNodeSource& n : s.nodes)
        if (!BuildNode(s, n, written, error)) return false;
    // Runs after the last node is linked and before the record is saved.
    RecountLinkedNodes();
    if (WriteUserCampaign(s.slot) != 1) {
        error = s.file + ": cannot write " + record;
        return false;
    }
    written.push_back(record);
    // Ucamp007.txt also has twelve characters and a leading U, but "cam" stands where IsStale
    // wants the slot's digits, so a description is never taken for stale.
    char description[32];
    std::snprintf(description, sizeof description, "campaigns/Ucamp%.3d.txt", s.slot);
    return WriteText(s, description, s.description, written, error);
}

// A battle file or text of the campaign slot in the installation that the
// build did not write: one of a node the source no longer has.
bool IsStale(const std::string& name, int slot, const std::set<std::string>& written) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%.3d", slot);
    const bool battle = name.size() == 12 && name[0] == 'C' && name.compare(1, 3, prefix) == 0 &&
                        name[4] == 's' && name.compare(8, 4, ".dat") == 0;
    // strchr also finds the terminating zero of the letters, hence the separate test for a zero
    // character.
    const bool text = name.size() == 12 && name[0] == 'U' && name.compare(1, 3, prefix) == 0 &&
                      std::strchr(kCampaignTextLetters, name[4]) && name[4] != 0 &&
                      name.compare(8, 4, ".txt") == 0;
    // Whole paths are compared, so a battle file must have been listed as campaigns/ plus this
    // very name, in the same case.
    return (battle || text) && !written.count("campaigns/" + name);
}

} // namespace

bool BuildCampaigns(const std::vector<CampaignSource>& sources, const std::filesystem::path& game,
                    std::string& error) {
    std::set<std::string> made;
    const auto build = [&](const std::filesystem::path& work, std::vector<std::string>& written,
                           std::string& why) {
        for (const CampaignSource& s : sources) {
            if (!StartHeadlessGame(work, "zr_mkinstall")) {
                why = "the game does not start in " + work.string();
                return false;
            }
            const bool built = BuildCampaign(s, written, why);
            // The session ends before the result is looked at, so a failed campaign does not leave
            // the game running.
            StopHeadlessGame();
            if (!built) return false;
        }
        made.insert(written.begin(), written.end());
        return true;
    };
    if (!BuildInWorkCopy(game, ".campaigns", {"campaigns"}, build, error)) return false;
    // A node taken out of a source takes its files out of the installation.
    std::error_code ec;
    // Collected first and removed afterwards, because it is unspecified whether a directory
    // iterator still sees entries deleted while it runs. A file that cannot be deleted is not
    // reported.
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(game / "campaigns", ec))
        for (const CampaignSource& s : sources)
            if (IsStale(entry.path().filename().string(), s.slot, made))
                stale.push_back(entry.path());
    for (const std::filesystem::path& p : stale)
        std::filesystem::remove(p, ec);
    return true;
}

bool GenerateStarterCampaigns(const std::filesystem::path& sourceDir,
                              const std::filesystem::path& game, std::string& error) {
    std::vector<CampaignSource> sources;
    return ReadCampaignSources(sourceDir / "campaigns", sources, error) &&
           BuildCampaigns(sources, game, error);
}

} // namespace starter
