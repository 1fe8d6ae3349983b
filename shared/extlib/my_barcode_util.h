#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// Camera scanning, which this platform does not offer.
class MyBarcodeUtil
{
public:
    static QString disabledText()
    {
        return QStringLiteral("Windows istemcilerinde bu özellik devre dışıdır. ");
    }
    // Tells the user that the camera is not available here and yields no barcode.
    static QCoro::Task<std::optional<QString>> scanBarcodeAsBarcode(QWidget *context);
    // The scanned text, or the empty text.
    static QCoro::Task<QString> scanBarcode(QWidget *context);
};
