// Who plays each side, and the PBEM passwords: the control block that travels
// in game files (with copies of gCompSide and gSideIsComputer), the live
// computer-player flags and the PBEM security mode. The battle setup and the
// main menu choose who plays; the PBEM password screen sets the passwords
// (data/pbempassword.h keeps their digests here).
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Player control and PBEM passwords (27 bytes). A password is kept as a keyed
// digest of 10 bytes; the first byte 0 means no password.
struct EmailBlock {
    uint16_t compSide;          // 0: copy of gCompSide
    uint8_t sideIsComputer[2];  // 2: copies of gSideIsComputer
    uint8_t password[2][10];    // 4: player 1, 14: player 2
    uint8_t passwordEntered[2]; // 24
    uint8_t controlSet;         // 26
};
#pragma pack(pop)
static_assert(sizeof(EmailBlock) == 27);
static_assert(offsetof(EmailBlock, password) == 4);
static_assert(offsetof(EmailBlock, passwordEntered) == 24);
static_assert(offsetof(EmailBlock, controlSet) == 26);

constexpr int32_t kPbemModeBasic = 333;

extern EmailBlock gEmail;
extern uint8_t gSideIsComputer[2]; // live: the computer plays the player
extern int32_t gPBEMMode;          // 333: basic security

// A side that gives no orders, as a player who only ends his turns: its
// units stay where the deployment put them, its formations are not under
// the computer's control and it plans no artillery. -1 (none) in the game;
// the headless runs set it to measure how the computer comes at a side that
// holds. Not kept in game files.
extern int8_t gPassiveSide;
