#include "platform/backends/layoutcheck.h"

#include "platform/brokentextlines.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace zr {

namespace {

constexpr int kMapViewPane = 0;
// The margin around a text in which the picture under it is read.
constexpr int kAround = 2;
// The rows of a text's box that only the tails of letters such as g and y,
// or the tops of capitals, reach.
constexpr int kTails = 2;

bool Intersects(const ScreenBox& a, const ScreenBox& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

bool Inside(const ScreenBox& a, const ScreenBox& b) {
    return a.x0 >= b.x0 && a.x1 <= b.x1 && a.y0 >= b.y0 && a.y1 <= b.y1;
}

bool SameBox(const ScreenBox& a, const ScreenBox& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

ScreenBox ClipToScreen(const ScreenBox& box, const ScreenPixels& screen) {
    ScreenBox c{std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, screen.width),
                std::min(box.y1, screen.height)};
    if (c.x1 < c.x0) c.x1 = c.x0;
    if (c.y1 < c.y0) c.y1 = c.y0;
    return c;
}

std::size_t Offset(const ScreenPixels& screen, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(screen.width) +
           static_cast<std::size_t>(x);
}

} // namespace

// A new screen size starts afresh: nothing drawn before is on it.
bool LayoutCheck::Fits(const ScreenPixels& screen) {
    if (!screen.pixels) return false;
    if (screen.width != width_ || screen.height != height_) {
        width_ = screen.width;
        height_ = screen.height;
        pending_.clear();
        items_.clear();
        hidden_.clear();
        prunedSize_ = 0;
    }
    return true;
}

bool LayoutCheck::Shown(const ScreenPixels& screen, const Item& item) {
    auto mostlyKept = [&](const std::vector<std::pair<uint32_t, uint8_t>>& pixels) {
        std::size_t kept = 0;
        for (const auto& [at, value] : pixels)
            if (screen.pixels[at] == value) ++kept;
        return kept * 2 > pixels.size();
    };
    return mostlyKept(item.ink) && (item.ground.empty() || mostlyKept(item.ground));
}

void LayoutCheck::Prune(const ScreenPixels& screen, const ScreenBox* box, uint64_t keep) {
    std::erase_if(items_, [&](const Item& item) {
        return item.serial != keep && (!box || Intersects(item.rect, *box)) && !Shown(screen, item);
    });
}

void LayoutCheck::Drawing(const ScreenPixels& screen, const ScreenBox& area) {
    if (!Fits(screen)) return;
    // What was cleared or drawn over here since is gone before the new
    // drawing can set the same pixels again.
    Prune(screen, &area);
    Pending p;
    p.area = ClipToScreen(area, screen);
    for (int y = p.area.y0; y < p.area.y1; ++y)
        p.before.insert(p.before.end(), screen.pixels + Offset(screen, p.area.x0, y),
                        screen.pixels + Offset(screen, p.area.x1, y));
    p.firstSerial = nextSerial_;
    // Whole rows: a line under the text is looked for again along them.
    p.around = ClipToScreen({0, area.y0 - kAround, screen.width, area.y1 + kAround}, screen);
    for (int y = p.around.y0; y < p.around.y1; ++y)
        p.aroundBefore.insert(p.aroundBefore.end(), screen.pixels + Offset(screen, p.around.x0, y),
                              screen.pixels + Offset(screen, p.around.x1, y));
    pending_.push_back(std::move(p));
}

void LayoutCheck::ReadGround(const Pending& p, Item& text) const {
    const ScreenBox& a = p.around;
    const ScreenBox b{std::max({text.box.x0, text.paneBox.x0, a.x0}),
                      std::max({text.box.y0, text.paneBox.y0, a.y0}),
                      std::min({text.box.x1, text.paneBox.x1, a.x1}),
                      std::min({text.box.y1, text.paneBox.y1, a.y1})};
    if (b.x1 <= b.x0 || b.y1 <= b.y0 || p.aroundBefore.empty()) return;
    auto at = [&](int x, int y) {
        return p
            .aroundBefore[std::size_t(y - a.y0) * std::size_t(a.x1 - a.x0) + std::size_t(x - a.x0)];
    };
    std::size_t count[256] = {};
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x)
            ++count[at(x, y)];
    text.groundColour = int(std::max_element(count, count + 256) - count);
    // A backdrop of tiles repeats its seams along the rows: a thin column of
    // one colour that stands again twice at one distance, on one side of
    // the text or on both, is that pattern, not a frame (a panel's two edges
    // stand once each, and a box is no thin line).
    const int rowsFrom = std::max(a.y0, b.y0 - 1), rowsTo = std::min(a.y1, b.y1 + 1);
    auto columnOf = [&](int x, uint8_t c) {
        if (x < a.x0 || x >= a.x1) return false;
        for (int y = rowsFrom; y < rowsTo; ++y)
            if (at(x, y) != c) return false;
        return true;
    };
    auto thin = [&](int x, uint8_t c) {
        return columnOf(x, c) && !columnOf(x - 1, c) && !columnOf(x + 1, c);
    };
    auto repeated = [&](int x, uint8_t c) {
        if (!thin(x, c)) return false;
        for (int step = 2; step < a.x1 - a.x0; ++step) {
            const bool before = thin(x - step, c), after = thin(x + step, c);
            if ((before && (after || thin(x - 2 * step, c))) || (after && thin(x + 2 * step, c)))
                return true;
        }
        return false;
    };
    // The lines of one colour that run across the box and a pixel beyond:
    // `across` x or y, `along` the other way.
    auto lines = [&](bool columns) {
        std::map<int, std::vector<int>> byColour;
        const int from = columns ? b.x0 : b.y0, to = columns ? b.x1 : b.y1;
        const int alongFrom = std::max(columns ? a.y0 : a.x0, (columns ? b.y0 : b.x0) - 1);
        const int alongTo = std::min(columns ? a.y1 : a.x1, (columns ? b.y1 : b.x1) + 1);
        for (int across = from; across < to; ++across) {
            auto pixel = [&](int along) { return columns ? at(across, along) : at(along, across); };
            const uint8_t c = pixel(alongFrom);
            bool one = true;
            for (int along = alongFrom + 1; along < alongTo && one; ++along)
                one = pixel(along) == c;
            if (one && c != text.groundColour && !(columns && repeated(across, c)))
                byColour[c].push_back(across);
        }
        // A frame's lines of one colour lie side by side; lines of one
        // colour apart again and again are a pattern of the ground. A line
        // along the first or last rows of a text only meets the tops or the
        // tails of its letters.
        for (const auto& [colour, at] : byColour)
            if (at.back() - at.front() + 1 == int(at.size()) &&
                (columns || (at.front() - from >= kTails && to - 1 - at.back() >= kTails)))
                return true;
        return false;
    };
    if (lines(true) || lines(false)) text.pictureFault = "crosses a frame";
}

