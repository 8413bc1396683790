// The Functions menu: translations and check codes of selected hex text, and a
// decimal number in base 2. Every result goes to the label of the result panel
// MyMsgBox, whose text stays until a tool writes a new one.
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
#include "workspace/zar_udov_aduduzi.h"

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
    ReserveFor(text, listed, "The result");
    return text;
}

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

// The bytes of the last source with a selection, display first, then Port A's
// and Port B's send boxes. A source that can't be read is passed over.
std::string ZarUdovAduduzi::LastSelectedBytes() {
    std::string bytes;
    TryStep([&] {
        const std::string_view selected = DisplaySelection(c.TxtDisp2);
        if (!selected.empty()) bytes = SelectionBytes(selected);
    });
    for (TextBox* box : {&c.TxtSend, &c.TxtSend2}) {
        TryStep([&] {
            const std::string selected = box->selText();
            if (!selected.empty()) bytes = SelectionBytes(selected);
        });
    }
    return bytes;
}

void ZarUdovAduduzi::ShowResultPanel() { wc.MyMsgBox.setVisible(true); }

// Hex pairs of the display's selection as characters. Should the step fail, the
// label keeps its text.
void ZarUdovAduduzi::TransAscii_Click() {
    ShowResultPanel();
    TryStep([&] {
        const std::string_view selected = DisplaySelection(c.TxtDisp2);
        const std::size_t count = SelectionByteCount(selected);
        std::string text = TotalBytes(count, count);
        AppendSelectionBytes(text, selected);
        wc.LBLMSGBOX.setCaption(std::move(text));
    });
}

// Every character selected, spaces and line breaks included, counted and listed.
void ZarUdovAduduzi::TransHex_Click() {
    ShowResultPanel();
    TryStep([&] {
        const std::string_view selected = DisplaySelection(c.TxtDisp2);
        std::string text = TotalBytes(selected.size(), 3 * selected.size());
        AppendInPieces(text, selected, [](std::string_view piece) { return Hexconvert(piece); });
        wc.LBLMSGBOX.setCaption(std::move(text));
    });
}

// Cancel, an empty answer or anything but a whole 32-bit number writes nothing.
void ZarUdovAduduzi::TransDecBin_Click() {
    ShowResultPanel();
    TryStep([&] {
        const auto answer =
            services.dialogs.InputBox("Please Enter Decimal Number", "", "").value_or("");
        const auto number = DecimalNumber(answer);
        if (!number) return;
        int bits = 8;
        wc.LBLMSGBOX.setCaption(DecToBin(*number, bits));
    });
}

void ZarUdovAduduzi::CalcBCCOneDigit_Click() {
    const std::string bytes = LastSelectedBytes();
    ShowResultPanel();
    wc.LBLMSGBOX.setCaption(Hexconvert(GetBCC(bytes, 1)));
}

// The display alone; the BCC's two hex digits, listed as hex themselves.
void ZarUdovAduduzi::CalcBCCTwoDigit_Click() {
    std::string bytes;
    const bool read = TryStep([&] { bytes = SelectionBytes(DisplaySelection(c.TxtDisp2)); });
    ShowResultPanel();
    if (read) wc.LBLMSGBOX.setCaption(Hexconvert(GetBCC(bytes, 2)));
}

void ZarUdovAduduzi::mnuChkSum_Click() {
    const std::string bytes = LastSelectedBytes();
    ShowResultPanel();
    wc.LBLMSGBOX.setCaption(Hexconvert(CheckSum(bytes)));
}

// The label keeps its text for the next time the panel shows.
void ZarUdovAduduzi::MsgClose_Click() { wc.MyMsgBox.setVisible(false); }

void ZarUdovAduduzi::InstallFunctionsMenuHandlers() {
    wc.TransAscii.Click = [this] { TransAscii_Click(); };
    wc.TransHex.Click = [this] { TransHex_Click(); };
    wc.TransDecBin.Click = [this] { TransDecBin_Click(); };
    wc.CalcBCCOneDigit.Click = [this] { CalcBCCOneDigit_Click(); };
    wc.CalcBCCTwoDigit.Click = [this] { CalcBCCTwoDigit_Click(); };
    wc.mnuChkSum.Click = [this] { mnuChkSum_Click(); };
    wc.MsgClose.Click = [this] { MsgClose_Click(); };
}

}  // namespace tramlix
