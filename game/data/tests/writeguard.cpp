#include "data/tests/writeguard.h"

#include <csignal>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxGuarded = 128;

// The whole pages of a range, in bytes from a page's start.
struct PageSpan {
    uintptr_t from = 0;
    uintptr_t to = 0;
};
// The spans of the ranges, by range (from == to: the range has none).
PageSpan gSpans[kMaxGuarded];
std::size_t gRangeCount = 0;
// Set while a span's pages are writable: not yet armed, or written since.
volatile sig_atomic_t gWritable[kMaxGuarded];
// Set while the spans that are not writable are read-only as armed.
volatile sig_atomic_t gArmed = 0;
struct sigaction gEarlierHandler;

uintptr_t PageSize() {
    static const auto size = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    return size;
}

bool Protect(const PageSpan& span, int protection) {
    return span.from >= span.to ||
           mprotect(reinterpret_cast<void*>(span.from), span.to - span.from, protection) == 0;
}

// A write to a read-only span: its pages become writable, the write is
// recorded for its range and done again on return. Any other fault goes to
// the handler installed before (the sanitizer's report), or ends the
// program.
void OnFault(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<uintptr_t>(info->si_addr);
    for (std::size_t i = 0; i < gRangeCount; ++i) {
        const PageSpan& span = gSpans[i];
        if (address >= span.from && address < span.to && !gWritable[i] &&
            Protect(span, PROT_READ | PROT_WRITE)) {
            gWritable[i] = 1;
            return;
        }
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
    gRangeCount = 0;
    if (!InstallHandler()) return false;
    for (const GuardedRange& r : ranges) {
        if (gRangeCount == kMaxGuarded) break;
        const GuardedPart part = GuardedPartOf(r);
        const auto begin = reinterpret_cast<uintptr_t>(r.at);
        gSpans[gRangeCount] = {begin + part.first, begin + part.last};
        gWritable[gRangeCount] = 1;
        ++gRangeCount;
    }
    return true;
}

bool ArmWriteGuard() {
    // Only the spans written since the last arming are made read-only again
    // (each call costs a flush of the address translations).
    for (std::size_t i = 0; i < gRangeCount; ++i) {
        if (!gWritable[i]) continue;
        if (!Protect(gSpans[i], PROT_READ)) {
            DisarmWriteGuard();
            return false;
        }
        gWritable[i] = 0;
    }
    gArmed = 1;
    return true;
}

bool GuardedRangeWritten(std::size_t index) {
    if (!gArmed || index >= gRangeCount) return true;
    return gSpans[index].from < gSpans[index].to && gWritable[index];
}

void DisarmWriteGuard() {
    gArmed = 0;
    for (std::size_t i = 0; i < gRangeCount; ++i) {
        if (gWritable[i]) continue;
        Protect(gSpans[i], PROT_READ | PROT_WRITE);
        gWritable[i] = 1;
    }
}
