/*
 * Prints the rows of a data store on paper or into a PDF file. The choices made in the set-up
 * window stay in one variable for the life of the process; each print resolves them to a printer
 * that is installed, fits the definition to a sheet measured in pixels, and paints the pages
 * through one routine that serves both devices. Only the painter's transform knows the resolution
 * of the device.
 */
#include "runtime/ui/printing.h"

#include "runtime/platform/files.h"
#include "runtime/ui/bands/band_painter.h"
#include "runtime/ui/file_dialog.h"
#include "runtime/ui/print_setup_window.h"
#include "runtime/ui/qt_text.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace velquist {
namespace {

constexpr int pixels_per_inch = 96;

/// Nothing until the operator has been through the set-up.
std::optional<PrinterSettings> chosen_settings;

std::vector<std::string> installed_printers() {
    QStringList names = QPrinterInfo::availablePrinterNames();
    // `> 0` leaves the list alone both when the default printer is not in it (-1) and when it
    // already stands first (0).
    if (const auto usual = names.indexOf(QPrinterInfo::defaultPrinterName()); usual > 0)
        names.move(usual, 0);
    std::vector<std::string> printers;
    for (const QString& name : names)
        printers.push_back(name.toStdString());
    return printers;
}

/// The default printer stands in for one that has not been chosen, or has been removed since.
PrinterSettings current_settings() {
    PrinterSettings settings = chosen_settings.value_or(PrinterSettings());
    // Once the set-up has been answered, an empty name means a PDF file and must not give way to
    // the default printer. Before that, the empty name is simply not found below, and the first
    // printer takes its place.
    if (chosen_settings && settings.printer.empty())
        return settings;
    const std::vector<std::string> printers = printers_seam();
    if (std::ranges::find(printers, settings.printer) == printers.end())
        settings.printer = printers.empty() ? "" : printers.front();
    return settings;
}

QPageSize page_size(Paper paper) {
    switch (paper) {
    case Paper::Letter:
        return QPageSize(QPageSize::Letter);
    case Paper::A3:
        return QPageSize(QPageSize::A3);
    case Paper::A5:
        return QPageSize(QPageSize::A5);
    case Paper::A4:
    case Paper::Default:
        break;
    }
    return QPageSize(QPageSize::A4);
}

/// How a definition lies on a sheet of paper, in pixels.
struct Sheet {
    QPageLayout layout;
    QPointF origin;
    double scale = 1;
    int page_height = 0; ///< in the definition's units
};

Sheet fit_to(const Definition& definition, Paper paper, QPageLayout::Orientation orientation) {
    const UnitSize unit = unit_size(definition.units);
    const Margins& margins = definition.print.margins;
    const QPageLayout layout(page_size(paper), orientation, {});
    // The margins come off the full sheet, in pixels, so both devices must count from the corner
    // of the paper.
    const QRectF room = QRectF(layout.fullRectPixels(pixels_per_inch))
                            .adjusted(margins.left * unit.width, margins.top * unit.height,
                                      -margins.right * unit.width, -margins.bottom * unit.height);
    const double width = std::max(content_width(definition), 1) * unit.width;
    // The extra unit guards the cut to whole units in `page_height`: if the least height is 500
    // and decides the scale, 501 units are fitted, and a quotient of 500.9999 still leaves 500.
    const double least_height = (least_page_height(definition) + 1) * unit.height;
    // The tightest limit wins, and the zoom is never exceeded: at zoom 100, content 1000 pixels
    // wide in a room of 750 gives 0.75, unless the height asks for less.
    const double scale = std::min(
        {definition.print.zoom / 100.0, room.width() / width, room.height() / least_height});
    // The content is centred across the room and starts at its top: 500 scaled pixels in a room of
    // 700 leave 100 on either side. Dividing by the scale turns the room back into units, so half
    // the scale gives twice the page height.
    return {.layout = layout,
            .origin = {room.center().x() - width * scale / 2, room.top()},
            .scale = scale,
            .page_height = static_cast<int>(room.height() / scale / unit.height)};
}

Sheet choose_sheet(const Definition& definition, Paper chosen_paper) {
    // If the definition names no paper either, `page_size` settles on A4.
    const Paper paper = chosen_paper == Paper::Default ? definition.print.paper : chosen_paper;
    const Sheet upright = fit_to(definition, paper, QPageLayout::Portrait);
    const Sheet sideways = fit_to(definition, paper, QPageLayout::Landscape);
    // A little shrinking is a smaller price than a third fewer rows to the page.
    constexpr double worth_turning = 1.15;
    // With an upright scale of 0.8, the sheet turns only for a sideways scale above 0.92.
    if (definition.print.orientation == Orientation::Default)
        return sideways.scale > upright.scale * worth_turning ? sideways : upright;
    return definition.print.orientation == Orientation::Landscape ? sideways : upright;
}

void paint_pages(DataStore& store, const Sheet& sheet, QPagedPaintDevice& device,
                 QPainter& painter) {
    // The transform set last applies first: a point is scaled to the sheet, moved to the origin,
    // then turned into dots. The origin is in unscaled pixels, so the move must be set before the
    // sheet's scale. At 600 dots per inch, one pixel becomes 6.25 dots.
    const double dots_per_pixel = static_cast<double>(device.logicalDpiX()) / pixels_per_inch;
    painter.scale(dots_per_pixel, dots_per_pixel);
    painter.translate(sheet.origin);
    painter.scale(sheet.scale, sheet.scale);

    // All pages are laid out before the first is painted, since each is told the total.
    const std::vector<Page> pages = paginate(store, sheet.page_height);
    BandPainter band_painter(store);
    int number = 0;
    for (const Page& page : pages) {
        // The device already stands on its first page, so a new one is due only from the second
        // on.
        if (++number > 1 && !device.newPage())
            throw RuntimeError("打印失败!");
        store.set_page(number, static_cast<int>(pages.size()));
        band_painter.paint(painter, page);
    }
}

void send_to_printer(DataStore& store, const Sheet& sheet, const PrinterSettings& settings,
                     std::string_view title) {
    const RuntimeError failure("无法在打印机“" + settings.printer + "”上打印!");
    QPrinter printer(QPrinterInfo::printerInfo(to_qt(settings.printer)), QPrinter::HighResolution);
    // Qt would turn to a PDF file without a name.
    if (printer.outputFormat() != QPrinter::NativeFormat)
        throw RuntimeError(failure);
    printer.setDocName(to_qt(title));
    printer.setCopyCount(settings.copies);
    // Puts the painter's origin at the corner of the paper, from which `fit_to` measures.
    // Otherwise the printer's own margins would be added to the definition's.
    printer.setFullPage(true);
    printer.setPageSize(sheet.layout.pageSize());
    printer.setPageOrientation(sheet.layout.orientation());

    QPainter painter;
    if (!painter.begin(&printer))
        throw RuntimeError(failure);
    paint_pages(store, sheet, printer, painter);
    // A failure may show only when painting ends, so both the painter's result and the printer's
    // state count.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw RuntimeError(failure);
}

std::string to_pdf(DataStore& store, const Sheet& sheet, std::string_view title) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&bytes);
    writer.setTitle(to_qt(title));
    writer.setCreator("Velquist");
    // The layout has no margins of its own, so here too the origin is the corner of the sheet.
    writer.setPageLayout(sheet.layout);

    QPainter painter(&writer);
    paint_pages(store, sheet, writer, painter);
    // The writer completes the document when painting ends, so the bytes may be taken only after
    // this.
    painter.end();
    return bytes.data().toStdString();
}

} // namespace

Seam<std::vector<std::string>()> printers_seam(installed_printers);

void print_setup() {
    chosen_settings = ask_printer_settings(current_settings());
}

bool print(DataStore& store, std::string_view title) {
    const PrinterSettings settings = current_settings();
    // A copy count holds for one print: `settings` keeps, say, 3 for this one, and the next falls
    // back to 1. It is reset before any work, so a failed or abandoned print uses it up as well.
    if (chosen_settings)
        chosen_settings->copies = 1;
    const Sheet sheet = choose_sheet(store.definition(), settings.paper);
    if (!settings.printer.empty()) {
        send_to_printer(store, sheet, settings, title);
        return true;
    }
    const auto file =
        ask_save_file_name(SaveFileQuestion{.title = "打印到 PDF 文件",
                                            .extension = "pdf",
                                            .filter = "PDF 文件, *.pdf",
                                            .suggested_name = std::string(title) + ".pdf"});
    if (file)
        write_file(*file, to_pdf(store, sheet, title));
    return file.has_value();
}

} // namespace velquist
