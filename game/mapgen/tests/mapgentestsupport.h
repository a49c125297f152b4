// A cleared battle state on a map of a given size for the generator's
// tests: summer, no campaign, no editor, the one-shot options empty and the
// generator seeded.
#pragma once

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

#include "platform/random.h"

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

// Scripted leading draws: while alive, the first draws of Random, RollDie
// and RandomBelow take the listed values (each names the n the rule must ask
// for and the value Random(n) answers); the draws after them come from the
// generator as usual. Every listed draw must be taken.
class LeadingDraws : public RandomSource {
  public:
    struct Draw {
        int32_t n, value;
    };
    explicit LeadingDraws(std::initializer_list<Draw> draws);
    explicit LeadingDraws(std::vector<Draw> draws);
    ~LeadingDraws() override;
    LeadingDraws(const LeadingDraws&) = delete;
    LeadingDraws& operator=(const LeadingDraws&) = delete;
    int32_t Below(int32_t n) override;

  private:
    std::vector<Draw> draws_;
    std::size_t next_ = 0;
};
