#include "platform/printer_device.h"

#include "platform/codepage.h"
#include "platform/color.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

namespace kw {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerMillimeter = kTwipsPerInch / 25.4;

double TwipsPerUnit(QPageLayout::Unit unit)
{
    switch (unit) {
    case QPageLayout::Millimeter:
        return kTwipsPerMillimeter;
    case QPageLayout::Point:
        return 20;
    case QPageLayout::Inch:
        return kTwipsPerInch;
    case QPageLayout::Pica:
        return 240;
    case QPageLayout::Didot:
        return 0.375 * kTwipsPerMillimeter;
    case QPageLayout::Cicero:
        return 4.5 * kTwipsPerMillimeter;
    }
    return 20;
}

// The sheet (or its printable part) in twips, measured in the unit its paper
// size is defined in: A4 is 210 mm exactly, which whole points would miss.
QRectF PageTwips(const QPageLayout& layout, bool printable)
{
    const auto unit = static_cast<QPageLayout::Unit>(layout.pageSize().definitionUnits());
    const QRectF rect = printable ? layout.paintRect(unit) : layout.fullRect(unit);
    const double scale = TwipsPerUnit(unit);
    return {rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale};
}

QString PathText(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string PathBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// The lines of a text, split at CR LF, LF or CR.
std::vector<QString> Lines(std::string_view text)
{
    std::vector<QString> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(toQt(text.substr(start, i - start)));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

// Moves a finished spool file onto its target. The spool was made private
// to the user; the document gets the permissions any new file of theirs gets.
bool MoveIntoPlace(const QString& spool, const QString& target)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    std::error_code ec;
    std::filesystem::permissions(PathBytes(spool), static_cast<std::filesystem::perms>(0666 & ~mask), ec);
    std::filesystem::rename(PathBytes(spool), PathBytes(target), ec);
    return !ec;
}

// The printer's output: a PDF file, or with an empty name its native output.
void ChooseOutput(QPrinter& printer, const QString& pdf)
{
    printer.setOutputFileName(pdf);
    if (!pdf.isEmpty())
        printer.setOutputFormat(QPrinter::PdfFormat);
}

QString ChosenPdf(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
}

} // namespace

struct PrinterDevice::Page {
    struct Text {
        QPointF at; // twips from the top left corner of the printable area
        QFont font;
        QColor color;
        bool opaque;
        QString text;
    };
    std::vector<Text> texts;
    QPicture drawing;
    std::unique_ptr<QPainter> drawingPainter;
};

struct PrinterDevice::State {
    QPrinter printer{QPrinter::HighResolution};
    QFont font{QStringLiteral("Arial"), 10};
    bool job = false;
    QString jobPdf; // the PDF file of the running job, empty for the printer
    std::vector<std::unique_ptr<Page>> pages;
    int pendingBreaks = 0;
    std::vector<PrintedText> texts;

