#pragma once

#include <string_view>

namespace tramlix {

// The default printer. The first line starts a document; EndDoc hands it to the
// printer. Every refusal throws PlatformError: Missing when there is no
// printer, General when a job fails.
class Printer {
public:
    virtual ~Printer() = default;
    // Prints the text and ends the line. CR LF, a lone CR and a lone LF end lines
    // within it; a line wider than the page wraps, and a full page breaks.
    virtual void PrintLine(std::string_view text) = 0;
    virtual void EndDoc() = 0;
};

}  // namespace tramlix
