#include "common/report_fonts.h"

#include "common/error_trap.h"
#include "common/options.h"
#include "common/report_params.h"
#include "platform/codepage.h"
#include "platform/kw_error.h"
#include "platform/printer_device.h"
#include "platform/runtime.h"
#include "platform/ui.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <filesystem>
#include <system_error>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr std::size_t FontRecordLength = 42;
constexpr std::size_t NameWidth = 35;
constexpr std::size_t SizeWidth = 5;
constexpr std::size_t SmallestUsableFile = 3000;
constexpr int16_t FileNotFound = 53;
constexpr double UsualFontSize = 12;

bool IsScreenSlot() { return FontSlot == 4 || FontSlot == 5; }

// The 42-byte record of the slot; 0 for a number that is no slot.
int64_t FontRecordNumber()
{
    if (FontSlot >= 1 && FontSlot <= 19)
        return FontSlot + 28;
    if (FontSlot >= 20 && FontSlot <= 24)
        return FontSlot + 115;
    return 0;
}

std::string FontRecordText(const std::string& name, const std::string& size, int16_t bold, int16_t italic)
{
    return Fixed(name, NameWidth) + RSet(size, SizeWidth) + (bold != 0 ? "1" : "0") + (italic != 0 ? "1" : "0");
}

void TakeScreenFont(const std::string& record)
{
    SFontName = Trim(Left(record, NameWidth));
    SFontBold = static_cast<int16_t>(RoundHalfEven(Val(Mid(record, 41, 1))));
    SFontItalic = static_cast<int16_t>(RoundHalfEven(Val(Mid(record, 42, 1))));
    SFontSize = static_cast<int16_t>(RoundHalfEven(Val(Mid(record, 36, SizeWidth))));
}

// A stored size of 3 or less, or a blank name, leaves the printing font as
// it is; either way it goes to the printer.
void ApplyPrintingFont(const std::string& record)
{
    PrinterDevice& printer = Printer();
    const std::string previousName = printer.FontName();
    printer.SetFontBold(false);
    const double size = Val(Mid(record, 36, SizeWidth));
    if (size > 3 && !Trim(Left(record, NameWidth)).empty()) {
        PFontBold = static_cast<int16_t>(RoundHalfEven(Val(Mid(record, 41, 1))));
        PFontItalic = static_cast<int16_t>(RoundHalfEven(Val(Mid(record, 42, 1))));
        PFontSize = size;
        PFontName = Trim(Left(record, NameWidth));
    }
    if (FontIsInstalled(PFontName)) {
        printer.SetFontName(PFontName);
    } else {
        printer.SetFontName(previousName);
        PFontName = previousName;
    }
    printer.SetFontSize(PFontSize);
    printer.SetFontBold(PFontBold != 0);
    printer.SetFontItalic(PFontItalic != 0);
    if (ScriptCharset != 0)
        printer.FontCharset = ScriptCharset;
}

} // namespace

bool FontIsInstalled(const std::string& name)
{
    // Without the window system fonts cannot be asked about; none is refused then.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return true;
    return QFontDatabase::hasFamily(toQt(name));
}

void GetFont()
{
    ProcTrace trace("-GetFont", ALLNEEDW);
    const FileImage image = PreparedReportParamFile();
    const int64_t recordNumber = FontRecordNumber();
    if (recordNumber == 0)
        return;
    const std::string record = image.record(FontRecordLength, recordNumber);
    if (Left(record, NameWidth) == std::string(NameWidth, '\0'))
        return;
    if (IsScreenSlot())
        TakeScreenFont(record);
    else
        ApplyPrintingFont(record);
}

void SaveFont()
{
    const std::filesystem::path file = ReportParamFilePath();
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        throw KwError(FileNotFound, ErrorDescription(FileNotFound));
    FileImage image(file);
    if (image.size() < SmallestUsableFile)
        ui().msgBox("error kwparam.dta file too small", vbOKOnly);
    const int64_t recordNumber = FontRecordNumber();
    if (recordNumber == 0)
        return;
    std::string record;
    if (IsScreenSlot()) {
        record = FontRecordText(SFontName, Str(static_cast<int64_t>(SFontSize)), SFontBold, SFontItalic);
    } else {
        if (FontSlot <= 19 && PFontSize == 0)
            PFontSize = UsualFontSize;
        record = FontRecordText(PFontName, Str(PFontSize), PFontBold, PFontItalic);
    }
    image.put(FontRecordLength, recordNumber, record);
    image.save();
}

} // namespace kw
