#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/fakes/fake_window.h"
#include "tests/fakes/run_state_access.h"
#include "tests/fakes/temp_folder.h"
#include "workspace/zar_udov_aduduzi.h"

namespace tramlix::test {

// The window's logic on fake controls, in a program folder of its own.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() { logic.InstallHandlers(); }

    // Writes the settings file: section MivraComm with the given key=value lines.
    void Settings(std::string_view lines) {
        WriteFile(folder / "MivraComm.ini", "[MivraComm]\r\n" + std::string(lines));
    }

    // Starts up with Port A on 1 and Port B on 2, both open, 9600,n,8,1.
    void StartBothOpen(std::string_view moreLines = "") {
        w.serialFactory.ports.present = {1, 2};
        Settings(std::string(kBothPorts) + std::string(moreLines));
        logic.Form_Load();
        ASSERT_TRUE(logic.portA().comm && logic.portA().comm->portOpen());
        ASSERT_TRUE(logic.portB().comm && logic.portB().comm->portOpen());
        w.dialogs.messages.clear();
    }

    // The run state, to arrange it.
    RunState& State() { return RunStateAccess::State(logic); }
    PortState& PortA() { return RunStateAccess::Port(logic, Port::A); }
    PortState& PortB() { return RunStateAccess::Port(logic, Port::B); }

    FakeSerialObject& A() { return static_cast<FakeSerialObject&>(*logic.portA().comm); }
    FakeSerialObject& B() { return static_cast<FakeSerialObject&>(*logic.portB().comm); }
    std::string Pane() const { return std::string(w.TxtDisp2.text()); }
    std::string Log() { return ReadFile(folder / "Log.Txt"); }

    static constexpr std::string_view kBothPorts =
        "par5=1\r\npar4=9600\r\npar3=n\r\npar2=8\r\npar1=1\r\npar0=0\r\nInBuff=2048\r\nOutBuff=2048\r\n"
        "par25=2\r\npar24=9600\r\npar23=n\r\npar22=8\r\npar21=1\r\npar20=0\r\nInBuff2=2048\r\n"
        "OutBuff2=2048\r\nDualPort=1\r\n";

    TempFolder folder;
    FakeWindow w{folder.path()};
    MGlobals globals;
    ZarUdovAduduzi logic{w.portLink, w.workspace, w.services, w.progress, globals};
};

}  // namespace tramlix::test
