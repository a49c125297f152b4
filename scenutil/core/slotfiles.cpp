#include "scenutil/core/slotfiles.h"

#include "platform/gamefolder.h"

#include <cstdio>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace scurran {

namespace {

int gFailAfterSteps = -1;

// One file step of a move or copy; false when the test asks it to fail.
bool StepAllowed() {
    if (gFailAfterSteps < 0) return true;
    if (gFailAfterSteps == 0) return false;
    --gFailAfterSteps;
    return true;
}

bool Regular(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

fs::path WithSuffix(const fs::path& p, const char* suffix) {
    return fs::path(p.string() + suffix);
}

// Beside its target, a staged copy waits as ".scurran-new"; a replaced or
// moved-away file as ".scurran-old" until the operation is done.
constexpr const char* kStaged = ".scurran-new";
constexpr const char* kSetAside = ".scurran-old";

bool RenameStep(const fs::path& from, const fs::path& to) {
    if (!StepAllowed()) return false;
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool CopyStep(const fs::path& from, const fs::path& to) {
    if (!StepAllowed()) return false;
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

void RemoveQuietly(const fs::path& p) {
    std::error_code ec;
    fs::remove(p, ec);
}

// A transaction over a slot's files: renames that are undone in reverse
// order when it is abandoned, and staged files that are removed.
class FileTransaction {
  public:
    ~FileTransaction() {
        if (done_) {
            for (const fs::path& p : setAside_)
                RemoveQuietly(p);
            return;
        }
        for (auto it = renames_.rbegin(); it != renames_.rend(); ++it) {
            std::error_code ec;
            fs::rename(it->second, it->first, ec);
        }
        for (const fs::path& p : staged_)
            RemoveQuietly(p);
    }
    bool Stage(const fs::path& from, const fs::path& staged) {
        staged_.push_back(staged);
        return CopyStep(from, staged);
    }
    bool Rename(const fs::path& from, const fs::path& to) {
        if (!RenameStep(from, to)) return false;
        renames_.emplace_back(from, to);
        return true;
    }
    // A file moved out of the way, removed once the operation is done.
    bool SetAside(const fs::path& file) {
        const fs::path aside = WithSuffix(file, kSetAside);
        if (!Rename(file, aside)) return false;
        setAside_.push_back(aside);
        return true;
    }
    void Commit() { done_ = true; }

  private:
    std::vector<std::pair<fs::path, fs::path>> renames_;
    std::vector<fs::path> staged_;
    std::vector<fs::path> setAside_;
    bool done_ = false;
};

bool TransferSlot(int source, int target, bool move, bool overwrite) {
    if (source == target || source < 0 || target < 0) return false;
    std::optional<fs::path> from[kSlotFileKinds], to[kSlotFileKinds];
    for (int k = 0; k < kSlotFileKinds; ++k) {
        from[k] = ExistingSlotFile(source, SlotFileKind(k));
        to[k] = ExistingSlotFile(target, SlotFileKind(k));
    }
    if (!from[kSlotScenario]) return false;
    if (to[kSlotScenario] && !overwrite) return false;

    FileTransaction t;
    // 1. Every source file staged beside its target name. A comment or
    // briefing the source lacks is not carried: the scenario itself moves
    // whole, rather than the operation failing halfway with the scenario
    // file already moved.
    for (int k = 0; k < kSlotFileKinds; ++k)
        if (from[k] &&
            !t.Stage(*from[k], WithSuffix(CanonicalSlotFile(target, SlotFileKind(k)), kStaged)))
            return false;
    // 2. The target's files that get replaced move aside: all three on a
    // move, those the source brings on a copy.
    for (int k = 0; k < kSlotFileKinds; ++k)
        if (to[k] && (move || from[k]) && !t.SetAside(*to[k])) return false;
    // 3. The staged files take the target names.
    for (int k = 0; k < kSlotFileKinds; ++k) {
        const fs::path name = CanonicalSlotFile(target, SlotFileKind(k));
        if (from[k] && !t.Rename(WithSuffix(name, kStaged), name)) return false;
    }
    // 4. A move takes the source's files away.
    if (move)
        for (int k = 0; k < kSlotFileKinds; ++k)
            if (from[k] && !t.SetAside(*from[k])) return false;
    t.Commit();
    return true;
}

} // namespace

namespace {

std::string SlotFileName(int slot, SlotFileKind kind) {
    static const char* const kExtensions[kSlotFileKinds] = {"dat", "cmt", "txt"};
    char name[32];
    std::snprintf(name, sizeof name, "zrscn%3.3d.%s", slot, kExtensions[kind]);
    return name;
}

} // namespace

fs::path CanonicalSlotFile(int slot, SlotFileKind kind) {
    // The folder as it is on disk, the file under the game's own name.
    return GamePath("scenarios") / SlotFileName(slot, kind);
}

std::optional<fs::path> ExistingSlotFile(int slot, SlotFileKind kind) {
    const fs::path p = GamePath("scenarios/" + SlotFileName(slot, kind));
    if (Regular(p)) return p;
    return std::nullopt;
}

bool DeleteScenarioFiles(int slot) {
    const std::optional<fs::path> scenario = ExistingSlotFile(slot, kSlotScenario);
    std::error_code ec;
    if (!scenario || !fs::remove(*scenario, ec)) return false;
    for (SlotFileKind k : {kSlotComment, kSlotBriefing})
        if (auto p = ExistingSlotFile(slot, k)) RemoveQuietly(*p);
    return true;
}

bool MoveScenarioSlot(int source, int target) {
    return TransferSlot(source, target, true, true);
}

bool CopyScenarioSlot(int source, int target, bool overwrite) {
    return TransferSlot(source, target, false, overwrite);
}

void SimulateSlotFileFailureAfter(int steps) {
    gFailAfterSteps = steps;
}

} // namespace scurran
