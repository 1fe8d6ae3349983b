#pragma once

#include "shared/ui/feedback/kit_dialog.h"

#include <qcoro/qcorotask.h>

#include <functional>

// A question with the buttons "İptal" and "Tamam". Without actions, either button just closes the
// dialog without a result: a caller that forgets its action must not end the program.
class CustomAlertDialog : public KitDialog
{
    Q_OBJECT

public:
    using Action = std::function<void(CustomAlertDialog *dialog)>;

    struct Params
    {
        QString title;
        QString message;
        Action onCancel;
        Action onOk;
    };

    CustomAlertDialog(QWidget *context, Params params);

    // Builds and opens the dialog over the context's window.
    static CustomAlertDialog *show(QWidget *context, Params params);

    // The menu choice after a scan: "İrsaliye Oluşturma", "Mal Kabul" or "İptal". Each closes the
    // sheet, then runs its action; completes when the sheet has closed.
    static QCoro::Task<> showCupertinoDialog(QWidget *context,
                                             std::function<void()> onCancel,
                                             std::function<void()> onWaybill,
                                             std::function<void()> onGoodsReceipt);
};
