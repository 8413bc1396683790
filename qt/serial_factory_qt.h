#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/serial_object.h"
#include "qt/line_status.h"

namespace tramlix::qt {

// Makes SerialObjectQt objects that look for COMn links in the program folder.
class QtSerialFactory final : public SerialFactory {
public:
    using LineStatusMaker = std::function<std::unique_ptr<LineStatusSource>()>;

    explicit QtSerialFactory(std::filesystem::path programFolder,
                             LineStatusMaker lineStatus = makeDriverLineStatusSource);

    std::unique_ptr<SerialObject> create() override;

private:
    std::filesystem::path programFolder_;
    LineStatusMaker lineStatus_;
};

}  // namespace tramlix::qt
