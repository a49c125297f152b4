#include "data/tests/writeguard.h"

#include <csignal>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxGuarded = 128;

// One table's whole pages and whether they are read-only now.
struct PageSpan {
    uintptr_t from = 0;
    uintptr_t to = 0;
    volatile sig_atomic_t guarded = 0;
};
PageSpan gSpans[kMaxGuarded];
std::size_t gSpanCount = 0;
struct sigaction gEarlierHandler;

uintptr_t PageSize() {
    static const auto size = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    return size;
}

bool Protect(const PageSpan& span, int protection) {
    return mprotect(reinterpret_cast<void*>(span.from), span.to - span.from, protection) == 0;
}

// A write to a guarded table: its pages become writable, it is marked
// written and the write is done again on return. Any other fault goes to the
// handler installed before (the sanitizer's or the fuzzer's report), or ends
// the program.
void OnFault(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<uintptr_t>(info->si_addr);
    for (std::size_t i = 0; i < gSpanCount; ++i) {
        PageSpan& span = gSpans[i];
        if (address < span.from || address >= span.to || !span.guarded) continue;
        if (Protect(span, PROT_READ | PROT_WRITE)) {
            span.guarded = 0;
            return;
        }
        break;
    }
    if ((gEarlierHandler.sa_flags & SA_SIGINFO) && gEarlierHandler.sa_sigaction) {
        gEarlierHandler.sa_sigaction(signal, info, context);
        return;
    }
    if (gEarlierHandler.sa_handler != SIG_DFL && gEarlierHandler.sa_handler != SIG_IGN) {
        gEarlierHandler.sa_handler(signal);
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

GuardedPart GuardedPartOf(const GuardedTable& table) {
    const auto begin = reinterpret_cast<uintptr_t>(table.at);
    const uintptr_t end = begin + table.size;
    const uintptr_t page = PageSize();
    const uintptr_t from = (begin + page - 1) / page * page;
    const uintptr_t to = end / page * page;
    if (from >= to) return {};
    return {from - begin, to - begin};
}

bool StartWriteGuard(std::span<const GuardedTable> tables) {
    if (tables.size() > kMaxGuarded || !InstallHandler()) return false;
    gSpanCount = 0;
    for (const GuardedTable& t : tables) {
        const GuardedPart part = GuardedPartOf(t);
        const auto begin = reinterpret_cast<uintptr_t>(t.at);
        PageSpan& span = gSpans[gSpanCount++];
        span.from = begin + part.first;
        span.to = begin + part.last;
        span.guarded = 0;
    }
    for (std::size_t i = 0; i < gSpanCount; ++i) {
        if (gSpans[i].from < gSpans[i].to && !GuardTableAgain(i)) {
            for (std::size_t j = 0; j < gSpanCount; ++j)
                if (gSpans[j].guarded) Protect(gSpans[j], PROT_READ | PROT_WRITE);
            gSpanCount = 0;
            return false;
        }
    }
    return true;
}

bool GuardedTableWritten(std::size_t i) {
    // A table without whole pages counts as written: only a compare tells.
    return i >= gSpanCount || !gSpans[i].guarded;
}

bool GuardTableAgain(std::size_t i) {
    if (i >= gSpanCount) return false;
    PageSpan& span = gSpans[i];
    if (span.guarded) return true;
    if (span.from >= span.to) return false;
    if (!Protect(span, PROT_READ)) return false;
    span.guarded = 1;
    return true;
}
