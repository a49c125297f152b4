#include "scenutil/core/slottitles.h"

#include "data/commentfile.h"

#include <cstring>

namespace scurran {

std::string TitleOfComment(const char* comment, int slot) {
    std::string text(comment, strnlen(comment, kCommentFileSize));
    const std::size_t end = text.find_first_of("\r\n", 1);
    if (end != std::string::npos) text.resize(end);
    if (text.empty()) return std::to_string(slot) + kUnusedMark;
    return text;
}

std::string ScenarioSlotTitle(int slot, bool* ownTitle) {
    ReadScenarioComment(slot);
    // The title is cut at a line break from the second character on, so
    // only an empty comment leaves none.
    if (ownTitle) *ownTitle = strnlen(gScenarioComment, kCommentFileSize) > 0;
    return TitleOfComment(gScenarioComment, slot);
}

std::vector<std::string> ScenarioSlotTitles() {
    std::vector<std::string> titles;
    titles.reserve(kScenarioSlots);
    for (int n = 0; n < kScenarioSlots; ++n)
        titles.push_back(ScenarioSlotTitle(n));
    return titles;
}

bool IsUnusedTitle(const std::string& title) {
    return title.find(kUnusedMark) != std::string::npos;
}

} // namespace scurran