    double pixelsToTwips(double pixels) const { return pixels * kTwipsPerInch / printer.resolution(); }
    double twipsToPixels(double twips) const { return twips * printer.resolution() / kTwipsPerInch; }
    QFontMetricsF metrics() const { return QFontMetricsF(font, &printer); }
};

PrinterDevice::PrinterDevice() : d(std::make_unique<State>())
{
    // Without a printer installed Qt falls back to PDF output with no file;
    // such a job fails at EndDoc.
    d->printer.setOutputFormat(QPrinter::NativeFormat);
}

PrinterDevice::~PrinterDevice() = default;

// ---- printer choice ----

std::string PrinterDevice::DeviceName() const
{
    return fromQt(d->printer.printerName());
}

std::string PrinterDevice::DriverName() const
{
    return fromQt(QPrinterInfo(d->printer).makeAndModel());
}

std::string PrinterDevice::Port() const
{
    return fromQt(QPrinterInfo(d->printer).location());
}

std::vector<std::string> PrinterDevice::Printers()
{
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(fromQt(name));
    return names;
}

bool PrinterDevice::SetCurrent(const std::string& deviceName)
{
    const QString name = toQt(deviceName);
    if (d->job || !QPrinterInfo::availablePrinterNames().contains(name))
        return false;
    ChooseOutput(d->printer, {});
    d->printer.setPrinterName(name);
    return d->printer.printerName() == name;
}

void PrinterDevice::SetPdfOutput(const std::string& pdfPath)
{
    ChooseOutput(d->printer, PathText(pdfPath));
}

std::string PrinterDevice::PdfOutput() const
{
    return PathBytes(ChosenPdf(d->printer));
}

// ---- page set-up ----
// The layout of a job is the one in force when it started, so changes wait
// for the job to end.

int PrinterDevice::Orientation() const
{
    return d->printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

bool PrinterDevice::SetOrientation(int orientation)
{
    if (d->job || (orientation != 1 && orientation != 2))
        return false;
    return d->printer.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int PrinterDevice::PaperSize() const
{
    return d->printer.pageLayout().pageSize().windowsId();
}

bool PrinterDevice::SetPaperSize(int code)
{
    const auto id = QPageSize::id(code);
    if (d->job || id == QPageSize::Custom)
        return false;
    return d->printer.setPageSize(QPageSize(id)) && PaperSize() == code;
}

int PrinterDevice::Copies() const
{
    return d->printer.copyCount();
}

bool PrinterDevice::SetCopies(int copies)
{
    if (d->job || copies < 1)
        return false;
    d->printer.setCopyCount(copies);
    return d->printer.copyCount() == copies;
}

int PrinterDevice::Duplex() const
{
    switch (d->printer.duplex()) {
    case QPrinter::DuplexLongSide:
        return 2;
    case QPrinter::DuplexShortSide:
        return 3;
    default:
        return 1;
    }
}

bool PrinterDevice::SetDuplex(int duplex)
{
    static constexpr QPrinter::DuplexMode kModes[] = {QPrinter::DuplexNone, QPrinter::DuplexLongSide,
                                                       QPrinter::DuplexShortSide};
    if (d->job || duplex < 1 || duplex > 3)
        return false;
    const int old = Duplex();
    d->printer.setDuplex(kModes[duplex - 1]);
    if (Duplex() == duplex)
        return true;
    d->printer.setDuplex(kModes[old - 1]);
    return false;
}

// ---- measures ----

double PrinterDevice::Width() const
{
    return PageTwips(d->printer.pageLayout(), false).width();
}

double PrinterDevice::Height() const
{
    return PageTwips(d->printer.pageLayout(), false).height();
}

double PrinterDevice::ScaleWidth() const
{
    return PageTwips(d->printer.pageLayout(), true).width();
}

double PrinterDevice::ScaleHeight() const
{
    return PageTwips(d->printer.pageLayout(), true).height();
}

double PrinterDevice::TwipsPerPixelX() const
{
    return d->pixelsToTwips(1);
}

double PrinterDevice::TwipsPerPixelY() const
{
    return d->pixelsToTwips(1);
}

// ---- font ----

std::string PrinterDevice::FontName() const { return fromQt(d->font.family()); }
void PrinterDevice::SetFontName(const std::string& name) { d->font.setFamily(toQt(name)); }
double PrinterDevice::FontSize() const { return d->font.pointSizeF(); }
bool PrinterDevice::FontBold() const { return d->font.bold(); }
void PrinterDevice::SetFontBold(bool on) { d->font.setBold(on); }
bool PrinterDevice::FontItalic() const { return d->font.italic(); }
void PrinterDevice::SetFontItalic(bool on) { d->font.setItalic(on); }
bool PrinterDevice::FontUnderline() const { return d->font.underline(); }
void PrinterDevice::SetFontUnderline(bool on) { d->font.setUnderline(on); }
bool PrinterDevice::FontStrikethru() const { return d->font.strikeOut(); }
void PrinterDevice::SetFontStrikethru(bool on) { d->font.setStrikeOut(on); }

void PrinterDevice::SetFontSize(double points)
{
    if (points > 0)
        d->font.setPointSizeF(points);
}

// ---- text ----

void PrinterDevice::Print(std::string_view text, bool newLine)
{
    Page& page = currentPage();
    const QString shown = toQt(text);
    page.texts.push_back({QPointF(CurrentX - ScaleLeft, CurrentY - ScaleTop), d->font, ToQColor(ForeColor),
                          !FontTransparent, shown});
    d->texts.push_back({PageNumber(), CurrentX, CurrentY, std::string(text)});
    if (newLine) {
        CurrentX = 0;
        CurrentY += TextHeight(text);
    } else {
        CurrentX += TextWidth(text);
    }
}

double PrinterDevice::TextHeight(std::string_view sample) const
{
    return d->pixelsToTwips(d->metrics().height()) * static_cast<double>(Lines(sample).size());
}

double PrinterDevice::TextWidth(std::string_view sample) const
{
    const QFontMetricsF metrics = d->metrics();
    double widest = 0;
    for (const QString& line : Lines(sample))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return d->pixelsToTwips(widest);
}

// ---- drawing ----

QPainter* PrinterDevice::hDC()
{
    Page& page = currentPage();
    if (!page.drawingPainter)
        page.drawingPainter = std::make_unique<QPainter>(&page.drawing);
    return page.drawingPainter.get();
}

// ---- job ----

void PrinterDevice::ensureJob()
{
    if (d->job)
        return;
    d->job = true;
    d->jobPdf = ChosenPdf(d->printer);
    d->pages.clear();
    d->pages.push_back(std::make_unique<Page>());
    d->pendingBreaks = 0;
    d->texts.clear();
}

PrinterDevice::Page& PrinterDevice::currentPage()
{
    ensureJob();
    for (; d->pendingBreaks > 0; --d->pendingBreaks)
        d->pages.push_back(std::make_unique<Page>());
    return *d->pages.back();
}

void PrinterDevice::NewPage()
{
    ensureJob();
    ++d->pendingBreaks;
    CurrentX = 0;
    CurrentY = 0;
}

bool PrinterDevice::render()
{
    QPrinter& printer = d->printer;
    const QString chosen = ChosenPdf(printer);
    const bool toPdf = !d->jobPdf.isEmpty();

    // A PDF is written beside its target and moved into place when complete,
    // so a failed job never leaves half a file.
    QTemporaryFile spool;
    bool ok = true;
    if (toPdf) {
        spool.setFileTemplate(QFileInfo(d->jobPdf).absoluteFilePath() + QStringLiteral(".XXXXXX"));
        ok = spool.open();
        spool.close();
        if (ok)
            ChooseOutput(printer, spool.fileName());
    } else {
        // Without an installed printer Qt stays with PDF output and no file.
        ChooseOutput(printer, {});
        ok = printer.outputFormat() == QPrinter::NativeFormat;
    }

    QPainter painter;
    ok = ok && painter.begin(&printer);
    for (std::size_t i = 0; ok && i < d->pages.size(); ++i) {
        if (i > 0)
            ok = printer.newPage();
        Page& page = *d->pages[i];
        if (page.drawingPainter)
            page.drawingPainter->end();
        // A picture scales itself from the screen's resolution to the
        // device's when played; it was drawn in device pixels already.
        painter.save();
        painter.scale(static_cast<qreal>(page.drawing.logicalDpiX()) / printer.logicalDpiX(),
                      static_cast<qreal>(page.drawing.logicalDpiY()) / printer.logicalDpiY());
        painter.drawPicture(QPointF(0, 0), page.drawing);
        painter.restore();
        for (const auto& text : page.texts) {
            painter.setFont(text.font);
            painter.setPen(text.color);
            painter.setBackgroundMode(text.opaque ? Qt::OpaqueMode : Qt::TransparentMode);
            painter.setBackground(Qt::white);
            const QFontMetricsF metrics(text.font, &printer);
            const QPointF baseline(d->twipsToPixels(text.at.x()), d->twipsToPixels(text.at.y()) + metrics.ascent());
            painter.drawText(baseline, text.text);
        }
    }
    if (painter.isActive())
        ok = painter.end() && ok;

    ChooseOutput(printer, chosen);
    if (toPdf)
        ok = ok && MoveIntoPlace(spool.fileName(), d->jobPdf);
    return ok;
}

bool PrinterDevice::EndDoc()
{
    if (!d->job)
        return true;
    // Several breaks at the end leave their blank pages, the last one none.
    for (; d->pendingBreaks > 1; --d->pendingBreaks)
        d->pages.push_back(std::make_unique<Page>());
    const bool ok = render();
    d->job = false;
    d->pages.clear();
    d->pendingBreaks = 0;
    CurrentX = 0;
    CurrentY = 0;
    return ok;
}

void PrinterDevice::KillDoc()
{
    d->job = false;
    d->pages.clear();
    d->pendingBreaks = 0;
    d->texts.clear();
    CurrentX = 0;
    CurrentY = 0;
}

bool PrinterDevice::JobActive() const
{
    return d->job;
}

int PrinterDevice::PageNumber() const
{
    return d->job ? static_cast<int>(d->pages.size()) + d->pendingBreaks : 0;
}

const std::vector<PrinterDevice::PrintedText>& PrinterDevice::PrintedTexts() const
{
    return d->texts;
}

QPrinter& PrinterDevice::qprinter()
{
    return d->printer;
}

PrinterDevice& Printer()
{
    // Never destroyed: the Qt printer must not outlive the application's
    // platform plugins, which are gone by the time statics are destroyed.
    static PrinterDevice* const device = new PrinterDevice;
    return *device;
}

} // namespace kw
