// A cleared battle state on a map of a given size for the generator's
// tests: summer, no campaign, no editor, the one-shot options empty and the
// generator seeded.
#pragma once

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

void ResetGeneratorState(int width, int height, int season = 1, uint32_t seed = 7);

// The lake walks of GenerateLakes(level) built the plain way, one
// BuildWaterHex with its whole-map finish per hex.
void BuildLakesHexByHex(int level);

// Every per-hex table of the map as one byte image, for comparing maps.
std::vector<uint8_t> MapTablesImage();

class MapGenTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetGeneratorState(40, 40); }
    void TearDown() override;
};
