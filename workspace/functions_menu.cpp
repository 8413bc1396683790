#include "workspace/functions_menu.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "conversions/conversions.h"
#include "port_link/try_step.h"
#include "workspace/hex_selection.h"
#include "workspace/memory_room.h"

namespace tramlix {
namespace {

// The display's selection, read in place: a selection can be the whole of a
// very large display.
std::string_view DisplaySelection(const DisplayPane& pane) {
    return pane.text().substr(pane.selStart(), pane.selLength());
}

// "Total Bytes:", the count and CR LF, with room reserved for the `listed`
// bytes that follow, once there is memory for them.
std::string TotalBytes(std::size_t count, std::size_t listed) {
    std::string text = "Total Bytes:" + std::to_string(count) + "\r\n";
    RequireMemoryFor(text.size() + listed, "The result");
    text.reserve(text.size() + listed);
    return text;
}

// The bytes of the last source with a selection, display first, then Port A's
// and Port B's send boxes. A source that can't be read is passed over.
std::string LastSelectedBytes(ZarUdovAduduzi& w) {
    std::string bytes;
    TryStep([&] {
        const std::string_view selected = DisplaySelection(w.c.TxtDisp2);
        if (!selected.empty()) bytes = SelectionBytes(selected);
    });
    for (TextBox* box : {&w.c.TxtSend, &w.c.TxtSend2}) {
        TryStep([&] {
            const std::string selected = box->selText();
            if (!selected.empty()) bytes = SelectionBytes(selected);
        });
    }
    return bytes;
}

void ShowResultPanel(ZarUdovAduduzi& w) { w.c.MyMsgBox.setVisible(true); }

// An optional sign and decimal digits, blanks anywhere ignored; nothing for any
// other text or a value outside 32 bits.
std::optional<std::int32_t> DecimalNumber(std::string_view answer) {
    const std::string digits = RemoveChar(answer, " ");
    std::string_view rest = digits;
    const bool negative = !rest.empty() && rest.front() == '-';
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) rest.remove_prefix(1);
    if (rest.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

// Hex pairs of the display's selection as characters. Should the step fail, the
// label keeps its text.
void TransAscii_Click(ZarUdovAduduzi& w) {
    ShowResultPanel(w);
    TryStep([&] {
        const std::string_view selected = DisplaySelection(w.c.TxtDisp2);
        const std::size_t count = SelectionByteCount(selected);
        std::string text = TotalBytes(count, count);
        AppendSelectionBytes(text, selected);
        w.c.LBLMSGBOX.setCaption(std::move(text));
    });
}

// Every character selected, spaces and line breaks included, counted and listed.
void TransHex_Click(ZarUdovAduduzi& w) {
    ShowResultPanel(w);
    TryStep([&] {
        const std::string_view selected = DisplaySelection(w.c.TxtDisp2);
        std::string text = TotalBytes(selected.size(), 3 * selected.size());
        AppendInPieces(text, selected, [](std::string_view piece) { return Hexconvert(piece); });
        w.c.LBLMSGBOX.setCaption(std::move(text));
    });
}

// Cancel, an empty answer or anything but a whole 32-bit number writes nothing.
void TransDecBin_Click(ZarUdovAduduzi& w) {
    ShowResultPanel(w);
    TryStep([&] {
        const auto answer =
            w.services.dialogs.InputBox("Please Enter Decimal Number", "", "").value_or("");
        const auto number = DecimalNumber(answer);
        if (!number) return;
        int bits = 8;
        w.c.LBLMSGBOX.setCaption(DecToBin(*number, bits));
    });
}

void CalcBCCOneDigit_Click(ZarUdovAduduzi& w) {
    const std::string bytes = LastSelectedBytes(w);
    ShowResultPanel(w);
    w.c.LBLMSGBOX.setCaption(Hexconvert(GetBCC(bytes, 1)));
}

// The display alone; the BCC's two hex digits, listed as hex themselves.
void CalcBCCTwoDigit_Click(ZarUdovAduduzi& w) {
    std::string bytes;
    const bool read = TryStep([&] { bytes = SelectionBytes(DisplaySelection(w.c.TxtDisp2)); });
    ShowResultPanel(w);
    if (read) w.c.LBLMSGBOX.setCaption(Hexconvert(GetBCC(bytes, 2)));
}

void mnuChkSum_Click(ZarUdovAduduzi& w) {
    const std::string bytes = LastSelectedBytes(w);
    ShowResultPanel(w);
    w.c.LBLMSGBOX.setCaption(Hexconvert(CheckSum(bytes)));
}

// The label keeps its text for the next time the panel shows.
void MsgClose_Click(ZarUdovAduduzi& w) { w.c.MyMsgBox.setVisible(false); }

void InstallFunctionsMenuHandlers(ZarUdovAduduzi& w) {
    Controls& c = w.c;
    c.TransAscii.Click = [&w] { TransAscii_Click(w); };
    c.TransHex.Click = [&w] { TransHex_Click(w); };
    c.TransDecBin.Click = [&w] { TransDecBin_Click(w); };
    c.CalcBCCOneDigit.Click = [&w] { CalcBCCOneDigit_Click(w); };
    c.CalcBCCTwoDigit.Click = [&w] { CalcBCCTwoDigit_Click(w); };
    c.mnuChkSum.Click = [&w] { mnuChkSum_Click(w); };
    c.MsgClose.Click = [&w] { MsgClose_Click(w); };
}

}  // namespace tramlix
