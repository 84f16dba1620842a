/*
 * Keeps the printer list, the current printer and a lazily built QPrinter for it, and runs one
 * print job through a QPainter that the canvas holds. Names come from a list source: one set by
 * SetListSource, else the PDF-file printers, else QPrinterInfo. The current printer is held as an
 * index into FNames. Device() builds the QPrinter for that name and caches it by name in
 * FDeviceName; DropDevice discards it, except during a job. BeginDoc gives the canvas its painter,
 * and EndDoc or Abort takes it back. Printer() returns a test-installed object or one shared
 * system object made on first use.
 */
#include "pictures/Printer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFutureInterface>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstring>
#include <exception>
#include <thread>

using namespace rtl;

namespace {

// Copies text into a buffer of size bytes, cut at a character boundary, always terminated.
void CopyName(char* buffer, int size, const QString& text)
{
    // A null or zero-size buffer is left untouched, not even terminated.
    if (!buffer || size <= 0)
        return;
    QByteArray utf8 = text.toUtf8();
    // Room is size - 1 bytes plus the terminator. The cut steps back over UTF-8 continuation bytes
    // (10xxxxxx) to reach a lead byte. Example: "abé" is 4 bytes (é takes two), and with size 4
    // the cut starts at 3, a continuation byte, so it moves to 2 and the result is "ab".
    if (utf8.size() > size - 1) {
        int cut = size - 1;
        while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
            --cut; // never leave half a character
        utf8.truncate(cut);
    }
    std::memcpy(buffer, utf8.constData(), static_cast<size_t>(utf8.size()));
    buffer[utf8.size()] = '\0';
}

int RoundPixels(double v)
{
    return static_cast<int>(Round(v));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TPrinterCanvas

TPrinterCanvas::TPrinterCanvas() = default;
TPrinterCanvas::~TPrinterCanvas() = default;

// FPainter is set by BeginDoc and taken away by EndDoc or Abort, so this works only inside a job.
QPainter& TPrinterCanvas::Painter()
{
    if (!FPainter || !FPainter->isActive())
        throw EPrinter(QStringLiteral("Printer is not currently printing"));
    return *FPainter;
}

// Painter() raises before the image is checked, so even a null image raises outside a job.
// save/restore keeps the smoothing hint from reaching later drawing.
void TPrinterCanvas::StretchDraw(const QRect& r, const QImage& image)
{
    QPainter& p = Painter();
    if (image.isNull() || r.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(r, image);
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// TPrinter

TPrinter::TPrinter() = default;

TPrinter::TPrinter(QList<TPdfFilePrinter> pdfPrinters)
    : FOverPdfFiles(true)
    , FPdfPrinters(std::move(pdfPrinters))
{
}

// A job still under way is aborted, so its painter is ended and a half-written PDF file is
// removed.
TPrinter::~TPrinter()
{
    if (FPrinting)
        Abort();
}

// A source set by SetListSource comes first, then the PDF-file printers, then the system. Each
// lambda captures only values, such as the copied name list, so it can run on another thread after
// the object is gone.
TPrinterListSource TPrinter::ListSource() const
{
    if (FListSource)
        return FListSource;
    if (FOverPdfFiles) {
        QStringList names;
        for (const TPdfFilePrinter& p : FPdfPrinters)
            names.append(p.Name);
        // An empty default name makes DefaultIndex take the first printer.
        return [names] { return TPrinterList {names, QString()}; };
    }
    return [] {
        // Both ask the print system; CUPS asks its scheduler, which may not answer for minutes.
        TPrinterList list;
        list.Names = QPrinterInfo::availablePrinterNames();
        list.DefaultName = QPrinterInfo::defaultPrinterName();
        return list;
    };
}

const QStringList& TPrinter::Printers()
{
    // FRead is set by Refresh even when the list is empty, so an empty list is not read again on
    // each call.
    if (!FRead)
        Refresh();
    return FNames;
}

void TPrinter::Refresh()
{
    Refresh(ListSource()());
}

void TPrinter::Refresh(const TPrinterList& list)
{
    // The current printer is kept by name, not by position. Example: with [A,B,C] and index 2 (C),
    // a new list [C,D] gives index 0. If C is gone the index is -1, which PrinterIndex later turns
    // into the default.
    const QString current = FIndex >= 0 && FIndex < FNames.size() ? FNames[FIndex] : QString();
    FNames = list.Names;
    FDefaultName = list.DefaultName;
    FRead = true;
    FIndex = current.isEmpty() ? -1 : static_cast<int>(FNames.indexOf(current));
    if (!FPrinting)
        DropDevice();
}

QFuture<TPrinterList> TPrinter::ReadPrintersInBackground()
{
    // One read at a time: a scheduler that hangs would otherwise gather a thread per try.
    if (FReading.isRunning())
        return FReading;
    // The future is started before it is handed out, so isRunning() already holds for the next
    // call's check.
    QFutureInterface<TPrinterList> read;
    read.reportStarted();
    FReading = read.future();
    // A thread of its own, let go: the global thread pool would hold up the program's exit
    // until a read that never ends has ended.
    std::thread([read, source = ListSource()]() mutable {
        try {
            read.reportResult(source());
        } catch (...) {
            // A failure of the source goes into the future. reportFinished runs in both cases, so
            // anyone waiting on the future is released.
            read.reportException(std::current_exception());
        }
        read.reportFinished();
    }).detach();
    return FReading;
}

// FNames is not touched here, so the new list shows only after the next Refresh.
void TPrinter::SetPdfPrinters(QList<TPdfFilePrinter> pdfPrinters)
{
    if (!FOverPdfFiles)
        throw EPrinter(QStringLiteral("This printer object lists the system's printers"));
    FPdfPrinters = std::move(pdfPrinters);
}

// Example: with names [A,B] and default "B" the result is 1; with default "X" or "" it is 0; with
// no names it is -1.
int TPrinter::DefaultIndex() const
{
    if (FNames.isEmpty())
        return -1;
    const int named = FDefaultName.isEmpty() ? -1 : static_cast<int>(FNames.indexOf(FDefaultName));
    return named >= 0 ? named : 0;
}

int TPrinter::PrinterIndex()
{
    // Reads the list first if it has not been read. The resolved default is stored, so later calls
    // return the same position.
    Printers();
    if (FIndex < 0)
        FIndex = DefaultIndex();
    return FIndex;
}

void TPrinter::SetPrinterIndex(int index)
{
    CheckNotPrinting();
    Printers();
    if (index < -1 || index >= FNames.size())
        throw EPrinter(QStringLiteral("Printer index out of range"));
    // The default is stored resolved, not as -1.
    FIndex = index == -1 ? DefaultIndex() : index;
    // Chosen anew: the device is made again, so a printer that came back is found again.
    DropDevice();
}

// System printers are checked against the print system now, not only against the cached list.
// PDF-file printers are checked against the current FPdfPrinters, so one removed by SetPdfPrinters
// no longer loads.
std::optional<TPrinter::TEntry> TPrinter::CurrentInstalled() const
{
    if (FIndex < 0 || FIndex >= FNames.size())
        return std::nullopt;
    const QString& name = FNames[FIndex];
    if (FOverPdfFiles) {
        for (const TPdfFilePrinter& p : FPdfPrinters)
            if (p.Name == name)
                return TEntry {name, p};
        return std::nullopt;
    }
    if (QPrinterInfo::printerInfo(name).isNull())
        return std::nullopt;
    return TEntry {name, std::nullopt};
}

void TPrinter::GetPrinter(char* device, char* driver, char* port, uintptr_t& deviceMode)
{
    PrinterIndex();
    deviceMode = 0;
    // The listed name is reported even when that printer is no longer installed; driver and port
    // are empty then.
    const QString name = FIndex >= 0 ? FNames[FIndex] : QString();
    QString driverName, portName;
    const std::optional<TEntry> entry = CurrentInstalled();
    if (entry) {
        // For a PDF-file printer the driver is "PDF" and the port is the output file path.
        if (entry->Pdf) {
            driverName = QStringLiteral("PDF");
            portName = entry->Pdf->FileName;
        } else {
            const QPrinterInfo info = QPrinterInfo::printerInfo(name);
            driverName = info.makeAndModel();
            portName = info.location();
        }
    } else {
        DropDevice(); // it is gone: nothing may print on what was made for it
    }
    CopyName(device, kNameSize, name);
    CopyName(driver, kNameSize, driverName);
    CopyName(port, kNameSize, portName);
    // deviceMode is the QPrinter's address, valid until the device is dropped; it stays 0 when the
    // printer is gone.
    if (entry) {
        if (QPrinter* d = Device())
            deviceMode = reinterpret_cast<uintptr_t>(d);
    }
}

void TPrinter::SetOrientation(TPrinterOrientation orientation)
{
    CheckNotPrinting();
    FOrientation = orientation;
    // An existing device takes the change at once; otherwise Device() applies it when it builds
    // one.
    if (FDevice)
        FDevice->setPageOrientation(
            orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QPrinter* TPrinter::Device()
{
    PrinterIndex();
    if (FIndex < 0)
        return nullptr;
    // Reused only while it was built for the same name; a change of printer rebuilds it.
    if (FDevice && FDeviceName == FNames[FIndex])
        return FDevice.get();
    DropDevice();
    const std::optional<TEntry> entry = CurrentInstalled();
    if (!entry)
        return nullptr;
    std::unique_ptr<QPrinter> device;
    if (entry->Pdf) {
        const TPdfFilePrinter& pdf = *entry->Pdf;
        // Resolution, page size and margins all come from the entry; the margins are the
        // unprintable edge in millimetres.
        device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setOutputFileName(pdf.FileName);
        device->setResolution(pdf.Resolution);
        device->setPageSize(pdf.PageSize);
        device->setFullPage(false);
        device->setPageMargins(pdf.Margins, QPageLayout::Millimeter);
    } else {
        device = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(entry->Name), QPrinter::HighResolution);
        // The printable area is what the printer can reach, as a printer's device context
        // gives it; Qt's own default would add a 10-point edge of its own.
        device->setFullPage(false);
        device->setPageMargins(device->pageLayout().minimumMargins(), device->pageLayout().units());
    }
    // Orientation is set on the finished device, so every page and paper measure below is in that
    // orientation.
    device->setPageOrientation(
        FOrientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    FDevice = std::move(device);
    FDeviceName = entry->Name;
    return FDevice.get();
}

void TPrinter::DropDevice()
{
    // During a job the painter draws on FDevice, so it is kept.
    if (FPrinting)
        return;
    FDevice.reset();
    FDeviceName.clear();
}

void TPrinter::CheckNotPrinting() const
{
    if (FPrinting)
        throw EPrinter(QStringLiteral("Printing in progress"));
}

// pageRect is the printable area. Example: A4 portrait at 600 dpi with no margins is 210 / 25.4 ×
// 600 ≈ 4961 pixels wide.
int TPrinter::PageWidth()
{
    QPrinter* d = Device();
    return d ? RoundPixels(d->pageRect(QPrinter::DevicePixel).width()) : 0;
}

int TPrinter::PageHeight()
{
    QPrinter* d = Device();
    return d ? RoundPixels(d->pageRect(QPrinter::DevicePixel).height()) : 0;
}

int TPrinter::LogPixelsX()
{
    QPrinter* d = Device();
    return d ? d->logicalDpiX() : 0;
}

int TPrinter::LogPixelsY()
{
    QPrinter* d = Device();
    return d ? d->logicalDpiY() : 0;
}

int TPrinter::HorzSizeMM()
{
    QPrinter* d = Device();
    return d ? RoundPixels(d->pageRect(QPrinter::Millimeter).width()) : 0;
}

int TPrinter::VertSizeMM()
{
    QPrinter* d = Device();
    return d ? RoundPixels(d->pageRect(QPrinter::Millimeter).height()) : 0;
}

int TPrinter::PhysicalOffsetX()
{
    QPrinter* d = Device();
    // The printable area's left edge minus the paper's. Example: a 5 mm edge at 600 dpi is about
    // 118 pixels.
    return d ? RoundPixels(d->pageRect(QPrinter::DevicePixel).left() - d->paperRect(QPrinter::DevicePixel).left()) : 0;
}

int TPrinter::PhysicalOffsetY()
{
    QPrinter* d = Device();
    return d ? RoundPixels(d->pageRect(QPrinter::DevicePixel).top() - d->paperRect(QPrinter::DevicePixel).top()) : 0;
}

int TPrinter::PhysicalWidth()
{
    QPrinter* d = Device();
    return d ? RoundPixels(d->paperRect(QPrinter::DevicePixel).width()) : 0;
}

int TPrinter::PhysicalHeight()
{
    QPrinter* d = Device();
    return d ? RoundPixels(d->paperRect(QPrinter::DevicePixel).height()) : 0;
}

void TPrinter::BeginDoc()
{
    CheckNotPrinting();
    PrinterIndex();
    // Asked afresh: a printer removed since it was chosen must not take the job.
    QPrinter* d = nullptr;
    // If CurrentInstalled fails, DropDevice runs, d stays null and BeginDoc raises below.
    if (CurrentInstalled())
        d = Device();
    else
        DropDevice();
    if (!d)
        throw EPrinter(QStringLiteral("Printer selected is not valid"));
    // The document name comes from Title at each job's start.
    d->setDocName(Title);
    d->setCreator(QStringLiteral("picsift"));
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(d))
        throw EPrinter(QStringLiteral("Printing could not start on ") + FDeviceName);
    QFont font = FCanvas.Font;
    // Points on the page, whatever the device's resolution.
    painter->setFont(QFont(font, d));
    painter->setPen(FCanvas.FontColor);
    // FPrinting is set only after the painter has begun, so a failure above leaves no job running.
    FCanvas.FPainter = std::move(painter);
    FPrinting = true;
    FAborted = false;
}

void TPrinter::EndDoc()
{
    if (!FPrinting)
        throw EPrinter(QStringLiteral("Printer is not currently printing"));
    // The job is marked ended before end() is checked, so a failing end still leaves the object
    // out of the job with its painter gone.
    std::unique_ptr<QPainter> painter = std::move(FCanvas.FPainter);
    FPrinting = false;
    if (!painter->end())
        throw EPrinter(QStringLiteral("Printing failed on ") + FDeviceName);
}

void TPrinter::Abort()
{
    if (!FPrinting)
        return;
    std::unique_ptr<QPainter> painter = std::move(FCanvas.FPainter);
    // Qt's PDF and CUPS engines cannot abort: ending the painter still completes the job.
    const bool withdrawn = FDevice && FDevice->abort();
    // The painter is ended only while it is still active.
    if (painter->isActive())
        painter->end();
    // The file is removed only when the device did not withdraw the job and it wrote to a named
    // PDF file.
    if (!withdrawn && FDevice && FDevice->outputFormat() == QPrinter::PdfFormat && !FDevice->outputFileName().isEmpty())
        QFile::remove(FDevice->outputFileName());
    FPrinting = false;
    FAborted = true;
}

// ---------------------------------------------------------------------------------------------
// The global printer object

namespace {
TPrinter* gInstalled = nullptr;

TPrinter* gSystem = nullptr;

// Built on first use, and deleted at application shutdown by the post routine below.
TPrinter& SystemPrinter()
{
    if (!gSystem) {
        gSystem = new TPrinter;
        // Its device belongs to Qt's print support: it goes before the application object does.
        qAddPostRoutine([] {
            delete gSystem;
            gSystem = nullptr;
        });
    }
    return *gSystem;
}
} // namespace

TPrinter& Printer()
{
    // An object installed by SetPrinter takes precedence over the system one.
    return gInstalled ? *gInstalled : SystemPrinter();
}

TPrinter* SetPrinter(TPrinter* p)
{
    TPrinter* before = gInstalled;
    gInstalled = p;
    return before;
}
