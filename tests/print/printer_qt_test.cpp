#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>
#include <chrono>
#include <filesystem>
#include <string>

#include "qt/services/printer_qt.h"

namespace tramlix::qt {
namespace {

// Where the print tests' PDF queue puts its files (see setup_print_queue).
const std::filesystem::path kPdfFolder = "/var/spool/cups-pdf/tramlix";

std::filesystem::path NewestPdf() {
    std::filesystem::path newest;
    auto when = std::filesystem::file_time_type::min();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kPdfFolder, error)) {
        if (entry.path().extension() != ".pdf" || entry.last_write_time() <= when) continue;
        newest = entry.path();
        when = entry.last_write_time();
    }
    return newest;
}

std::string Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput().toStdString();
}

// Waits for a PDF that was not there before, complete.
std::filesystem::path AwaitNewPdf(const std::filesystem::path& before) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto pdf = NewestPdf();
        if (!pdf.empty() && pdf != before &&
            Output("pdfinfo", {QString::fromStdString(pdf.string())}).find("Pages:") != std::string::npos)
            return pdf;
        QThread::msleep(100);
    }
    return {};
}

TEST(PrinterQt, PrintsToTheDefaultQueueWrappingAndBreakingPages) {
    const auto before = NewestPdf();
    PrinterQt printer;
    const std::string wide = "wide" + std::string(400, 'W') + "end";
    printer.PrintLine("   Tramlix    v3.0.0");
    printer.PrintLine("");
    std::string text = wide;
    for (int i = 1; i <= 150; ++i) text += "\r\nline " + std::to_string(i);
    printer.PrintLine(text);
    printer.EndDoc();

    const auto pdf = AwaitNewPdf(before);
    ASSERT_FALSE(pdf.empty()) << "no PDF appeared in " << kPdfFolder;
    const std::string printed = Output("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    // The title first; a PDF's text keeps the words, not the exact blanks between them.
    EXPECT_THAT(printed, ::testing::ContainsRegex("^ *Tramlix +v3\\.0\\.0\n")) << printed.substr(0, 300);
    EXPECT_NE(printed.find("line 150"), std::string::npos);
    // The wide line is all there, over more than one row.
    EXPECT_NE(printed.find("wideWWW"), std::string::npos);
    EXPECT_NE(printed.find("WWWend"), std::string::npos);
    const std::string info = Output("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_EQ(info.find("Pages:          1\n"), std::string::npos) << info;
}

}  // namespace
}  // namespace tramlix::qt
