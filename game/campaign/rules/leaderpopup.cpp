#include "campaign/rules/leaderpopup.h"

#include "data/battleview.h"
#include "data/leader.h"
#include "data/pbempassword.h"
#include "data/unitrecord.h"

namespace {

constexpr int kLeaderPopupWaitMs = 1500;

} // namespace

bool LeaderChangeShown(int leader, int unit, int kind) {
    if (kind == kLeaderReplaced || !IsLeaderSlot(leader)) return false;
    if (PbemPasswordSet(0) || PbemPasswordSet(1)) return false;
    // A formation's commander names no unit: the slot the index would read
    // belongs to some other unit, or to none.
    if (unit < kLeaderPopupFormation) {
        if (unit < 0 || unit >= kMaxUnits) return false;
        const UnitRecord& u = gUnit[unit];
        if (!u.inUse || u.auxStatus != 0) return false;
    }
    return true;
}

void ShowLeaderChangePopup(int leader, int formation, int unit, int kind) {
    if (!LeaderChangeShown(leader, unit, kind)) return;
    view::ShowLeaderPromoted(leader, formation, unit);
    view::Wait(kLeaderPopupWaitMs);
}
