#include "platform/qt_ui.h"

#include "platform/codepage.h"
#include "platform/color.h"
#include "platform/printer_device.h"
#include "platform/runtime.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

namespace kw {

namespace {

QString TitleText(const std::string& title)
{
    return toQt(title.empty() ? ProgramTitle : title);
}

QString PathText(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

std::optional<std::filesystem::path> ChosenPath(const QString& chosen)
{
    if (chosen.isEmpty())
        return std::nullopt;
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

QString StartPath(const FileDialogRequest& request)
{
    return PathText(request.fileName.empty() ? request.folder : request.folder / request.fileName);
}

// "*.ged;*.gdz" -> "*.ged *.gdz"; "*.*" means every file, which Qt spells "*".
QString QtPatterns(const QString& patterns)
{
    QStringList parts;
    for (const QString& part : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        parts << (pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
    }
    return parts.join(u' ');
}

// The description without the pattern list it may already carry at its end
// ("All files (*.*)"), as Qt reads the patterns from that place.
QString BareDescription(const QString& description)
{
    const QString text = description.trimmed();
    const qsizetype open = text.lastIndexOf(u'(');
    if (open > 0 && text.endsWith(u')') && text.indexOf(u'*', open) > open)
        return text.left(open).trimmed();
    return text;
}

QWidget* DialogParent()
{
    return QApplication::activeWindow();
}

} // namespace

std::vector<QMessageBox::StandardButton> MsgBoxButtons(int style)
{
    switch (style & 7) {
    case vbOKCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case vbAbortRetryIgnore:
        return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case vbYesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case vbYesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case vbRetryCancel:
        return {QMessageBox::Retry, QMessageBox::Cancel};
    default:
        return {QMessageBox::Ok};
    }
}

QMessageBox::Icon MsgBoxIcon(int style)
{
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButton MsgBoxDefaultButton(int style)
{
    const auto buttons = MsgBoxButtons(style);
    const std::size_t index = (style & 0x300) == vbDefaultButton3 ? 2 : (style & 0x300) == vbDefaultButton2 ? 1 : 0;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

int MsgResultOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return vbOK;
    case QMessageBox::Abort:
        return vbAbort;
    case QMessageBox::Retry:
        return vbRetry;
    case QMessageBox::Ignore:
        return vbIgnore;
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    default:
        return vbCancel;
    }
}

QString QtFileFilter(const std::string& filter)
{
    const QStringList parts = toQt(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << BareDescription(parts[i]) + QStringLiteral(" (") + QtPatterns(parts[i + 1]) + u')';
    return filters.join(QStringLiteral(";;"));
}

int QtUi::msgBox(const std::string& text, int style, const std::string& title)
{
    QMessageBox box(MsgBoxIcon(style), TitleText(title), toQtLines(text), QMessageBox::NoButton, DialogParent());
    box.setTextFormat(Qt::PlainText);
    for (const auto button : MsgBoxButtons(style))
        box.addButton(button);
    box.setDefaultButton(MsgBoxDefaultButton(style));
    box.exec();
    return MsgResultOf(box.standardButton(box.clickedButton()));
}

std::optional<std::string> QtUi::inputBox(const std::string& prompt, const std::string& title,
                                          const std::string& defaultText)
{
    QInputDialog dialog(DialogParent());
    dialog.setWindowTitle(TitleText(title));
    dialog.setLabelText(toQtLines(prompt));
    if (auto* label = dialog.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(toQt(defaultText));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQt(dialog.textValue());
}

void QtUi::beep()
{
    QApplication::beep();
}

std::optional<std::filesystem::path> QtUi::openFileName(const FileDialogRequest& request)
{
    return ChosenPath(QFileDialog::getOpenFileName(DialogParent(), toQt(request.title), StartPath(request),
                                                   QtFileFilter(request.filter)));
}

std::optional<std::filesystem::path> QtUi::saveFileName(const FileDialogRequest& request)
{
    return ChosenPath(QFileDialog::getSaveFileName(DialogParent(), toQt(request.title), StartPath(request),
                                                   QtFileFilter(request.filter)));
}

std::optional<std::filesystem::path> QtUi::chooseFolder(const std::string& title, const std::filesystem::path& start)
{
    return ChosenPath(QFileDialog::getExistingDirectory(DialogParent(), toQt(title), PathText(start)));
}

std::optional<FontChoice> QtUi::chooseFont(const FontChoice& current)
{
    QFont font(toQt(current.name));
    if (current.size > 0)
        font.setPointSizeF(current.size);
    font.setBold(current.bold);
    font.setItalic(current.italic);
    font.setUnderline(current.underline);
    font.setStrikeOut(current.strikeout);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, DialogParent());
    if (!ok)
        return std::nullopt;
    return FontChoice{fromQt(chosen.family()), chosen.pointSizeF(), chosen.bold(),
                      chosen.italic(),         chosen.underline(),  chosen.strikeOut()};
}

std::optional<unsigned> QtUi::chooseColor(unsigned current)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(current), DialogParent());
    if (!chosen.isValid())
        return std::nullopt;
    return FromQColor(chosen);
}

bool QtUi::choosePrinter()
{
    QPrintDialog dialog(&Printer().qprinter(), DialogParent());
    return dialog.exec() == QDialog::Accepted;
}

// The file goes to the program as one argument, never through a shell, so
// nothing in its name can run a command.
bool QtUi::openDocument(const std::filesystem::path& file, const std::filesystem::path& program)
{
    if (program.empty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(PathText(file)).absoluteFilePath()));
    return QProcess::startDetached(PathText(program), {PathText(file)});
}

bool QtUi::openUrl(const std::string& url)
{
    if (!IsAllowedUrl(url))
        return false;
    const QUrl address(toQt(Trim(url)), QUrl::TolerantMode);
    const QString scheme = address.scheme();
    const bool allowed = scheme == QStringLiteral("http") || scheme == QStringLiteral("https") ||
                         scheme == QStringLiteral("mailto");
    return address.isValid() && allowed && QDesktopServices::openUrl(address);
}

} // namespace kw
