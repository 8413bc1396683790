#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/serial_object.h"
#include "qt/serial/line_status.h"

namespace tramlix::qt {

// Makes SerialObjectQt objects that look for COMn links in the program folder.
class SerialFactoryQt final : public SerialFactory {
public:
    using LineStatusMaker = std::function<std::unique_ptr<LineStatusSource>()>;

    explicit SerialFactoryQt(std::filesystem::path programFolder,
                             LineStatusMaker lineStatus = MakeDriverLineStatusSource);

    std::unique_ptr<SerialObject> create() override;

private:
    std::filesystem::path programFolder_;
    LineStatusMaker lineStatus_;
};

}  // namespace tramlix::qt
