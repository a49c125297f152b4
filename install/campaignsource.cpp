/*
 * Parses the text of a user campaign into a CampaignSource and refuses one that is incomplete or
 * whose nodes do not form a campaign that ends. ParseCampaignSource reads the lines once, with two
 * pointers telling whether a line is a key of a node, part of a text or a key of the campaign.
 * Checks that need the whole source follow the last line: first the required keys, then the graph
 * of links, which relies on them. The reader's line number is moved back to the place at fault
 * before such an error is reported.
 */
#include "install/campaignsource.h"

#include "data/usercampaign.h"
#include "install/sourcereader.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>

namespace starter {

namespace {

// The campaign editor's limits of typed values.
constexpr int kMostNodePoints = 65000;
constexpr int kHighestLevel = 9000;
constexpr int kHighestDivisor = 9999;
constexpr int kMostAirStrikes = 50;
// The name field holds 30 typed characters.
constexpr size_t kLongestName = 30;

// The five links: a node of the tables, or "end".
bool Links(SourceReader& r, const std::string& value, std::array<int, 5>& out) {
    // The words fill the links from decisive loss to decisive victory: "1 1 end 2 2" stores nodes
    // 1, 1, the end mark, 2 and 2.
    std::istringstream in(value);
    std::string word;
    int count = 0;
    while (in >> word) {
        // A sixth word is refused here, before it could be written past the array.
        if (count == 5) return r.Fail("five links: decisive loss .. decisive victory");
        if (word == "end") {
            out[count++] = kUserCampaignEnd;
            continue;
        }
        int v = 0;
        if (!r.Numbers(word, 1, 0, kUserCampaignNodes - 1, &v)) return false;
        out[count++] = v;
    }
    if (count != 5) return r.Fail("five links: decisive loss .. decisive victory");
    return true;
}

// "[description]", "[node N]" or "[node N x]" with x a text letter: the
// node in `node` (-1 for the description) and the text's index in `text`
// (-1 for the node's keys).
bool SectionName(SourceReader& r, const std::string& name, int& node, int& text) {
    std::istringstream in(name);
    std::string word, number, letter, rest;
    in >> word >> number >> letter >> rest;
    // "[description x]" does not match, and falls through to the unknown section error.
    if (word == "description" && number.empty()) {
        node = text = -1;
        return true;
    }
    if (word != "node" || number.empty() || !rest.empty())
        return r.Fail("unknown section \"[" + name + "]\"");
    if (!r.Numbers(number, 1, 0, kUserCampaignNodes - 1, &node)) return false;
    text = -1;
    if (letter.empty()) return true;
    const char* at = std::strchr(kCampaignTextLetters, letter[0]);
    // strchr also finds the terminating zero of the letters, whose index would lie past the last
    // text; hence the test for 0.
    if (letter.size() != 1 || !at || letter[0] == 0)
        return r.Fail("a node's text is i (before its battle) or a .. e (after a result)");
    // "node 3 c" gives node 3 and text 2, "node 3 i" gives text 5.
    text = int(at - kCampaignTextLetters);
    return true;
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The pointer leads into s.nodes and holds only until the next node is added.
CampaignNodeSource* FindNode(CampaignSource& s, int node) {
    for (CampaignNodeSource& n : s.nodes)
        if (n.node == node) return &n;
    return nullptr;
}

// Every link names a node of the source, every node is reached from node 0
// and no link leads back to a node on the way to it.
bool CheckGraph(SourceReader& r, CampaignSource& s, const std::map<int, int>& linkLines) {
    // The search below starts at node 0 and follows links without testing for null, so node 0 and
    // every linked node must be known to exist first.
    if (!FindNode(s, 0)) return r.Fail("no \"[node 0]\": the campaign starts at node 0");
    for (const CampaignNodeSource& n : s.nodes)
        for (int link : n.links)
            if (link != kUserCampaignEnd && !FindNode(s, link)) {
                // at() throws for a node without an entry, so the caller must have made sure that
                // each node has its "links" key.
                r.line = linkLines.at(n.node);
                return r.Fail("node " + std::to_string(n.node) + " links node " +
                              std::to_string(link) + ", which the campaign does not have");
            }
    // 0 not met, 1 on the way from node 0, 2 done.
    std::map<int, int> state;
    // Depth-first search. Meeting a node in state 1 means the path has come round: if 0 links 1
    // and 1 links 0, the error names node 1 and the line of its links.
    std::function<bool(int)> visit = [&](int node) {
        state[node] = 1;
        for (int link : FindNode(s, node)->links) {
            // Paths may join again: when nodes 1 and 2 both link 3, node 3 is done after the first
            // visit and is skipped on the second.
            if (link == kUserCampaignEnd || state[link] == 2) continue;
            if (state[link] == 1) {
                r.line = linkLines.at(node);
                return r.Fail("node " + std::to_string(node) + " links node " +
                              std::to_string(link) +
                              ", which leads back to it: the campaign would not end");
            }
            if (!visit(link)) return false;
        }
        state[node] = 2;
        return true;
    };
    if (!visit(0)) return false;
    // A node the search did not meet gets state 0 from this lookup.
    for (const CampaignNodeSource& n : s.nodes)
        if (state[n.node] != 2) {
            r.line = n.line;
            return r.Fail("node " + std::to_string(n.node) + " cannot be reached from node 0");
        }
    return true;
}

} // namespace

bool ParseCampaignSource(const std::string& text, const std::string& file, CampaignSource& out,
                         std::string& error) {
    // Filled apart from `out`, which stays as it was when the source is refused.
    CampaignSource s;
    s.file = file;
    SourceReader r{file, 0, error};
    std::istringstream in(text);
    std::string raw;
    // The keys given in the campaign part and in each node's section.
    std::map<std::string, int> campaignKeys;
    // Counted per node number, so the same key may stand in several nodes but only once in each.
    std::map<int, std::map<std::string, int>> nodeKeys;
    std::map<int, int> linkLines;
    // At most one of node and body is set. After the first section one of them is, so the
    // campaign's own keys must come before any section.
    CampaignNodeSource* node = nullptr; // the node whose keys follow
    std::string* body = nullptr;        // the text whose lines follow
    int bodyLine = 0;
    bool described = false;
    // A text ends at the next section: it may not be empty.
    const auto endText = [&]() {
        if (!body || !IsBlank(*body)) return true;
        r.line = bodyLine;
        return r.Fail("the text is empty");
    };
    while (std::getline(in, raw)) {
        ++r.line;
        // Files with either kind of line ending read the same; the texts get "\r\n" put back
        // below.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string line = TrimmedLine(raw);
        // Tested on the untrimmed line and before the text branch: a "[" in the first column ends
        // a text, an indented one remains part of it.
        if (!raw.empty() && raw[0] == '[') {
            const int at = r.line;
            if (!endText()) return false;
            r.line = at;
            if (line.back() != ']') return r.Fail("a section is \"[name]\"");
            int number = -1, letter = -1;
            // The line ends in "]" by now, so it has at least two characters and size() - 2 cannot
            // wrap round.
            if (!SectionName(r, TrimmedLine(line.substr(1, line.size() - 2)), number, letter))
                return false;
            // Both are cleared before a node can be added, since growing s.nodes may move the
            // nodes they point into.
            node = nullptr;
            body = nullptr;
            bodyLine = r.line;
            if (number < 0) {
                if (described) return r.Fail("\"[description]\" given twice");
                described = true;
                body = &s.description;
            } else if (letter < 0) {
                if (FindNode(s, number))
                    return r.Fail("node " + std::to_string(number) + " given twice");
                s.nodes.emplace_back();
                node = &s.nodes.back();
                node->node = number;
                node->line = r.line;
            } else {
                CampaignNodeSource* of = FindNode(s, number);
                if (!of)
                    return r.Fail("the text comes before \"[node " + std::to_string(number) +
                                  "]\"");
                body = &of->texts[size_t(letter)];
                // An earlier section of this text was refused if blank, so an empty string here
                // means that it has not been given yet.
                if (!body->empty()) return r.Fail("the text is given twice");
            }
            continue;
        }
        // Within a text, lines starting with "#" or looking like "key: value" are taken as words
        // of the text; only leading blank lines are dropped.
        if (body) {
            // A text keeps its lines as written; blank lines part paragraphs.
            if (!body->empty() || !line.empty()) *body += raw + "\r\n";
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        std::string key, value;
        if (!SplitKeyValue(line, key, value)) return r.Fail("expected \"key: value\"");
        std::map<std::string, int>& seen = node ? nodeKeys[node->node] : campaignKeys;
        // The count before the increment is 0 for a first use, so the second use of a key fails.
        if (seen[key]++) return r.Fail("\"" + key + "\" given twice");
        int v[4] = {};
        if (node) {
            if (key == "scenario") {
                if (!r.Numbers(value, 1, 1, kHighestScenarioSlot, &node->scenario)) return false;
            } else if (key == "links") {
                if (!Links(r, value, node->links)) return false;
                linkLines[node->node] = r.line;
            } else if (key == "points") {
                if (!r.Numbers(value, 2, -kMostNodePoints, kMostNodePoints, v)) return false;
                node->buyPoints = v[0];
                node->supportPoints = v[1];
            } else if (key == "air") {
                if (!r.Numbers(value, 1, -1, kMostAirStrikes, &node->airStrikes)) return false;
            } else {
                return r.Fail("unknown key \"" + key + "\" of a node");
            }
        } else if (key == "slot") {
            if (!r.Numbers(value, 1, 0, kUserCampaignSlots - 1, &s.slot)) return false;
        } else if (key == "name") {
            if (value.empty() || value.size() > kLongestName)
                return r.Fail("a name of 1.." + std::to_string(kLongestName) + " letters");
            s.name = value;
        } else if (key == "nation") {
            if (!r.Numbers(value, 1, 1, kHighestNation, &s.nation)) return false;
        } else if (key == "core") {
            if (value != "fixed" && value != "open") return r.Fail("the core is fixed or open");
            s.fixedCore = value == "fixed";
        } else if (key == "levels") {
            if (!r.Numbers(value, 4, 0, kHighestLevel, v)) return false;
            // Equal neighbours pass, as in "100 100 300 400"; a value lower than the one before it
            // fails.
            if (!std::is_sorted(v, v + 4))
                return r.Fail("the levels of ML, ==, MV and DV rise in this order");
            std::copy(v, v + 4, s.levels.begin());
        } else if (key == "divisor") {
            if (!r.Numbers(value, 1, 0, kHighestDivisor, &s.divisor)) return false;
        } else {
            return r.Fail("unknown key \"" + key + "\"");
        }
    }
    // The last text has no section after it to close it, so it is checked here.
    if (!endText()) return false;
    r.line = std::max(r.line, 0) + 1;
    // Presence is judged by the keys seen and not by the values, as 0 is a valid slot and a valid
    // divisor.
    for (const char* key : {"slot", "name", "nation", "core", "levels", "divisor"})
        if (!campaignKeys.count(key)) return r.Fail(std::string("no \"") + key + "\"");
    if (!described) return r.Fail("no \"[description]\"");
    for (const CampaignNodeSource& n : s.nodes)
        for (const char* key : {"scenario", "links"})
            if (!nodeKeys[n.node].count(key)) {
                r.line = n.line;
                return r.Fail("node " + std::to_string(n.node) + " has no \"" + key + "\"");
            }
    // Must follow the key check above, which guarantees a line in linkLines for each node.
    if (!CheckGraph(r, s, linkLines)) return false;
    out = std::move(s);
    return true;
}

bool ReadCampaignSources(const std::filesystem::path& folder, std::vector<CampaignSource>& out,
                         std::string& error) {
    // ParseCampaignSource is handed over as the parser of a single file; going through the folder
    // is left to ReadSlotSources.
    return ReadSlotSources(folder, out, error, ParseCampaignSource);
}

} // namespace starter
