/*
 * Defines the constant descriptions that the CubitForListe subclasses copy into their holders. The
 * values are positional, in the order of the fields: route, list key, search title, operations
 * title, extraFields, fullRow. The last two are neighbouring bools, so a swap would compile
 * unnoticed.
 */
#include "app/features/liste/liste_row.h"

// The route and the list key differ: searches here go to "KayitListesi/SiparisToplama". It is the
// one row without the two extra filter fields.
const ListeRow ListeRow::toplama{QStringLiteral("/KayitListesi/Toplama"),
                                 QStringLiteral("SiparisToplama"),
                                 QStringLiteral("TOPLAMA LİSTESİ"),
                                 QStringLiteral("Sipariş Toplama"),
                                 false,
                                 true};
// The only row with both flags on: filtered searches and cards with the picking lines.
const ListeRow ListeRow::dogrulama{QStringLiteral("/KayitListesi/Dogrulama"),
                                   QStringLiteral("SiparisDogrulama"),
                                   QStringLiteral("DOĞRULAMA LİSTESİ"),
                                   QStringLiteral("Sipariş Doğrulama"),
                                   true,
                                   true};
// This row and the two after it send the filter fields and show plain cards.
const ListeRow ListeRow::satisSiparis{QStringLiteral("/KayitListesi/SatisSiparisi"),
                                      QStringLiteral("SatisSiparisleri"),
                                      QStringLiteral("SATIŞ SİPARİŞLERİ"),
                                      QStringLiteral("Satış Siparişleri"),
                                      true,
                                      false};
const ListeRow ListeRow::satisIrsaliye{QStringLiteral("/KayitListesi/SatisIrsaliyesi"),
                                       QStringLiteral("SatisIrsaliyeleri"),
                                       QStringLiteral("SATIŞ İRSALİYESİ"),
                                       QStringLiteral("Satış İrsaliyeleri"),
                                       true,
                                       false};
const ListeRow ListeRow::satisFatura{QStringLiteral("/KayitListesi/SatisFaturasi"),
                                     QStringLiteral("SatisFaturalari"),
                                     QStringLiteral("SATIŞ FATURASI"),
                                     QStringLiteral("Satış Faturaları"),
                                     true,
                                     false};
