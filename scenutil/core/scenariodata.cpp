/*
 * Carries header values between the loaded scenario and the dialog, and briefing text between a
 * slot's file and a list of lines. StoreScenarioData changes only the header in memory, while the
 * briefing functions work directly on the file of the slot they are given. Stepped values are held
 * to their range both when read and when stored, so an odd header value comes back corrected once
 * the dialog's values are stored.
 */
#include "scenutil/core/scenariodata.h"

#include "common/safefile.h"
#include "data/scenario.h"
#include "scenutil/core/slotfiles.h"
#include "scenutil/core/textcells.h"

#include <algorithm>
#include <cstring>

namespace scurran {

namespace {

constexpr int kLocationLength = 15;
constexpr std::size_t kBriefingCapacity = 1 << 20;

int Held(int value, int low, int high) {
    return std::clamp(value, low, high);
}

} // namespace

// A stored month of 0 shows as 1 and a year of 50 as 49. The length is shown as stored, since only
// storing clamps it.
ScenarioDataValues ReadScenarioData() {
    ScenarioDataValues v;
    v.location = NameCellText(gScenario.locationName, kLocationLength + 1);
    v.length = std::to_string(+gScenario.gameLength);
    v.p1Side = Held(gScenario.mapEdge[0], 0, 1);
    v.p2Side = Held(gScenario.mapEdge[1], 0, 1);
    v.month = Held(gScenario.month, 1, 12);
    v.year = Held(gScenario.year, 30, 49);
    v.visibility = Held(gScenario.visibility, 0, 255);
    return v;
}

std::string StoreScenarioData(const ScenarioDataValues& values) {
    // Tested before any write, so a refusal leaves the whole header as it was.
    if (values.p1Side == values.p2Side) return "Map sides are the same - cannot close!";
    // The zeroed 16 bytes take at most 15 characters, which keeps a closing zero and wipes the
    // rest of a longer old name.
    char location[kLocationLength + 1] = {};
    std::memcpy(location, values.location.data(),
                std::min<std::size_t>(values.location.size(), kLocationLength));
    std::memcpy(gScenario.locationName, location, sizeof location);
    // Starting from the stored length lets unreadable text keep it, but the clamp still applies:
    // "120" becomes 90.
    long length = gScenario.gameLength;
    if (const auto typed = ReadWholeNumber(values.length)) length = *typed;
    gScenario.gameLength = uint8_t(std::clamp(length, 1L, 90L));
    gScenario.mapEdge[0] = uint8_t(Held(values.p1Side, 0, 1));
    gScenario.mapEdge[1] = uint8_t(Held(values.p2Side, 0, 1));
    gScenario.month = uint8_t(Held(values.month, 1, 12));
    gScenario.year = uint8_t(Held(values.year, 30, 49));
    gScenario.visibility = uint8_t(Held(values.visibility, 0, 255));
    return {};
}

// A missing file and an unreadable one both give an empty list.
std::vector<std::string> LoadBriefing(int slot) {
    std::vector<std::string> lines;
    const auto file = ExistingSlotFile(slot, kSlotBriefing);
    if (!file) return lines;
    const auto bytes = zr::ReadFileBytes(*file, kBriefingCapacity);
    if (!bytes) return lines;
    std::string line;
    for (uint8_t c : *bytes) {
        if (c == '\n') {
            // Only a carriage return right before the line feed is dropped, so CR LF and bare LF
            // files load alike.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(char(c));
        }
    }
    // Text after the last line feed still counts as a line, while a file ending in one gains no
    // empty line.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

bool SaveBriefing(int slot, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    // An existing briefing is replaced under the name it was found by; the canonical name serves
    // only a slot without one.
    const auto existing = ExistingSlotFile(slot, kSlotBriefing);
    return zr::WriteFileAtomic(existing ? *existing : CanonicalSlotFile(slot, kSlotBriefing),
                               text.data(), text.size());
}

} // namespace scurran
