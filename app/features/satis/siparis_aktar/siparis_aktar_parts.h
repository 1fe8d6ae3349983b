#pragma once

#include <QString>
#include <QStringList>

class CubitForLojistikFisiEdit;
class QWidget;

namespace siparis_aktar {

// The pieces the transfer flow's pages share.
class SiparisAktarParts
{
public:
    // The lines of a page title in the frame's bar: the first bold, the others smaller.
    static QWidget *title(const QStringList &lines);
    // "SİPARİŞ NO : …", "Satır Sayısı : …" and the customer of the loaded order.
    static QWidget *siparisTitle(const CubitForLojistikFisiEdit &holder);
};

} // namespace siparis_aktar
