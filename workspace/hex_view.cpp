// The hex view: a file's dump, read block by block, replaces the display text.
#include <cstdint>
#include <new>
#include <string>

#include "pane_model/text_buffer.h"
#include "platform/errors.h"
#include "platform/path_text.h"
#include "workspace/hex_dump.h"
#include "workspace/hex_file.h"
#include "workspace/memory_room.h"
#include "workspace/progress_window.h"
#include "workspace/zar_udov_aduduzi.h"

namespace tramlix {
namespace {

// One run of LoadFileHexView: its file, its dump and where it stands.
class HexLoad {
public:
    explicit HexLoad(ZarUdovAduduzi& w) : w_(w), f_(w.frmProgress.c) {}

    void Run(const std::filesystem::path& path);
    // After a failure, or when the program is ending: the file closes and the
    // window that this load showed goes.
    void Fail() {
        file_.Close();
        if (shown_) f_.form.Hide();
    }

private:
    // Whether the end of the file was reached.
    bool ReadBlock();
    void AbortEnding();
    void CommonEnding();

    ZarUdovAduduzi& w_;
    ProgressControls& f_;
    HexFile file_;
    // Built where the display grows it, so that it takes what comes after the
    // dump without moving it first.
    TextBuffer dump_;
    std::string lastBytes_;  // the line accumulator after the last block
    bool shown_ = false;
};

void HexLoad::Run(const std::filesystem::path& path) {
    w_.c.CNTStatus.setCaption(w_.c.CNTStatus.caption() + " | " + PathText(path));
    file_.Open(path);
    const std::uint64_t length = file_.Length();
    const std::uint64_t blockCount = length / kHexBlockSize + 1;
    if (blockCount > static_cast<std::uint64_t>(INT32_MAX))
        throw PlatformError(ErrorKind::General, "The file has more blocks than the progress bar counts");
    const auto blocks = static_cast<std::int32_t>(blockCount);
    const std::uint64_t dumpSize = HexDumpSize(length);
    // The display lays out an index of rows beside the text.
    RequireMemoryFor(dumpSize + dumpSize / 4, "The hex view");
    dump_.reserve(static_cast<std::size_t>(dumpSize));

    // 100 / blocks in double, kept as a float; the sum is a float after every step.
    const auto step = static_cast<float>(100.0 / blocks);
    float sum = 0;
    f_.prgProgress.setMax(blocks);
    f_.form.Show();
    shown_ = true;

    for (std::int32_t i = 1; i <= blocks; ++i) {
        if (w_.mGlobals.AbortLoad) return AbortEnding();
        sum += step;
        f_.prgProgress.setValue(i);
        f_.lblProgress.setCaption(std::to_string(static_cast<std::int64_t>(sum)) + "%  Complete");
        w_.services.messageLoop.DoEvents();
        if (w_.services.program.ended()) return Fail();  // nothing more to show
        if (ReadBlock()) break;
    }
    file_.Close();
    CommonEnding();
}

// Exactly the bytes that came, zero bytes at the end included; a file that
// shrank since its length was taken ends early.
bool HexLoad::ReadBlock() {
    char block[kHexBlockSize];
    const std::string_view data(block, file_.Read(block));
    char text[HexBlockTextSize(kHexBlockSize)];
    dump_.append(std::string_view(text, static_cast<std::size_t>(HexBlockText(data, text) - text)));
    lastBytes_.assign(data.substr(data.size() - data.size() % kHexLineBytes));
    return data.size() < kHexBlockSize;
}

void HexLoad::AbortEnding() {
    f_.lblProgress.setCaption(std::string(kFileAborted));
    f_.form.Close();  // refused: LoadDone is still false
    w_.mGlobals.AbortLoad = false;
    file_.Close();
    CommonEnding();
}

void HexLoad::CommonEnding() {
    if (!lastBytes_.empty()) dump_.append(HexLastLineTail(lastBytes_));
    w_.c.TxtDisp2.setText(std::move(dump_));
    f_.form.Hide();
    w_.mGlobals.LoadDone = true;
}

}  // namespace

void ZarUdovAduduzi::LoadFileHexView(std::filesystem::path path) {
    mGlobals.AbortLoad = false;
    mGlobals.LoadDone = false;
    HexLoad load(*this);
    std::string reason;
    try {
        return load.Run(path);
    } catch (const std::bad_alloc&) {
        reason = "There is not enough memory for its hex view";
    } catch (const std::exception& error) {
        reason = error.what();
    }
    // The file and the window go before the message, which lets other handlers run.
    load.Fail();
    services.dialogs.MsgBox("Could not load \"" + PathText(path) + "\": " + reason + ".", "LoadFile (Hex View)",
                            MsgBoxIcon::Critical);
}

void ZarUdovAduduzi::LdHexView_Click() {
    dlgLoad.DefaultExt = ".*";
    dlgLoad.Filter = "All files (*.*)|*.*|";
    dlgLoad.Flags = kHideReadOnly | kPathMustExist;
    dlgLoad.ShowOpen(services.dialogs);
    if (dlgLoad.FileName.empty()) return;
    c.TxtDisp2.setSelFontSize(12);
    c.TxtDisp2.setFitColumns(kHexLineSize - 2);  // a dump line whole on its row
    c.TxtDisp2.setFontName("Courier New");
    c.TxtDisp2.setText("");
    LoadFileHexView(dlgLoad.FileName);  // a copy: a load run inside this one may choose another
    HexViewShown();
}

void ZarUdovAduduzi::InstallHexViewHandlers() {
    wc.LdHexView.Click = [this] { LdHexView_Click(); };
}

}  // namespace tramlix