void LayoutCheck::Drawn(const ScreenPixels& screen, const DrawnItem& drawn) {
    if (!Fits(screen)) return;
    Pending p;
    if (!pending_.empty()) {
        p = std::move(pending_.back());
        pending_.pop_back();
    } else {
        p.area = ClipToScreen(drawn.box, screen);
        p.firstSerial = nextSerial_;
    }
    Item item;
    item.serial = nextSerial_++;
    item.button = drawn.button;
    item.id = drawn.button ? drawn.id : 0;
    item.pane = drawn.pane;
    item.x = drawn.x;
    item.y = drawn.y;
    item.text = std::string(drawn.text);
    item.box = item.rect = drawn.box;
    item.paneBox = drawn.paneBox;
    item.wordGap = std::max(drawn.wordGap, 1);
    const std::size_t screenSize = Offset(screen, 0, screen.height);
    if (item.button) {
        // A label has no id: its caption is a text like any other.
        if (item.id <= 0) return;
        for (Item& caption : items_)
            if (!caption.button && caption.serial >= p.firstSerial) caption.id = item.id;
        // Its picture is what its drawing changed, or for a hot area what
        // lies in its box.
        ScreenBox changed{screen.width, screen.height, 0, 0};
        std::size_t i = 0;
        for (int y = p.area.y0; y < p.area.y1; ++y)
            for (int x = p.area.x0; x < p.area.x1; ++x, ++i) {
                const uint8_t now = screen.pixels[Offset(screen, x, y)];
                if (!drawn.hotArea && !p.before.empty() && p.before[i] == now) continue;
                item.ink.emplace_back(Offset(screen, x, y), now);
                changed = {std::min(changed.x0, x), std::min(changed.y0, y),
                           std::max(changed.x1, x + 1), std::max(changed.y1, y + 1)};
            }
        // Drawn again as it was, or a place to click that shows nothing.
        if (item.ink.empty()) return;
        item.box = changed;
        std::erase_if(items_, [&](const Item& o) {
            return o.button && o.id == item.id && SameBox(o.rect, item.rect);
        });
    } else {
        if (item.text.empty() || item.box.x1 <= item.box.x0) return;
        // Drawn now, while its drawer marks the lines it broke.
        item.broken = DrawingBrokenTextLines();
        for (uint32_t at : drawn.ink)
            if (at < screenSize) item.ink.emplace_back(at, screen.pixels[at]);
        std::sort(item.ink.begin(), item.ink.end());
        item.ink.erase(std::unique(item.ink.begin(), item.ink.end()), item.ink.end());
        // The ground between its glyphs: a fill or a picture over the text
        // in its own ink colour leaves the ink but not the ground.
        const ScreenBox seen = ClipToScreen(
            {std::max(item.box.x0, item.paneBox.x0), std::max(item.box.y0, item.paneBox.y0),
             std::min(item.box.x1, item.paneBox.x1), std::min(item.box.y1, item.paneBox.y1)},
            screen);
        auto inked = item.ink.begin();
        for (int y = seen.y0; y < seen.y1; ++y)
            for (int x = seen.x0; x < seen.x1; ++x) {
                const auto at = static_cast<uint32_t>(Offset(screen, x, y));
                while (inked != item.ink.end() && inked->first < at)
                    ++inked;
                if (inked == item.ink.end() || inked->first != at)
                    item.ground.emplace_back(at, screen.pixels[at]);
            }
        auto same = std::find_if(items_.begin(), items_.end(), [&](const Item& o) {
            return !o.button && o.pane == item.pane && o.x == item.x && o.y == item.y &&
                   o.text == item.text;
        });
        item.area = p.area;
        if (same == items_.end()) {
            ReadGround(p, item);
        } else {
            item.groundColour = same->groundColour;
            item.pictureFault = same->pictureFault;
        }
        // The two rows above in its column: the nearest texts at its x in
        // its pane, each at most two lines above the next. Two rows on one
        // ground are a panel (rows on grounds by turns are a striped list).
        const int lines = 2 * std::max(1, item.area.y1 - item.area.y0);
        auto rowAbove = [&](int y) {
            const Item* above = nullptr;
            for (const Item& o : items_)
                if (!o.button && o.pane == item.pane && o.x == item.x && o.y < y &&
                    o.y >= y - lines && (!above || o.y > above->y) && Shown(screen, o))
                    above = &o;
            return above;
        };
        const Item* above = rowAbove(item.y);
        const Item* above2 = above ? rowAbove(above->y) : nullptr;
        if (above2 && item.pictureFault.empty() && item.groundColour >= 0 &&
            above->groundColour == above2->groundColour && above->groundColour != item.groundColour)
            item.pictureFault = "leaves the panel of text " + Describe(*above);
        if (item.ink.empty()) {
            // Nothing of it could be seen: only where it went says anything.
            if (same == items_.end() &&
                (!Inside(item.box, item.paneBox) || !Inside(item.box, {0, 0, width_, height_})))
                hidden_.push_back(std::move(item));
            return;
        }
        if (same != items_.end()) items_.erase(same);
        // A text drawn again longer over itself ("*" then "**" as a word is
        // typed) takes the place of the shorter one.
        std::erase_if(items_, [&](const Item& o) {
            return !o.button && o.pane == item.pane && o.x == item.x && o.y == item.y &&
                   std::includes(item.ink.begin(), item.ink.end(), o.ink.begin(), o.ink.end());
        });
    }
    const ScreenBox rect = item.rect;
    const uint64_t serial = item.serial;
    items_.push_back(std::move(item));
    // A text drawn with its own background may have covered what was there.
    Prune(screen, &rect, serial);
}

