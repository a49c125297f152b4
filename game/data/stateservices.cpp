/*
 * Keeps one table of optional function pointers, replaced as a whole by each install, and tests a
 * pointer before calling through it.
 */
#include "data/stateservices.h"

#include "platform/backend.h"

namespace {
StateServices gStateServices;
}

void InstallStateServices(const StateServices& services) {
    gStateServices = services;
}

void ShowNotice(const char* text) {
    if (gStateServices.notice) {
        gStateServices.notice(text);
        return;
    }
    // With neither a service nor a back end the notice is dropped.
    if (zr::HasBackend()) zr::Backend().LogText(3, 0, 0, text);
}

const char* NationName(int nation) {
    return gStateServices.nationName ? gStateServices.nationName(nation) : nullptr;
}
