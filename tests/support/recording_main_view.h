#pragma once
// A main window for tests: records every effect the record layer asks of it.
//
//   kw::test::RecordingMainView view;   // installed for its lifetime
//   kw::OpenFiles();
//   EXPECT_EQ(view.caption, "...");

#include "common/main_window_view.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kw::test {

class RecordingMainView : public MainWindowView {
public:
    RecordingMainView();
    ~RecordingMainView() override;
    RecordingMainView(const RecordingMainView&) = delete;
    RecordingMainView& operator=(const RecordingMainView&) = delete;

    void resetForOpening() override;
    void setOpenPictureCurrentY(int twips) override;
    void printOnOpenPicture(const std::string& line) override;
    void setCaption(const std::string& text) override;
    void pressCommand1() override;
    void enableTimer1() override;
    void hideOpenPanelX() override;
    void showWelcomePicture(const std::filesystem::path& picture) override;
    void showMessagePanel() override;
    void setFigureCaption(FigureLabel label, int index, const std::string& text) override;
    void setRecoveryLabelsVisible(bool visible) override;
    void setRecoveryLabelVisible(bool visible) override;
    void setRecoveryLabelCaption(const std::string& text) override;
    void setBusyPointer(bool busy) override;
    void endProgram() override;
    void setControlCaption(const std::string& control, int index, const std::string& text) override;
    void setControlVisible(const std::string& control, int index, bool visible) override;
    void setControlWidth(const std::string& control, int index, int twips) override;
    void setFrameCaption(const std::string& text) override;
    void clearFirstUseLines() override;
    void setFirstUseColor(unsigned color) override;
    void printFirstUseLine(const std::string& line) override;
    void clearOpenPicture() override;
    void showWelcomePanel() override;
    void showLanguageDialog() override;

    // The caption of a control as last set; nullopt when never set.
    std::optional<std::string> controlCaption(const std::string& control, int index = -1) const;
    // Whether a control was last shown (true) or hidden (false); nullopt when never set.
    std::optional<bool> controlVisible(const std::string& control, int index = -1) const;

    // The caption of a figure label as last set ("" when never set).
    std::string figure(FigureLabel label, int index = 0) const;

    // Every effect in order, by name ("resetForOpening", "pressCommand1", ...).
    std::vector<std::string> effects;
    std::vector<std::string> openPictureLines;
    std::string caption;
    std::filesystem::path welcomePicture;
    bool welcomePictureShown = false;
    bool recoveryLabelsVisible = false;
    bool busyPointer = false;
    std::vector<std::string> recoveryCaptions;
    std::map<std::pair<FigureLabel, int>, std::string> figures;
    std::map<std::pair<std::string, int>, std::string> controlCaptions;
    std::map<std::pair<std::string, int>, bool> controlsVisible;
    std::map<std::pair<std::string, int>, int> controlWidths;
    std::string frameCaption;
    // The first-use lines as printed, each with the colour it was printed in.
    std::vector<std::pair<std::string, unsigned>> firstUseLines;
    unsigned firstUseColor = 0;
    // What the language dialog does when shown (it may set LanguageFile).
    std::function<void()> languageDialog;

private:
    MainWindowView* previous_;
};

} // namespace kw::test
