#pragma once
// The printer device: one current printer measured in twips (1,440 to the
// inch), with a current position, a current font and one print job at a time.
// Output goes to a real printer or, when a PDF file is chosen, to that file.
//
// A job starts with the first text or drawing after the previous job ended;
// NewPage starts the next sheet, EndDoc prints (or writes) the job and
// KillDoc throws it away.

#include <QFont>
#include <QPainter>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QPrinter;

namespace kw {

class PrinterDevice {
public:
    PrinterDevice();
    ~PrinterDevice();
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    // ---- printer choice ----
    std::string DeviceName() const;
    std::string DriverName() const;
    std::string Port() const;
    static std::vector<std::string> Printers();
    // Makes the named printer current; false when there is no such printer.
    bool SetCurrent(const std::string& deviceName);
    // Sends later jobs to a PDF file instead of a printer (empty path: back to the printer).
    void SetPdfOutput(const std::string& pdfPath);
    std::string PdfOutput() const;

    // ---- page set-up: a refused value leaves the old one and returns false ----
    int Orientation() const; // 1 portrait, 2 landscape
    bool SetOrientation(int orientation);
    int PaperSize() const;   // Windows paper codes: 1 letter, 5 legal, 9 A4, ...
    bool SetPaperSize(int code);
    int Copies() const;
    bool SetCopies(int copies);
    int Duplex() const;      // 1 simplex, 2 long edge, 3 short edge
    bool SetDuplex(int duplex);

    // ---- measures in twips of the current orientation ----
    double Width() const;
    double Height() const;
    double ScaleWidth() const;  // usable width
    double ScaleHeight() const; // usable height
    double TwipsPerPixelX() const;
    double TwipsPerPixelY() const;

    // ---- origin and position ----
    double ScaleLeft = 0;
    double ScaleTop = 0;
    double CurrentX = 0;
    double CurrentY = 0;

    // ---- font ----
    std::string FontName() const;
    void SetFontName(const std::string& name);
    double FontSize() const;
    void SetFontSize(double points);
    bool FontBold() const;
    void SetFontBold(bool on);
    bool FontItalic() const;
    void SetFontItalic(bool on);
    bool FontUnderline() const;
    void SetFontUnderline(bool on);
    bool FontStrikethru() const;
    void SetFontStrikethru(bool on);
    int FontCharset = 0;

    // ---- colour ----
    unsigned ForeColor = 0; // 0x00BBGGRR
    bool FontTransparent = true;

    // ---- text ----
    // Prints text at the current position. With newLine the position moves to
    // the start of the next line (X back to 0), otherwise X moves past the text.
    void Print(std::string_view text, bool newLine = true);
    double TextHeight(std::string_view sample) const;
    double TextWidth(std::string_view sample) const;

    // ---- drawing: the painter of the current page, in device pixels ----
    // (TwipsPerPixelX/Y of the printer). It stays valid until the page ends;
    // drawings lie under the page's text. Text goes through Print.
    QPainter* hDC();

    // ---- job ----
    // The job is kept until EndDoc, which sends it to the printer or the PDF
    // file in one go, so that KillDoc leaves nothing behind. A page break that
    // nothing is printed after makes no empty page.
    void NewPage();
    // Prints the job; false when the printer refused it.
    bool EndDoc();
    void KillDoc();
    bool JobActive() const;
    int PageNumber() const; // 1-based page of the running job, 0 without a job

    // Texts printed in the running or last job, one entry per Print call,
    // with their page and position: the device's own record, for tests and
    // for the plain-text dump of a job.
    struct PrintedText {
        int page;
        double x;
        double y;
        std::string text;
    };
    const std::vector<PrintedText>& PrintedTexts() const;

    // The Qt printer behind the device, for the printer dialog. Settings
    // changed on it take effect for the next job.
    QPrinter& qprinter();

private:
    struct State;
    struct Page;
    std::unique_ptr<State> d;
    void ensureJob();
    // The page that printing goes to, opening the pages of pending breaks.
    Page& currentPage();
    // Sends the kept pages to the printer or the PDF file.
    bool render();
};

// The one printer of the program.
PrinterDevice& Printer();

} // namespace kw
