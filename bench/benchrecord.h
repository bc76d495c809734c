// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the record benchmarks: the n-th of many ordinary uploads (its time left to the
// benchmark), as a shop's record holds them.
#include <QChar>
#include <QString>

#include "config/unitrecord.h"

inline unitrecord::Record typicalUpload(int n) {
    static const char* const models[] = {"VORDA", "MERIDANT", "BELTRO", "QUORDA"};
    unitrecord::Record r;
    r.source = n % 3 ? "window" : "cli";
    r.model = models[n % 4];
    r.method = r.model + " - Standard Method";
    r.port = "COM1";
    r.device = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1234-if00-port0";
    r.adapter = "FTDI FT232R USB UART";
    r.address = QString("%1").arg(n % 64, 2, 16, QChar('0')).toUpper();
    r.baud = 9600;
    r.parity = "N";
    r.timeout = 100;
    r.attention = "2A";
    r.altMode = "N";
    r.result = n % 17 ? "complete" : "incomplete";
    r.detail = "Setup parameters sent";
    return r;
}
