// The main of every test executable: GoogleTest with the program-state guard
// installed once, so each test starts from the state of a program start.

#include "support/program_state.h"

#include "common/error_trap.h"
#include "platform/window_openers.h"

#include <gmock/gmock.h>

namespace {

// An error the trap reports fails the test that did not ask for the report
// (a test that expects one shows it through its own opener), as any dialog a
// test was not told to expect does.
void FailOnUnexpectedErrorReport(const kw::ShowRequest& request)
{
    ADD_FAILURE() << "unexpected error report: error " << request.input(kw::ErrorNumberInput) << " \""
                  << request.input(kw::ErrorTextInput) << "\" in " << request.input(kw::ProcNameInput) << " ("
                  << request.input(kw::FileNameInput) << ")";
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    kw::SetWindowOpener(kw::ErrorReportWindow, FailOnUnexpectedErrorReport);
    ::testing::UnitTest::GetInstance()->listeners().Append(new kw::test::ProgramStateGuard);
    return RUN_ALL_TESTS();
}
