#pragma once
// TPrinter: the printer object the programs print through, over QPrinter / QPrinterInfo. It lists the
// installed printers, keeps the current one by index, answers the device query and the device
// capabilities (resolution, printable area, physical offsets and size), and runs one print job
// at a time: BeginDoc, drawing on the canvas, EndDoc (or Abort). Printer() is the global one.
//
// Sizes are device pixels of the current printer at its own resolution, in the current
// orientation; the printable area is the page less the printer's unprintable edge, and the
// canvas's origin is its top-left corner.
//
// A printer object can also stand over PDF-file printers instead of the system's print queues:
// tests point the program at a printer of known resolution, paper and edge that way, and can
// make one vanish or have none installed.
//
// The installed printers can also be read on a thread of their own (ReadPrintersInBackground):
// a print system that does not answer (a hung scheduler) then never holds up the window.
//
// Window thread only, but for the list sources, which run on their own thread.

#include "rtl/SysUtils.h"

#include <QColor>
#include <QFont>
#include <QFuture>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QPainter;
class QPrinter;

// A failure of the printer object (no valid printer, a job that cannot start or end).
class EPrinter : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

enum class TPrinterOrientation { poPortrait, poLandscape };

// What the print system says of its printers: the installed ones' names, and the name of the
// default one (empty: none is the default, the first one is taken).
struct TPrinterList {
    QStringList Names;
    QString DefaultName;
};

// Reads the printer list; may take as long as the print system takes to answer, and raises
// what it raises. Called on a thread of its own: it holds only values, never the printer object.
using TPrinterListSource = std::function<TPrinterList()>;

// A printer that writes each job to a PDF file (replacing it) instead of a print queue.
struct TPdfFilePrinter {
    QString Name;
    QString FileName;
    int Resolution = 600; // dots per inch, both ways
    QPageSize PageSize = QPageSize(QPageSize::A4);
    QMarginsF Margins; // unprintable edge, millimetres
};

// The printer's canvas: the font that text is drawn with, kept from job to job as the class
// library keeps it, and the painter on the current page while a job runs.
class TPrinterCanvas {
public:
    TPrinterCanvas();
    ~TPrinterCanvas();

    QFont Font; // size in points
    QColor FontColor = Qt::black;

    // The painter on the page; raises EPrinter outside a job.
    QPainter& Painter();
    // Draws the picture scaled into r (device pixels, r.right() and r.bottom() inclusive as Qt
    // counts them); raises EPrinter outside a job.
    void StretchDraw(const QRect& r, const QImage& image);

private:
    friend class TPrinter;
    std::unique_ptr<QPainter> FPainter;
};

class TPrinter {
public:
    // Size of the name buffers GetPrinter fills, terminating zero included.
    static constexpr int kNameSize = 80;

    // Over the system's print queues.
    TPrinter();
    // Over PDF-file printers: these are the installed printers until SetPdfPrinters changes them.
    explicit TPrinter(QList<TPdfFilePrinter> pdfPrinters);
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The installed printers' names, read on first use and again by Refresh; a printer
    // installed or removed meanwhile shows only after Refresh. Empty with no printer.
    const QStringList& Printers();
    // Reads the installed printers again. The current printer stays current while it is
    // installed; otherwise the default printer becomes current.
    void Refresh();
    // The same with a list read elsewhere (ReadPrintersInBackground).
    void Refresh(const TPrinterList& list);
    // Starts reading the installed printers on a thread of its own and returns at once; the
    // future holds the list, or the failure the source raised. While an earlier read is still
    // under way (a print system that does not answer), that read is handed back rather than a
    // second one started. The read holds nothing of this object, so the object may go first.
    QFuture<TPrinterList> ReadPrintersInBackground();
    // How the installed printers are read: the system's print queues, or the PDF-file printers.
    TPrinterListSource ListSource() const;
    // Replaces how the installed printers are read (nullptr restores the default): for tests,
    // a print system that answers late or never.
    void SetListSource(TPrinterListSource source) { FListSource = std::move(source); }
    // Changes which PDF-file printers are installed (a printer object over PDF files only).
    void SetPdfPrinters(QList<TPdfFilePrinter> pdfPrinters);

    // Position of the current printer in Printers(): the default printer (the system's, else
    // the first) until one is chosen; -1 with no printer installed.
    int PrinterIndex();
    // Chooses the current printer; -1 chooses the default one. Raises EPrinter "Printer index
    // out of range" for other positions outside the list, and "Printing in progress" during a job.
    void SetPrinterIndex(int index);

    // The device query: the current printer's device, driver and port names (each buffer
    // kNameSize chars, cut to fit, always terminated), and a handle to its device settings,
    // 0 when the printer cannot be loaded now (no printer, or it has been removed).
    void GetPrinter(char* device, char* driver, char* port, uintptr_t& deviceMode);

    TPrinterOrientation Orientation() const { return FOrientation; }
    // Raises EPrinter "Printing in progress" during a job.
    void SetOrientation(TPrinterOrientation orientation);

    TPrinterCanvas& Canvas() { return FCanvas; }

    // The printable area in device pixels, in the current orientation.
    int PageWidth();
    int PageHeight();

    // Device capabilities of the current printer (0 when it cannot be loaded), in the current
    // orientation: logical pixels per inch; the printable area in millimetres; the offset of the
    // printable area from the paper's edge and the paper's size, in device pixels.
    int LogPixelsX();
    int LogPixelsY();
    int HorzSizeMM();
    int VertSizeMM();
    int PhysicalOffsetX();
    int PhysicalOffsetY();
    int PhysicalWidth();
    int PhysicalHeight();

    // The job's title: what the print queue shows.
    QString Title;

    // Starts a job on the current printer with one page. Raises EPrinter "Printing in progress"
    // during a job, "Printer selected is not valid" when the printer cannot be loaded, and
    // "Printing could not start on <name>" when it refuses the job.
    void BeginDoc();
    // Ends the job and hands it to the printer. Raises EPrinter "Printer is not currently
    // printing" outside a job and "Printing failed on <name>" when the job could not be handed on.
    void EndDoc();
    // Stops the job under way. A PDF-file printer's file is removed; a print queue still gets
    // what was drawn so far, as Qt cannot withdraw a job it has begun.
    void Abort();
    bool Printing() const { return FPrinting; }
    bool Aborted() const { return FAborted; }

private:
    struct TEntry {
        QString Name;
        std::optional<TPdfFilePrinter> Pdf; // set for a PDF-file printer
    };
    int DefaultIndex() const;
    // The entry of the current printer as installed now; nullopt when it cannot be loaded.
    std::optional<TEntry> CurrentInstalled() const;
    // The device of the current printer (made on demand, in the current orientation);
    // nullptr when the printer cannot be loaded.
    QPrinter* Device();
    void DropDevice();
    void CheckNotPrinting() const;

    bool FOverPdfFiles = false;
    QList<TPdfFilePrinter> FPdfPrinters;
    TPrinterListSource FListSource;
    QFuture<TPrinterList> FReading; // the read under way in the background
    QStringList FNames;
    QString FDefaultName;
    bool FRead = false;
    int FIndex = -1;
    TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
    std::unique_ptr<QPrinter> FDevice;
    QString FDeviceName; // the printer FDevice was made for
    TPrinterCanvas FCanvas;
    bool FPrinting = false;
    bool FAborted = false;
};

// The global printer object, over the system's print queues unless a test installed another.
TPrinter& Printer();
// Installs p as the global printer object (nullptr restores the system's); returns the one
// installed before (nullptr for the system's). The caller keeps ownership of p.
TPrinter* SetPrinter(TPrinter* p);