// A text whose last glyphs were drawn over: every pixel it set right of
// some column is gone and every one left of it is still there.
bool LayoutCheck::CutAtItsEnd(const ScreenPixels& screen, const Item& text) {
    int keptRight = -1, lostLeft = screen.width;
    for (const auto& [at, value] : text.ink) {
        const int x = int(at % uint32_t(screen.width));
        if (screen.pixels[at] == value)
            keptRight = std::max(keptRight, x);
        else
            lostLeft = std::min(lostLeft, x);
    }
    return lostLeft < screen.width && keptRight < lostLeft;
}

// Two words on one line whose glyphs nearly meet, the one not going on
// where the other's drawing stopped (a line printed in pieces). A text of
// one letter or figure, or of signs, is a mark or a column of a table.
bool LayoutCheck::Touch(const Item& a, const Item& b) {
    auto word = [](const std::string& text) {
        return std::count_if(text.begin(), text.end(), [](char c) {
                   return std::isalnum(static_cast<unsigned char>(c));
               }) >= 2;
    };
    if (!word(a.text) || !word(b.text)) return false;
    const int rows = std::min(a.box.y1, b.box.y1) - std::max(a.box.y0, b.box.y0);
    const int lower = std::min(a.box.y1 - a.box.y0, b.box.y1 - b.box.y0);
    if (rows * 2 < lower) return false;
    const int gap = std::max(a.box.x0 - b.box.x1, b.box.x0 - a.box.x1);
    if (gap >= std::max(a.wordGap, b.wordGap)) return false;
    auto goesOn = [](const Item& first, const Item& then) {
        return first.area.x1 == then.area.x0 && first.area.y0 == then.area.y0;
    };
    return !goesOn(a, b) && !goesOn(b, a);
}

