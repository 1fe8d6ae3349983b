#pragma once

#include "shared/ui/scanner/my_barcode_reader.h"

#include <QPointer>
#include <QString>

// The operations screens call on a barcode field through its key. A key whose field is gone,
// or no longer on a page in the stack, does nothing.
class MyBarcodeReaderUtil
{
public:
    using Key = QPointer<MyBarcodeReader>;

    static MyBarcodeReader *getCurrentContext(const Key &key);
    // Shows a token that a screen's own listener handler took.
    static void setTokenValue(const Key &key, const QString &value);
    // Both do nothing while the field shows the last token.
    static void clearTextField(const Key &key);
    static void autoFocus(const Key &key);
    static void autoHideKeyboard();
};
