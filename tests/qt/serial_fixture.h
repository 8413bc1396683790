#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "qt/serial/serial_object_qt.h"
#include "tests/qt/pty_pair.h"

namespace tramlix::test {

// Configures and opens the way the program opens a port.
inline void StartPort(SerialObject& object, int number = 1) {
    object.setSettings("9600,n,8,1");
    object.setHandshaking(0);
    object.setCommPort(number);
    object.setRThreshold(1);
    object.setInBufferSize(2048);
    object.setOutBufferSize(2048);
    object.setInputMode(1);
    object.setPortOpen(true);
    object.setInBufferCount(0);
}

// A program folder whose COM1 links to a fresh pseudo-terminal.
class SerialFixture : public ::testing::Test {
protected:
    std::filesystem::path folder() const { return dir_.path().toStdString(); }

    std::unique_ptr<qt::SerialObjectQt> makeObject() {
        return std::make_unique<qt::SerialObjectQt>(folder());
    }

    static void start(SerialObject& object, int number = 1) { StartPort(object, number); }

    static bool waitFor(const std::function<bool()>& condition, int milliseconds = 10000) {
        return QTest::qWaitFor(condition, milliseconds);
    }

    QTemporaryDir dir_;
    PtyPair pty_;

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        linkComPort(folder(), 1, pty_.slavePath());
    }
};

// Records every OnComm: its code and the bytes it read.
struct CommRecorder {
    std::vector<int> events;
    std::string bytes;

    void attach(SerialObject& object) {
        object.setOnComm([this, &object] {
            events.push_back(object.commEvent());
            bytes += object.input();
        });
    }
};

}  // namespace tramlix::test
