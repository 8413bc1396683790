#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <QProcess>
#include <QThread>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "qt/services/printer_qt.h"

namespace tramlix::qt {
namespace {

// Where the print tests' PDF queue puts its files (see setup_print_queue).
const std::filesystem::path kPdfFolder = "/var/spool/cups-pdf/tramlix";

std::set<std::filesystem::path> Pdfs() {
    std::set<std::filesystem::path> pdfs;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kPdfFolder, error))
        if (entry.path().extension() == ".pdf") pdfs.insert(entry.path());
    return pdfs;
}

std::string Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput().toStdString();
}

// Waits for a new PDF, complete, whose text holds `mark`: other runs of the
// tests may print to the same queue meanwhile.
std::filesystem::path AwaitPdfWith(const std::set<std::filesystem::path>& before, const std::string& mark) {
    std::set<std::filesystem::path> others;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const auto& pdf : Pdfs()) {
            if (before.count(pdf) || others.count(pdf)) continue;
            const QString name = QString::fromStdString(pdf.string());
            if (Output("pdfinfo", {name}).find("Pages:") == std::string::npos) continue;  // not yet whole
            if (Output("pdftotext", {name, "-"}).find(mark) != std::string::npos) return pdf;
            others.insert(pdf);
        }
        QThread::msleep(100);
    }
    return {};
}

TEST(PrinterQt, PrintsToTheDefaultQueueWrappingAndBreakingPages) {
    const auto before = Pdfs();
    const std::string mark = "run" + std::to_string(::getpid()) + "n" + std::to_string(std::random_device()());
    PrinterQt printer;
    const std::string wide = "wide" + std::string(400, 'W') + "end";
    printer.PrintLine("   Tramlix    v3.0.0");
    printer.PrintLine("");
    std::string text = wide;
    for (int i = 1; i <= 150; ++i) text += "\r\nline " + std::to_string(i);
    printer.PrintLine(text);
    printer.PrintLine(mark);
    printer.EndDoc();

    const auto pdf = AwaitPdfWith(before, mark);
    ASSERT_FALSE(pdf.empty()) << "no PDF of this run appeared in " << kPdfFolder;
    const std::string printed = Output("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    // The title first; a PDF's text keeps the words, not the exact blanks between them.
    EXPECT_THAT(printed, ::testing::ContainsRegex("^ *Tramlix +v3\\.0\\.0\n")) << printed.substr(0, 300);
    EXPECT_NE(printed.find("line 150"), std::string::npos);
    // The wide line is all there, over more than one row.
    EXPECT_NE(printed.find("wideWWW"), std::string::npos);
    EXPECT_NE(printed.find("WWWend"), std::string::npos);
    const std::string info = Output("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_EQ(info.find("Pages:          1\n"), std::string::npos) << info;
    std::filesystem::remove(pdf);
}

}  // namespace
}  // namespace tramlix::qt
