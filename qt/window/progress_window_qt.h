#pragma once

#include <QObject>

#include "platform/form_window.h"
#include "qt/window/window_builder.h"
#include "workspace/progress_window.h"

namespace tramlix::qt {

// The progress window built from its form: a tool window of its own beside the
// main one. Load runs at the first Show after it was created or unloaded; a
// request to close it, from the program or the system, asks Unload first.
class ProgressWindowQt final : public QObject, public FormWindow {
public:
    ProgressWindowQt();

    void Show() override;
    void Hide() override;
    bool visible() const override;
    void Close() override;
    void Move(int left, int top) override;
    int Width() const override;
    int Height() const override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;

    // The window and its controls, handed to the logic.
    ProgressControls& controls() { return controls_; }
    MainWindow& window() const { return built_.window(); }
    BuiltWindow& built() { return built_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BuiltWindow built_;
    ProgressControls controls_;
    bool loaded_ = false;
};

}  // namespace tramlix::qt
