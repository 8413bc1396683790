/*
 * Builds each SerialObjectQt from the program folder and a new line-status source made by the
 * maker, so each object owns its own source.
 */
#include "qt/serial/serial_factory_qt.h"

#include "qt/serial/serial_object_qt.h"

namespace tramlix::qt {

SerialFactoryQt::SerialFactoryQt(std::filesystem::path programFolder, LineStatusMaker lineStatus)
    : programFolder_(std::move(programFolder)), lineStatus_(std::move(lineStatus)) {}

std::unique_ptr<SerialObject> SerialFactoryQt::create() {
    return std::make_unique<SerialObjectQt>(programFolder_, lineStatus_());
}

}  // namespace tramlix::qt
