// test_app drives the main window as the program runs it: with every window of
// the program installed before any main window builds its menus.

#include "app/program_windows.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

class ProgramWindows : public ::testing::Environment {
public:
    void SetUp() override { InstallWindowOpeners(); }
};

[[maybe_unused]] const ::testing::Environment* const Installed =
    ::testing::AddGlobalTestEnvironment(new ProgramWindows);

} // namespace
} // namespace kw
