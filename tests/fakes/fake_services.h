#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/form_window.h"
#include "platform/message_loop.h"
#include "platform/printer.h"

namespace tramlix::test {

// The message loop: yields are numbered from 1, nested ones included; a test
// puts handlers into the yield of a chosen number.
class FakeMessageLoop : public MessageLoop {
public:
    void DoEvents() override {
        const int number = ++yields;
        const auto found = atYield.find(number);
        if (found == atYield.end()) return;
        const std::function<void()> handler = found->second;  // it may change the map
        handler();
    }

    int yields = 0;
    std::map<int, std::function<void()>> atYield;
};

// A printer that keeps what it was given, one page of lines per document.
class FakePrinter : public Printer {
public:
    void PrintLine(std::string_view text) override {
        if (!present) throw PlatformError(ErrorKind::Missing, "No printer");
        lines.emplace_back(text);
    }
    void EndDoc() override {
        if (!present) throw PlatformError(ErrorKind::Missing, "No printer");
        documents.push_back(std::move(lines));
        lines.clear();
    }

    bool present = true;
    std::vector<std::string> lines;  // of the document being printed
    std::vector<std::vector<std::string>> documents;
};

// A window on a screen of 1280 × 1024 pixels at 15 twips each.
class FakeFormWindow : public FormWindow {
public:
    void Show() override {
        if (!loaded) {
            loaded = true;
            if (Load) Load();
        }
        visible_ = true;
    }
    void Hide() override { visible_ = false; }
    bool visible() const override { return visible_; }
    void Close() override {
        ++closeRequests;
        bool cancel = false;
        if (Unload) Unload(cancel);
        if (cancel) return;
        visible_ = false;
        loaded = false;
    }
    void Move(int l, int t) override {
        left = l;
        top = t;
        ++moves;
    }
    int Width() const override { return 3975; }
    int Height() const override { return 1710; }
    int ScreenWidth() const override { return 19200; }
    int ScreenHeight() const override { return 15360; }

    bool loaded = false;
    int left = 0, top = 0, moves = 0, closeRequests = 0;

private:
    bool visible_ = false;
};

}  // namespace tramlix::test
