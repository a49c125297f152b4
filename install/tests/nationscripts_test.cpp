// Each nation's purchase script against its installed order of battle: the
// script runs over every month of the nation's service, the four missions,
// plain, beach, river, urban and winter battles and twenty seeds, and every
// slot it tries at a date must hold a formation of its block's role in its
// window (install/oob/<nation>/slots.csv), unless the nation's gaps.csv
// names the slot (from/to MM/YY, or "-" for the whole span) with its reason.
// Allied buys must find a formation that serves at the date in the ally's
// file. The suite runs a sample of the missions and kinds of battle at each
// month; ZR_NATION_SWEEP=whole (CTest label "sweep") runs them all.
#include "battle/rules/battlepoints.h"
#include "common/oobfile.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "data/unitclass.h"
#include "install/oobsource.h"
#include "install/tests/installedoobs.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/gamefolder.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/classpredicates.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/tests/purchasetestsupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultPoints = 10000; // player 1's points when the preferences name none

fs::path Sources() {
    return zrtest::InstallSources();
}

std::vector<starter::NationSource> Nations() {
    return zrtest::SourceNations();
}

// Two columns of a source table as a map from the first (a slot number) to
// the second.
std::map<std::string, std::string> SlotTable(const fs::path& file, const char* value) {
    std::vector<std::string> keys, values;
    std::string error;
    if (!fs::exists(file)) return {};
    EXPECT_TRUE(starter::ReadCsvColumn(file, "slot", keys, error)) << error;
    EXPECT_TRUE(starter::ReadCsvColumn(file, value, values, error)) << error;
    std::map<std::string, std::string> table;
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
        table[keys[i]] = values[i];
    return table;
}

int Months(int month, int year) {
    return year * 12 + month - 1;
}

// The deliberate gaps of a nation: slot (or "*" for every slot), the months they
// span, the reason.
struct Gap {
    int from = 0, to = 1 << 20;
    std::string reason;
};
std::multimap<std::string, Gap> GapTable(const fs::path& file) {
    std::multimap<std::string, Gap> gaps;
    if (!fs::exists(file)) return gaps;
    std::vector<std::string> slots, from, to, reason;
    std::string error;
    for (auto [column, out] : {std::pair{"slot", &slots}, std::pair{"from", &from},
                               std::pair{"to", &to}, std::pair{"reason", &reason}})
        EXPECT_TRUE(starter::ReadCsvColumn(file, column, *out, error)) << error;
    auto month = [](const std::string& text, int whole) {
        int m = 0, y = 0;
        return std::sscanf(text.c_str(), "%d/%d", &m, &y) == 2 ? Months(m, y) : whole;
    };
    for (std::size_t i = 0; i < slots.size(); ++i)
        gaps.emplace(slots[i], Gap{month(from[i], 0), month(to[i], 1 << 20), reason[i]});
    return gaps;
}

// A gap of the slot, or of every slot ("*"), spans the date.
bool InGap(const std::multimap<std::string, Gap>& gaps, const std::string& slot, int month,
           int year) {
    for (const std::string& key : {slot, std::string("*")}) {
        const auto [b, e] = gaps.equal_range(key);
        for (auto g = b; g != e; ++g)
            if (g->second.from <= Months(month, year) && Months(month, year) <= g->second.to)
                return true;
    }
    return false;
}

bool WholeGap(const std::multimap<std::string, Gap>& gaps, const std::string& slot) {
    const auto [b, e] = gaps.equal_range(slot);
    for (auto g = b; g != e; ++g)
        if (g->second.from == 0 && g->second.to == 1 << 20) return true;
    return false;
}

bool Serves(int firstMonth, int firstYear, int lastMonth, int lastYear, int month, int year) {
    const int at = Months(month, year);
    return Months(firstMonth, firstYear) <= at && at <= Months(lastMonth, lastYear);
}

// The unit types a formation lists, its nested formations' included.
std::vector<int> ListedUnits(const zr::OobFile& file, int slot) {
    std::vector<int> units;
    for (uint16_t v : file.formations[slot].subunit) {
        if (v >= 1 && v < 1000) units.push_back(v);
        if (v > 1000 && v < 2000)
            for (uint16_t w : file.formations[v - 1000].subunit)
                if (w >= 1 && w < 1000) units.push_back(w);
    }
    return units;
}

