#include "support/recording_main_view.h"

namespace kw::test {

RecordingMainView::RecordingMainView() : previous_(mainWindowView()) { setMainWindowView(this); }

RecordingMainView::~RecordingMainView() { setMainWindowView(previous_); }

void RecordingMainView::resetForOpening()
{
    effects.push_back("resetForOpening");
    openPictureLines.clear();
}

void RecordingMainView::setOpenPictureCurrentY(int twips)
{
    effects.push_back("setOpenPictureCurrentY " + std::to_string(twips));
}

void RecordingMainView::printOnOpenPicture(const std::string& line)
{
    effects.push_back("printOnOpenPicture");
    openPictureLines.push_back(line);
}

void RecordingMainView::setCaption(const std::string& text)
{
    effects.push_back("setCaption");
    caption = text;
}

void RecordingMainView::pressCommand1() { effects.push_back("pressCommand1"); }

void RecordingMainView::enableTimer1() { effects.push_back("enableTimer1"); }

void RecordingMainView::hideOpenPanelX() { effects.push_back("hideOpenPanelX"); }

void RecordingMainView::showWelcomePicture(const std::filesystem::path& picture)
{
    effects.push_back("showWelcomePicture");
    welcomePicture = picture;
    welcomePictureShown = true;
}

void RecordingMainView::showMessagePanel()
{
    effects.push_back("showMessagePanel");
    welcomePictureShown = false;
}

void RecordingMainView::setFigureCaption(FigureLabel label, int index, const std::string& text)
{
    figures[{label, index}] = text;
}

void RecordingMainView::setRecoveryLabelsVisible(bool visible)
{
    effects.push_back(visible ? "showRecoveryLabels" : "hideRecoveryLabels");
    recoveryLabelsVisible = visible;
}

void RecordingMainView::setRecoveryLabelVisible(bool visible)
{
    effects.push_back(visible ? "showRecoveryLabel" : "hideRecoveryLabel");
}

void RecordingMainView::setRecoveryLabelCaption(const std::string& text) { recoveryCaptions.push_back(text); }

void RecordingMainView::setBusyPointer(bool busy)
{
    effects.push_back(busy ? "busyPointer" : "normalPointer");
    busyPointer = busy;
}

void RecordingMainView::endProgram()
{
    effects.push_back("endProgram");
}

void RecordingMainView::setControlCaption(const std::string& control, int index, const std::string& text)
{
    controlCaptions[{control, index}] = text;
}

void RecordingMainView::setControlVisible(const std::string& control, int index, bool visible)
{
    controlsVisible[{control, index}] = visible;
}

void RecordingMainView::setControlWidth(const std::string& control, int index, int twips)
{
    controlWidths[{control, index}] = twips;
}

void RecordingMainView::setFrameCaption(const std::string& text) { frameCaption = text; }

void RecordingMainView::clearFirstUseLines()
{
    effects.push_back("clearFirstUseLines");
    firstUseLines.clear();
}

void RecordingMainView::setFirstUseColor(unsigned color) { firstUseColor = color; }

void RecordingMainView::printFirstUseLine(const std::string& line) { firstUseLines.emplace_back(line, firstUseColor); }

void RecordingMainView::clearOpenPicture() { effects.push_back("clearOpenPicture"); }

void RecordingMainView::showWelcomePanel() { effects.push_back("showWelcomePanel"); }

void RecordingMainView::showLanguageDialog()
{
    effects.push_back("showLanguageDialog");
    if (languageDialog)
        languageDialog();
}

std::optional<std::string> RecordingMainView::controlCaption(const std::string& control, int index) const
{
    const auto found = controlCaptions.find({control, index});
    return found == controlCaptions.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::optional<bool> RecordingMainView::controlVisible(const std::string& control, int index) const
{
    const auto found = controlsVisible.find({control, index});
    return found == controlsVisible.end() ? std::nullopt : std::optional<bool>(found->second);
}

std::string RecordingMainView::figure(FigureLabel label, int index) const
{
    const auto found = figures.find({label, index});
    return found == figures.end() ? std::string() : found->second;
}

} // namespace kw::test
