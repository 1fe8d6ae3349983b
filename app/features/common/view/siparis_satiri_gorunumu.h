#pragma once

#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class CubitForLojistikFisiEdit;
class FisSatiri;
class QWidget;

// The order line under edit on the scanning page of the order flows: the line editor on its
// reading, or the list of its readings, with the moves to the next and the previous line and
// the done step; where readings have shelf places, also the shelf place of the reading, and
// the warehouse's shelf rule guards the moves and the done step.
class SiparisSatiriGorunumu
{
public:
    struct Options
    {
        QString firstLineText;
        QString lastLineText;
        // The editor's "Kaydet"; none: the editor keeps the reading on the device.
        FisSatiriGuncellemeEkrani::SaveCallback onSaveBtnClick;
        // The flow's step that opens another line on the scanning page (the arrows).
        std::function<QCoro::Task<>(QWidget *context, qint64 satirReference)> openLine;
        // Off: no shelf place is shown, asked or guarded, and the done step keeps the lines'
        // remembered readings.
        bool shelfPlaces = true;
        // The shelf page lists the places of the source warehouse, else those of the document.
        bool shelvesOfSource = false;
    };

    // `openedFromList` is the flow's choice between the reading list and the editor (none: the
    // editor always); `editor` keeps the editor of the page's previous build, which takes the
    // next construction.
    static QWidget *build(QWidget *context,
                          CubitForLojistikFisiEdit *holder,
                          const std::shared_ptr<FisSatiri> &line,
                          bool *openedFromList,
                          QPointer<FisSatiriGuncellemeEkrani> &editor,
                          Options options);
};
