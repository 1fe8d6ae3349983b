/*
 * Carries a scan field's focus across a redraw by noting it beforehand and restoring it from a
 * queued call.
 */
#include "app/features/sayim/sayim_field_focus.h"

#include "shared/ui/scanner/my_barcode_reader.h"

#include <QLineEdit>
#include <QPointer>

void SayimFieldFocus::rebuild(MyBarcodeReader *field, const std::function<void()> &redraw)
{
    if (field && field->barcodeFocusNode()->hasFocus())
        *m_pending = true;
    redraw();
    if (!field || !*m_pending)
        return;
    QPointer<MyBarcodeReader> guard(field);
    // Queued behind the show of the new frame, which the layout queues too.
    QMetaObject::invokeMethod(
            field,
            [guard, pending = m_pending] {
                // If the field is still hidden, the flag stays set, and a later rebuild() queues
                // the restore again.
                if (!guard || !guard->isVisible())
                    return;
                *pending = false;
                guard->barcodeFocusNode()->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
}