// What a block of a script buys, by the formation's Form Type, buy page and
// units. Empty when the formation fits the role, else what is wrong.
std::string RoleFault(const zr::OobFile& file, int slot, const std::string& role) {
    const zr::OobFormationType& f = file.formations[slot];
    const std::vector<int> units = ListedUnits(file, slot);
    auto any = [&](auto test) {
        for (int u : units)
            if (test(file.units[u])) return true;
        return false;
    };
    const int type = f.formType, page = f.buyPage;
    if (role == "hq") return type == 5 && page == 10 ? "" : "not a battalion HQ (type 5, page 10)";
    if (role == "infantry")
        return (type >= 1 && type <= 3) && page == 3 ? "" : "not a platoon or company of page 3";
    if (role == "armour")
        return (type == 1 || type == 2) && page == 1 ? "" : "not a tank platoon or company";
    if (role == "artillery") return page == 2 ? "" : "not a battery of page 2";
    if (role == "antiair")
        return page == 2 && any([](const zr::OobUnitType& u) {
                   return ClassIn(u.unitClass, {8, 22, 29, 128, 181});
               })
                   ? ""
                   : "no flak on page 2";
    if (role == "air")
        return any([](const zr::OobUnitType& u) { return IsAirSupportClass(u.unitClass); })
                   ? ""
                   : "no air-support unit";
    if (role == "beach")
        return !units.empty() && file.weapons[file.units[units[0]].weapon[0]].weaponClass == 10
                   ? ""
                   : "first unit's first weapon is not naval (weapon class 10)";
    if (role == "river")
        return any([](const zr::OobUnitType& u) {
                   return ClassIn(u.unitClass, {20, 141, 145});
               }) && any([](const zr::OobUnitType& u) {
                   return u.unitClass != 42 && (UnitClassMobility[u.unitClass] == 4 ||
                                                UnitClassMobility[u.unitClass] == 6);
               })
                   ? ""
                   : "no engineers with boats the purchase buys";
    if (role == "defence") return page == 4 ? "" : "not fortifications or obstacles of page 4";
    if (role == "support") return page == 2 || page == 4 ? "" : "not a support formation";
    return "unknown role " + role;
}

struct Attempt {
    int nation, slot, month, year;
    bool operator<(const Attempt& o) const {
        return std::tie(nation, slot, year, month) < std::tie(o.nation, o.slot, o.year, o.month);
    }
};

// How much of each script's sweep runs: a sample of every month (the suite's
// form), or every mission and kind of battle at every month (the long form,
// ZR_NATION_SWEEP=whole, under the CTest label "sweep").
bool WholeSweep() {
    const char* form = std::getenv("ZR_NATION_SWEEP");
    return form && std::string(form) == "whole";
}

const zrtest::SharedOobs& Oobs() {
    return zrtest::InstalledOobs();
}

