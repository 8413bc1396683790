#pragma once

#include <QSerialPort>

#include "platform/serial_settings.h"

namespace tramlix::qt {

// QSerialPort's names for a checked settings text's parity and data bits. The
// stop bits depend on the platform (NativeStopBits).
QSerialPort::Parity ToQtParity(Parity parity);
QSerialPort::DataBits ToQtDataBits(int dataBits);

}  // namespace tramlix::qt
