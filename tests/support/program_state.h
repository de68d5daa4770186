#pragma once
// The program's global state, given back before every test.
//
// The guard copies the state as the program's start leaves it, before the
// first test runs, and puts that copy back before each test, so that no test
// sees what an earlier one left and the tests pass in any order. Modules that
// keep their globals in one state struct are given back by one assignment; a
// global a module has on its own is kept by itself.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kw::test {

class ProgramStateGuard : public ::testing::EmptyTestEventListener {
public:
    ProgramStateGuard();

    void OnTestStart(const ::testing::TestInfo&) override { restore(); }

private:
    // Puts back the state of the program's start.
    void restore() const;

    // By layer, each module's state struct or its own globals.
    void keepCommon();
    void keepRecordLayer();
    void keepDomain();
    void keepGedcom();
    void keepWindows();

    template <class State>
    void keep(State& state)
    {
        restorers_.push_back([&state, start = state] { state = start; });
    }

    std::vector<std::function<void()>> restorers_;
};

} // namespace kw::test
