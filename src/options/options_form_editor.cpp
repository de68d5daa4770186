#include "options/options_form.h"

#include "common/error_trap.h"

#include <QLineEdit>

namespace kw {

namespace {

constexpr const char* OPTIONSF = "OPTIONSF";

} // namespace

// The editor that opens text files and the RTF files of reports. "None"
// leaves them to the program the desktop opens their type with; every other
// choice runs the program whose path the user types into its box. Programs
// are not searched for: this system keeps no settings files or fixed folders
// that would tell where a word processor is installed.
void OptionsFRM::OptionEditor_Click(int index)
{
    ProcTrace trace("+OptionEditor_Click", OPTIONSF);
    if (index < 2 || !isVisible())
        return;
    EditorName[static_cast<std::size_t>(index - 1)]->setFocus();
}

} // namespace kw