class NationScriptData : public PurchaseTest,
                         public testing::WithParamInterface<starter::NationSource> {
  protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        ASSERT_TRUE(Oobs().error.empty()) << Oobs().error;
        SetGameFolder(Oobs().dir.path());
    }

    // One computer purchase for the side, against the other side's mission
    // (Defend against an Assault, else Assault); kind 0 plain, 1 beach,
    // 2 river, 3 urban, 4 winter.
    void Purchase(int side, int nation, int enemy, int year, int month, int mission, int kind,
                  int points, uint32_t seed) {
        const int other = mission == 0 ? 3 : 0;
        ComputerPurchaseBattle(side, nation, enemy, year, month, side == 0 ? mission : other,
                               side == 0 ? other : mission, kind);
        gPref[kPrefAiTankHeavy] = seed % 3 == 0;
        gAllowed = static_cast<uint16_t>(points);
        SetRandomSeed(seed);
        AiPurchase(side);
    }

    // Runs the nation's script over every month of its service, the four
    // missions, the five kinds of battle, both sides, enemies, budgets and
    // twenty seeds;
    // the buy attempts, once each. Every month is swept, but only the whole
    // sweep takes every mission and kind of battle at each: `share` of the
    // twenty pairs, turning with the months, so that every pair meets every
    // part of the service.
    std::set<Attempt> Sweep(int nation, int share) {
        std::set<Attempt> attempts;
        gPurchaseTrace = [&](const BuyAttempt& a) {
            attempts.insert({a.nation, a.slot, a.month, a.year});
        };
        // Enemies the scripts tell apart: Russia, the western Allies, Japan,
        // Germany, the Axis minors and the neutrals.
        const int enemies[] = {11, 7, 12, 16, 6, 5, 2, 30, 35, 19, 29, 34};
        // From a small force to the largest a battle gives by default:
        // player 1's 10,000 and an assaulting player 2's share of them.
        const int budgets[] = {
            400,  1500,           3000,
            6000, kDefaultPoints, kDefaultPoints * MissionShare(kMissionAssault) / 100};
        const ServicePeriod service = NationServicePeriod(nation);
        // Enemy, budget and seed turn with the month, so that every mission
        // and kind of battle meets each of them.
        for (int at = Months(service.firstMonth, service.firstYear);
             at <= Months(service.lastMonth, service.lastYear); ++at)
            for (int mission = 0; mission < 4; ++mission)
                for (int kind = 0; kind < 5; ++kind) {
                    if ((at * 7 + mission * 5 + kind) % 20 >= share) continue;
                    const int turn = at + mission * 3 + kind * 7;
                    Purchase((turn / 2) % 2, nation, enemies[turn % 12], at / 12, at % 12 + 1,
                             mission, kind, budgets[(turn + turn / 12) % 6],
                             uint32_t(turn % 20 + 1));
                }
        gPurchaseTrace = nullptr;
        return attempts;
    }

    // Whether an allied buy finds a formation in the ally's file that serves
    // at the date with a unit in service, or a gap of the ally's gaps.csv.
    bool AlliedFormationServes(const Attempt& a) {
        for (const auto& n : Nations())
            if (n.code == a.nation && InGap(GapTable(Sources() / "oob" / n.folder / "gaps.csv"),
                                            std::to_string(a.slot), a.month, a.year))
                return true;
        const zr::OobFile& ally = *files_.at(a.nation);
        const zr::OobFormationType& f = ally.formations[a.slot];
        if (!Serves(f.firstMonth, f.firstYear, f.lastMonth, f.lastYear, a.month, a.year))
            return false;
        for (int u : ListedUnits(ally, a.slot)) {
            const zr::OobUnitType& t = ally.units[u];
            if (Serves(t.firstMonth, t.firstYear, t.lastMonth, t.lastYear, a.month, a.year))
                return true;
        }
        return false;
    }

    // The allied buys of a sweep that found nothing, once per ally and slot
    // with the months tried; allies whose files are not installed are named.
    void ExpectAlliedBuysServe(int buyer, const std::set<Attempt>& attempts) {
        std::map<std::pair<int, int>, std::pair<int, int>> failed;
        std::set<int> missing;
        for (const Attempt& a : attempts) {
            if (a.nation == buyer) continue;
            if (!files_.count(a.nation)) {
                missing.insert(a.nation);
                continue;
            }
            if (AlliedFormationServes(a)) continue;
            const int at = Months(a.month, a.year);
            auto [it, fresh] = failed.emplace(std::pair{a.nation, a.slot}, std::pair{at, at});
            it->second = {std::min(it->second.first, at), std::max(it->second.second, at)};
        }
        for (const auto& [allySlot, months] : failed)
            ADD_FAILURE() << "nation " << buyer << " buys slot " << allySlot.second << " of nation "
                          << allySlot.first << " in " << months.first % 12 + 1 << "/"
                          << months.first / 12 << "-" << months.second % 12 + 1 << "/"
                          << months.second / 12 << ", where no formation serves";
        for (int ally : missing)
            std::printf("nation %d buys from nation %d, whose file is not installed yet\n", buyer,
                        ally);
    }

    const std::map<int, std::unique_ptr<zr::OobFile>>& files_ = Oobs().files;
};

