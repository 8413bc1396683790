/*
 * Translates a checked settings text's parity, data bits and stop bits into QSerialPort's
 * enumerations, and sorts a failed opening of a device into an ErrorKind.
 */
#include "qt/serial/serial_object_qt_settings.h"

namespace tramlix::qt {

QSerialPort::Parity ToQtParity(Parity parity) {
    switch (parity) {
    case Parity::None: return QSerialPort::NoParity;
    case Parity::Even: return QSerialPort::EvenParity;
    case Parity::Odd: return QSerialPort::OddParity;
    case Parity::Mark: return QSerialPort::MarkParity;
    case Parity::Space: return QSerialPort::SpaceParity;
    }
    // Reached only for a value outside the enumeration, such as one cast from an integer; it falls
    // back to no parity.
    return QSerialPort::NoParity;
}

// The text's check leaves only 5 to 8.
QSerialPort::DataBits ToQtDataBits(int dataBits) {
    switch (dataBits) {
    case 5: return QSerialPort::Data5;
    case 6: return QSerialPort::Data6;
    case 7: return QSerialPort::Data7;
    default: return QSerialPort::Data8;
    }
}

QSerialPort::StopBits ToQtStopBits(StopBits stopBits) {
    switch (stopBits) {
    case StopBits::One: return QSerialPort::OneStop;
    case StopBits::OneAndHalf: return QSerialPort::OneAndHalfStop;
    case StopBits::Two: return QSerialPort::TwoStop;
    }
    // Likewise for a stop-bits value outside the enumeration: one stop bit.
    return QSerialPort::OneStop;
}

ErrorKind OpeningFailureKind(QSerialPort::SerialPortError error, const SerialDevice& device) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError: return ErrorKind::Missing;
    case QSerialPort::PermissionError:
        // A permission error on a device that MayOpenDevice accepts counts as Busy; otherwise as
        // NoPermission.
        return MayOpenDevice(device) ? ErrorKind::Busy : ErrorKind::NoPermission;
    case QSerialPort::UnsupportedOperationError:
        // Refused terminal settings on something IsSerialDevice rejects are reported as Missing
        // rather than as a refused setting.
        return IsSerialDevice(device) ? ErrorKind::RefusedSetting : ErrorKind::Missing;
    case QSerialPort::ResourceError: return ErrorKind::InputOutput;
    default: return ErrorKind::General;
    }
}

}  // namespace tramlix::qt
