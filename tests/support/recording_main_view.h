#pragma once
// A main window for tests: records every effect the record layer asks of it.
//
//   kw::test::RecordingMainView view;   // installed for its lifetime
//   kw::OpenFiles();
//   EXPECT_EQ(view.caption, "...");

#include "common/main_window_view.h"

#include <filesystem>
#include <map>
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

private:
    MainWindowView* previous_;
};

} // namespace kw::test