TEST_P(NationScriptData, EverySlotTheScriptTriesHoldsAFormationOfItsRole) {
    const starter::NationSource nation = GetParam();
    const fs::path dir = Sources() / "oob" / nation.folder;
    const auto roles = SlotTable(dir / "slots.csv", "role");
    const auto gaps = GapTable(dir / "gaps.csv");
    if (roles.empty()) GTEST_SKIP() << nation.name << " has no slots.csv yet";
    const zr::OobFile& own = *files_.at(nation.code);

    const std::set<Attempt> attempts = Sweep(nation.code, WholeSweep() ? 20 : 2);

    // Per slot of the nation's own file, the months it was tried when it did
    // not serve (or is not listed), reported once a slot.
    std::set<int> traced;
    std::map<int, std::pair<int, int>> unlisted, outside;
    auto widen = [](std::map<int, std::pair<int, int>>& m, int slot, int at) {
        auto [it, fresh] = m.emplace(slot, std::pair{at, at});
        it->second = {std::min(it->second.first, at), std::max(it->second.second, at)};
    };
    for (const Attempt& a : attempts) {
        if (a.nation != nation.code) continue; // allied buys: checked below
        traced.insert(a.slot);
        const std::string key = std::to_string(a.slot);
        if (InGap(gaps, key, a.month, a.year)) continue;
        const auto role = roles.find(key);
        if (role == roles.end()) {
            widen(unlisted, a.slot, Months(a.month, a.year));
            continue;
        }
        const zr::OobFormationType& f = own.formations[a.slot];
        if (f.name[0] == 0 ||
            !Serves(f.firstMonth, f.firstYear, f.lastMonth, f.lastYear, a.month, a.year))
            widen(outside, a.slot, Months(a.month, a.year));
    }
    ExpectAlliedBuysServe(nation.code, attempts);
    auto date = [](int at) { return std::to_string(at % 12 + 1) + "/" + std::to_string(at / 12); };
    for (const auto& [slot, months] : unlisted)
        ADD_FAILURE() << nation.name << " slot " << slot << " tried " << date(months.first) << "-"
                      << date(months.second) << " is not in slots.csv";
    for (const auto& [slot, months] : outside) {
        const zr::OobFormationType& f = own.formations[slot];
        ADD_FAILURE() << nation.name << " slot " << slot << " tried " << date(months.first) << "-"
                      << date(months.second) << " does not serve then (window " << int(f.firstMonth)
                      << "/" << int(f.firstYear) << "-" << int(f.lastMonth) << "/"
                      << int(f.lastYear) << ")";
    }

    // Slots the list names that no draw reached are named, so the list and
    // the sweep can be compared.
    std::ostringstream unreached;
    for (const auto& [slot, role] : roles)
        if (slot.find(':') == std::string::npos && !traced.count(std::stoi(slot)))
            unreached << " " << slot;
    if (!unreached.str().empty())
        std::printf("%s: listed slots no draw reached:%s\n", nation.name.c_str(),
                    unreached.str().c_str());
    RecordProperty("unreached", unreached.str());
}

// Every slot the list names holds a formation of its role, whether or not the
// sweep reached it, and the gaps file names only real gaps.
TEST_P(NationScriptData, EveryListedSlotHoldsItsRoleAndEveryGapIsEmptyOrGivesAReason) {
    const starter::NationSource nation = GetParam();
    const fs::path dir = Sources() / "oob" / nation.folder;
    const auto roles = SlotTable(dir / "slots.csv", "role");
    const auto gaps = GapTable(dir / "gaps.csv");
    if (roles.empty()) GTEST_SKIP() << nation.name << " has no slots.csv yet";
    const zr::OobFile& own = *files_.at(nation.code);
    for (const auto& [slot, role] : roles) {
        if (WholeGap(gaps, slot)) continue;
        SCOPED_TRACE(nation.name + " slot " + slot + " " + role);
        const int n = std::stoi(slot);
        ASSERT_TRUE(n >= 1 && n < zr::kOobFormationTypes);
        ASSERT_NE(own.formations[n].name[0], 0) << "empty slot";
        EXPECT_EQ(RoleFault(own, n, role), "");
    }
    for (const auto& [slot, gap] : gaps)
        EXPECT_FALSE(gap.reason.empty()) << nation.name << " gap " << slot << " has no reason";
}

} // namespace

namespace {

std::string NationName(const testing::TestParamInfo<starter::NationSource>& info) {
    return info.param.folder;
}

INSTANTIATE_TEST_SUITE_P(Nations, NationScriptData, testing::ValuesIn(Nations()), NationName);

// The allies' slots that the buying scripts name: each allied buy at a date
// finds a formation that serves then, in every ally whose file is installed.
class AlliedBuys : public NationScriptData {};

TEST_P(AlliedBuys, EveryAlliedSlotServesWhenItsBuyerTriesIt) {
    ExpectAlliedBuysServe(GetParam().code, Sweep(GetParam().code, WholeSweep() ? 4 : 1));
}

// The nations whose scripts buy from an ally: RSI, Britain, LWP, India,
// Norway, ANZAC, Belgium, Canada and Nationalist Spain.
std::vector<starter::NationSource> Buyers() {
    std::vector<starter::NationSource> buyers;
    for (int code : {2, 4, 7, 9, 15, 18, 27, 29, 30, 33})
        buyers.push_back({code, "nation" + std::to_string(code), "", {}});
    return buyers;
}

INSTANTIATE_TEST_SUITE_P(Buyers, AlliedBuys, testing::ValuesIn(Buyers()), NationName);

} // namespace
