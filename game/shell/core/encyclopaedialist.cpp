#include "shell/core/encyclopaedialist.h"

#include "common/oobfile.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitclass.h"

#include <algorithm>
#include <utility>

int16_t gEncSortMode = 0;
uint8_t gEncDateFilter = 0;

namespace {

constexpr int kFirstListedYear = 30;
constexpr int kLastListedYear = 51;
constexpr int kLastCategory = 9;

// The count of a list held within the table.
int Bounded(int16_t count) {
    return std::clamp(int(count), 0, kEncListSize);
}

zr::OobUnitType TypeOf(int16_t unit) {
    return zr::ReadOobUnitType(gOobImage, unit);
}

// A stable bubble sort on a key read once per entry: an exchange happens
// only when the later key is strictly smaller.
template <typename Key> void BubbleSort(int16_t* list, int count, Key keyOf) {
    int keys[kEncListSize];
    for (int i = 0; i < count; ++i)
        keys[i] = keyOf(list[i]);
    for (int pass = 0; pass + 1 < count; ++pass) {
        bool swapped = false;
        for (int i = 0; i + 1 < count - pass; ++i)
            if (keys[i + 1] < keys[i]) {
                std::swap(keys[i], keys[i + 1]);
                std::swap(list[i], list[i + 1]);
                swapped = true;
            }
        if (!swapped) break;
    }
}

int ClassKey(int16_t unit) {
    return TypeOf(unit).unitClass;
}

} // namespace

void SortUnitsByClass(int16_t* list, int16_t count) {
    if (list) BubbleSort(list, Bounded(count), ClassKey);
}

void SortUnitsByDate(int16_t* list, int16_t count) {
    if (!list) return;
    BubbleSort(list, Bounded(count), [](int16_t unit) {
        const zr::OobUnitType t = TypeOf(unit);
        return t.firstYear * 100 + t.firstMonth;
    });
}

void SortUnitsByCategory(int16_t* list, int16_t count, const uint8_t* categories) {
    if (!list) return;
    if (!categories) categories = UnitClassCategory;
    // One stable sort: categories 1..9 in order, within one by class; any
    // other category follows them, ordered by category alone so that its
    // entries keep their list order rather than drop out of the list. The
    // class byte indexes a table of kUnitClasses entries.
    BubbleSort(list, Bounded(count), [categories](int16_t unit) {
        const int unitClass = TypeOf(unit).unitClass;
        const int category = categories[unitClass];
        if (category >= 1 && category <= kLastCategory) return category * kUnitClasses + unitClass;
        return (kLastCategory + 1 + category) * kUnitClasses;
    });
}

int16_t FilterUnitsByDate(int16_t* list, int16_t count) {
    if (!list) return 0;
    const int n = Bounded(count);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const zr::OobUnitType t = TypeOf(list[i]);
        if (IsDateBetween(t.firstMonth, t.firstYear, t.lastMonth, t.lastYear))
            list[kept++] = list[i];
    }
    std::fill(list + kept, list + n, int16_t(-1));
    return int16_t(kept);
}

void BuildEncyclopaediaList(EncyclopaediaList& list, int nation) {
    std::fill(std::begin(list.unit), std::end(list.unit), int16_t(-1));
    list.count = list.top = list.end = 0;
    // A nation without its file shows nothing, never the units still held
    // from the nation loaded before.
    if (!LoadNationOob(nation)) return;
    int count = 0;
    for (int u = 1; u < zr::kOobUnitTypes; ++u) {
        const zr::OobUnitType t = TypeOf(int16_t(u));
        if (t.nation == nation && t.firstYear >= kFirstListedYear && t.lastYear <= kLastListedYear)
            list.unit[count++] = int16_t(u);
    }
    list.count = int16_t(count);
    list.end = int16_t(std::min(kEncPageRows, count));
    switch (gEncSortMode) {
    case 1:
        SortUnitsByClass(list.unit, list.count);
        break;
    case 2:
        SortUnitsByCategory(list.unit, list.count);
        break;
    case 3:
        SortUnitsByDate(list.unit, list.count);
        break;
    default:
        break;
    }
    if (gEncDateFilter == 1) {
        list.count = FilterUnitsByDate(list.unit, list.count);
        list.end = std::min(list.end, list.count);
    }
}

bool EncyclopaediaHasNext(const EncyclopaediaList& list) {
    return list.count > list.end;
}

bool EncyclopaediaHasPrevious(const EncyclopaediaList& list) {
    return list.top > 0;
}

void EncyclopaediaNextPage(EncyclopaediaList& list) {
    if (list.count > list.end + kEncPageRows) {
        list.top = int16_t(list.top + kEncPageRows);
        list.end = int16_t(list.end + kEncPageRows);
    } else if (list.count > list.end) {
        list.end = list.count;
        list.top = int16_t(std::max(0, list.count - kEncPageRows));
    }
}

void EncyclopaediaPreviousPage(EncyclopaediaList& list) {
    if (list.top > 30) {
        list.top = int16_t(list.top - kEncPageRows);
        list.end = int16_t(list.end - kEncPageRows);
    } else if (list.top > 0) {
        list.top = 0;
        list.end = int16_t(std::min(int(list.count), kEncPageRows));
    }
}

int EncyclopaediaRowUnit(const EncyclopaediaList& list, int row) {
    const int index = list.top + row;
    if (row < 0 || row >= kEncPageRows || index >= list.end || index < 0 || index >= kEncListSize)
        return -1;
    return list.unit[index];
}
