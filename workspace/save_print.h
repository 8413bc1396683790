#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Save and print: the display's whole text out of the program.
namespace tramlix {

// "Tramlix    v3.0.0": the title of a print.
std::string PrintTitle();

// Appends Data and CR LF to the file, creating it when missing; the file is
// open only while this runs. What is not a file is refused without waiting.
// Throws PlatformError naming the file and the reason, of the kind that the
// file's own failure is; a save that fails part way leaves the file as it was
// (removed, when the save created it).
void WriteToTextFile(const std::filesystem::path& FileName, std::string_view Data);

}  // namespace tramlix
