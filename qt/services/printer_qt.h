#pragma once

#include <memory>

#include "platform/printer.h"

class QPainter;
class QPrinter;

namespace tramlix::qt {

// The system's default printer through Qt's print support. The first line
// starts a document in the printer's own default font and page; lines wrap at
// the page's width and pages break as they fill; EndDoc sends the job.
class PrinterQt final : public Printer {
public:
    PrinterQt();
    ~PrinterQt() override;
    PrinterQt(const PrinterQt&) = delete;
    PrinterQt& operator=(const PrinterQt&) = delete;

    void PrintLine(std::string_view text) override;
    void EndDoc() override;

private:
    void Begin();
    void PrintOneLine(std::string_view line);
    void Discard();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    double y_ = 0;  // where the next line goes, in the printer's pixels
};

}  // namespace tramlix::qt
