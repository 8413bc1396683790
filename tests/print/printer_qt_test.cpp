#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "qt/services/printer_qt.h"

namespace tramlix::qt {
namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

ToolRun RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(60000)) return {-1, "", program.toStdString() + " did not start"};
    process.waitForFinished(60000);
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {status, process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

// How many jobs the scheduler has finished: printed, aborted or cancelled.
int FinishedJobs() {
    const ToolRun lpstat = RunTool("lpstat", {"-W", "completed", "-o"});
    if (lpstat.status != 0) {
        ADD_FAILURE() << "lpstat could not list the jobs: " << lpstat.err;
        return -1;
    }
    return static_cast<int>(std::count(lpstat.out.begin(), lpstat.out.end(), '\n'));
}

// The scheduler's errors and warnings, to say why a job printed nothing.
std::string SchedulerComplaints(const std::filesystem::path& folder) {
    std::ifstream log(folder / "log" / "error_log");
    std::string line;
    std::string complaints;
    while (std::getline(log, line))
        if (line.rfind("E ", 0) == 0 || line.rfind("W ", 0) == 0) complaints += line + "\n";
    return complaints;
}

// Runs on the print tests' own CUPS scheduler (tests/print/start_print_scheduler),
// whose default queue writes the PDF it gets, unchanged, to one file in its folder.
TEST(PrinterQt, PrintsToTheDefaultQueueWrappingAndBreakingPages) {
    const char* folderVariable = std::getenv("TRAMLIX_PRINT_DIR");
    ASSERT_NE(folderVariable, nullptr) << "TRAMLIX_PRINT_DIR is not set: run the print tests through ctest, "
                                          "which starts their scheduler";
    const std::filesystem::path folder = folderVariable;
    const std::filesystem::path pdf = folder / "printed.pdf";
    std::error_code error;
    std::filesystem::remove(pdf, error);
    ASSERT_FALSE(error) << "cannot remove " << pdf << ": " << error.message();
    const int finishedBefore = FinishedJobs();
    ASSERT_GE(finishedBefore, 0);

    PrinterQt printer;
    const std::string wide = "wide" + std::string(400, 'W') + "end";
    printer.PrintLine("   Tramlix    v3.0.0");
    printer.PrintLine("");
    std::string text = wide;
    for (int i = 1; i <= 150; ++i) text += "\r\nline " + std::to_string(i);
    printer.PrintLine(text);
    printer.EndDoc();

    // The file is whole once the scheduler has finished the job.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    int finished = finishedBefore;
    while (finished == finishedBefore && std::chrono::steady_clock::now() < deadline) {
        QThread::msleep(100);
        finished = FinishedJobs();
    }
    ASSERT_GT(finished, finishedBefore) << "the job did not finish\n" << SchedulerComplaints(folder);
    const ToolRun info = RunTool("pdfinfo", {QString::fromStdString(pdf.string())});
    ASSERT_EQ(info.status, 0) << "no readable PDF in " << pdf << ": " << info.err << SchedulerComplaints(folder);

    const ToolRun printed = RunTool("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    ASSERT_EQ(printed.status, 0) << printed.err;
    // The title first; a PDF's text keeps the words, not the exact blanks between them.
    EXPECT_THAT(printed.out, ::testing::ContainsRegex("^ *Tramlix +v3\\.0\\.0\n")) << printed.out.substr(0, 300);
    EXPECT_NE(printed.out.find("line 150"), std::string::npos);
    // The wide line is all there, over more than one row.
    EXPECT_NE(printed.out.find("wideWWW"), std::string::npos);
    EXPECT_NE(printed.out.find("WWWend"), std::string::npos);
    EXPECT_EQ(info.out.find("Pages:          1\n"), std::string::npos) << info.out;
}

}  // namespace
}  // namespace tramlix::qt