// The earlier of two texts lies under the pane the later one was drawn in,
// whose fill hid most of its ground there: the later text stands on that
// pane (a message box over the end of a heading), not over the earlier one.
bool LayoutCheck::CoveredByPane(const ScreenPixels& screen, const Item& a, const Item& b) {
    const Item& under = a.serial < b.serial ? a : b;
    const Item& over = a.serial < b.serial ? b : a;
    if (under.pane == over.pane) return false;
    std::size_t inside = 0, changed = 0;
    for (const auto& [at, value] : under.ground) {
        const int x = int(at % uint32_t(screen.width)), y = int(at / uint32_t(screen.width));
        if (x < over.paneBox.x0 || x >= over.paneBox.x1 || y < over.paneBox.y0 ||
            y >= over.paneBox.y1)
            continue;
        ++inside;
        if (screen.pixels[at] != value) ++changed;
    }
    return inside > 0 && changed * 2 > inside;
}

bool LayoutCheck::ShareAPixel(const Item& a, const Item& b) {
    auto i = a.ink.begin(), j = b.ink.begin();
    while (i != a.ink.end() && j != b.ink.end()) {
        if (i->first == j->first) return true;
        if (i->first < j->first)
            ++i;
        else
            ++j;
    }
    return false;
}

std::string LayoutCheck::Describe(const Item& item) {
    return std::to_string(item.pane) + " " + std::to_string(item.x) + " " + std::to_string(item.y) +
           " " + item.text;
}

void LayoutCheck::Report(const Item& item, const std::string& reason,
                         std::vector<std::string>& out) {
    std::string line = "layout " + Describe(item) + ": " + reason;
    if (reported_.insert(line).second) out.push_back(std::move(line));
}

