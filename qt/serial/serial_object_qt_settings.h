#pragma once

#include <QSerialPort>

#include "platform/errors.h"
#include "platform/serial_settings.h"
#include "qt/serial/port_device.h"

namespace tramlix::qt {

// QSerialPort's names for a checked settings text's parity, data bits and
// stop bits (the platform's, NativeStopBits).
QSerialPort::Parity ToQtParity(Parity parity);
QSerialPort::DataBits ToQtDataBits(int dataBits);
QSerialPort::StopBits ToQtStopBits(StopBits stopBits);

// The kind of failure that QSerialPort's `error` on opening the device is.
ErrorKind OpeningFailureKind(QSerialPort::SerialPortError error, const SerialDevice& device);

}  // namespace tramlix::qt
