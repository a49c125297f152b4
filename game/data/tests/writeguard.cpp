#include "data/tests/writeguard.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr int kMaxGuarded = 128;

// The whole pages of each range, in bytes from a page's start.
struct PageSpan {
    uintptr_t from = 0;
    uintptr_t to = 0;
};
PageSpan gSpans[kMaxGuarded];
int gSpanCount = 0;
// The pages from the first span to the last, protected in one call (each
// call costs a flush of the address translations): the pages between spans
// hold other things and are let go one at a time when they are written.
PageSpan gWhole;
// Set while the spans are read-only; the handler clears it when something
// writes to them, after making all pages writable.
volatile sig_atomic_t gArmed = 0;
// Set when every page of gWhole is writable.
volatile sig_atomic_t gAllWritable = 1;
struct sigaction gEarlierHandler;

uintptr_t PageSize() {
    static const auto size = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    return size;
}

bool Protect(uintptr_t from, uintptr_t to, int protection) {
    return from >= to || mprotect(reinterpret_cast<void*>(from), to - from, protection) == 0;
}

// A write to a guarded page: all pages become writable and the write is
// done again on return; a write to a page between the spans lets that page
// go. Any other fault goes to the handler installed before (the
// sanitizer's report), or ends the program.
void OnFault(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<uintptr_t>(info->si_addr);
    if (address >= gWhole.from && address < gWhole.to && !gAllWritable) {
        bool inSpan = false;
        for (int i = 0; i < gSpanCount; ++i)
            inSpan = inSpan || (address >= gSpans[i].from && address < gSpans[i].to);
        if (inSpan && Protect(gWhole.from, gWhole.to, PROT_READ | PROT_WRITE)) {
            gArmed = 0;
            gAllWritable = 1;
            return;
        }
        const uintptr_t page = address / PageSize() * PageSize();
        if (!inSpan && Protect(page, page + PageSize(), PROT_READ | PROT_WRITE)) return;
    }
    if ((gEarlierHandler.sa_flags & SA_SIGINFO) && gEarlierHandler.sa_sigaction) {
        gEarlierHandler.sa_sigaction(signal, info, context);
        return;
    }
    std::signal(signal, SIG_DFL); // the fault comes again and ends the program
}

bool InstallHandler() {
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_sigaction = OnFault;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        if (sigaction(SIGSEGV, &action, &gEarlierHandler) != 0) return false;
        // The sanitizer may keep its own handler in place.
        struct sigaction now {};
        return sigaction(SIGSEGV, nullptr, &now) == 0 && (now.sa_flags & SA_SIGINFO) &&
               now.sa_sigaction == OnFault;
    }();
    return installed;
}

} // namespace

GuardedPart GuardedPartOf(const GuardedRange& range) {
    const auto begin = reinterpret_cast<uintptr_t>(range.at);
    const uintptr_t end = begin + range.size;
    const uintptr_t page = PageSize();
    const uintptr_t from = (begin + page - 1) / page * page;
    const uintptr_t to = end / page * page;
    if (from >= to) return {};
    return {from - begin, to - begin};
}

bool SetGuardedRanges(std::span<const GuardedRange> ranges) {
    DisarmWriteGuard();
    gSpanCount = 0;
    gWhole = {};
    if (!InstallHandler()) return false;
    for (const GuardedRange& r : ranges) {
        const GuardedPart part = GuardedPartOf(r);
        if (part.first == part.last || gSpanCount == kMaxGuarded) continue;
        const auto begin = reinterpret_cast<uintptr_t>(r.at);
        const PageSpan span{begin + part.first, begin + part.last};
        gSpans[gSpanCount++] = span;
        gWhole.from = gWhole.from == 0 ? span.from : std::min(gWhole.from, span.from);
        gWhole.to = std::max(gWhole.to, span.to);
    }
    return true;
}

bool ArmWriteGuard() {
    // Pages between the spans that were let go may stay writable.
    if (gArmed) return true;
    if (!Protect(gWhole.from, gWhole.to, PROT_READ)) {
        Protect(gWhole.from, gWhole.to, PROT_READ | PROT_WRITE);
        return false;
    }
    gAllWritable = 0;
    gArmed = 1;
    return true;
}

bool GuardedPagesWritten() {
    return !gArmed;
}

void DisarmWriteGuard() {
    gArmed = 0;
    if (gAllWritable) return;
    Protect(gWhole.from, gWhole.to, PROT_READ | PROT_WRITE);
    gAllWritable = 1;
}
