// How a user campaign fuzz input describes a campaign slot's file. The file
// is 140,905 bytes, most of them zero, and the reader checks only a few
// thousand of them: an input gives the file's size and the pieces that are
// not zero, so that it stays small and its mutations land on the fields.
//
//   4 bytes   the file's size, little-endian, taken modulo 140,907 (a read
//             never takes more than the record and one byte)
//   then pieces, each laid over the zero-filled file in turn:
//   4 bytes   where it starts, little-endian, taken modulo the file's size
//   2 bytes   its length, little-endian, cut at the file's end and the
//             input's end
//   bytes     its contents
// An input shorter than its size field is an empty file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The longest file an input describes: a whole record and one byte more.
constexpr std::size_t kUserCampaignFuzzFileMax = 140906;

// Writes the file an input describes into `file` (kUserCampaignFuzzFileMax
// bytes) and returns its size.
std::size_t UserCampaignFuzzFile(const uint8_t* data, std::size_t size, uint8_t* file);

// The shortest-kept input of a file: its runs of non-zero bytes, joined over
// gaps shorter than a piece's header. `file` is at most
// kUserCampaignFuzzFileMax bytes.
std::vector<uint8_t> UserCampaignFuzzInput(const std::vector<uint8_t>& file);
