// The main of every test executable: GoogleTest with the program-state guard
// installed once, so each test starts from the state of a program start.

#include "support/program_state.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new kw::test::ProgramStateGuard);
    return RUN_ALL_TESTS();
}
