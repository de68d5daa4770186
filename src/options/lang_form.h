#pragma once
// The language choice window LangForm: lists the language files of the
// program folder, records the one the user picks in LanguageFile and
// HelpFile, and switches the main window's language buttons on or off. The
// change-language command puts the new language in force afterwards.

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace kw {

// The list entry of a language file: its base name, blanks (7 after a base
// name of 7 or more characters, else 10), a tab and line 4 of the file (its
// last line when it is shorter, "problem" when it cannot be read).
std::string LanguageListEntry(const std::filesystem::path& file);

// The language files of the program folder in name order, at most 50;
// LANGUAGE.KWW and WORKFILE.KWW are not languages.
std::vector<std::filesystem::path> LanguageFiles();

class LangForm : public QDialog {
    Q_OBJECT
public:
    LangForm();

    void Form_Load();
    void SelectCMD_Click();
    void CancelCMD_Click();
    void List1_DblClick();

    QListWidget* List1;
    QPushButton* SelectCMD;
    QPushButton* CancelCMD;
    QCheckBox* Check1;
    std::vector<QLabel*> Labels; // "Select a language." in four languages
    QWidget* Picture1;

private:
    void createControls();
    void connectEvents();
    void placeWindow();
    void fillList();
};

// Shows LangForm modally: what the main window's change-language command
// runs to let the user pick a language.
void ShowLangForm();

} // namespace kw
