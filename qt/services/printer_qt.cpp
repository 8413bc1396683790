#include "qt/services/printer_qt.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

#include "platform/errors.h"
#include "qt/base/qstring_bytes.h"

namespace tramlix::qt {

PrinterQt::PrinterQt() = default;

PrinterQt::~PrinterQt() { Discard(); }

void PrinterQt::Begin() {
    if (painter_) return;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) throw PlatformError(ErrorKind::Missing, "There is no default printer");
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(QStringLiteral("Tramlix"));
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get()))
        throw PlatformError(ErrorKind::General, "The printer refused the document");
    printer_ = std::move(printer);
    painter_ = std::move(painter);
    y_ = 0;
}

void PrinterQt::PrintLine(std::string_view text) {
    Begin();
    // CR LF, a lone CR and a lone LF each end a line, as in the display.
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) break;
        PrintOneLine(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    PrintOneLine(text.substr(start));
}

// One line of text: as many rows as it takes at the page's width, each on the
// next page when this one is full.
void PrinterQt::PrintOneLine(std::string_view line) {
    const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
    const QFont font = painter_->font();
    QTextLayout layout(BytesToQString(line), font, printer_.get());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(page.width());
        row.setPosition(QPointF(0, height));
        height += row.height();
    }
    layout.endLayout();

    auto makeRoom = [&](double rowHeight) {
        if (y_ == 0 || y_ + rowHeight <= page.height()) return;
        if (!printer_->newPage()) throw PlatformError(ErrorKind::General, "The printer refused a new page");
        y_ = 0;
    };
    if (layout.lineCount() == 0) {  // an empty line still takes its height
        const double leading = QFontMetricsF(font, printer_.get()).lineSpacing();
        makeRoom(leading);
        y_ += leading;
        return;
    }
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine row = layout.lineAt(i);
        makeRoom(row.height());
        row.draw(painter_.get(), QPointF(0, y_ - row.y()));
        y_ += row.height();
    }
}

void PrinterQt::EndDoc() {
    Begin();  // a document without lines is still one document
    const bool sent = painter_->end();
    Discard();
    if (!sent) throw PlatformError(ErrorKind::General, "The printer did not take the document");
}

void PrinterQt::Discard() {
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    printer_.reset();
}

}  // namespace tramlix::qt
