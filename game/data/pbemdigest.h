// The digest of a PBEM game file: a chunk of its own (61, "PBEM DIGEST"),
// written last, that holds a BLAKE2b digest of every byte before it (the
// header and every other chunk as stored, before the file is scrambled). A
// file changed on its way from one player to the other no longer matches
// it. It shows a file damaged or edited in the mail, not one rewritten with
// the game's own code; whose turn it is the passwords guard.
#pragma once

#include "common/savecontainer.h"
#include "data/savechunks.h"

#include <cstdint>
#include <span>

constexpr uint32_t kChunkPbemDigest = 61;
constexpr int32_t kPbemDigestSize = 32;

// Adds the digest chunk of the image as it stands to its end. False when
// its room could not grow.
bool AppendPbemDigest(GameFileImage& image);

// The digest check of a PBEM game's image (not scrambled): None when its
// digest chunk is its last chunk and matches every byte before it, or when
// it has none and is no PBEM campaign (files written before the digest);
// DigestMissing for a PBEM campaign without one; DigestMismatch for a digest
// that does not match, is not the last chunk, or comes twice.
GameFileLoadError PbemDigestError(std::span<const uint8_t> image);

// The digest check on (true, as the game runs) or off: the game-file fuzz
// target turns it off for some inputs so that changed files still reach the
// rest of the reader. Tests only.
void SetPbemDigestChecked(bool on);
