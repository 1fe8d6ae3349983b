#pragma once

#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"

#include <QPointer>
#include <QString>

#include <memory>

class CubitForLojistikFisiEdit;
class FisSatiri;
class QWidget;

// The order line under edit on the scanning page of the order-picking flows: the line editor on
// its reading, or the list of its readings, with the moves to the next and the previous line,
// the shelf place of the reading and the done step, which the warehouse's shelf rule guards.
class SiparisSatiriGorunumu
{
public:
    struct Options
    {
        QString firstLineText;
        QString lastLineText;
        // The editor's "Kaydet"; none: the editor keeps the reading on the device.
        FisSatiriGuncellemeEkrani::SaveCallback onSaveBtnClick;
    };

    // `openedFromList` is the flow's choice between the reading list and the editor; `editor`
    // keeps the editor of the page's previous build, which takes the next construction.
    static QWidget *build(QWidget *context,
                          CubitForLojistikFisiEdit *holder,
                          const std::shared_ptr<FisSatiri> &line,
                          bool *openedFromList,
                          QPointer<FisSatiriGuncellemeEkrani> &editor,
                          Options options);
};
