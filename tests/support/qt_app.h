#pragma once
// The one QApplication of a test executable, created on first use.

class QApplication;

namespace kw::test {

QApplication& EnsureApp();

} // namespace kw::test