std::vector<std::string> LayoutCheck::Check(const ScreenPixels& screen) {
    std::vector<std::string> out;
    if (!Fits(screen)) return out;
    const ScreenBox whole{0, 0, width_, height_};
    auto placement = [&](const Item& text) {
        // The map view scrolls under its texts from above and below, but
        // its labels keep inside it from side to side, even at the map's
        // first and last columns where the view scrolls no further.
        if (text.pane == kMapViewPane) {
            if (text.box.x0 < text.paneBox.x0 || text.box.x1 > text.paneBox.x1)
                Report(text, "leaves the pane", out);
            return;
        }
        if (!Inside(text.box, whole))
            Report(text, "leaves the screen", out);
        else if (!Inside(text.box, text.paneBox))
            Report(text, "leaves the pane", out);
    };
    for (const Item& text : hidden_)
        placement(text);
    hidden_.clear();
    if (items_.size() > 2 * prunedSize_ + 64) {
        Prune(screen, nullptr);
        prunedSize_ = items_.size();
    }
    // Only what was drawn since the last frame can bring a new fault.
    std::map<uint64_t, bool> shown;
    auto isShown = [&](const Item& item) {
        auto [at, fresh] = shown.try_emplace(item.serial, false);
        if (fresh) at->second = Shown(screen, item);
        return at->second;
    };
    auto onButton = [](const Item& text, const Item& button) {
        return text.id != button.id && !Inside(text.box, button.rect) && ShareAPixel(text, button);
    };
    for (const Item& item : items_) {
        if (item.serial <= checkedSerial_ || !isShown(item)) continue;
        const std::size_t before = out.size();
        if (!item.button) placement(item);
        if (!item.button && item.broken) Report(item, "is broken onto lines to fit its pane", out);
        // A caption wider than its button runs over its edges (a row of a
        // list may be less tall than its text: it has no edge to show).
        if (!item.button && item.id > 0)
            for (auto b = items_.rbegin(); b != items_.rend(); ++b)
                if (b->button && b->id == item.id) {
                    if (item.box.x0 < b->rect.x0 || item.box.x1 > b->rect.x1)
                        Report(item, "leaves button " + std::to_string(item.id), out);
                    break;
                }
        const ScreenBox near{item.box.x0 - item.wordGap, item.box.y0, item.box.x1 + item.wordGap,
                             item.box.y1};
        for (const Item& other : items_) {
            if (other.serial == item.serial || !Intersects(near, other.box)) continue;
            // A pair of new items is looked at once, from the later one.
            if (other.serial > item.serial && other.serial > checkedSerial_) continue;
            if (!isShown(other)) continue;
            if (!item.button && !other.button && CoveredByPane(screen, item, other)) continue;
            if (!item.button && !other.button && ShareAPixel(item, other))
                Report(item, "overlaps text " + Describe(other), out);
            else if (!item.button && !other.button && item.pane != kMapViewPane &&
                     Touch(item, other))
                Report(item, "touches text " + Describe(other), out);
            else if (!item.button && other.button && onButton(item, other))
                Report(item, "overlaps button " + std::to_string(other.id), out);
            else if (item.button && !other.button && onButton(other, item))
                Report(other, "overlaps button " + std::to_string(item.id), out);
        }
        // The picture under a text, and a field drawn over its end, are its
        // own faults when nothing above named the text already (a button's
        // edge is a frame too).
        const std::string named = "layout " + Describe(item) + ":";
        if (item.button || item.pane == kMapViewPane ||
            std::any_of(out.begin() + std::ptrdiff_t(before), out.end(),
                        [&](const std::string& line) { return line.starts_with(named); }))
            continue;
        if (!item.pictureFault.empty())
            Report(item, item.pictureFault, out);
        else if (CutAtItsEnd(screen, item) &&
                 std::none_of(items_.begin(), items_.end(), [&](const Item& later) {
                     // A text or button drawn over it is named by its own line.
                     return later.serial > item.serial && Intersects(later.box, item.box);
                 }))
            Report(item, "is cut by its field", out);
    }
    checkedSerial_ = nextSerial_ - 1;
    return out;
}

} // namespace zr
