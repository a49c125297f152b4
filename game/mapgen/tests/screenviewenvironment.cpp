// The generator's test programs run it as the game does: its messages and
// questions go to the screen's view, so a test types at the prompts it shows.
#include <gtest/gtest.h>

#include "mapgen/rules/generatorview.h"
#include "mapgen/screens/generatorscreenview.h"

namespace {

class GeneratorScreenViewEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { InstallGeneratorScreenView(); }
    void TearDown() override { InstallSilentGeneratorView(); }
};

[[maybe_unused]] const ::testing::Environment* const gScreenView =
    ::testing::AddGlobalTestEnvironment(new GeneratorScreenViewEnvironment);

} // namespace
